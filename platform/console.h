// All that a program sees of the platform: screen, keyboard, time, chance and the statement check.
#pragma once

#include "platform/generator.h"
#include "platform/keyboard.h"
#include "platform/run_error.h"
#include "platform/screen.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace tavren {

class Console;
using Program = std::function<void(Console&)>;

// An operation that fails raises an error. It stays pending until the next check() reports it,
// and until then every operation does nothing.
//
// A subclass supplies what lies outside the program: real or pretended time, and a player.
class Console {
public:
    virtual ~Console() = default;

    void select_graphics_screen();
    void clear_screen();
    void set_colour(Colour colour);
    // Positions are rounded, ties to even.
    void locate(float row, float column);
    void locate_row(float row);

    // Each item is a text or a number.
    template <typename... Items>
    void print(const Items&... items) {
        (print_item(items), ...);
    }
    template <typename... Items>
    void print_line(const Items&... items) {
        print(items...);
        end_line();
    }

    // Never waits.
    Key read_key();
    float input_number(std::string_view prompt);

    // Ended early by a new key, a pause or a stop.
    void wait(float seconds);
    // Sets the pace of the program's main loop.
    void between_passes();

    float clock();
    void seed(double value);
    float random();

    void raise(RunError error);

    // Follows every statement of the program. This is where a pause holds it, a pending error is
    // reported under the statement's line number, and a stop ends it.
    void check(Line line) {
        if (event_flag_.load(std::memory_order_relaxed)) [[unlikely]] {
            statement_check(line);
        }
    }
    // A condition is a statement too, but is checked only when it holds.
    bool holds(bool condition, Line line) {
        if (condition) {
            check(line);
        }
        return condition;
    }

protected:
    // Returns the exit code: 1 if the player gave up after an error, else 0.
    int run(const Program& program);

    // These three may be called from any thread.
    void set_event_flag() { event_flag_ = true; }
    void request_stop();
    [[nodiscard]] bool stop_requested() const { return stop_requested_; }

    [[nodiscard]] const Screen& screen() const { return screen_; }
    [[nodiscard]] const Generator& generator() const { return generator_; }
    KeyBuffer& keys() { return keys_; }

private:
    virtual double seconds_since_midnight() = 0;
    virtual std::uint32_t milliseconds_since_start() = 0;
    // Returns when a key is in the buffer or a stop has been requested.
    virtual void await_key() = 0;
    virtual void await_time(std::chrono::milliseconds duration) = 0;
    virtual void await_next_pass() = 0;
    virtual void hold_while_paused() = 0;
    virtual bool ask_to_continue(const ErrorReport& report) = 0;

    void print_item(std::string_view text);
    void print_item(float number);
    void end_line();
    Key next_typed_key();
    void statement_check(Line line);

    Screen screen_;
    KeyBuffer keys_;
    Generator generator_;
    std::optional<RunError> pending_error_;
    std::atomic<bool> event_flag_ = false;
    std::atomic<bool> stop_requested_ = false;
};

} // namespace tavren
