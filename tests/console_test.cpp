#include "platform/clock.h"
#include "tests/test_console.h"

#include <gmock/gmock.h>

namespace tavren {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Console, DoesNothingBetweenAnErrorAndItsReport) {
    TestConsole console;
    const Generator before = console.generator();
    console.keys().push("k");
    console.locate(2.5F, 1.5F);
    console.print("a");

    console.locate(1, 80.6F);
    console.raise(overflow);
    console.clear_screen();
    console.set_colour(Colour::red);
    console.print_line("lost", 1.0F);
    console.wait(1);
    console.seed(1);
    console.random();
    EXPECT_EQ(console.read_key(), "");
    EXPECT_EQ(console.input_number("lost"), 0);
    EXPECT_FALSE(console.holds(false, 10));
    console.check(11);
    console.check(12);

    console.print("b");
    EXPECT_THAT(console.errors, ElementsAre(Pair(5, 11)));
    EXPECT_EQ(transcribe(console.picture()), "02  ab\n    ff\n");
    EXPECT_EQ(console.read_key(), "k");
    EXPECT_EQ(console.draws_since(before), 0);
    EXPECT_THAT(console.messages, ElementsAre());
}

TEST(Console, RefusesAWaitThatWouldEndNearTheWrapOfItsClock) {
    TestConsole console;
    console.uptime = 0xFFFFFFFF - 4000;
    console.wait(3);
    console.check(1);
    ++console.uptime;
    console.wait(3);
    console.check(2);
    EXPECT_EQ(console.messages.size(), 1);
    EXPECT_THAT(console.errors, ElementsAre(Pair(6, 2)));
}

TEST(Clock, RoundsToTicksWithTiesToEven) {
    EXPECT_EQ(round_to_tick(0.02), 0);
    EXPECT_EQ(round_to_tick(2.5), static_cast<float>(46 / 18.2));
    EXPECT_EQ(round_to_tick(7.5), static_cast<float>(136 / 18.2));
}

TEST(Generator, FollowsFromItsSeed) {
    Generator generator;
    generator.seed(43200);
    EXPECT_EQ(generator.state(), 5825792);
    for (const float draw : {0.5505335F, 0.5140911F, 0.09064227F, 0.3968165F}) {
        EXPECT_FLOAT_EQ(generator.next(), draw);
    }
    const std::uint32_t low_bits = generator.state() & 0xFF;
    generator.seed(0);
    EXPECT_EQ(generator.state(), low_bits);
}

} // namespace
} // namespace tavren
