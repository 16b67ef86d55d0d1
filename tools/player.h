// Plays the real game in a window on a private desktop, knowing only what its pixels show.
#pragma once

#include "tools/desktop.h"

#include <string_view>

namespace tavren {

struct Spot {
    int row;
    int column;

    bool operator==(const Spot&) const = default;
};

bool contains(const Picture& picture, std::string_view text);
// Nothing unless the map is shown with the hero on it.
std::optional<Spot> find_hero(const Picture& picture);
bool is_encounter(const Picture& picture);

// Works for any seed: an enemy may reach the hero at any moment, and is then left.
class Player : public Desktop {
public:
    // No enemy comes below the map, so on this row nothing interrupts.
    static constexpr int safe_row = 26;

    using Desktop::Desktop;

    // These return the picture that satisfied them, or throw with the last one that did not.
    Picture await(std::string_view what, const std::function<bool(const Picture&)>& seen) const;
    Picture await_text(std::string_view text) const;
    Picture await_hero(Spot spot) const;
    Picture await_map_or_encounter() const;
    Picture await_stillness() const;

    void walk_to(Spot goal) const;
    // Returns where the hero then stands, with room on both sides of him.
    Spot walk_to_safety() const;
    void leave_encounter() const;
    // Calls the enemies onto the hero and leaves the first, so that the second stands before him.
    void gather_crowd() const;
};

} // namespace tavren
