// Plays the real game from a script, with no window and at full speed, and prints what it showed.

#include "game/game.h"
#include "platform/headless_console.h"
#include "tools/transcript.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <span>
#include <vector>

namespace tavren {
namespace {

constexpr char no_key = '.';
constexpr double seconds_per_day = 24 * 60 * 60;
constexpr int exit_usage = 2;

// The keys and answers are views into the program's arguments and own nothing.
struct Script {
    double clock;
    std::uint64_t passes;
    std::string_view keys;
    std::vector<std::string_view> answers;
};

// The whole text must be a number: "12x" and an empty text give nothing.
template <typename T>
std::optional<T> parse_number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end() ? std::optional{value} : std::nullopt;
}

// Empty entries count: "a,,b" gives "a", "" and "b", with starts at 0, 2 and 3. Even an empty text
// gives one entry, so the list of answers is never empty and can be cycled through.
std::vector<std::string_view> split_at_commas(std::string_view text) {
    std::vector<std::string_view> entries;
    for (std::size_t start = 0; start <= text.size(); start += entries.back().size() + 1) {
        entries.push_back(text.substr(start, text.find(',', start) - start));
    }
    return entries;
}

std::optional<Script> parse_script(std::span<char*> arguments) {
    if (arguments.size() != 5) {
        return std::nullopt;
    }
    // The fallbacks -1 and 0 lie outside the valid ranges, so a number that cannot be parsed is
    // turned down by the check below.
    const Script script{
        .clock = parse_number<double>(arguments[1]).value_or(-1),
        .passes = parse_number<std::uint64_t>(arguments[2]).value_or(0),
        .keys = arguments[3],
        .answers = split_at_commas(arguments[4]),
    };
    const bool valid = script.clock >= 0 && script.clock < seconds_per_day && script.passes > 0 &&
                       !script.keys.empty();
    return valid ? std::optional{script} : std::nullopt;
}

// Feeds the script to the game and prints the screen at each input, wait and end. The overrides
// return at once instead of letting time pass. The script is held by reference and must outlive
// the console.
class ReplayConsole final : public HeadlessConsole {
public:
    explicit ReplayConsole(const Script& script) : HeadlessConsole(script.clock), script_(script) {}

private:
    void await_next_pass() override {
        if (pass_ == script_.passes) {
            std::cout << "# end, pass " << pass_ << ", random state " << generator().state();
            finish_frame();
            request_stop();
            return;
        }
        // The keys repeat from the start when they run out. With "6." and 3 passes, the first and
        // third press 6, the second presses nothing, and the fourth call ends the run.
        const char key = script_.keys[pass_++ % script_.keys.size()];
        if (key != no_key) {
            keys().push({key});
        }
    }

    // One key at a time, since an entry may be longer than the keyboard buffer.
    void await_key() override {
        // A new answer begins only when the last is typed out, and the screen is printed before
        // its first key. Enter is always added, so an empty answer still supplies a key.
        if (untyped_.empty()) {
            std::cout << "# input, pass " << pass_;
            finish_frame();
            untyped_ = script_.answers[inputs_++ % script_.answers.size()];
            untyped_ += enter;
        }
        keys().push(untyped_.substr(0, 1));
        untyped_.erase(0, 1);
    }

    void await_time(std::chrono::milliseconds duration) override {
        std::cout << "# wait " << std::chrono::duration<double>{duration}.count() << ", pass "
                  << pass_;
        finish_frame();
    }

    // Goes to standard error, so that standard output holds nothing but the transcript. There is
    // nobody to ask, hence the fixed answer.
    bool ask_to_continue(const ErrorReport& report) override {
        std::cerr << report.caption() << '\n'
                  << report.place() << '\n'
                  << report.error.message << '\n';
        return false;
    }

    // The line break ends the heading that the callers leave open.
    void finish_frame() { std::cout << '\n' << transcribe(screen().picture()); }

    const Script& script_;
    std::uint64_t pass_ = 0;
    std::uint64_t inputs_ = 0;
    std::string untyped_;
};

} // namespace
} // namespace tavren

int main(int argc, char** argv) {
    const auto script = tavren::parse_script({argv, argv + argc});
    if (!script) {
        std::cerr << "usage: replay CLOCK PASSES KEYS ANSWERS\n";
        return tavren::exit_usage;
    }
    const int exit_code = tavren::ReplayConsole{*script}.run(tavren::play);
    // A stream remembers earlier failures, so this one check also covers everything printed during
    // the run.
    if (!std::cout.flush()) {
        std::cerr << "replay: cannot write the transcript\n";
        return EXIT_FAILURE;
    }
    return exit_code;
}
