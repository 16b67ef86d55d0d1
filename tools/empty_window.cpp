// The yardstick of the window benchmark: an empty SDL window, flipped 30 times a second.

#include "platform/font.h"
#include "platform/window/run_in_window.h"

#include <SDL.h>

#include <cstdlib>
#include <thread>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return EXIT_FAILURE;
    }
    SDL_Surface* surface =
        SDL_SetVideoMode(tavren::screen_width, tavren::screen_height, 32, SDL_SWSURFACE);
    auto next_frame = std::chrono::steady_clock::now();
    while (surface != nullptr && !SDL_QuitRequested()) {
        SDL_Flip(surface);
        std::this_thread::sleep_until(next_frame += tavren::frame_time);
    }
    SDL_Quit();
    return surface != nullptr ? EXIT_SUCCESS : EXIT_FAILURE;
}
