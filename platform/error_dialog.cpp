/*
 * Draws the error box into a picture and turns keys or clicks into an answer. The selected button
 * is the only state that changes: press() moves it, draw_over() highlights it, and Enter or Space
 * answers with it. A click answers by position alone and ignores the selection.
 */
#include "platform/error_dialog.h"

#include <array>

namespace tavren {
namespace {

constexpr int top = 11;
constexpr int bottom = 19;
constexpr int left = 24;
constexpr int width = 34;
// From here to the right edge of the box, column 57, there is room for 32 characters; write() does
// not cut longer text.
constexpr int text_column = left + 2;
constexpr int button_row = bottom - 1;

struct Button {
    bool answer;
    std::string_view label;
    int column;
};

// Yes covers columns 32 to 38 and No 44 to 49. Clicks are tested against the same columns and
// labels that are drawn.
constexpr std::array buttons{
    Button{.answer = true, .label = "[ Yes ]", .column = left + 8},
    Button{.answer = false, .label = "[ No ]", .column = left + 20},
};

struct Style {
    Colour foreground;
    Colour background;
};

constexpr Style plain{Colour::black, Colour::white};
constexpr Style highlighted{Colour::bright_white, Colour::blue};

void write(Picture& picture, int row, int column, std::string_view text, Style style) {
    for (const char character : text) {
        picture.at(row, column++) = {character, style.foreground, style.background};
    }
}

} // namespace

std::optional<bool> ErrorDialog::press(const Key& key) {
    if (key == "y" || key == "Y") {
        return true;
    }
    if (key == "n" || key == "N") {
        return false;
    }
    if (key == Key{enter} || key == " ") {
        return selected_;
    }
    // With two buttons, either arrow or Tab simply flips the choice, and no answer is given yet.
    if (key == "\t" || key == extended_key(scan_left) || key == extended_key(scan_right)) {
        selected_ = !selected_;
    }
    return std::nullopt;
}

std::optional<bool> ErrorDialog::click(int row, int column) {
    for (const Button& button : buttons) {
        const int offset = column - button.column;
        if (row == button_row && offset >= 0 && offset < std::ssize(button.label)) {
            return button.answer;
        }
    }
    return std::nullopt;
}

void ErrorDialog::draw_over(Picture& picture) const {
    for (int row = top; row <= bottom; ++row) {
        // Blanks the box first, so that the page beneath does not show between the texts.
        write(picture, row, left, std::string(width, ' '), row == top ? highlighted : plain);
    }
    write(picture, top, text_column, report_.caption(), highlighted);
    write(picture, top + 2, text_column, report_.place(), plain);
    write(picture, top + 3, text_column, report_.error.message, plain);
    write(picture, top + 4, text_column, "Continue?", plain);
    for (const Button& button : buttons) {
        write(picture, button_row, button.column, button.label,
              button.answer == selected_ ? highlighted : plain);
    }
}

} // namespace tavren
