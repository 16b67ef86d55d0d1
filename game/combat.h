// The rules of a fight, whoever is in it, and the silent duel between two enemies.
#pragma once

#include "game/lines.h"
#include "game/special_actions.h"
#include "game/world.h"

#include <optional>

namespace tavren {

// A fighter in its role in one fight.
struct Side {
    Fighter& fighter;
    Class fighter_class;
    Condition& condition;
    const line::Turn& lines;
};

// What came of a turn, for the hero's battle to announce. A turn can come to nothing.
struct Deed {
    std::optional<Number> damage{}; // of a normal blow
    const SpecialAction* action = nullptr;
    Line line = 0;
};

class Fight {
public:
    // Resets the battle state.
    Fight(Console& console, BattleState& state, Fighter& first, Class first_class, Enemy& second,
          const line::Fight& lines);

    [[nodiscard]] const Side& first() const { return first_; }
    [[nodiscard]] const Side& second() const { return second_; }

    // Returns whether the side woke just now.
    bool try_to_wake(const Side& side);
    // The choice is an enemy's action roll or the number that the player typed.
    Deed act(const Side& actor, const Side& foe, Number choice);
    Deed take_enemy_turn(const Side& actor, const Side& foe);

    void mark_win();
    void mark_loss();
    // Asked only at the end of a round: an outcome never cuts one short.
    bool is_over();

    // Rewards the winner, if there is one, and refills both sides.
    void settle();

private:
    Number strike(const Side& actor, const Side& foe);
    void apply(const SpecialAction& action, const Side& actor, const Side& foe);
    void refill(Fighter& fighter, Line line);

    Console& console_;
    BattleState& state_;
    const line::Fight& lines_;
    Side first_;
    Side second_;
};

void fight_duel(Console& console, BattleState& state, Enemy& first, Enemy& second);

} // namespace tavren
