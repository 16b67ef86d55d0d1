// What the winner of a fight gains: experience, gold and perhaps a level.
#pragma once

#include "game/fighter.h"
#include "game/lines.h"

namespace tavren {

enum class Gold { rounded_down, keeps_half };

// One victory gives at most one level, and surplus experience is lost.
void reward_victory(Console& console, Fighter& winner, Class winner_class, Number beaten_max_hp,
                    Gold gold, const line::Victory& lines);

} // namespace tavren
