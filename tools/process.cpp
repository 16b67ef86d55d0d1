/*
 * Starts children with fork and exec, collects their output through non-blocking pipes and ends
 * them when their objects go. Nothing here blocks on a child: waiting means polling with
 * eventually, which gives up after a fixed time. A child's status can be fetched from the system
 * only once, so it is kept from then on.
 */
#include "tools/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace tavren {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The condition is tested before the clock, so it is tried at least once and costs no sleep if
    // it already holds.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

Pipe::Pipe() {
    // Close-on-exec keeps these descriptors out of other children; the copies that dup2 makes for
    // the child's own output stay open.
    if (pipe2(ends_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error{"cannot make a pipe"};
    }
}

Pipe::~Pipe() {
    for (const int end : ends_) {
        close(end);
    }
}

const std::string& Pipe::written_so_far() {
    // Reading stops when the pipe is empty for now or closed, and the text gathered by earlier
    // calls is kept.
    for (char character = 0; read(ends_[0], &character, 1) == 1;) {
        text_ += character;
    }
    return text_;
}

Process::Process(Words command, std::optional<int> output) : id_(fork()) {
    if (id_ < 0) {
        throw std::runtime_error{"cannot start " + command.front()};
    }
    if (id_ != 0) {
        return;
    }
    prctl(PR_SET_PDEATHSIG, SIGTERM); // A test that crashes must leave nothing running.
    if (output) {
        dup2(*output, STDOUT_FILENO);
        dup2(*output, STDERR_FILENO);
    }
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    // Returns only on failure. The message then goes to the child's error output, and _exit leaves
    // the buffers and exit handlers copied from the parent alone.
    execvp(arguments.front(), arguments.data());
    std::perror(arguments.front());
    _exit(127);
}

Process::~Process() {
    // SIGKILL follows only if the child outlives the wait after SIGTERM. A child already reaped
    // gets no signal, as its id may belong to another process by then.
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (!has_ended()) {
            kill(id_, signal);
            exit_code();
        }
    }
}

std::optional<int> Process::exit_code() {
    if (eventually([&] { return has_ended(); }) && WIFEXITED(*status_)) {
        return WEXITSTATUS(*status_);
    }
    return std::nullopt;
}

bool Process::has_ended() {
    int status = 0;
    // With WNOHANG the result is 0 while the child runs. Once the status is stored, waitpid is not
    // called again, since it would fail.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = status;
    }
    return status_.has_value();
}

Finished run_command(const Words& command) {
    Pipe output;
    // The process has ended before the pipe is read, so the output is complete.
    const std::optional<int> exit_code = Process{command, output.input()}.exit_code();
    return {exit_code, output.written_so_far()};
}

} // namespace tavren
