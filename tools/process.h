// Child processes, and waiting for what they do.
#pragma once

#include <sys/types.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavren {

using Words = std::vector<std::string>;

// Polls until the condition holds; false if it has not after a generous time.
bool eventually(const std::function<bool()>& condition);

// Collects what a child writes, without ever blocking.
class Pipe {
public:
    Pipe();
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    [[nodiscard]] int input() const { return ends_[1]; }
    const std::string& written_so_far();

private:
    std::array<int, 2> ends_{};
    std::string text_;
};

// A child process, which ends with this object at the latest.
class Process {
public:
    // The child writes its standard output and error to the descriptor `output`, if one is given.
    explicit Process(Words command, std::optional<int> output = std::nullopt);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    [[nodiscard]] pid_t id() const { return id_; }
    // Waits for the end. Nothing if the process goes on running or is killed by a signal.
    std::optional<int> exit_code();

private:
    bool has_ended();

    pid_t id_;
    std::optional<int> status_;
};

struct Finished {
    std::optional<int> exit_code;
    std::string output;
};

// For commands that print no more than a pipe holds.
Finished run_command(const Words& command);

} // namespace tavren
