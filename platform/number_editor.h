// The text of a number being typed, which takes only the characters that keep it valid.
#pragma once

#include <string>

namespace tavren {

class NumberEditor {
public:
    // Both return whether the text changed.
    bool append(char character);
    bool remove_last();

    // An unfinished number has the value of its finished part, or else 0.
    [[nodiscard]] float value() const;

private:
    std::string text_;
};

} // namespace tavren
