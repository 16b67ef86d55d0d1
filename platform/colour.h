// The sixteen colours of the screen.
#pragma once

#include <cstdint>

namespace tavren {

enum class Colour : std::uint8_t {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    white,
    grey,
    light_blue,
    light_green,
    light_cyan,
    light_red,
    light_magenta,
    yellow,
    bright_white,
};

} // namespace tavren
