#include "platform/number_text.h"
#include "platform/screen.h"
#include "tools/transcript.h"

#include <gtest/gtest.h>

namespace tavren {
namespace {

TEST(Screen, FitsItemsToTheRow) {
    struct Case {
        int column;
        std::string first, second;
        std::string row_1, row_2, row_3;
    };
    const auto at = [](int column, const char* text) {
        return std::string(column - 1, ' ') + text;
    };
    const std::string full(80, 'x');
    const std::vector<Case> cases{
        {77, "ab", "cd", at(77, "abcd"), "|", ""}, {77, "ab", "cde", at(77, "ab"), "cde", "|"},
        {79, "ab", "c", at(79, "ab"), "c", "|"},   {79, "ab", full + "y", at(79, "ab"), full, "y"},
        {1, full + "y", "z", full, "yz", "|"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.first + " then " + test.second);
        Screen screen;
        ASSERT_TRUE(screen.locate(1, test.column));
        screen.print(test.first);
        screen.print(test.second);
        screen.end_line();
        screen.print("|");
        EXPECT_EQ(row_text(screen.picture(), 1), test.row_1);
        EXPECT_EQ(row_text(screen.picture(), 2), test.row_2);
        EXPECT_EQ(row_text(screen.picture(), 3), test.row_3);
    }
}

TEST(Screen, ScrollsAllButTheLastRow) {
    Screen screen;
    for (const int row : {1, 2, 29, 30}) {
        ASSERT_TRUE(screen.locate(row, 1));
        screen.print(std::to_string(row));
    }
    screen.end_line();
    screen.print("a");
    screen.end_line();
    screen.print("b");
    EXPECT_EQ(transcribe(screen.picture()), "27 29\n   ff\n28 a\n   f\n29 b\n   f\n30 30\n   ff\n");
}

TEST(Screen, KeepsColourOverAClearAndCursorOverARefusedPosition) {
    Screen screen;
    screen.set_colour(Colour::red);
    screen.print("gone");
    screen.clear();
    screen.print("a");
    for (const auto& [row, column] : {std::pair{0, 1}, {31, 1}, {1, 0}, {1, 81}}) {
        EXPECT_FALSE(screen.locate(row, column));
    }
    screen.print("b");
    EXPECT_TRUE(screen.locate_row(3));
    screen.print("c");
    EXPECT_EQ(transcribe(screen.picture()), "01 ab\n   44\n03   c\n     4\n");
}

TEST(NumberText, HasSevenDigitsInPlainOrExponentForm) {
    const std::vector<std::pair<float, std::string>> cases{
        {0.0F, " 0"},
        {-0.0F, " 0"},
        {30000, " 30000"},
        {-62.5F, "-62.5"},
        {0.5F, " .5"},
        {9999999, " 9999999"},
        {1E7F, " 1E+07"},
        {12345678, " 1.234568E+07"},
        {1000000.5F, " 1000000"},
        {1000001.5F, " 1000002"},
        {0.99999997F, " .9999999"},
        {9.9999999E-5F, " .0001"},
        {1E-7F, " .0000001"},
        {1.5E-7F, " 1.5E-07"},
        {0.01234567F, " 1.234567E-02"},
        {-3.402823E38F, "-3.402823E+38"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(number_text(value), text);
    }
}

} // namespace
} // namespace tavren
