/*
 * Runs the program on its own thread while the main thread presses keys, pauses, stops, answers
 * and looks. The program's waits here go through rest(), which sleeps until its condition holds,
 * the deadline passes or a stop is requested; the main thread changes the shared state under
 * mutex_ and then calls wake_program(). In the other direction came_to_rest_ tells view() that the
 * program waits or has ended.
 */
#include "platform/threaded_console.h"

#include "platform/clock.h"

#include <utility>

namespace tavren {
namespace {

constexpr std::chrono::milliseconds time_to_come_to_rest{15};

} // namespace

ThreadedConsole::ThreadedConsole(Program program, std::chrono::nanoseconds pass_time)
    : pass_time_(pass_time),
      program_thread_(&ThreadedConsole::run_to_end, this, std::move(program)) {}

ThreadedConsole::~ThreadedConsole() {
    stop();
    program_thread_.join();
}

void ThreadedConsole::press(const Key& key) {
    const Lock lock{mutex_};
    if (!std::exchange(paused_, false)) {
        keys().push(key);
        ++interruptions_;
    }
    wake_program();
}

void ThreadedConsole::pause() {
    const Lock lock{mutex_};
    paused_ = true;
    ++interruptions_;
    set_event_flag();
    wake_program();
}

void ThreadedConsole::stop() {
    const Lock lock{mutex_};
    request_stop();
    wake_program();
}

void ThreadedConsole::answer(bool go_on) {
    const Lock lock{mutex_};
    go_on_ = go_on;
    question_.reset();
    wake_program();
}

ThreadedConsole::View ThreadedConsole::view() {
    Lock lock{mutex_};
    // A program that computes on without a wait is pictured as it stands after this time.
    came_to_rest_.wait_for(lock, time_to_come_to_rest, [&] { return resting_ || exit_code_; });
    return {screen().picture(), question_, exit_code_};
}

double ThreadedConsole::seconds_since_midnight() {
    return local_seconds_since_midnight();
}

std::uint32_t ThreadedConsole::milliseconds_since_start() {
    return static_cast<std::uint32_t>((Clock::now() - start_) / std::chrono::milliseconds{1});
}

void ThreadedConsole::await_key() {
    Lock lock{mutex_};
    rest(lock, [&] { return !keys().empty(); });
}

void ThreadedConsole::await_time(std::chrono::milliseconds duration) {
    Lock lock{mutex_};
    // Compares the count and not the queue, so a key left unread from before does not cut the wait
    // short.
    const auto interrupted = [&, before = interruptions_] {
        return interruptions_ != before || paused_;
    };
    rest(lock, interrupted, Clock::now() + duration);
}

void ThreadedConsole::await_next_pass() {
    Lock lock{mutex_};
    const auto interrupted = [&] { return !keys().empty() || paused_; };
    rest(lock, interrupted, next_pass_);
    // Counts from the end of this wait, so a late pass is not followed by hurried ones.
    next_pass_ = Clock::now() + pass_time_;
}

void ThreadedConsole::hold_while_paused() {
    Lock lock{mutex_};
    rest(lock, [&] { return !paused_; });
}

bool ThreadedConsole::ask_to_continue(const ErrorReport& report) {
    Lock lock{mutex_};
    question_ = report;
    rest(lock, [&] { return !question_; });
    return go_on_;
}

void ThreadedConsole::run_to_end(const Program& program) {
    // Runs unlocked, since the waits inside take mutex_ themselves.
    const int exit_code = run(program);
    const Lock lock{mutex_};
    exit_code_ = exit_code;
    came_to_rest_.notify_one();
}

void ThreadedConsole::rest(Lock& lock, const std::function<bool()>& until,
                           Clock::time_point deadline) {
    while (!until() && !stop_requested() && Clock::now() < deadline) {
        resting_ = true;
        came_to_rest_.notify_one();
        woken_.wait_until(lock, deadline);
    }
    resting_ = false;
}

void ThreadedConsole::wake_program() {
    // Cleared here and not just when the program wakes, or a view() right after a key would take
    // the old rest for a new one.
    resting_ = false;
    woken_.notify_one();
}

} // namespace tavren
