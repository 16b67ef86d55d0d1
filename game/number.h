// The game's one kind of number, and its dice.
#pragma once

#include "platform/console.h"

#include <cmath>

namespace tavren {

// Single precision is part of the rules: it decides dice rolls and how great sums of gold round.
using Number = float;

// A whole number from 0 to sides - 1, for one draw.
inline Number roll(Console& console, Number sides) {
    return std::floor(console.random() * sides);
}

} // namespace tavren
