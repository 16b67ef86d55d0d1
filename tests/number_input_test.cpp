#include "tests/test_console.h"

#include <gtest/gtest.h>

namespace tavren {
namespace {

TEST(NumberInput, TakesOnlyKeysThatKeepTheNumberValid) {
    struct Case {
        std::string typed, shown;
        float value;
    };
    const std::string zeros(44, '0');
    const std::vector<Case> cases{
        {"", "", 0},
        {"-", "-", 0},
        {".", ".", 0},
        {"+x --2-.5.", "-2.5", -2.5F},
        {"007.5", "0.5", 0.5F},
        {"\b12\b\b\b3", "3", 3},
        {"1D2", "12", 12},
        {"1E", "1E", 1},
        {"2e-", "2e-", 2},
        {"1.5E+1.e", "1.5E+1", 15},
        {"1E05", "1E0", 1},
        {"E0E.0E", "0.0", 0},
        {"1.E2", "1.2", 1.2F},
        {"1234.56789", "1234.5678", 1234.5678F},
        {"0.00123456789", "0.0012345678", 0.0012345678F},
        {"123456789.500", "123456789.0", 123456789.0F},
        {"3.402823E38", "3.402823E38", 3.402823E38F},
        {"3.402824E38", "3.402824E3", 3402.824F},
        {"1.401298E-45", "1.401298E-45", 1.401298E-45F},
        {"1.401297E-45", "1.401297E-4", 1.401297E-4F},
        {"1" + zeros, "1" + zeros.substr(6), 1E38F},
        {"." + zeros + "12", "." + zeros + "2", 2E-45F},
        {"&", "&", 0},
        {"&H", "&H", 0},
        {"&1H-fGF", "&HfF", 255},
        {"-&H1", "-1", -1},
        {"&H" + zeros + "1", "&H" + zeros.substr(0, 16), 0},
        {"&O819", "&O1", 1},
        {"&O1" + std::string(22, '7'), "&O1" + std::string(21, '7'), 0x1p64F},
        {"&O2" + zeros, "&O2" + zeros.substr(0, 20), 0x1p61F},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        TestConsole console;
        console.will_type(test.typed + enter);
        EXPECT_EQ(console.input_number("N"), test.value);
        EXPECT_EQ(console.row(1), test.shown.empty() ? "N?" : "N? " + test.shown);
    }
}

TEST(NumberInput, UsesKeysTypedAheadAndShowsABlockCursorWhileItWaits) {
    TestConsole console;
    console.keys().push("4");
    console.keys().push(extended_key('2'));
    console.will_type("\r");
    console.set_colour(Colour::red);
    EXPECT_EQ(console.input_number(""), 4);
    EXPECT_EQ(console.at_last_keystroke.at(1, 4).background, Colour::red);
    EXPECT_EQ(console.picture().at(1, 4), Cell{});
}

TEST(NumberInput, BackspaceCrossesRowsThatHaveScrolled) {
    TestConsole console;
    console.locate(29, 1);
    console.will_type('.' + std::string(200, '0') + std::string(200, backspace) + "5\r");
    EXPECT_EQ(console.input_number(""), 0.5F);
    console.print("a");
    EXPECT_EQ(transcribe(console.picture()), "27 ? .5\n   f ff\n28 a\n   f\n");
}

TEST(NumberInput, AnEntryThatEndsInTheLastColumnLeavesNoEmptyRow) {
    for (const std::string detour : {"", "0\b", "\b0"}) {
        TestConsole console;
        console.will_type('.' + std::string(77, '0') + detour + enter);
        console.input_number("");
        console.print("next");
        EXPECT_EQ(console.row(1).size(), 80);
        EXPECT_EQ(console.row(2), "next");
    }
}

TEST(NumberInput, OutlastsAnEntryLongerThanTheScreen) {
    TestConsole console;
    console.will_type('.' + std::string(2500, '0') + std::string(2501, backspace) + "7\r");
    EXPECT_EQ(console.input_number(""), 7);
    EXPECT_EQ(transcribe(console.picture()), "01 7\n   f\n");
}

} // namespace
} // namespace tavren
