// One pass of life on the map: a key, the enemies' steps, the drawing and the fights it finds.
#pragma once

#include "game/world.h"

namespace tavren {

void run_pass(Console& console, World& world);

} // namespace tavren
