/*
 * Seeds the dice, fills the enemy table class by class, then places the enemies and finally the
 * hero. Seeding must come first and the placing order must stay, since all positions come from one
 * sequence of random numbers.
 */
#include "game/world.h"

#include "game/lines.h"

namespace tavren {
namespace {

void fill_block(Console& console, EnemyTable& enemies, const ClassBlock& block) {
    const line::Block& lines = line::of(block.fighter_class);
    Line name_line = lines.name;
    for (Number row = block.first_row; row <= block.last_row; ++row) {
        console.check(lines.each);
        // Rows count from 1 and names from 0, so row 15 takes name 14, VOKA DRENT.
        enemies[row] = {block.start, enemy_names.at(std::lrint(row) - 1), block.fighter_class};
        console.check(lines.start_values);
        console.check(name_line++);
    }
}

Position random_position(Console& console, Line line) {
    const Number column = roll(console, map_columns) + 1;
    console.check(line);
    const Number row = roll(console, map_rows) + 1;
    console.check(line);
    return {row, column};
}

} // namespace

// The spare is wiped each time, so nothing written through an earlier bad row survives.
Enemy& EnemyTable::refuse() {
    console_.raise(subscript_out_of_range);
    spare_ = {};
    return spare_;
}

void start_up(Console& console, World& world) {
    console.seed(static_cast<double>(console.clock()));
    console.check(line::seed);
    console.select_graphics_screen();
    console.check(line::select_screen);

    console.check(line::fill_table);
    for (const ClassBlock& block : class_blocks) {
        fill_block(console, world.enemies, block);
    }
    for (Enemy& enemy : world.enemies) {
        console.check(line::each_placed);
        enemy.position = random_position(console, line::place_enemy);
    }

    const Position hero_position = random_position(console, line::place_hero);
    // This overwrites the whole fighter, position included, so the position drawn above is stored
    // afterwards.
    world.hero = hero_start;
    console.check(line::hero_strength);
    world.hero.position = hero_position;
    console.check(line::hero_standing);
}

} // namespace tavren
