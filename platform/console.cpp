/*
 * Carries out the program's operations on the screen, the keys and the random numbers, and turns
 * failures into reports. A failing operation stores its error and sets the event flag, which sends
 * the next check into statement_check. There the player is asked whether to go on, and a refusal
 * or a stop throws ProgramEnd, which run() turns into an exit code.
 */
#include "platform/console.h"

#include "platform/clock.h"
#include "platform/number_editor.h"
#include "platform/number_text.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace tavren {
namespace {

// Unwinds the program from a statement check back to run().
struct ProgramEnd {
    int exit_code;
};

// A wait must end a second before the 32-bit millisecond clock wraps.
constexpr std::chrono::milliseconds end_of_time{(1LL << 32) - 1000};

} // namespace

void Console::select_graphics_screen() {
    if (!pending_error_) {
        screen_.reset();
    }
}

void Console::clear_screen() {
    if (!pending_error_) {
        screen_.clear();
    }
}

void Console::set_colour(Colour colour) {
    if (!pending_error_) {
        screen_.set_colour(colour);
    }
}

void Console::locate(float row, float column) {
    if (!pending_error_ && !screen_.locate(std::lrint(row), std::lrint(column))) {
        raise(illegal_function_call);
    }
}

void Console::locate_row(float row) {
    if (!pending_error_ && !screen_.locate_row(std::lrint(row))) {
        raise(illegal_function_call);
    }
}

void Console::print_item(std::string_view text) {
    if (!pending_error_) {
        screen_.print(text);
    }
}

void Console::print_item(float number) {
    print_item(number_text(number) + ' ');
}

void Console::end_line() {
    if (!pending_error_) {
        screen_.end_line();
    }
}

Key Console::read_key() {
    return pending_error_ ? Key{} : keys_.pop();
}

float Console::input_number(std::string_view prompt) {
    if (pending_error_) {
        return 0;
    }
    print(prompt, "? ");
    NumberEditor editor;
    // A stop ends the loop without Enter, and the value is then what was typed so far.
    while (!stop_requested()) {
        const Key key = next_typed_key();
        if (key == Key{enter}) {
            end_line();
            break;
        }
        // The editor must agree first, so that backspace cannot rub out the prompt. Extended keys
        // are two characters long and are ignored.
        if (key == Key{backspace} && editor.remove_last()) {
            screen_.rub_out();
        } else if (key.size() == 1 && editor.append(key.front())) {
            print(key);
        }
    }
    return editor.value();
}

Key Console::next_typed_key() {
    if (keys_.empty()) {
        // The two toggles must stay paired, or the cursor would keep the wrong shape. After a stop
        // the buffer may still be empty, and the key returned is then empty too.
        screen_.toggle_block_cursor();
        await_key();
        screen_.toggle_block_cursor();
    }
    return keys_.pop();
}

void Console::wait(float seconds) {
    if (pending_error_) {
        return;
    }
    const std::chrono::duration<double, std::milli> length{seconds * 1000};
    // A wait that is too long is refused outright, not shortened.
    if (std::chrono::milliseconds{milliseconds_since_start()} + length >= end_of_time) {
        raise(overflow);
        return;
    }
    await_time(std::chrono::round<std::chrono::milliseconds>(length));
}

void Console::between_passes() {
    if (!pending_error_) {
        await_next_pass();
    }
}

float Console::clock() {
    return pending_error_ ? 0 : round_to_tick(seconds_since_midnight());
}

void Console::seed(double value) {
    if (!pending_error_) {
        generator_.seed(value);
    }
}

float Console::random() {
    return pending_error_ ? 0 : generator_.next();
}

void Console::raise(RunError error) {
    // The first error wins; later ones are dropped until it has been reported.
    if (!pending_error_) {
        pending_error_ = error;
        set_event_flag();
    }
}

int Console::run(const Program& program) {
    try {
        program(*this);
        return EXIT_SUCCESS;
    } catch (const ProgramEnd& end) {
        return end.exit_code;
    }
}

void Console::request_stop() {
    // Set before the event flag. In the other order a check on another thread could lower the
    // flag, find no stop yet, and miss it until the next event.
    stop_requested_ = true;
    set_event_flag();
}

void Console::statement_check(Line line) {
    // Lowered first, so that an event which arrives during this check is seen by the next.
    event_flag_ = false;
    hold_while_paused();
    // Taken out before the player is asked, so that operations work again if the program goes on.
    const std::optional<RunError> error = std::exchange(pending_error_, std::nullopt);
    const bool go_on = !error || ask_to_continue({*error, line});
    // Tested after the pause and the question, since a stop may arrive during either. It outranks
    // a refusal, so the exit code is then success.
    if (stop_requested()) {
        throw ProgramEnd{EXIT_SUCCESS};
    }
    if (!go_on) {
        throw ProgramEnd{EXIT_FAILURE};
    }
}

} // namespace tavren
