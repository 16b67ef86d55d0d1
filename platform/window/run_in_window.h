// Runs a program on a console in a desktop window.
#pragma once

#include "platform/console.h"

namespace tavren {

// Call from the main thread. Returns the exit code for the process.
int run_in_window(const Program& program);

} // namespace tavren
