// The record of attributes that the hero and every enemy share.
#pragma once

#include "game/number.h"

#include <string_view>

namespace tavren {

enum class Class { ninja, swordsman, hermit, sorcerer };

struct Position {
    Number row = 0;
    Number column = 0;

    bool operator==(const Position&) const = default;
};

struct Fighter {
    Number max_hp = 0;
    Number hp = max_hp;
    Number attack = 0;
    Number defence = 0;
    Number max_mp = 0;
    Number mp = max_mp;
    Number spells_known = 0;
    Number level = 0;
    Number experience_needed = 0; // counted down to the next level
    Number gold = 0;
    Number attack_bonus = 0; // Nothing grants a bonus, but all three count.
    Number first_defence_bonus = 0;
    Number second_defence_bonus = 0;
    Position position{};

    [[nodiscard]] Number total_attack() const { return attack + attack_bonus; }
    [[nodiscard]] Number total_defence() const {
        return defence + first_defence_bonus + second_defence_bonus;
    }
};

struct Enemy : Fighter {
    std::string_view name;
    Class fighter_class{};
};

} // namespace tavren
