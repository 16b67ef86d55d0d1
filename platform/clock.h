// The time of day, from which the game takes its seed.
#pragma once

namespace tavren {

double local_seconds_since_midnight();

// The clock ticks 18.2 times a second.
float round_to_tick(double seconds);

} // namespace tavren
