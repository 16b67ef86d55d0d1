// What SDL's key events mean to the console.
#pragma once

#include "platform/keyboard.h"

#include <SDL.h>

namespace tavren {

// The keys that the console acts on itself; a program never reads them.
enum class Command { none, pause, stop, toggle_full_screen };

Command command_of(const SDL_KeyboardEvent& event);
Key key_of(const SDL_keysym& keysym);

} // namespace tavren
