// Measures the game in a window from outside: its pace, its answer to a key, its CPU and memory.

#include "tools/player.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

namespace tavren {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds sample_time = 10s;

// The clock covers all threads of the process, so a program with several can use more than 100 %
// of a core.
Seconds cpu_time(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error{"the program is gone"};
    }
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

double resident_megabytes(pid_t process) {
    std::ifstream status{"/proc/" + std::to_string(process) + "/status"};
    // Reads word by word up to the label, whose figure in kB comes next: 51200 gives 50 MB. If the
    // label is missing, the stream has failed by then and the result is 0.
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void report_cost(const char* what, Desktop& desktop) {
    const pid_t process = desktop.program().id();
    std::this_thread::sleep_for(1s); // to leave out the cost of starting
    const Seconds before = cpu_time(process);
    std::this_thread::sleep_for(sample_time);
    // Half a second of processor time within the 10 seconds of the sample makes 5 %.
    std::printf("%-36s %5.2f %% of a core, %.0f MB\n", what,
                100 * (cpu_time(process) - before) / sample_time, resident_megabytes(process));
}

void report_yardstick(const char* what, const Words& command) {
    // The desktop ends with this function, so its processes do not burden the next measurement.
    Desktop desktop{command};
    report_cost(what, desktop);
}

// Almost every pass moves an enemy.
void report_pace(const Player& player) {
    int changes = 0;
    Picture last = player.picture();
    // Compares pictures as fast as they can be read, and counts those that differ from the one
    // before: 298 changes in 10 seconds are 29.8 a second.
    for (const auto end = Clock::now() + sample_time; Clock::now() < end;) {
        const Picture picture = player.picture();
        changes += picture != last ? 1 : 0;
        last = picture;
    }
    std::printf("%-36s %5.1f new pictures a second\n", "game, pace", changes / sample_time.count());
}

// The hero must stand at the given spot with 30 free columns to his right. From column 40 he ends
// at column 70.
void report_latency(const Player& player, Spot hero) {
    std::vector<double> milliseconds;
    for (int step = 0; step < 30; ++step) {
        std::this_thread::sleep_for(step * 1ms); // to meet every phase of a frame
        const auto start = Clock::now();
        // Sent directly, because starting xdotool would be counted in the time.
        player.send_key('6');
        ++hero.column;
        // Each step is seen on the screen before the next is sent, so every sample times a single
        // key.
        player.await_hero(hero);
        milliseconds.push_back(Seconds{Clock::now() - start} / 1ms);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    // With 30 sorted samples the median is taken at index 15, the upper of the middle two.
    std::printf("%-36s %5.0f ms median, %.0f ms worst (with reading it back)\n",
                "game, key to screen", milliseconds[milliseconds.size() / 2], milliseconds.back());
}

void report_game() {
    Player player{{TAVREN_GAME}};
    // The pace and latency samples rely on the hero being left alone on this row, so they come
    // before the crowd is called.
    const Spot hero = player.walk_to_safety();
    report_cost("game, on the map", player);
    report_pace(player);
    report_latency(player, hero);
    player.press({"Pause"});
    report_cost("game, paused", player);
    // The map has to run again, or no enemy could reach the hero.
    player.press({"space"});
    player.gather_crowd();
    report_cost("game, at a prompt", player);
}

} // namespace
} // namespace tavren

int main() {
    try {
        tavren::report_yardstick("empty window, SDL's default path", {TAVREN_EMPTY_WINDOW});
        // The two settings come before the program, where env reads them as variables for it.
        tavren::report_yardstick(
            "empty window, SDL's software path",
            {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0", TAVREN_EMPTY_WINDOW});
        tavren::report_game();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "window_bench: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
