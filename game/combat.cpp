/*
 * Resolves fights between two sides by one set of rules, whoever they are. Fighters are held by
 * reference, so damage, healing and spent MP reach the callers' records at once. In a round the
 * first side acts, a win is marked, the second side acts and a loss is marked; the outcome and
 * both conditions live in the shared battle state. Rounds repeat while the outcome is running, and
 * then a winner is rewarded and both sides are refilled.
 */
#include "game/combat.h"

#include "game/victory.h"

namespace tavren {
namespace {

// Choices from 1 to this number are normal blows; an enemy's known spells add further results to
// its roll.
constexpr Number blow_rolls = first_spell_roll - 1;
constexpr Number wake_up_sides = 10;
constexpr Number wakes_below = 3;

bool is_beaten(const Side& side) {
    return side.fighter.hp < 1;
}

// Refuses an action that would be wasted, so no MP is spent on it. With missing_over 10 and a
// maximum of 50, a fighter at 39 HP may heal but one at 40 may not.
bool would_have_effect(const SpecialAction& action, const Side& actor, const Side& foe) {
    switch (action.effect) {
    case Effect::heal:
    case Effect::heal_fully:
        return actor.fighter.max_hp > actor.fighter.hp + action.missing_over;
    case Effect::power_up:
        return !actor.condition.powered_up;
    case Effect::put_to_sleep:
        return !foe.condition.asleep;
    case Effect::hurt:
    case Effect::vanish:
        break;
    }
    return true;
}

// The first spell roll needs one known spell, the next needs two, and so on. MP equal to the cost
// is enough.
bool can_take(const SpecialAction& action, const Side& actor, const Side& foe) {
    return actor.fighter_class == action.user &&
           actor.fighter.spells_known > action.roll - first_spell_roll &&
           actor.fighter.mp > action.cost - 1 && would_have_effect(action, actor, foe);
}

} // namespace

Fight::Fight(Console& console, BattleState& state, Fighter& first, Class first_class, Enemy& second,
             const line::Fight& lines)
    : console_(console), state_(state), lines_(lines),
      first_(Side{first, first_class, state.first_side, lines.first_turn}),
      second_(Side{second, second.fighter_class, state.second_side, lines.second_turn}) {
    // The sides already refer to the conditions inside this state, so assigning in place resets
    // those as well.
    state_ = {};
    console_.check(lines_.reset);
}

// A sleeper wakes on a roll below 3, in time to act in the same turn. A side already awake draws
// nothing and gets false.
bool Fight::try_to_wake(const Side& side) {
    const Line line = side.lines.wake;
    if (!console_.holds(side.condition.asleep, line)) {
        return false;
    }
    const Number wake_up_roll = roll(console_, wake_up_sides);
    console_.check(line);
    if (console_.holds(wake_up_roll < wakes_below, line)) {
        side.condition.asleep = false;
        console_.check(line);
    }
    return !side.condition.asleep;
}

Deed Fight::take_enemy_turn(const Side& actor, const Side& foe) {
    try_to_wake(actor);
    // Drawn even by a side that cannot act: skipping the draw would change every later roll.
    Number action_roll = roll(console_, actor.fighter.spells_known + blow_rolls) + 1;
    console_.check(actor.lines.choose);
    // The round runs to its end after a win is marked, so a beaten second side must lose its turn
    // here. Choice 0 lies below the blows and makes the turn empty.
    const bool helpless = state_.outcome == Outcome::second_side_beaten || actor.condition.asleep;
    if (console_.holds(helpless, actor.lines.forfeit)) {
        action_roll = 0;
        console_.check(actor.lines.forfeit);
    }
    return act(actor, foe, action_roll);
}

Deed Fight::act(const Side& actor, const Side& foe, Number choice) {
    if (console_.holds(choice > 0 && choice < first_spell_roll, actor.lines.blow)) {
        return {.damage = strike(actor, foe), .line = actor.lines.hit};
    }
    for (Line line = actor.lines.special_action; const SpecialAction& action : special_actions) {
        if (console_.holds(choice == action.roll && can_take(action, actor, foe), line)) {
            actor.fighter.mp -= action.cost;
            console_.check(line);
            apply(action, actor, foe);
            console_.check(line);
            return {.action = &action, .line = line};
        }
        ++line;
    }
    // A spell that is unknown, too dear or without effect still uses up the turn.
    return {};
}

Number Fight::strike(const Side& actor, const Side& foe) {
    const bool powered_up = actor.condition.powered_up;
    const Number attack = actor.fighter.total_attack();
    // Power doubles the attack before defence is taken off: attack 10 against defence 12 gives -2,
    // raised to 1 below, but 20 - 12 = 8 when powered up. A blow does not use the power up.
    Number damage = (powered_up ? 2 * attack : attack) - foe.fighter.total_defence();
    console_.check(powered_up ? actor.lines.powered_damage : actor.lines.plain_damage);
    if (console_.holds(damage < 1, actor.lines.least_damage)) {
        damage = 1;
        console_.check(actor.lines.least_damage);
    }
    foe.fighter.hp -= damage;
    console_.check(actor.lines.hit);
    return damage;
}

void Fight::apply(const SpecialAction& action, const Side& actor, const Side& foe) {
    switch (action.effect) {
    case Effect::hurt:
        foe.fighter.hp -= action.amount;
        break;
    case Effect::heal:
        // Not capped here: can_take has seen that more than missing_over HP are gone, so an amount
        // up to missing_over cannot pass the maximum.
        actor.fighter.hp += action.amount;
        break;
    case Effect::heal_fully:
        actor.fighter.hp = actor.fighter.max_hp;
        break;
    case Effect::power_up:
        actor.condition.powered_up = true;
        break;
    case Effect::put_to_sleep:
        foe.condition.asleep = true;
        break;
    case Effect::vanish:
        state_.outcome = Outcome::vanished;
        break;
    }
}

// Must run between the two turns, since the outcome set here makes the beaten side forfeit.
void Fight::mark_win() {
    if (console_.holds(is_beaten(second_), first_.lines.mark)) {
        state_.outcome = Outcome::second_side_beaten;
        console_.check(first_.lines.mark);
    }
}

void Fight::mark_loss() {
    // A side that vanished earlier in the round can still be beaten by a foe left standing.
    if (console_.holds(is_beaten(first_) && second_.fighter.hp > 0, second_.lines.mark)) {
        state_.outcome = Outcome::first_side_beaten;
        console_.check(second_.lines.mark);
    }
}

bool Fight::is_over() {
    return console_.holds(state_.outcome != Outcome::running, lines_.round_end);
}

// If a side has vanished there is no winner and no reward, yet both sides are refilled. The refill
// comes last, so that it reaches any maximum the reward has raised.
void Fight::settle() {
    const Outcome outcome = state_.outcome;
    if (console_.holds(outcome == Outcome::second_side_beaten, lines_.first_wins.outcome_test)) {
        reward_victory(console_, first_.fighter, first_.fighter_class, second_.fighter.max_hp,
                       Gold::rounded_down, lines_.first_wins);
    }
    if (console_.holds(outcome == Outcome::first_side_beaten, lines_.second_wins.outcome_test)) {
        reward_victory(console_, second_.fighter, second_.fighter_class, first_.fighter.max_hp,
                       Gold::keeps_half, lines_.second_wins);
    }
    refill(first_.fighter, lines_.first_refill);
    refill(second_.fighter, lines_.second_refill);
}

void Fight::refill(Fighter& fighter, Line line) {
    fighter.hp = fighter.max_hp;
    console_.check(line);
    fighter.mp = fighter.max_mp;
    console_.check(line);
}

// The deeds are dropped, which keeps the duel silent.
void fight_duel(Console& console, BattleState& state, Enemy& first, Enemy& second) {
    console.check(line::duel.entry);
    Fight fight{console, state, first, first.fighter_class, second, line::duel};
    do {
        console.check(line::duel.round);
        fight.take_enemy_turn(fight.first(), fight.second());
        fight.mark_win();
        fight.take_enemy_turn(fight.second(), fight.first());
        fight.mark_loss();
    } while (!fight.is_over());
    fight.settle();
}

} // namespace tavren
