// The line number of every statement, by which the error dialog says where the game was.
//
// Nothing else depends on them: a reader may skip this file, and every console.check(), and read
// console.holds(condition, line) as the condition. A number marked "+" is the first of a run that
// has a line for each row of a table.
#pragma once

#include "game/fighter.h"

#include <array>

namespace tavren::line {

constexpr Line seed = 1;
constexpr Line select_screen = 2;
constexpr Line fill_table = 3;
constexpr Line each_placed = 60;
constexpr Line place_enemy = 61;
constexpr Line place_hero = 63;
constexpr Line hero_strength = 65;
constexpr Line hero_standing = 66;

constexpr Line pass = 68;
constexpr Line erase_colour = 69;
constexpr Line erase_hero = 70;
constexpr Line read_key = 71;
// The four directions fill 72 to 75, which is why the next number is 76.
constexpr Line move_hero = 72; // +
constexpr Line gather_key = 76;
constexpr Line automatic_on_key = 82;
constexpr Line automatic_on = 83;
constexpr Line automatic_off = 85;
constexpr Line automatic_test = 86;
constexpr Line automatic_roll = 87;
constexpr Line automatic_strike = 88;
constexpr Line each_stepping = 95;
constexpr Line step_roll = 96;
constexpr Line step = 97; // +

constexpr Line marker = 102;
constexpr Line hero_colour = 103;
constexpr Line draw_hero = 104;
constexpr Line status = 105;
constexpr Line each_drawn = 107;
constexpr Line clamp = 108;
constexpr Line each_other = 114;
constexpr Line pair_test = 115;
constexpr Line contact_test = 116;
constexpr Line leader_roll = 120;

constexpr Line erase_enemy = 143;
constexpr Line erase_enemy_colour = 144;
constexpr Line erase_enemy_cell = 145;

// The members count on from clear, so one number places the whole run: 77 gives 78 and 79, and 89
// gives 90 and 91.
struct Gathering {
    Line clear;
    Line each = clear + 1;
    Line place = clear + 2;
};

constexpr Gathering gather_by_key{77};
constexpr Gathering gather_by_chance{89};

// Given a reset of 121, the other members become 122, 123 and 125.
struct Leader {
    Line reset;
    Line each = reset + 1;
    Line compare = reset + 2;
    Line draw = reset + 4;
};

struct Block {
    Line each;
    Line start_values;
    Line name; // +
    Line draw;
    Leader leader;
};

// In the order of Class.
constexpr std::array<Block, 4> blocks{{
    {.each = 4, .start_values = 6, .name = 11, .draw = 109, .leader = {121}},
    {.each = 26, .start_values = 27, .name = 28, .draw = 110, .leader = {126}},
    {.each = 38, .start_values = 39, .name = 40, .draw = 112, .leader = {131}},
    {.each = 49, .start_values = 50, .name = 51, .draw = 113, .leader = {136}},
}};

// The enum value is the index, so the rows must keep the order of Class; at() throws for a value
// beyond the four rows.
constexpr const Block& of(Class fighter_class) {
    return blocks.at(static_cast<std::size_t>(fighter_class));
}

// The members after choose count from it, so a battle can move choose away from wake and the rest
// follow. A wake of 150 gives choose 151, hit 157, special_action 159 and mark 174, just before
// the second side's 175.
struct Turn {
    Line wake;
    Line choose = wake + 1;
    Line forfeit = choose + 1;
    Line blow = choose + 2;
    Line plain_damage = choose + 3;
    Line powered_damage = choose + 4;
    Line least_damage = choose + 5;
    Line hit = choose + 6;
    Line special_action = choose + 8; // +
    Line mark = choose + 23;
};

// Four classes with six rows each take 24 lines, so spells starts 24 after growth: a level_test of
// 204 gives growth 206 and spells 230.
struct Victory {
    Line outcome_test;
    Line reward = outcome_test + 1;
    Line round_gold = outcome_test + 2; // the first side only
    Line level_test;
    Line level = level_test + 1;
    Line growth = level_test + 2;  // +
    Line spells = level_test + 26; // +
    Line experience = spells + 5;

    [[nodiscard]] constexpr Line growth_of(Class fighter_class) const {
        // Must equal the number of HP bands in the growth table. A sorcerer, whose value is 3,
        // starts 18 lines on: at 224 when growth is 206.
        constexpr int rows_per_class = 6;
        return growth + rows_per_class * static_cast<int>(fighter_class);
    }
};

// Some defaults use members declared above them, so the order of declaration matters: the duel's
// second mark of 199 makes round_end 200.
struct Fight {
    Line entry;
    Line reset;
    Line round = reset + 1;
    Turn first_turn;
    Turn second_turn;
    Line round_end = second_turn.mark + 1;
    Victory first_wins;
    Victory second_wins;
    Line first_refill;
    Line second_refill = first_refill + 1;
};

constexpr Fight duel{
    .entry = 147,
    .reset = 148,
    .first_turn = {.wake = 150},
    .second_turn = {.wake = 175},
    .first_wins = {.outcome_test = 201, .level_test = 204},
    .second_wins = {.outcome_test = 238, .level_test = 240},
    .first_refill = 274,
};

// The overrides fit the hero's shorter runs: with one class to serve, growth takes 342 to 347, and
// spells starts at 348 instead of the default 366.
constexpr Fight battle{
    .entry = 277,
    .reset = 283,
    .first_turn = {.wake = 288, .choose = 297, .mark = 310},
    .second_turn = {.wake = 311},
    .first_wins = {.outcome_test = 337, .level_test = 340, .spells = 348},
    .second_wins = {.outcome_test = 356, .level_test = 358},
    .first_refill = 392,
};

struct Profiles {
    Line clear;
    Line hero = clear + 1;
    Line foe = clear + 2;
};

constexpr Profiles encounter_screen{278};
constexpr Profiles round_screen{285};
constexpr Line leave_input = 281;
constexpr Line leave = 282;
constexpr Line menu = 289;
constexpr Line menu_fight = 290;
// Five spells take 291 to 295, below the 297 at which the hero's choice begins.
constexpr Line menu_spell = 291; // +
constexpr Line push_foe = 394;
constexpr Line clear_battle = 395;

} // namespace tavren::line
