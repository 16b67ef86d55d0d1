/*
 * Reads the local time of day with its fraction of a second, and rounds times to clock ticks.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace tavren {

double local_seconds_since_midnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // The calendar fields hold whole seconds only; the remainder is added back below.
    const auto whole_second = floor<seconds>(now);
    const std::time_t time = system_clock::to_time_t(whole_second);
    std::tm local{};
    localtime_r(&time, &local);
    const duration<double> since_midnight =
        hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec} + (now - whole_second);
    return since_midnight.count();
}

float round_to_tick(double seconds) {
    constexpr double ticks_per_second = 18.2;
    // One second is 18.2 ticks, rounded to 18, which gives about 0.989.
    return static_cast<float>(std::nearbyint(seconds * ticks_per_second) / ticks_per_second);
}

} // namespace tavren
