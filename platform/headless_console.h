// A console with no window and no real time, for a subclass to play the player's part.
#pragma once

#include "platform/console.h"

namespace tavren {

class HeadlessConsole : public Console {
public:
    explicit HeadlessConsole(double seconds_since_midnight) : time_(seconds_since_midnight) {}

    using Console::run;

private:
    double seconds_since_midnight() override { return time_; }
    std::uint32_t milliseconds_since_start() override { return 0; }
    void await_next_pass() override {}
    void hold_while_paused() override {}

    double time_;
};

} // namespace tavren
