// The whole state of a game, and the start-up that fills it.
#pragma once

#include "game/roster.h"

#include <array>
#include <cmath>

namespace tavren {

constexpr Number map_rows = 25;
constexpr Number map_columns = 80;

// Row 0 exists but is never used: a loop over the table starts at row 1.
class EnemyTable {
public:
    explicit EnemyTable(Console& console) : console_(console) {}

    // A row outside the table raises an error, and the statement then works on a spare record.
    Enemy& operator[](Number row) {
        const long index = std::lrint(row);
        return index >= 0 && index < std::ssize(rows_) ? rows_[index] : refuse();
    }

    auto begin() { return rows_.begin() + 1; }
    auto end() { return rows_.end(); }

private:
    Enemy& refuse();

    Console& console_;
    std::array<Enemy, enemy_names.size() + 1> rows_{};
    Enemy spare_;
};

enum class Outcome { running, second_side_beaten, vanished, first_side_beaten };

struct Condition {
    bool powered_up = false;
    bool asleep = false;
};

// The first side is the hero, or the enemy that began the duel.
struct BattleState {
    Outcome outcome = Outcome::running;
    Condition first_side;
    Condition second_side;
};

struct World {
    explicit World(Console& console) : enemies(console) {}

    EnemyTable enemies;
    Fighter hero;
    BattleState battle;
    bool automatic_gathering = false;
};

void start_up(Console& console, World& world);

} // namespace tavren
