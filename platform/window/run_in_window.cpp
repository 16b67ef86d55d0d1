/*
 * Drives the console from the main thread, one frame after another. Each turn passes the waiting
 * SDL events to the console or the error dialog, takes a view of the page, draws the dialog over
 * it while an error waits for an answer, and shows the result. The loop ends when the view carries
 * an exit code, so closing the window asks the program to stop and the loop goes on until it has.
 */
#include "platform/window/run_in_window.h"

#include "platform/error_dialog.h"
#include "platform/font.h"
#include "platform/threaded_console.h"
#include "platform/window/key_translation.h"
#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace tavren {
namespace {

using Clock = std::chrono::steady_clock;

// The main thread's work: events go to the console, and its page goes to the window.
class EventLoop {
public:
    explicit EventLoop(const Program& program) : console_(program, frame_time) {}

    int run() {
        for (;;) {
            const Clock::time_point frame_start = Clock::now();
            take_events();
            ThreadedConsole::View view = console_.view();
            if (view.exit_code) {
                return *view.exit_code;
            }
            // The question stays in the view until it is answered, so an open dialog must not be
            // replaced each frame.
            if (view.question && !dialog_) {
                dialog_.emplace(*view.question);
                // A held key would otherwise go on feeding the console behind the dialog.
                repeat_.cancel();
            }
            if (dialog_) {
                dialog_->draw_over(view.picture);
            }
            window_.show(view.picture);
            // A repeat due before the frame of about 33 ms is over ends the sleep early.
            std::this_thread::sleep_until(std::min(frame_start + frame_time, repeat_.next_due()));
        }
    }

private:
    void take_events() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            handle(event);
        }
        // Comes after the polling, so that a release in the same batch reaches repeat_ first.
        if (const std::optional<Key> key = repeat_.take_due(Clock::now())) {
            console_.press(*key);
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            console_.stop();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handle_key(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (dialog_ && event.button.button == SDL_BUTTON_LEFT) {
                // Pixel 0 lies in row 1 and column 1.
                answer(ErrorDialog::click(event.button.y / cell_height + 1,
                                          event.button.x / cell_width + 1));
            }
            break;
        case SDL_ACTIVEEVENT:
            // The pointer leaving the window is ignored; with the keyboard focus gone, the release
            // of a held key may not arrive here.
            if (event.active.gain == 0 && event.active.state != SDL_APPMOUSEFOCUS) {
                repeat_.cancel();
            }
            break;
        case SDL_VIDEOEXPOSE:
            window_.repaint_next_time();
            break;
        default:
            break;
        }
    }

    void handle_key(const SDL_KeyboardEvent& event) {
        switch (command_of(event)) {
        case Command::pause:
            repeat_.cancel(); // or a key still held would end the pause
            console_.pause();
            break;
        case Command::stop:
            console_.stop();
            break;
        case Command::toggle_full_screen:
            window_.toggle_full_screen();
            break;
        case Command::none:
            if (event.type == SDL_KEYDOWN) {
                press(event.keysym);
            } else {
                repeat_.release(event.keysym.sym);
            }
            break;
        }
    }

    void press(const SDL_keysym& keysym) {
        const Key key = key_of(keysym);
        if (dialog_) {
            answer(dialog_->press(key));
        } else {
            console_.press(key);
            repeat_.press(keysym.sym, key, Clock::now());
        }
    }

    void answer(std::optional<bool> go_on) {
        if (go_on) {
            // Both must go before the next view(), or the old question would open the dialog
            // again.
            dialog_.reset();
            console_.answer(*go_on);
        }
    }

    Window window_; // first, so that no program starts without one
    // Destroyed before window_, so the program's thread has ended by the time SDL quits.
    ThreadedConsole console_;
    KeyRepeat repeat_;
    std::optional<ErrorDialog> dialog_;
};

} // namespace

int run_in_window(const Program& program) {
    try {
        return EventLoop{program}.run();
    } catch (const std::runtime_error& failure) {
        std::cerr << "tavren: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace tavren
