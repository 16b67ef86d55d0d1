#include "tools/player.h"
#include "tools/transcript.h"

#include <gmock/gmock.h>

#include <set>

namespace tavren {
namespace {

using testing::HasSubstr;

// xdotool would press a keypad digit with Shift or Num Lock of its own; these are the bare keys.
const std::string keypad_8 = "80";
const std::string keypad_4 = "83";
const std::string keypad_6 = "85";
const std::string keypad_2 = "88";

std::set<Colour> figure_colours(const Picture& picture) {
    std::set<Colour> colours;
    for (int row = 1; row <= Player::safe_row; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            const Cell cell = picture.at(row, column);
            if (cell.character == yen_sign) {
                colours.insert(cell.foreground);
            }
        }
    }
    return colours;
}

// The leaders' yellow comes and goes, and an enemy may stand on the marker.
bool is_whole_map(const Picture& picture) {
    using enum Colour;
    return figure_colours(picture) == std::set{blue, green, red, light_red, yellow, bright_white} &&
           picture.at(10, 40) == Cell{'#', yellow} && picture.at(27, 1) == Cell{'T', green} &&
           row_text(picture, 27) ==
               "TAVREN    9361 / 9361    ! 3703    O 1279    * 5892 / 5892    L 999    $ 0" &&
           row_text(picture, 28) == "   EXP- 1";
}

TEST(Window, ShowsTheMapAndTheHeroWalks) {
    Player player{{TAVREN_GAME}};
    const auto [row, column] = player.walk_to_safety();
    player.await("the whole map", is_whole_map);
    EXPECT_EQ(player.caption(), "Untitled");
    EXPECT_EQ(player.window_area().width, 640);
    EXPECT_EQ(player.window_area().height, 480);

    // Down to the edge, twice against it, and back; an arrow key does nothing.
    player.press({"2", "2", "2", "2", "Left", "6", "8", "8"});
    player.await_hero({row, column + 1});
    player.press({"Num_Lock", keypad_2, keypad_2, keypad_4, keypad_4, keypad_4});
    player.await_hero({row + 2, column - 2});
    player.press({keypad_8, keypad_8, keypad_6});
    player.await_hero({row, column - 1});

    player.xdotool({"keydown", "6"});
    player.await_hero({row, screen_columns});
}

TEST(Window, ABattleIsLeftAndTheNextIsFoughtThrough) {
    Player player{{TAVREN_GAME}};
    player.gather_crowd();
    player.press({"x", "7", "BackSpace", "1"});
    const Picture encounter = player.await_text("1)FIGHT 2)LEAVE? 1\n");
    EXPECT_EQ(encounter.at(1, 1), (Cell{'T', Colour::red}));
    player.press({"KP_Enter"});
    player.await_text("10)SUPER");
    player.press({"1", "Return"});
    player.await_text("YOU HURT HIM 3");
    player.await_text("L 1000");
}

TEST(Window, PauseHoldsTheGameAndSwallowsTheNextKey) {
    Player player{{TAVREN_GAME}};
    Spot hero = player.walk_to_safety();
    for (const char* pause : {"Pause", "ctrl+Num_Lock"}) {
        player.press({pause});
        player.await_stillness();
        player.press({"6", "4"});
        --hero.column;
        player.await_hero(hero);
    }

    // A key that is still down does not end the pause by repeating.
    player.xdotool({"keydown", "6", "key", "Pause"});
    const Picture held = player.await_stillness();
    EXPECT_TRUE(player.await_stillness() == held);
}

TEST(Window, GoesToFullScreenAndBack) {
    Player player{{TAVREN_GAME}};
    Spot hero = player.walk_to_safety();
    for (const int width : {Desktop::width, 640}) {
        player.press({"alt+Return"});
        ASSERT_TRUE(eventually([&] { return player.window_area().width == width; }));
        player.await("the whole map", is_whole_map);
        player.press({"6"});
        ++hero.column;
        player.await_hero(hero);
    }
}

TEST(Window, RepaintsAStillPictureWhenItIsUncovered) {
    Player player{{TAVREN_FAULTY_PROGRAM}};
    player.await_text("Row?");
    const Picture page = player.await_stillness();
    player.xdotool({"getactivewindow", "windowminimize", "--sync", "windowactivate", "--sync"});
    player.await("the page again", [&](const Picture& picture) { return picture == page; });
}

struct State {
    const char* name;
    void (*reach)(const Player&);
};

void PrintTo(const State& state, std::ostream* out) {
    *out << state.name;
}

const std::array states{
    State{"Map", [](const Player& player) { player.walk_to_safety(); }},
    State{"Pause",
          [](const Player& player) {
              player.walk_to_safety();
              player.press({"Pause"});
              player.await_stillness();
          }},
    State{"Input", [](const Player& player) { player.gather_crowd(); }},
    State{"Wait",
          [](const Player& player) {
              player.gather_crowd();
              player.press({"1", "Return", "1", "0", "Return"});
              player.await_text("YOU USED SUPER!");
          }},
};

class WindowClosed : public testing::TestWithParam<State> {};

TEST_P(WindowClosed, EndsWithCodeZero) {
    Player player{{TAVREN_GAME}};
    GetParam().reach(player);
    player.close_window();
    EXPECT_EQ(player.program().exit_code(), 0);
}

INSTANTIATE_TEST_SUITE_P(In, WindowClosed, testing::ValuesIn(states));

TEST(Window, CtrlBreakAndCtrlScrollLockEndWithCodeZero) {
    for (const char* keys : {"ctrl+Pause", "ctrl+Scroll_Lock"}) {
        Player player{{TAVREN_GAME}};
        player.await_map_or_encounter();
        player.press({keys});
        EXPECT_EQ(player.program().exit_code(), 0) << keys;
    }
}

TEST(Window, WithoutADisplayTheGameSaysSo) {
    const Finished finished = run_command({"env", "-i", TAVREN_GAME});
    EXPECT_EQ(finished.exit_code, 1);
    EXPECT_THAT(finished.output, HasSubstr("no display"));
}

Picture provoke_dialog(const Player& player) {
    player.await("the prompt", [](const Picture& picture) { return contains(picture, "Row?\n"); });
    player.press({"9", "9", "Return"});
    return player.await_text("[ No ]");
}

TEST(WindowDialog, YesGoesOnWithThePageIntactAndNoEnds) {
    for (const bool mouse : {false, true}) {
        Player player{{TAVREN_FAULTY_PROGRAM}};
        const Picture page = player.await_text("Row?");
        for (int colour = 1; colour < 16; ++colour) {
            EXPECT_EQ(page.at(colour + 1, 1), (Cell{'T', static_cast<Colour>(colour)}));
        }
        const Picture dialog = provoke_dialog(player);
        EXPECT_THAT(row_text(dialog, 11), HasSubstr(" Unhandled Error #5"));
        EXPECT_THAT(row_text(dialog, 13), HasSubstr(" Line:42"));
        EXPECT_THAT(row_text(dialog, 14), HasSubstr(" Illegal function call"));
        EXPECT_THAT(row_text(dialog, 15), HasSubstr(" Continue?"));

        player.press({"7"}); // must not reach the program
        mouse ? player.click(18, 35) : player.press({"Return"});
        const Picture after = player.await_text("Went on from 99");
        for (int row = 1; row <= 16; ++row) {
            EXPECT_EQ(row_text(after, row), row_text(page, row));
        }

        provoke_dialog(player);
        mouse ? player.click(18, 46) : player.press({"Tab", "Return"});
        EXPECT_EQ(player.program().exit_code(), 1);
    }
}

TEST(WindowDialog, ClosingTheWindowEndsWithCodeZero) {
    Player player{{TAVREN_FAULTY_PROGRAM}};
    provoke_dialog(player);
    player.close_window();
    EXPECT_EQ(player.program().exit_code(), 0);
}

} // namespace
} // namespace tavren
