// The page of 80 × 30 character cells and the cursor that prints on it.
#pragma once

#include "platform/colour.h"

#include <array>
#include <atomic>
#include <string_view>

namespace tavren {

constexpr int screen_rows = 30;
constexpr int screen_columns = 80;

struct alignas(4) Cell {
    char character = ' '; // code page 437
    Colour foreground = Colour::black;
    Colour background = Colour::black;

    [[nodiscard]] bool visible() const { return character != ' ' && foreground != background; }
    bool operator==(const Cell&) const = default;
};

// Rows and columns count from 1.
template <typename T>
class Grid {
public:
    T& at(int row, int column) { return cells_[row - 1][column - 1]; }
    [[nodiscard]] const T& at(int row, int column) const { return cells_[row - 1][column - 1]; }
    bool operator==(const Grid&) const = default;

private:
    std::array<std::array<T, screen_columns>, screen_rows> cells_{};
};

using Picture = Grid<Cell>;

// One thread draws; any other may call picture() meanwhile.
class Screen {
public:
    void reset();
    void clear();
    void set_colour(Colour colour) { colour_ = colour; }

    // Outside the grid these return false and leave the cursor where it was.
    [[nodiscard]] bool locate(long row, long column);
    [[nodiscard]] bool locate_row(long row) { return locate(row, column_); }

    // An item that does not fit on the rest of the row starts on the next.
    void print(std::string_view item);
    void end_line();

    // Takes back the character printed last, also across the end of a row.
    void rub_out();
    void toggle_block_cursor();

    [[nodiscard]] Picture picture() const;

private:
    void put(char character);
    void scroll();
    void blank_row(int row);
    [[nodiscard]] Cell load(int row, int column) const;
    void store(int row, int column, Cell cell);

    Grid<std::atomic<Cell>> page_;
    Colour colour_ = Colour::bright_white;
    int row_ = 1;
    int column_ = 1;
    // After a character in the last column the cursor stays there and wraps only when more
    // follows, so that a full row is not followed by an empty one.
    bool held_ = false;
};

} // namespace tavren
