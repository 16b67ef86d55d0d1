// A console in real time: it runs a program on a thread of its own, for the main thread to steer.
#pragma once

#include "platform/console.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tavren {

class ThreadedConsole final : private Console {
public:
    ThreadedConsole(Program program, std::chrono::nanoseconds pass_time);
    ~ThreadedConsole() override;

    // A key that ends a pause is swallowed.
    void press(const Key& key);
    void pause();
    void stop();
    void answer(bool go_on);

    struct View {
        Picture picture;
        std::optional<ErrorReport> question; // an error that waits for answer()
        std::optional<int> exit_code;        // set once the program has ended
    };

    // Gives the program a moment to act on what it was told and come to rest, so that the picture
    // shows the latest key and is not half drawn.
    View view();

private:
    using Clock = std::chrono::steady_clock;
    using Lock = std::unique_lock<std::mutex>;

    double seconds_since_midnight() override;
    std::uint32_t milliseconds_since_start() override;
    void await_key() override;
    void await_time(std::chrono::milliseconds duration) override;
    void await_next_pass() override;
    void hold_while_paused() override;
    bool ask_to_continue(const ErrorReport& report) override;

    void run_to_end(const Program& program);
    // Also ends on a stop request.
    void rest(Lock& lock, const std::function<bool()>& until,
              Clock::time_point deadline = Clock::time_point::max());
    void wake_program();

    const Clock::time_point start_ = Clock::now();
    const Clock::duration pass_time_;
    Clock::time_point next_pass_;

    std::mutex mutex_; // guards all below
    std::condition_variable woken_;
    std::condition_variable came_to_rest_;
    bool resting_ = false;
    bool paused_ = false;
    std::uint64_t interruptions_ = 0; // counted, since a pause can be over before a wait sees it
    std::optional<ErrorReport> question_;
    bool go_on_ = false;
    std::optional<int> exit_code_;

    std::thread program_thread_; // last, since it starts running at once
};

} // namespace tavren
