/*
 * Builds one world, starts it up and runs passes over it without end.
 */
#include "game/game.h"

#include "game/exploration.h"
#include "game/world.h"

namespace tavren {

void play(Console& console) {
    World world{console};
    start_up(console, world);
    for (;;) {
        run_pass(console, world);
    }
}

} // namespace tavren
