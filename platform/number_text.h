// How a number is written on the screen.
#pragma once

#include <string>

namespace tavren {

// Seven significant digits of a finite value after a blank or a minus: " 25", "-.5", " 1.5E+07".
std::string number_text(float value);

} // namespace tavren
