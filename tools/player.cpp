/*
 * Steers the game by looking at pictures and pressing keys, with no other knowledge of its state.
 * Every action is followed by a wait for its visible effect, since keys sent earlier could be
 * meant for a screen that has already changed. All waits go through await, which polls pictures
 * until a test accepts one. An encounter can break into a walk, so walking looks at the screen
 * afresh before each stride, and leaves the encounter first if there is one.
 */
#include "tools/player.h"

#include "tools/transcript.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace tavren {
namespace {

using namespace std::chrono_literals;

// A stride, as many Backspaces and an answer fit into the keyboard buffer together.
constexpr int longest_stride = 6;

// Goes along one axis at a time, rows first: from row 10 to row 26 the next stop is row 16 in the
// same column.
Spot clamp_stride(Spot from, Spot goal) {
    if (from.row != goal.row) {
        return {std::clamp(goal.row, from.row - longest_stride, from.row + longest_stride),
                from.column};
    }
    return {from.row,
            std::clamp(goal.column, from.column - longest_stride, from.column + longest_stride)};
}

// The two spots must lie on one row or one column, as a single key is repeated for the whole
// distance: column 40 to 46 gives "6" six times. Equal spots give no keys.
Words keys_between(Spot from, Spot to) {
    const char* key = to.row < from.row         ? "8"
                      : to.row > from.row       ? "2"
                      : to.column < from.column ? "4"
                                                : "6";
    Words keys(std::abs(to.row - from.row) + std::abs(to.column - from.column), key);
    return keys;
}

} // namespace

// Searches the whole transcript, row numbers and colour lines included. A text that runs over two
// rows is not found.
bool contains(const Picture& picture, std::string_view text) {
    return transcribe(picture).find(text) != std::string::npos;
}

std::optional<Spot> find_hero(const Picture& picture) {
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            if (picture.at(row, column) == Cell{yen_sign, Colour::green}) {
                return Spot{row, column};
            }
        }
    }
    return std::nullopt;
}

bool is_encounter(const Picture& picture) {
    return contains(picture, "1)FIGHT 2)LEAVE?");
}

Picture Player::await(std::string_view what,
                      const std::function<bool(const Picture&)>& seen) const {
    Picture last;
    // Polling stops at the first picture accepted, so `last` is that one, or on failure the one to
    // show in the message.
    if (!eventually([&] { return seen(last = picture()); })) {
        throw std::runtime_error{"never saw " + std::string{what} + " in\n" + transcribe(last)};
    }
    return last;
}

Picture Player::await_text(std::string_view text) const {
    return await(text, [&](const Picture& picture) { return contains(picture, text); });
}

Picture Player::await_hero(Spot spot) const {
    return await("the hero arrive",
                 [&](const Picture& picture) { return find_hero(picture) == spot; });
}

Picture Player::await_map_or_encounter() const {
    return await("the map or an encounter", [](const Picture& picture) {
        return find_hero(picture) || is_encounter(picture);
    });
}

// A running map changes in all but one pass of 250, and this is 15 passes.
Picture Player::await_stillness() const {
    Picture still;
    // Each change restarts the clock, so the half second must pass without a single difference.
    auto since = std::chrono::steady_clock::now();
    return await("the picture stand still", [&](const Picture& picture) {
        const auto now = std::chrono::steady_clock::now();
        if (picture != still) {
            still = picture;
            since = now;
        }
        return now - since > 500ms;
    });
}

// From (20, 40) to (26, 38) this presses "2" six times, then "4" twice, and returns on the third
// look.
void Player::walk_to(Spot goal) const {
    for (;;) {
        const std::optional<Spot> hero = find_hero(await_map_or_encounter());
        if (hero == goal) {
            return;
        }
        if (!hero) {
            leave_encounter();
            continue;
        }
        const Spot next = clamp_stride(*hero, goal);
        press(keys_between(*hero, next));
        // Waiting for the stride to end keeps its keys from piling up in the buffer and the next
        // one from starting at an outdated spot.
        await("the hero walk", [&](const Picture& picture) {
            return find_hero(picture) == next || is_encounter(picture);
        });
    }
}

Spot Player::walk_to_safety() const {
    const Spot spot{safe_row, 40};
    walk_to(spot);
    return spot;
}

// Steps may have run on into the prompt. "2.0" cannot be mistaken for them.
void Player::leave_encounter() const {
    // No more than one stride can have run into the prompt, so this many Backspaces empty it: with
    // 6 steps, 6 Backspaces and the 3 keys of the answer, 15 keys at most are under way.
    press(Words(longest_stride, "BackSpace"));
    press({"2", "period", "0"});
    // Return must wait until the answer stands there in full, or it could confirm something else.
    await_text("LEAVE? 2.0");
    press({"Return"});
    // Without this wait, the next look could take the old prompt for a new encounter.
    await("the encounter end",
          [](const Picture& picture) { return !contains(picture, "LEAVE? 2.0"); });
}

// A stray enemy that comes first turns "Q" into a refused keystroke; then the map returns.
void Player::gather_crowd() const {
    // Ends only when leaving one encounter leads straight into another; if the map comes back, the
    // enemies are called again.
    do {
        walk_to({14, 40});
        press({"Q"});
        await("an encounter", is_encounter);
        leave_encounter();
    } while (!is_encounter(await_map_or_encounter()));
}

} // namespace tavren
