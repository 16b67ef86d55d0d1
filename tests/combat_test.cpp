/*
 * Checks the fighting rules and the rewards of a victory by exact numbers. The Combat tests set
 * two veterans against each other in an Arena, change a few fields and let the first act on a
 * chosen number; the Duel and Victory tests call the game's functions on fighters of their own.
 * Where the use of chance matters, the generator is copied beforehand and the draws since then are
 * counted.
 */
#include "game/combat.h"
#include "game/victory.h"
#include "tests/test_console.h"

#include <gtest/gtest.h>

namespace tavren {
namespace {

using enum Class;

// Half its hp is missing, so that both damage and healing show, and 50 mp covers the dearest
// action in these tests, at 45.
Enemy veteran(Class fighter_class) {
    return {{.max_hp = 200,
             .hp = 100,
             .attack = 5,
             .defence = 2,
             .max_mp = 50,
             .spells_known = 5,
             .level = 22,
             .experience_needed = 660},
            "VETERAN",
            fighter_class};
}

struct Arena {
    explicit Arena(Class first_class) : first(veteran(first_class)) {}

    Deed act(Number choice) { return fight.act(fight.first(), fight.second(), choice); }

    TestConsole console;
    BattleState state;
    Enemy first;
    Enemy second = veteran(swordsman);
    // Comes last because it is built from the members above.
    Fight fight{console, state, first, first.fighter_class, second, line::duel};
};

TEST(Combat, ABlowCountsBonusesDoublesOnlyAttackAndDealsAtLeastOne) {
    Arena arena{ninja};
    // Attack 5 less defence 2.
    EXPECT_EQ(arena.act(5.5F).damage, 3);
    arena.act(10);
    // Choice 10 has doubled the attack: 2 * 5 - 2.
    EXPECT_EQ(arena.act(0.5F).damage, 8);
    arena.first.attack_bonus = 10;
    arena.second.first_defence_bonus = 4;
    arena.second.second_defence_bonus = 3;
    // The bonus is doubled with the attack, the defence is not: 2 * (5 + 10) - (2 + 4 + 3).
    EXPECT_EQ(arena.act(1).damage, 21);
    arena.second.defence = 99;
    EXPECT_EQ(arena.act(1).damage, 1);
    // Choice 10 took 45 mp and left 5, enough for the ninja's choice 6 at 4 mp, so 6.5 does not
    // fail for its cost.
    for (const Number nothing : {0.0F, -1.0F, 6.5F, 11.0F}) {
        arena.act(nothing);
    }
    EXPECT_EQ(arena.second.hp, 100 - 3 - 8 - 21 - 1);
    EXPECT_EQ(arena.first.mp, 5);
}

TEST(Combat, ASpecialActionNeedsItsSpellAndItsCost) {
    struct Case {
        Class user;
        Number roll, cost, own_hp, foe_hp;
    };
    const std::vector<Case> cases{
        {ninja, 6, 4, 100, 80},      {ninja, 7, 5, 130, 100},     {ninja, 8, 12, 100, 70},
        {ninja, 9, 18, 100, 58},     {ninja, 10, 45, 100, 100},   {hermit, 6, 4, 130, 100},
        {hermit, 7, 10, 100, 100},   {hermit, 8, 15, 180, 100},   {hermit, 9, 35, 100, 100},
        {hermit, 10, 40, 200, 100},  {sorcerer, 6, 5, 100, 80},   {sorcerer, 7, 10, 100, 100},
        {sorcerer, 8, 15, 150, 100}, {sorcerer, 9, 35, 100, 100}, {sorcerer, 10, 40, 100, 40},
    };
    // The 15 rows must keep their order, since each expects the next line, from 159 to 173.
    for (Line line = 159; const Case& test : cases) {
        SCOPED_TRACE(line);
        Arena arena{test.user};
        arena.first.mp = test.cost - 1;
        EXPECT_EQ(arena.act(test.roll).action, nullptr);
        arena.first.mp = test.cost;
        // One spell too few: choice 6 needs one known, choice 10 needs five.
        arena.first.spells_known = test.roll - 6;
        EXPECT_EQ(arena.act(test.roll).action, nullptr);
        arena.first.spells_known += 1;
        EXPECT_EQ(arena.act(test.roll).line, line++);
        EXPECT_EQ(arena.first.mp, 0);
        EXPECT_EQ(arena.first.hp, test.own_hp);
        EXPECT_EQ(arena.second.hp, test.foe_hp);
        EXPECT_EQ(Arena{swordsman}.act(test.roll).action, nullptr);
    }
}

TEST(Combat, AHealNeedsEnoughMissingHp) {
    const std::vector<std::tuple<Class, Number, Number>> cases{
        {ninja, 7, 30}, {hermit, 6, 30}, {hermit, 8, 80}, {hermit, 10, 71}, {sorcerer, 8, 50}};
    for (const auto& [user, choice, missing] : cases) {
        Arena arena{user};
        // For 30 this leaves 171 of 200 hp, 29 missing, and the heal is refused; at 170 it goes
        // through and ends at exactly 200.
        arena.first.hp = arena.first.max_hp - missing + 1;
        EXPECT_EQ(arena.act(choice).action, nullptr) << missing;
        arena.first.hp -= 1;
        arena.act(choice);
        EXPECT_EQ(arena.first.hp, arena.first.max_hp) << missing;
    }
}

TEST(Combat, SuperAndSleepAreNotPaidForTwice) {
    for (const auto& [user, choice] : {std::pair{ninja, 10.0F}, {hermit, 7.0F}}) {
        Arena arena{user};
        // Enough for both tries, at 45 or 10 mp each, so the second is not refused for want of mp.
        arena.first.mp = 100;
        EXPECT_NE(arena.act(choice).action, nullptr);
        EXPECT_EQ(arena.act(choice).action, nullptr);
    }
}

TEST(Combat, ASleeperDrawsTwiceAndActsOnlyIfItWakes) {
    for (const int wake_up_roll : {2, 3}) {
        Arena arena{hermit};
        arena.second.spells_known = 0;
        arena.act(7);
        arena.console.rig_next_roll(10, wake_up_roll);
        const Generator before = arena.console.generator();
        const Deed deed = arena.fight.take_enemy_turn(arena.fight.second(), arena.fight.first());
        EXPECT_EQ(deed.damage.has_value(), wake_up_roll == 2);
        // The count is the same whether the sleeper wakes or not, so later draws are not shifted
        // by it.
        EXPECT_EQ(arena.console.draws_since(before), 2);
    }
}

TEST(Combat, AVanishRewardsNobodyUnlessThePartingBlowFells) {
    for (const bool felled : {false, true}) {
        Arena arena{sorcerer};
        // The parting blow deals 5 - 2 = 3, which fells at 3 hp and leaves 1 of 4.
        arena.first.hp = felled ? 3 : 4;
        arena.second.spells_known = 0;
        arena.act(9);
        arena.fight.take_enemy_turn(arena.fight.second(), arena.fight.first());
        arena.fight.mark_loss();
        EXPECT_TRUE(arena.fight.is_over());
        arena.fight.settle();
        EXPECT_EQ(arena.first.gold, 0);
        EXPECT_EQ(arena.second.gold, felled ? 100 : 0);
        EXPECT_EQ(arena.first.hp, 200);
        EXPECT_EQ(arena.first.mp, 50);
    }
}

TEST(Duel, RoundsGoldForTheFirstFighterOnly) {
    TestConsole console;
    BattleState state;
    Enemy strong = veteran(swordsman);
    Enemy weak{block_of(ninja).start, "WEAK", ninja};
    fight_duel(console, state, weak, strong);
    // Half of the loser's 25 hp; the same win as first fighter pays a rounded 12 below.
    EXPECT_EQ(strong.gold, 12.5F);
    strong.gold = 0;
    fight_duel(console, state, strong, weak);
    EXPECT_EQ(strong.gold, 12);
    EXPECT_EQ(weak.gold, 50);
    EXPECT_EQ(weak.hp, 25);
}

void win(Console& console, Fighter& winner, Class winner_class, Number beaten_max_hp) {
    reward_victory(console, winner, winner_class, beaten_max_hp, Gold::keeps_half,
                   line::duel.second_wins);
}

TEST(Victory, GivesOneLevelAtMostAndSpellsAtTheirLevels) {
    TestConsole console;
    Fighter fighter = block_of(swordsman).start;
    // 19 falls just short of a level and 1 more reaches it, so experience adds up over victories.
    win(console, fighter, swordsman, 19);
    EXPECT_EQ(fighter.level, 1);
    win(console, fighter, swordsman, 1);
    EXPECT_EQ(fighter.level, 2);

    std::string spells_by_level = "00";
    while (fighter.level < 23) {
        // Far more than the largest need checked here, 23 * 30 = 690, yet each win may give just
        // one level.
        win(console, fighter, swordsman, 9361);
        EXPECT_EQ(fighter.experience_needed, fighter.level * 30);
        spells_by_level += std::to_string(std::lrint(fighter.spells_known));
    }
    // One digit per level from 1 to 23: the spells come at levels 5, 9, 13, 17 and 22.
    EXPECT_EQ(spells_by_level, "00001111222233334444455");
}

TEST(Victory, GrowthCarriesOnIntoTheNextBand) {
    struct Case {
        Class user;
        Number max_hp, grown_hp, grown_mp;
        int draws;
    };
    const std::vector<Case> cases{
        {ninja, 36, 39, 1, 2},       {ninja, 39, 46, 3, 4},    {ninja, 40, 44, 2, 2},
        {ninja, 79, 90, 7, 4},       {ninja, 149, 168, 12, 4}, {ninja, 9361, 9372, 7, 2},
        {swordsman, 36, 45, 0, 4},   {hermit, 38, 43, 5, 4},   {sorcerer, 38, 42, 7, 4},
        {sorcerer, 109, 118, 16, 4},
    };
    // A ninja's max_hp of 39 gains what 36 gains and then what 40 gains: 3 + 4 hp and 1 + 2 mp,
    // with two draws for each step.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.max_hp);
        TestConsole console;
        const Generator before = console.generator();
        Fighter fighter{.max_hp = test.max_hp, .hp = 5};
        win(console, fighter, test.user, 1);
        EXPECT_EQ(fighter.max_hp, test.grown_hp);
        EXPECT_EQ(fighter.max_mp, test.grown_mp);
        // Growth raises the maximum and does not heal.
        EXPECT_EQ(fighter.hp, 5);
        EXPECT_EQ(console.draws_since(before), test.draws);
    }
}

} // namespace
} // namespace tavren
