/*
 * Pays the winner of a fight and raises the level once the experience still needed drops below 1.
 * The path runs from reward_victory through level_up to the growth of the fighter's values, the
 * spell count and the next experience target. Each change to the fighter is followed by a check
 * under its own statement's line, and a check can end the program there, leaving the later changes
 * undone.
 */
#include "game/victory.h"

#include "game/growth_table.h"

namespace tavren {
namespace {

// Draws even when the range has only one value: skipping the draw would change every later roll.
Number raised_by_chance(Console& console, Number value, Range rise) {
    // For a rise of 2 to 4 the roll has 4 - 2 + 1 = 3 sides and gives 0 to 2, so adding the least
    // yields 2 to 4.
    return value + roll(console, rise.most - rise.least + 1) + rise.least;
}

// Attack is drawn before defence. Swapping them would hand each the other's random number.
void apply_growth(Console& console, Fighter& fighter, const Growth& growth, Line line) {
    fighter.max_hp += growth.max_hp;
    console.check(line);
    fighter.attack = raised_by_chance(console, fighter.attack, growth.attack);
    console.check(line);
    fighter.defence = raised_by_chance(console, fighter.defence, growth.defence);
    console.check(line);
    fighter.max_mp += growth.max_mp;
    console.check(line);
}

// A rise that carries the maximum HP into the next band earns that band's growth as well.
void grow(Console& console, Fighter& fighter, Class fighter_class, Line line) {
    const auto& growth_by_band = growth_table.at(static_cast<std::size_t>(fighter_class));
    // The line advances with the band, whether or not the band matches.
    for (std::size_t band = 0; band < max_hp_bands.size(); ++band, ++line) {
        const auto [least, most] = max_hp_bands[band];
        if (console.holds(fighter.max_hp >= least && fighter.max_hp <= most, line)) {
            apply_growth(console, fighter, growth_by_band[band], line);
        }
    }
}

void learn_spell(Console& console, Fighter& fighter, Line line) {
    // The count is the level's place in spell_levels and is assigned, not added: reaching the
    // second level listed sets spells_known to 2.
    for (Number spells = 1; const Number level : spell_levels) {
        if (console.holds(fighter.level == level, line)) {
            fighter.spells_known = spells;
            console.check(line);
        }
        ++spells;
        ++line;
    }
}

void level_up(Console& console, Fighter& fighter, Class fighter_class, const line::Victory& lines) {
    // Raised first, because the spell test and the new experience target both use the new level.
    fighter.level += 1;
    console.check(lines.level);
    grow(console, fighter, fighter_class, lines.growth_of(fighter_class));
    learn_spell(console, fighter, lines.spells);
    fighter.experience_needed = fighter.level * experience_per_level;
    console.check(lines.experience);
}

} // namespace

void reward_victory(Console& console, Fighter& winner, Class winner_class, Number beaten_max_hp,
                    Gold gold, const line::Victory& lines) {
    winner.experience_needed -= beaten_max_hp;
    console.check(lines.reward);
    winner.gold += beaten_max_hp / 2;
    console.check(lines.reward);
    if (gold == Gold::rounded_down) {
        // Floors the whole purse, not just the gain: 50 plus half of 25 is 62.5 and becomes 62.
        winner.gold = std::floor(winner.gold);
        console.check(lines.round_gold);
    }
    if (console.holds(winner.experience_needed < 1, lines.level_test)) {
        level_up(console, winner, winner_class, lines);
    }
}

} // namespace tavren
