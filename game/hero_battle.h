// The hero's battle with one enemy: its screens, its menu and its messages.
#pragma once

#include "game/world.h"

namespace tavren {

// Sets no colour, so the battle is shown in that of the enemy drawn last.
void fight_hero_battle(Console& console, World& world, Enemy& foe);

} // namespace tavren
