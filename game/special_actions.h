// The special actions of each class; the ninjas' are also the hero's spells.
#pragma once

#include "game/fighter.h"

#include <array>

namespace tavren {

// A name alone does not pick out an entry of the table. SLEEP and VANISH each have one for the
// hermit and one for the sorcerer, so a lookup needs the user as well.
enum class Action {
    FLAME,
    REPAIR,
    TORCH,
    BURN,
    SUPER,
    HEAL1,
    SLEEP,
    HEAL2,
    VANISH,
    HEAL3,
    FIRE,
    REMEDY,
    GALE,
};

// The effect decides which numbers of an entry carry meaning. Entries that hurt or heal give an
// amount, heal_fully gives only missing_over, and the other three leave both at 0.
enum class Effect { hurt, heal, heal_fully, power_up, put_to_sleep, vanish };

// Rolls below this are normal blows. The nth spell that a fighter learns is the nth roll from here.
constexpr Number first_spell_roll = 6;

// Within one class the rolls run from 6 to 10 with no gap or repeat, so user and roll together
// name exactly one entry. A new entry must keep that pairing unique.
struct SpecialAction {
    Action name;
    Class user;
    // Counted from first_spell_roll: TORCH has roll 8, and 8 - 6 + 1 = 3 makes it the third spell
    // learned.
    Number roll;
    Number cost;
    Effect effect;
    // The message spells the same figure out as text, so the two must be changed together.
    Number amount = 0;
    // Each plain heal sets this to its amount less 1. With whole HP, over 29 missing means at
    // least 30, so a cure of 30 fits under the maximum.
    Number missing_over = 0;  // A heal needs more HP than this to be missing.
    std::string_view message; // when used against the hero
    // Only the hermit's VANISH departs from the default, with 3.
    Number seconds = 1;       // for which the message stays
};

// clang-format off
constexpr auto special_actions = std::to_array<SpecialAction>({
    {.name = Action::FLAME, .user = Class::ninja, .roll = 6, .cost = 4,
     .effect = Effect::hurt, .amount = 20, .message = "FLAME! YOU WERE HURT 20"},
    {.name = Action::REPAIR, .user = Class::ninja, .roll = 7, .cost = 5,
     .effect = Effect::heal, .amount = 30, .missing_over = 29, .message = "REPAIR! HE WAS CURED 30"},
    {.name = Action::TORCH, .user = Class::ninja, .roll = 8, .cost = 12,
     .effect = Effect::hurt, .amount = 30, .message = "TORCH! YOU WERE HURT 30"},
    {.name = Action::BURN, .user = Class::ninja, .roll = 9, .cost = 18,
     .effect = Effect::hurt, .amount = 42, .message = "BURN! YOU WERE HURT 42"},
    {.name = Action::SUPER, .user = Class::ninja, .roll = 10, .cost = 45,
     .effect = Effect::power_up, .message = "SUPER!"},

    {.name = Action::HEAL1, .user = Class::hermit, .roll = 6, .cost = 4,
     .effect = Effect::heal, .amount = 30, .missing_over = 29, .message = "HEAL1! HE WAS CURED 30"},
    {.name = Action::SLEEP, .user = Class::hermit, .roll = 7, .cost = 10,
     .effect = Effect::put_to_sleep, .message = "SLEEP! YOU FELL ASLEEP!"},
    {.name = Action::HEAL2, .user = Class::hermit, .roll = 8, .cost = 15,
     .effect = Effect::heal, .amount = 80, .missing_over = 79, .message = "HEAL2! HE WAS CURED 80"},
    {.name = Action::VANISH, .user = Class::hermit, .roll = 9, .cost = 35,
     .effect = Effect::vanish, .message = "VANISH! HE FLEED", .seconds = 3},
    {.name = Action::HEAL3, .user = Class::hermit, .roll = 10, .cost = 40,
     .effect = Effect::heal_fully, .missing_over = 70,
     .message = "HEAL3! HE CURED HIMSELF TO FULL POWER"},

    {.name = Action::FIRE, .user = Class::sorcerer, .roll = 6, .cost = 5,
     .effect = Effect::hurt, .amount = 20, .message = "FIRE! YOU WERE HURT 20"},
    {.name = Action::SLEEP, .user = Class::sorcerer, .roll = 7, .cost = 10,
     .effect = Effect::put_to_sleep, .message = "SLEEP! YOU FELL ASLEEP"},
    {.name = Action::REMEDY, .user = Class::sorcerer, .roll = 8, .cost = 15,
     .effect = Effect::heal, .amount = 50, .missing_over = 49, .message = "REMEDY! HE WAS CURED 50"},
    {.name = Action::VANISH, .user = Class::sorcerer, .roll = 9, .cost = 35,
     .effect = Effect::vanish, .message = "VANISH! HE FLEED"},
    {.name = Action::GALE, .user = Class::sorcerer, .roll = 10, .cost = 40,
     .effect = Effect::hurt, .amount = 60, .message = "GALE! YOU WERE HURT 60"},
});
// clang-format on

} // namespace tavren
