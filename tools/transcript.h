// A picture of the screen as text.
#pragma once

#include "platform/screen.h"

#include <string>

namespace tavren {

constexpr char yen_sign = '\x9D';

// The visible characters of a row in UTF-8, with blanks for the rest and none at the end.
std::string row_text(const Picture& picture, int row);

// Two lines for each row that shows anything: its number and text, and under that its colours.
std::string transcribe(const Picture& picture);

} // namespace tavren
