/*
 * Keeps a page of coloured characters that one thread prints on while another copies it. Printing
 * runs from print() through put() to end_line() and scroll(), with row_, column_ and held_ saying
 * where the next character goes. Those belong to the drawing thread; just the cells are atomic, so
 * a picture taken during drawing can mix old and new cells.
 */
#include "platform/screen.h"

#include <utility>

namespace tavren {
namespace {

// The bottom row stays put when the others scroll, and the cursor gets there only through
// locate().
constexpr int last_scrolling_row = screen_rows - 1;

static_assert(std::atomic<Cell>::is_always_lock_free);

Colour operator^(Colour left, Colour right) {
    return static_cast<Colour>(static_cast<unsigned>(left) ^ static_cast<unsigned>(right));
}

} // namespace

void Screen::reset() {
    colour_ = Colour::bright_white;
    clear();
}

void Screen::clear() {
    for (int row = 1; row <= screen_rows; ++row) {
        blank_row(row);
    }
    row_ = 1;
    column_ = 1;
    held_ = false;
}

bool Screen::locate(long row, long column) {
    if (row < 1 || row > screen_rows || column < 1 || column > screen_columns) {
        return false;
    }
    row_ = static_cast<int>(row);
    column_ = static_cast<int>(column);
    held_ = false;
    return true;
}

void Screen::print(std::string_view item) {
    const int room = screen_columns - column_ + 1;
    // At column 78 three characters fit and four move down. From column 1 a move gains nothing, so
    // a longer item runs on through put().
    if (column_ > 1 && std::ssize(item) > room) {
        end_line();
    }
    for (const char character : item) {
        put(character);
    }
}

void Screen::end_line() {
    if (row_ < last_scrolling_row) {
        ++row_;
    } else {
        scroll();
        row_ = last_scrolling_row;
    }
    column_ = 1;
    held_ = false;
}

void Screen::rub_out() {
    if (column_ == 1) {
        return; // The character has scrolled off the top.
    }
    if (!std::exchange(held_, false)) {
        --column_;
    }
    store(row_, column_, {});
    // After 81 characters from the top left, rubbing out the last leaves the cursor held on column
    // 80 of row 1, so that the next call blanks that cell without stepping back.
    if (column_ == 1 && row_ > 1) {
        --row_;
        column_ = screen_columns;
        held_ = true;
    }
}

void Screen::toggle_block_cursor() {
    // A second call restores the cell if cursor, colour and cell are unchanged since the first.
    const Cell cell = load(row_, column_);
    store(row_, column_, {cell.character, cell.foreground ^ colour_, cell.background ^ colour_});
}

Picture Screen::picture() const {
    Picture picture;
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            picture.at(row, column) = load(row, column);
        }
    }
    return picture;
}

void Screen::put(char character) {
    if (held_) {
        end_line();
    }
    store(row_, column_, {character, colour_});
    if (column_ < screen_columns) {
        ++column_;
    } else {
        held_ = true;
    }
}

void Screen::scroll() {
    for (int row = 1; row < last_scrolling_row; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            store(row, column, load(row + 1, column));
        }
    }
    blank_row(last_scrolling_row);
}

void Screen::blank_row(int row) {
    for (int column = 1; column <= screen_columns; ++column) {
        store(row, column, {});
    }
}

Cell Screen::load(int row, int column) const {
    return page_.at(row, column).load(std::memory_order_relaxed);
}

void Screen::store(int row, int column, Cell cell) {
    page_.at(row, column).store(cell, std::memory_order_relaxed);
}

} // namespace tavren
