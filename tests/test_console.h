// A headless console whose player is a test.
#pragma once

#include "platform/headless_console.h"
#include "tools/transcript.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace tavren {

class TestConsole : public HeadlessConsole {
public:
    explicit TestConsole(double seconds_since_midnight = 43200)
        : HeadlessConsole(seconds_since_midnight) {}

    using Console::generator;
    using Console::keys;

    // Typed one by one when a number input waits.
    void will_type(std::string_view text) {
        for (const char character : text) {
            typing.push_back({character});
        }
    }

    // Winds the generator on until the next roll with that many sides gives the result.
    void rig_next_roll(float sides, int result) {
        while (static_cast<int>(Generator{generator()}.next() * sides) != result) {
            random();
        }
    }

    [[nodiscard]] int draws_since(Generator earlier) const {
        int draws = 0;
        for (; earlier.state() != generator().state(); ++draws) {
            earlier.next();
        }
        return draws;
    }

    [[nodiscard]] Picture picture() const { return screen().picture(); }
    [[nodiscard]] std::string row(int number) const { return row_text(picture(), number); }

    std::deque<Key> typing;
    std::uint32_t uptime = 0;
    bool go_on = true;

    Picture at_last_keystroke;
    std::vector<std::string> messages; // the lowest row at each wait, and its length: "SUPER! (1)"
    std::vector<std::pair<int, Line>> errors;

private:
    std::uint32_t milliseconds_since_start() override { return uptime; }

    void await_key() override {
        if (typing.empty()) {
            throw std::runtime_error{"an input that the test did not expect:\n" +
                                     transcribe(picture())};
        }
        at_last_keystroke = picture();
        keys().push(typing.front());
        typing.pop_front();
    }

    void await_time(std::chrono::milliseconds duration) override {
        int lowest = screen_rows;
        while (lowest > 1 && row(lowest).empty()) {
            --lowest;
        }
        messages.push_back(row(lowest) + " (" + std::to_string(duration.count() / 1000) + ')');
    }

    bool ask_to_continue(const ErrorReport& report) override {
        errors.emplace_back(report.error.number, report.line);
        return go_on;
    }
};

} // namespace tavren
