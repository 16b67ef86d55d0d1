#include "platform/threaded_console.h"
#include "tools/desktop.h"
#include "tools/transcript.h"

#include <gtest/gtest.h>

namespace tavren {
namespace {

constexpr float an_hour = 3600;

bool shows(ThreadedConsole& console, std::string_view text) {
    return eventually([&] { return row_text(console.view().picture, 1) == text; });
}

std::optional<int> exit_code(ThreadedConsole& console) {
    eventually([&] { return console.view().exit_code.has_value(); });
    return console.view().exit_code;
}

// A key pressed just before a wait begins does not end it, so keep pressing.
bool shift_leads_to(ThreadedConsole& console, std::string_view text) {
    return eventually([&] {
        console.press({});
        return row_text(console.view().picture, 1) == text;
    });
}

void echo_keys(Console& console) {
    for (;;) {
        console.between_passes();
        console.check(1);
        console.print(console.read_key());
    }
}

void wait_for_ever(Console& console) {
    console.print("waiting");
    for (;;) {
        console.wait(an_hour);
        console.check(1);
    }
}

void fail_twice(Console& console) {
    for (const Line line : {7, 8}) {
        console.locate(0, 0);
        console.check(line);
        console.print("on");
    }
}

TEST(ThreadedConsole, AStopEndsEveryStateWithCodeZero) {
    const auto never_rest = [](Console& console) {
        for (;;) {
            console.clear_screen();
            console.check(1);
        }
    };
    const auto input = [](Console& console) {
        console.input_number("");
        console.check(1);
        ADD_FAILURE() << "went on after the stop";
    };
    for (const Program& program :
         std::vector<Program>{echo_keys, wait_for_ever, fail_twice, never_rest, input}) {
        for (const bool paused : {false, true}) {
            ThreadedConsole console{program};
            if (paused) {
                console.pause();
            }
            EXPECT_FALSE(console.view().exit_code);
            console.stop();
            EXPECT_EQ(exit_code(console), 0);
        }
    }
}

TEST(ThreadedConsole, OnlyANewKeyEndsAWaitAndKeysStayInTheBuffer) {
    std::atomic<bool> typed_ahead = false;
    ThreadedConsole console{[&](Console& program) {
        typed_ahead.wait(false);
        program.wait(0.01F);
        program.print("waiting");
        program.wait(an_hour);
        program.print(" ", program.read_key());
    }};
    console.press("a");
    typed_ahead = true;
    typed_ahead.notify_one();
    EXPECT_TRUE(shows(console, "waiting"));
    EXPECT_FALSE(console.view().exit_code);
    EXPECT_TRUE(shift_leads_to(console, "waiting a"));
}

TEST(ThreadedConsole, APauseEndsAWaitAndHoldsUntilAKeyThatIsSwallowed) {
    ThreadedConsole console{[](Console& program) {
        program.wait(an_hour);
        program.print("held");
        program.check(1);
        program.print(" free ");
        echo_keys(program);
    }};
    console.pause();
    EXPECT_TRUE(shows(console, "held"));
    console.pause();
    EXPECT_TRUE(shows(console, "held"));
    console.press("a");
    console.press("b");
    EXPECT_TRUE(shows(console, "held free b"));
}

TEST(ThreadedConsole, PassesNeverCatchUpOnLostTime) {
    std::chrono::nanoseconds taken{};
    ThreadedConsole console{[&](Console& program) {
        program.between_passes();
        program.wait(0.2F);
        const auto start = std::chrono::steady_clock::now();
        for (int pass = 0; pass < 4; ++pass) {
            program.between_passes();
        }
        taken = std::chrono::steady_clock::now() - start;
    }};
    ASSERT_EQ(exit_code(console), 0);
    EXPECT_GE(taken, 3 * frame_time);
}

} // namespace
} // namespace tavren
