// Runs a program on a console in a desktop window.
#pragma once

#include "platform/console.h"

namespace tavren {

// Between two pictures in the window, and between two passes of the program.
constexpr std::chrono::nanoseconds frame_time{1'000'000'000 / 30};

// Call from the main thread. Returns the exit code for the process.
int run_in_window(const Program& program);

} // namespace tavren
