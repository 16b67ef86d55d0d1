/*
 * Runs one pass over the map. After the wait the hero is erased at his old place, a key may move
 * him, gather the enemies or switch automatic gathering, and each enemy may take a step. Then the
 * marker, the hero and the status line are drawn, and after them the enemies one by one; as each
 * is drawn, fights are looked for and fought at once. Leaders are coloured last. All steps share
 * one world, so what a fight changes is seen by the steps after it.
 */
#include "game/exploration.h"

#include "game/combat.h"
#include "game/hero_battle.h"
#include "game/lines.h"

#include <array>

namespace tavren {
namespace {

constexpr std::string_view map_glyph = "\x9D"; // ¥
constexpr Position marker_position{.row = 10, .column = 40};
constexpr Position gathering_place{.row = 14, .column = 40};
constexpr Number status_row = 27;

// The hero may leave the map, but on a lower row drawing him would scroll the screen.
constexpr Number hero_last_row = 28;
// Enemies walk no further right, and come back here when pushed off the map.
constexpr Number enemy_last_column = 76;

constexpr Number gathering_sides = 300;
// Four of the results are directions, so an enemy stands still on most passes.
constexpr Number step_sides = 30;
constexpr Number leader_sides = 100;
constexpr Number leaders_shine_below = 30;

// A direction has the same digit for the hero's key and for an enemy's step roll.
struct Direction {
    std::string_view key;
    Number step_roll;
    Number down = 0;
    Number right = 0;
};

// The order matters to the line numbers alone, which go up by one for each row.
constexpr auto directions = std::to_array<Direction>({
    {.key = "8", .step_roll = 8, .down = -1},
    {.key = "6", .step_roll = 6, .right = 1},
    {.key = "4", .step_roll = 4, .right = -1},
    {.key = "2", .step_roll = 2, .down = 1},
});

// Only the edge ahead matters: one who stands beyond another edge may walk along it, or back.
bool can_move(Position from, const Direction& direction, Position limit) {
    // An enemy pushed from column 75 to 77 is past its limit of 76: it may not step right, but a
    // step left takes it back to 76.
    return (direction.down < 0 && from.row > 1) || (direction.down > 0 && from.row < limit.row) ||
           (direction.right < 0 && from.column > 1) ||
           (direction.right > 0 && from.column < limit.column);
}

void move(Position& position, const Direction& direction) {
    position.row += direction.down;
    position.column += direction.right;
}

// The right edge is enough, because steps stop at the edges and the push after a hero battle goes
// right.
bool is_off_map(const Enemy& enemy) {
    return enemy.position.column > map_columns;
}

void draw(Console& console, std::string_view text, Position position, Colour colour,
          Line colour_line, Line line) {
    // The colour stays set after the drawing, and the status line and the hero's battle are shown
    // in it.
    console.set_colour(colour);
    console.check(colour_line);
    console.locate(position.row, position.column);
    console.check(line);
    console.print_line(text);
    console.check(line);
}

void draw(Console& console, std::string_view text, Position position, Colour colour, Line line) {
    draw(console, text, position, colour, line, line);
}

void move_hero(Console& console, Position& position, const Key& key) {
    constexpr Position limit{hero_last_row, map_columns};
    for (Line line = line::move_hero; const Direction& direction : directions) {
        if (console.holds(key == direction.key && can_move(position, direction, limit), line)) {
            move(position, direction);
            console.check(line);
        }
        ++line;
    }
}

// Clearing the screen wipes the old glyphs, so none is erased singly. All enemies now share one
// cell, and those that do not step away in this pass duel there.
void gather_enemies(Console& console, EnemyTable& enemies, const line::Gathering& lines) {
    console.clear_screen();
    console.check(lines.clear);
    for (Enemy& enemy : enemies) {
        console.check(lines.each);
        enemy.position = gathering_place;
        console.check(lines.place);
    }
}

void obey_key(Console& console, World& world) {
    const Key key = console.read_key();
    console.check(line::read_key);
    move_hero(console, world.hero.position, key);
    // Case matters: Q gathers once, while q turns on gathering by chance.
    if (console.holds(key == "Q", line::gather_key)) {
        gather_enemies(console, world.enemies, line::gather_by_key);
    }
    if (console.holds(key == "q", line::automatic_on_key)) {
        world.automatic_gathering = true;
        console.check(line::automatic_on);
    }
    if (console.holds(key == "a" || key == "A", line::automatic_off)) {
        world.automatic_gathering = false;
        console.check(line::automatic_off);
    }
}

void gather_by_chance(Console& console, EnemyTable& enemies) {
    const Number gathering_roll = roll(console, gathering_sides);
    console.check(line::automatic_roll);
    // One result in 300, so while this is switched on a gathering comes about once in 300 passes.
    if (console.holds(gathering_roll == 1, line::automatic_strike)) {
        gather_enemies(console, enemies, line::gather_by_chance);
    }
}

void erase_enemy(Console& console, const Enemy& enemy) {
    if (!is_off_map(enemy)) {
        console.check(line::erase_enemy);
        draw(console, " ", enemy.position, Colour::black, line::erase_enemy_colour,
             line::erase_enemy_cell);
    }
}

void step_enemy(Console& console, Enemy& enemy) {
    constexpr Position limit{map_rows, enemy_last_column};
    const Number step_roll = roll(console, step_sides);
    console.check(line::step_roll);
    for (Line line = line::step; const Direction& direction : directions) {
        const bool chosen = step_roll == direction.step_roll;
        if (console.holds(chosen && can_move(enemy.position, direction, limit), line)) {
            // Blanked before the move, while the position still names the old cell. Anyone else on
            // that cell is drawn again later in the pass.
            erase_enemy(console, enemy);
            console.check(line);
            move(enemy.position, direction);
            console.check(line);
        }
        ++line;
    }
}

void draw_status_line(Console& console, const Fighter& hero) {
    // No colour is set, so the line takes the hero's green. It shows him as he was before this
    // pass's fights.
    console.locate_row(status_row);
    console.check(line::status);
    console.print("TAVREN   ", hero.hp, "/", hero.max_hp);
    console.print("   !", hero.total_attack(), "   O", hero.total_defence());
    console.print("   *", hero.mp, "/", hero.max_mp);
    console.print_line("   L", hero.level, "   $", hero.gold, "   EXP-", hero.experience_needed);
    console.check(line::status);
}

void draw_enemy(Console& console, Enemy& enemy) {
    // Brought back before the drawing and the search for fights, so both use the new place.
    if (console.holds(is_off_map(enemy), line::clamp)) {
        enemy.position.column = enemy_last_column;
        console.check(line::clamp);
    }
    const Line line = line::of(enemy.fighter_class).draw;
    console.check(line);
    draw(console, map_glyph, enemy.position, block_of(enemy.fighter_class).colour, line);
}

// Each enemy is in hand once a pass, so two on one cell duel twice, once in each role. The hero
// meets all of his foes while the first enemy is in hand, which is why his battles are red.
void find_fights(Console& console, World& world, Enemy& in_hand) {
    for (Enemy& other : world.enemies) {
        console.check(line::each_other);
        // The addresses are compared because an enemy always shares its own cell.
        if (console.holds(other.position == in_hand.position && &other != &in_hand,
                          line::pair_test)) {
            fight_duel(console, world.battle, in_hand, other);
            console.check(line::pair_test);
        }
        if (console.holds(other.position == world.hero.position, line::contact_test)) {
            // The battle pushes this enemy two columns to the right, off the hero's cell, so it is
            // not met again when the next enemy is in hand.
            fight_hero_battle(console, world, other);
            console.check(line::contact_test);
        }
    }
}

// The first of those with the highest level.
const Enemy& find_leader(Console& console, EnemyTable& enemies, const ClassBlock& block) {
    const line::Leader& lines = line::of(block.fighter_class).leader;
    // Starting from level 0 with a strict comparison keeps the first of equals: of levels 3, 5 and
    // 5, the second row wins. If no level is above 0, row 0 of the table is returned.
    Number leader_row = 0;
    Number leader_level = 0;
    console.check(lines.reset);
    for (Number row = block.first_row; row <= block.last_row; ++row) {
        console.check(lines.each);
        if (console.holds(enemies[row].level > leader_level, lines.compare)) {
            leader_row = row;
            leader_level = enemies[row].level;
            console.check(lines.compare);
        }
    }
    return enemies[leader_row];
}

void draw_leaders(Console& console, EnemyTable& enemies) {
    // One roll serves all classes, so their leaders shine together.
    const bool shining = roll(console, leader_sides) < leaders_shine_below;
    console.check(line::leader_roll);
    for (const ClassBlock& block : class_blocks) {
        const Enemy& leader = find_leader(console, enemies, block);
        const Line line = line::of(block.fighter_class).leader.draw;
        // A hero battle in this pass may have pushed the leader off the map after it was drawn.
        if (console.holds(shining && !is_off_map(leader), line)) {
            draw(console, map_glyph, leader.position, Colour::yellow, line);
        }
    }
}

} // namespace

void run_pass(Console& console, World& world) {
    const Fighter& hero = world.hero;
    // Time passes here, while the map is whole: from the next statement on the hero is erased.
    console.between_passes();
    console.check(line::pass);

    // Must come before the key is obeyed, because a move overwrites the old position.
    draw(console, map_glyph, hero.position, Colour::black, line::erase_colour, line::erase_hero);
    obey_key(console, world);
    if (console.holds(world.automatic_gathering, line::automatic_test)) {
        gather_by_chance(console, world.enemies);
    }
    for (Enemy& enemy : world.enemies) {
        console.check(line::each_stepping);
        step_enemy(console, enemy);
    }

    draw(console, "#", marker_position, Colour::yellow, line::marker);
    draw(console, map_glyph, hero.position, Colour::green, line::hero_colour, line::draw_hero);
    draw_status_line(console, hero);
    for (Enemy& in_hand : world.enemies) {
        console.check(line::each_drawn);
        draw_enemy(console, in_hand);
        // A hero battle clears the screen, so whatever was drawn before it is missing until the
        // next pass.
        find_fights(console, world, in_hand);
    }
    // Comes last, so that yellow covers the class colour until the enemy is next drawn.
    draw_leaders(console, world.enemies);
}

} // namespace tavren
