/*
 * Plays the hero's battle with one enemy on the console. The encounter screen shows both fighters
 * and asks whether to fight or leave; a fight then follows the shared rules of Fight, with the
 * hero as the first side. A round shows what is left, takes the hero's typed choice and then the
 * enemy's roll, and announces the deeds that come back. Whether he fights or leaves, the enemy is
 * pushed off the hero's cell and the screen is cleared.
 */
#include "game/hero_battle.h"

#include "game/combat.h"
#include "game/lines.h"

#include <algorithm>
#include <array>

namespace tavren {
namespace {

constexpr Number hero_profile_row = 1;
constexpr Number foe_profile_row = 3;
constexpr Number leave_choice = 2;
constexpr Number push_columns = 2;
constexpr Number message_seconds = 1;

struct HeroSpell {
    Action name;
    std::string_view menu_entry;
    std::string_view message;
};

// One for each special action of the hero's class, in the order in which they are learnt.
constexpr auto hero_spells = std::to_array<HeroSpell>({
    {Action::FLAME, "6)FLAME", "YOU USED FLAME TO HURT HIM 20"},
    {Action::REPAIR, "7)REPAIR", "YOU USED REPAIR TO CURE YOURSELF 30"},
    {Action::TORCH, "8)TORCH", "YOU USED TORCH TO HURT HIM 30"},
    {Action::BURN, "9)BURN", "YOU USED BURN TO HURT HIM 42"},
    {Action::SUPER, "10)SUPER", "YOU USED SUPER!"},
});

// The wait keeps the message readable before the next round clears the screen.
template <typename... Items>
void announce(Console& console, Line line, Number seconds, const Items&... items) {
    console.print_line(items...);
    console.check(line);
    console.wait(seconds);
    console.check(line);
}

// The encounter shows the maxima and the class; a round shows what is left of the maxima.
enum class Stage { encounter, round };

// With 12 left of 40, a round prints both numbers and the encounter prints 40 alone.
void print_gauge(Console& console, Stage stage, Number left, Number maximum) {
    if (stage == Stage::round) {
        console.print(left, "/");
    }
    console.print(maximum);
}

void print_attributes(Console& console, Stage stage, const Fighter& fighter) {
    print_gauge(console, stage, fighter.hp, fighter.max_hp);
    console.print("  !", fighter.total_attack(), "  O", fighter.total_defence(), "  *");
    print_gauge(console, stage, fighter.mp, fighter.max_mp);
    console.print("  L", fighter.level, "  $", fighter.gold, "  EXP-", fighter.experience_needed);
}

void show_profiles(Console& console, Stage stage, const Fighter& hero, const Enemy& foe) {
    const bool encounter = stage == Stage::encounter;
    const line::Profiles& lines = encounter ? line::encounter_screen : line::round_screen;
    console.clear_screen();
    console.check(lines.clear);

    console.locate_row(hero_profile_row);
    console.check(lines.hero);
    console.print("TAVREN   HP-");
    print_attributes(console, stage, hero);
    if (encounter) {
        console.print("  NINJA");
    }
    console.print_line();
    console.check(lines.hero);

    console.locate_row(foe_profile_row);
    console.check(lines.foe);
    console.print(foe.name, "  HP-");
    print_attributes(console, stage, foe);
    if (encounter) {
        console.print("  ", block_of(foe.fighter_class).title);
    }
    console.print_line();
    console.check(lines.foe);
}

void show_menu(Console& console, const Fighter& hero) {
    console.print_line("1)FIGHT");
    console.check(line::menu_fight);
    Line line = line::menu_spell;
    for (Number listed = 0; const HeroSpell& spell : hero_spells) {
        // Spells are learnt in table order, so the count alone picks them: two known spells list
        // FLAME and REPAIR. MP is not looked at, so a listed spell may still come to nothing.
        if (console.holds(hero.spells_known > listed, line)) {
            console.print_line(spell.menu_entry);
            console.check(line);
        }
        ++listed;
        ++line;
    }
}

Number choose_action(Console& console, const Side& hero) {
    // Zero is no blow to Fight::act, so a sleeping hero loses the turn without being asked.
    if (console.holds(hero.condition.asleep, hero.lines.forfeit)) {
        announce(console, hero.lines.forfeit, message_seconds, "YOUR ASLEEP");
        return 0;
    }
    console.check(line::menu);
    show_menu(console, hero.fighter);
    console.check(hero.lines.choose);
    // Passed on as typed: Fight::act turns a number that fits nothing into an empty deed.
    const Number choice = console.input_number("");
    console.check(hero.lines.choose);
    return choice;
}

void take_hero_turn(Console& console, Fight& fight) {
    const Side& hero = fight.first();
    // Comes before the choice, so a hero who has just woken can act at once.
    if (fight.try_to_wake(hero)) {
        announce(console, hero.lines.wake, message_seconds, "YOU WOKE UP!");
    }
    const Deed deed = fight.act(hero, fight.second(), choose_action(console, hero));
    if (deed.damage) {
        announce(console, deed.line, message_seconds, "YOU HURT HIM", *deed.damage);
    } else if (deed.action != nullptr) {
        // The search takes the row as found, so every action that the hero's class can take needs
        // one in hero_spells.
        const HeroSpell& spell =
            *std::ranges::find(hero_spells, deed.action->name, &HeroSpell::name);
        announce(console, deed.line, message_seconds, spell.message);
    }
}

void take_foe_turn(Console& console, Fight& fight) {
    // This call does not report waking, so an enemy wakes without a message. A beaten or sleeping
    // enemy gives an empty deed, and nothing is announced.
    const Deed deed = fight.take_enemy_turn(fight.second(), fight.first());
    if (deed.damage) {
        announce(console, deed.line, message_seconds, "YOU WERE HURT", *deed.damage);
    } else if (deed.action != nullptr) {
        announce(console, deed.line, deed.action->seconds, deed.action->message);
    }
}

void fight_rounds(Console& console, World& world, Enemy& foe) {
    Fight fight{console, world.battle, world.hero, hero_class, foe, line::battle};
    do {
        console.check(line::battle.round);
        show_profiles(console, Stage::round, world.hero, foe);
        take_hero_turn(console, fight);
        // Has to stand between the turns, or a beaten enemy would still strike.
        fight.mark_win();
        take_foe_turn(console, fight);
        fight.mark_loss();
    } while (!fight.is_over());
    fight.settle();
}

// The push can take the foe off the map; it is brought back when it is next drawn.
void part_from(Console& console, Enemy& foe, Line push_line, Line clear_line) {
    // The two share a cell when they meet; without the push the same contact would be found again.
    foe.position.column += push_columns;
    console.check(push_line);
    console.clear_screen();
    console.check(clear_line);
}

} // namespace

void fight_hero_battle(Console& console, World& world, Enemy& foe) {
    console.check(line::battle.entry);
    show_profiles(console, Stage::encounter, world.hero, foe);
    const Number choice = console.input_number("1)FIGHT 2)LEAVE");
    console.check(line::leave_input);
    // Any number but 2 starts the fight.
    if (console.holds(choice == leave_choice, line::leave)) {
        part_from(console, foe, line::leave, line::leave);
    } else {
        fight_rounds(console, world, foe);
        part_from(console, foe, line::push_foe, line::clear_battle);
    }
}

} // namespace tavren
