// What a cell looks like in pixels: the 8 × 16 font and the VGA palette.
#pragma once

#include "platform/screen.h"

#include <array>
#include <cstdint>

namespace tavren {

constexpr int cell_width = 8;
constexpr int cell_height = 16;
constexpr int screen_width = screen_columns * cell_width;
constexpr int screen_height = screen_rows * cell_height;

// One byte for each row of pixels, the leftmost pixel in the highest bit.
using Glyph = std::array<std::uint8_t, cell_height>;

// In code page 437 order. The build generates the definition from a console font.
extern const std::array<Glyph, 256> font;

// 0xRRGGBB, in the order of Colour.
constexpr std::array<std::uint32_t, 16> palette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

} // namespace tavren
