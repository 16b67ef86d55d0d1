// The game's main routine.
#pragma once

#include "platform/console.h"

namespace tavren {

// Nothing in the game ends it; only the console does.
[[noreturn]] void play(Console& console);

} // namespace tavren
