/*
 * Spells a picture as text in two passes over each row, one for characters and one for colours.
 * Both passes share one routine, which keeps a colour digit under its character.
 */
#include "tools/transcript.h"

#include <iomanip>
#include <sstream>

namespace tavren {
namespace {

// The sign's single byte is not valid UTF-8, so it is replaced by the proper sequence.
std::string character_of(Cell cell) {
    return cell.character == yen_sign ? "¥" : std::string{cell.character};
}

// One hexadecimal digit for the foreground; the background is not shown.
std::string colour_of(Cell cell) {
    constexpr std::string_view digits = "0123456789abcdef";
    return {digits[static_cast<std::size_t>(cell.foreground)]};
}

std::string spell_row(const Picture& picture, int row, std::string (*spell)(Cell)) {
    std::string text;
    for (int column = 1; column <= screen_columns; ++column) {
        const Cell cell = picture.at(row, column);
        text += cell.visible() ? spell(cell) : " ";
    }
    // In a row of blanks nothing is found, and npos + 1 wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

std::string row_text(const Picture& picture, int row) {
    return spell_row(picture, row, character_of);
}

std::string transcribe(const Picture& picture) {
    std::ostringstream transcript;
    for (int row = 1; row <= screen_rows; ++row) {
        const std::string text = row_text(picture, row);
        if (!text.empty()) {
            // Row 5 starts with "05 ", and three blanks indent the colours by the same width.
            transcript << std::setfill('0') << std::setw(2) << row << ' ' << text << '\n'
                       << "   " << spell_row(picture, row, colour_of) << '\n';
        }
    }
    return transcript.str();
}

} // namespace tavren
