#include "platform/threaded_console.h"
#include "tools/process.h"
#include "tools/transcript.h"

#include <gtest/gtest.h>

namespace tavren {
namespace {

using namespace std::chrono_literals;

// Waits and passes this long end only when something cuts them short.
constexpr float an_hour = 3600;
constexpr auto hourly = 1h;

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

void raise_an_error(Console& console) {
    console.locate(0, 0);
    console.check(1);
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
         std::vector<Program>{echo_keys, wait_for_ever, raise_an_error, never_rest, input}) {
        for (const bool paused : {false, true}) {
            ThreadedConsole console{program, hourly};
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
    const auto routine = [&](Console& program) {
        typed_ahead.wait(false);
        program.wait(0.01F);
        program.print("waiting");
        program.wait(an_hour);
        program.print(" ", program.read_key());
    };
    ThreadedConsole console{routine, hourly};
    console.press("a");
    typed_ahead = true;
    typed_ahead.notify_one();
    EXPECT_TRUE(shows(console, "waiting"));
    EXPECT_FALSE(console.view().exit_code);
    EXPECT_TRUE(shift_leads_to(console, "waiting a"));
}

TEST(ThreadedConsole, APauseEndsAWaitAndHoldsUntilAKeyThatIsSwallowed) {
    const auto routine = [](Console& program) {
        program.wait(an_hour);
        program.print("held");
        program.check(1);
        program.print(" free ");
        echo_keys(program);
    };
    ThreadedConsole console{routine, hourly};
    console.pause();
    EXPECT_TRUE(shows(console, "held"));
    console.pause();
    EXPECT_EQ(row_text(console.view().picture, 1), "held");
    console.press("a");
    console.press("b");
    console.press("c");
    EXPECT_TRUE(shows(console, "held free bc"));
}

TEST(ThreadedConsole, APauseEndsAWaitEvenIfAKeyFollowsAtOnce) {
    ThreadedConsole console{[](Console& program) { program.wait(an_hour); }, hourly};
    EXPECT_TRUE(eventually([&] {
        console.pause();
        console.press("a");
        return console.view().exit_code.has_value();
    }));
}

TEST(ThreadedConsole, PassesNeverCatchUpOnLostTime) {
    std::chrono::nanoseconds taken{};
    const auto routine = [&](Console& program) {
        program.between_passes();
        program.wait(0.2F);
        const auto start = std::chrono::steady_clock::now();
        for (int pass = 0; pass < 4; ++pass) {
            program.between_passes();
        }
        taken = std::chrono::steady_clock::now() - start;
    };
    ThreadedConsole console{routine, 20ms};
    ASSERT_EQ(exit_code(console), 0);
    EXPECT_GE(taken, 3 * 20ms);
}

} // namespace
} // namespace tavren
