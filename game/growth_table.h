// What a level brings: growth by class and maximum HP, and spells at certain levels.
#pragma once

#include "game/number.h"

#include <array>
#include <limits>

namespace tavren {

// Both ends are included.
struct Range {
    Number least;
    Number most;
};

constexpr std::array<Range, 6> max_hp_bands{{
    {0, 39},
    {40, 59},
    {60, 79},
    {80, 109},
    {110, 149},
    {150, std::numeric_limits<Number>::max()},
}};

struct Growth {
    Number max_hp;
    Range attack;
    Range defence;
    Number max_mp = 0;
};

// clang-format off
// In the order of Class, with a row for each band.
constexpr std::array<std::array<Growth, max_hp_bands.size()>, 4> growth_table{{
    {{ // ninja
        {.max_hp =  3, .attack = {2, 4}, .defence = {1, 2}, .max_mp =  1},
        {.max_hp =  4, .attack = {2, 5}, .defence = {1, 2}, .max_mp =  2},
        {.max_hp =  5, .attack = {2, 5}, .defence = {1, 3}, .max_mp =  3},
        {.max_hp =  6, .attack = {2, 6}, .defence = {1, 3}, .max_mp =  4},
        {.max_hp =  8, .attack = {2, 6}, .defence = {1, 3}, .max_mp =  5},
        {.max_hp = 11, .attack = {2, 6}, .defence = {1, 4}, .max_mp =  7},
    }},
    {{ // swordsman
        {.max_hp =  4, .attack = {2, 5}, .defence = {1, 2}},
        {.max_hp =  5, .attack = {2, 5}, .defence = {1, 3}},
        {.max_hp =  6, .attack = {2, 6}, .defence = {1, 3}},
        {.max_hp =  7, .attack = {2, 6}, .defence = {1, 4}},
        {.max_hp =  8, .attack = {2, 6}, .defence = {1, 4}},
        {.max_hp = 10, .attack = {3, 7}, .defence = {2, 5}},
    }},
    {{ // hermit
        {.max_hp =  2, .attack = {2, 3}, .defence = {1, 2}, .max_mp =  2},
        {.max_hp =  3, .attack = {2, 4}, .defence = {1, 2}, .max_mp =  3},
        {.max_hp =  4, .attack = {2, 4}, .defence = {1, 2}, .max_mp =  5},
        {.max_hp =  5, .attack = {2, 5}, .defence = {1, 3}, .max_mp =  6},
        {.max_hp =  7, .attack = {2, 5}, .defence = {1, 3}, .max_mp =  8},
        {.max_hp =  9, .attack = {2, 5}, .defence = {1, 3}, .max_mp = 11},
    }},
    {{ // sorcerer
        {.max_hp =  2, .attack = {2, 3}, .defence = {1, 1}, .max_mp =  3},
        {.max_hp =  2, .attack = {2, 3}, .defence = {1, 1}, .max_mp =  4},
        {.max_hp =  3, .attack = {2, 3}, .defence = {1, 2}, .max_mp =  6},
        {.max_hp =  4, .attack = {2, 4}, .defence = {1, 2}, .max_mp =  7},
        {.max_hp =  5, .attack = {2, 4}, .defence = {1, 2}, .max_mp =  9},
        {.max_hp =  6, .attack = {2, 4}, .defence = {1, 3}, .max_mp = 12},
    }},
}};
// clang-format on

// The levels at which a fighter knows one spell, two spells, and so on.
constexpr std::array<Number, 5> spell_levels{5, 9, 13, 17, 22};

constexpr Number experience_per_level = 30;

} // namespace tavren
