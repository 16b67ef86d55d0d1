// Who lives in the world and how each of them starts.
#pragma once

#include "game/fighter.h"

#include <array>

namespace tavren {

// The hero casts and grows as this class does.
constexpr Class hero_class = Class::ninja;

constexpr Fighter hero_start{
    .max_hp = 9361,
    .attack = 3703,
    .defence = 1279,
    .max_mp = 5892,
    .spells_known = 5,
    .level = 999,
    .experience_needed = 1,
    .gold = 0,
};

// The rows of the enemy table that one class fills.
struct ClassBlock {
    Class fighter_class;
    std::string_view title;
    Colour colour;
    Number first_row;
    Number last_row;
    Fighter start;
};

// clang-format off
// In the order of Class.
constexpr std::array<ClassBlock, 4> class_blocks{{
    {.fighter_class = Class::ninja, .title = "NINJA", .colour = Colour::red,
     .first_row = 1, .last_row = 14,
     .start = {.max_hp = 25, .attack = 5, .defence = 2, .max_mp = 10, .spells_known = 0,
               .level = 1, .experience_needed = 20, .gold = 50}},
    {.fighter_class = Class::swordsman, .title = "SWORDSMAN", .colour = Colour::light_red,
     .first_row = 15, .last_row = 23,
     .start = {.max_hp = 30, .attack = 6, .defence = 3, .max_mp = 0, .spells_known = 0,
               .level = 1, .experience_needed = 20, .gold = 50}},
    {.fighter_class = Class::hermit, .title = "HERMIT", .colour = Colour::bright_white,
     .first_row = 24, .last_row = 31,
     .start = {.max_hp = 20, .attack = 3, .defence = 1, .max_mp = 15, .spells_known = 1,
               .level = 1, .experience_needed = 20, .gold = 50}},
    {.fighter_class = Class::sorcerer, .title = "SORCERER", .colour = Colour::blue,
     .first_row = 32, .last_row = 39,
     .start = {.max_hp = 15, .attack = 2, .defence = 0, .max_mp = 18, .spells_known = 1,
               .level = 1, .experience_needed = 20, .gold = 50}},
}};

// From row 1 on, a paragraph for each class block.
constexpr auto enemy_names = std::to_array<std::string_view>({
    "GLOMVIR", "RUMBETH", "KIRVO", "PELDOWA", "ZOLT VUSK", "BELKARO", "VELDU", "BIG BEAR",
    "WHITE BEAR", "RED BEAR", "FUZZY BUNNY", "FURRY BUNNY", "MIRELDA", "COYOTE",

    "VOKA DRENT", "KENPO", "VOKA PLEM", "PODRAL", "ULK BRAS", "BUNNY HOUR", "GARFIELD",
    "NINJA TURTLE", "PIGLET",

    "FENDO KRAM", "KUSOU", "WENTRO", "WASEWUE", "PINK BUNNY", "RAGADY ANN", "POOH BEAR", "HIPPI",

    "SOGIE", "SOFOU", "TRISKO", "DULMAR", "MAGICY", "RACOON", "LAMB", "FART BUNNY",
});
// clang-format on

static_assert(class_blocks.back().last_row == enemy_names.size());

constexpr const ClassBlock& block_of(Class fighter_class) {
    return class_blocks.at(static_cast<std::size_t>(fighter_class));
}

} // namespace tavren
