// The run-time errors, and the line numbers by which they are reported.
#pragma once

#include <string>
#include <string_view>

namespace tavren {

using Line = int;

struct RunError {
    int number;
    std::string_view message;
};

constexpr RunError illegal_function_call{5, "Illegal function call"};
constexpr RunError overflow{6, "Overflow"};
constexpr RunError subscript_out_of_range{9, "Subscript out of range"};

struct ErrorReport {
    RunError error;
    Line line;

    [[nodiscard]] std::string caption() const {
        return "Unhandled Error #" + std::to_string(error.number);
    }
    [[nodiscard]] std::string place() const { return "Line:" + std::to_string(line); }
};

} // namespace tavren
