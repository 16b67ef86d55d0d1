#include "game/exploration.h"
#include "game/hero_battle.h"
#include "tests/test_console.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace tavren {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Pair;

template <typename Player = TestConsole>
struct Game {
    Game() { start_up(console, world); }

    void pass(const Key& key = {}) {
        console.keys().push(key);
        run_pass(console, world);
    }

    void battle(Number row, std::string_view typed) {
        console.will_type(typed);
        fight_hero_battle(console, world, world.enemies[row]);
    }

    Player console;
    World world{console};
};

TEST(StartUp, PlacesEveryoneInEightyDraws) {
    Game game;
    Generator seeded;
    seeded.seed(43200);
    EXPECT_EQ(game.console.draws_since(seeded), 80);
    EXPECT_EQ(game.world.enemies[1].position, (Position{13, 45}));
    EXPECT_EQ(game.world.enemies[39].position, (Position{15, 60}));
    EXPECT_EQ(game.world.hero.position, (Position{8, 67}));
}

TEST(EnemyTable, RoundsItsIndexAndRefusesRowsOutside) {
    Game game;
    EXPECT_EQ(game.world.enemies[38.5F].name, "LAMB");
    EXPECT_EQ(game.world.enemies[-0.5F].name, "");
    game.console.check(1);
    game.world.enemies[39.5F].gold = 7;
    game.console.check(2);
    EXPECT_EQ(game.world.enemies[-1].gold, 0);
    game.console.check(3);
    EXPECT_THAT(game.console.errors, ElementsAre(Pair(9, 2), Pair(9, 3)));
}

TEST(Exploration, TheHeroStopsAtTheEdges) {
    const std::vector<std::tuple<Position, Key, Position>> cases{
        {{2, 1}, "8", {1, 1}},
        {{1, 2}, "4", {1, 1}},
        {{27, 80}, "2", {28, 80}},
        {{28, 79}, "6", {28, 80}},
        {{1, 1}, extended_key('2'), {1, 1}},
    };
    for (const auto& [start, key, end] : cases) {
        Game game;
        game.world.hero.position = start;
        game.pass(key);
        game.pass(key);
        EXPECT_EQ(game.world.hero.position, end);
        EXPECT_EQ(game.console.picture().at(10, 40).character, '#') << "the screen scrolled";
        EXPECT_THAT(game.console.errors, IsEmpty());
    }
}

TEST(Exploration, AnEnemyPushedOffTheMapIsNotErasedButStillSteps) {
    const std::vector<std::tuple<Number, int, Position>> cases{
        {81, 4, {5, 80}}, {82, 4, {5, 76}}, {81, 8, {4, 76}}, {82, 2, {6, 76}}, {81, 6, {5, 76}}};
    for (const auto& [column, step_roll, end] : cases) {
        Game game;
        game.world.enemies[1].position = {5, column};
        game.console.rig_next_roll(30, step_roll);
        game.pass();
        EXPECT_EQ(game.world.enemies[1].position, end);
        EXPECT_THAT(game.console.errors, IsEmpty());
    }
}

TEST(Exploration, ALeaderPushedOffTheMapIsLeftOutWhenTheLeadersShine) {
    Game game;
    game.world.hero.position = {1, 80};
    long leaders = 0;
    while (leaders == 0) {
        game.world.enemies[1].position = {1, 80};
        game.world.enemies[1].level = 99;
        game.console.rig_next_roll(30, 0);
        game.console.will_type("2\r");
        game.pass();
        const std::string screen = transcribe(game.console.picture());
        leaders = std::count(screen.begin(), screen.end(), 'e');
    }
    EXPECT_EQ(leaders, 3);
    EXPECT_EQ(game.world.enemies[1].position.column, 82);
    EXPECT_THAT(game.console.errors, IsEmpty());
}

TEST(Exploration, AutomaticGatheringDrawsOnlyWhileItIsOn) {
    for (const Key off : {"a", "A"}) {
        Game game;
        std::vector<int> draws;
        for (const Key& key : {Key{"q"}, Key{}, off}) {
            const Generator before = game.console.generator();
            game.pass(key);
            draws.push_back(game.console.draws_since(before));
        }
        EXPECT_THAT(draws, ElementsAre(41, 41, 40));
    }
}

TEST(HeroBattle, AnnouncesWhatTheFoeDoes) {
    const std::vector<std::pair<Number, std::array<std::string_view, 5>>> cases{
        {1,
         {"FLAME! YOU WERE HURT 20 (1)", "REPAIR! HE WAS CURED 30 (1)",
          "TORCH! YOU WERE HURT 30 (1)", "BURN! YOU WERE HURT 42 (1)", "SUPER! (1)"}},
        {24,
         {"HEAL1! HE WAS CURED 30 (1)", "SLEEP! YOU FELL ASLEEP! (1)", "HEAL2! HE WAS CURED 80 (1)",
          "VANISH! HE FLEED (3)", "HEAL3! HE CURED HIMSELF TO FULL POWER (1)"}},
        {32,
         {"FIRE! YOU WERE HURT 20 (1)", "SLEEP! YOU FELL ASLEEP (1)", "REMEDY! HE WAS CURED 50 (1)",
          "VANISH! HE FLEED (1)", "GALE! YOU WERE HURT 60 (1)"}},
    };
    for (const auto& [row, messages] : cases) {
        for (int roll = 5; const std::string_view message : messages) {
            Game game;
            Enemy& foe = game.world.enemies[row];
            foe.max_hp = foe.mp = 200;
            foe.spells_known = 5;
            game.console.rig_next_roll(10, roll++);
            game.battle(row, "1\r0\r1\r");
            EXPECT_EQ(game.console.messages.at(0), message);
        }
    }
}

TEST(HeroBattle, ABeatenHeroLosesNothingAndHisFoeIsRewarded) {
    Game game;
    Enemy& foe = game.world.enemies[15];
    foe.attack = 20000;
    const Fighter& hero = game.world.hero;
    const Number column = foe.position.column;
    game.battle(15, "2.5\r6\r");
    EXPECT_THAT(game.console.messages,
                ElementsAre("YOU USED FLAME TO HURT HIM 20 (1)", "YOU WERE HURT 18721 (1)"));
    EXPECT_THAT((std::array{hero.hp, hero.mp, hero.level, hero.gold}),
                ElementsAre(9361, 5892, 999, 0));
    EXPECT_EQ(foe.gold, 4730.5F);
    EXPECT_EQ(foe.level, 2);
    EXPECT_EQ(foe.hp, 34);
    EXPECT_EQ(foe.position.column, column + 2);
}

TEST(HeroBattle, TheHeroIsOfferedAndCastsOnlyTheSpellsThatHeKnows) {
    Game game;
    game.world.hero.spells_known = 1;
    game.battle(39, "\r8\r6\r");
    EXPECT_EQ(row_text(game.console.at_last_keystroke, 5), "6)FLAME");
    EXPECT_EQ(row_text(game.console.at_last_keystroke, 6), "? 6");
    EXPECT_THAT(game.console.messages,
                testing::Not(testing::Contains(testing::HasSubstr("TORCH"))));
}

// Raises an error in every statement check, so that each reports its line.
class Tracer : public TestConsole {
public:
    std::vector<Line> trace(const std::function<void()>& action) {
        set_event_flag();
        action();
        std::vector<Line> lines;
        for (const auto& [number, line] : errors) {
            lines.push_back(line);
        }
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
        return lines;
    }

private:
    void hold_while_paused() override { raise(overflow); }
};

TEST(HeroBattle, ChecksEachStatementUnderItsLine) {
    Game<Tracer> game;
    const std::vector<Line> expected{
        277, 278, 279, 280, 281, 283,                                         // the encounter
        284, 285, 286, 287, 289, 290, 291, 292, 293, 294, 295, 297, 309,      // SUPER
        312, 314, 315, 317, 318,                                              // the foe's blow
        284, 285, 286, 287, 289, 290, 291, 292, 293, 294, 295, 297, 299, 301, // the hero's blow
        303, 310, 312, 313, 336,                                              //
        337, 338, 339, 340, 341, 347, 353, 392, 393, 394, 395,                // the victory
    };
    EXPECT_THAT(game.console.trace([&] { game.battle(1, "1\r10\r1\r"); }),
                ElementsAreArray(expected));
}

// Hits keys at random: any byte, but more often one that means something.
class Monkey : public TestConsole {
public:
    Key random_key() {
        constexpr std::string_view likely = "8246824600179.-+Ee&HO\b\r\rqaA";
        const auto choice = chance_() % (likely.size() + 8);
        if (choice < likely.size()) {
            return {likely[choice]};
        }
        const auto byte = static_cast<char>(chance_());
        return choice == likely.size() ? extended_key(byte) : Key{byte};
    }

private:
    void await_key() override { keys().push(random_key()); }
    void await_time(std::chrono::milliseconds /*duration*/) override {}

    std::mt19937 chance_{1};
};

TEST(Abuse, RandomKeysBreakNeitherTheNumberInputNorTheGame) {
    Game<Monkey> game;
    for (int entry = 0; entry < 5000; ++entry) {
        ASSERT_TRUE(std::isfinite(game.console.input_number("")));
    }
    for (int pass = 0; pass < 20000; ++pass) {
        game.pass(game.console.random_key());
        for (const Enemy& enemy : game.world.enemies) {
            ASSERT_TRUE(enemy.hp == enemy.max_hp && enemy.mp == enemy.max_mp) << enemy.name;
        }
    }
    EXPECT_GT(game.world.hero.gold, 0) << "never won a battle";
    EXPECT_THAT(game.console.errors, IsEmpty());
}

} // namespace
} // namespace tavren
