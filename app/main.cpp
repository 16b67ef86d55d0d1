/*
 * Plays the game in a window and returns the window's result.
 */
#include "game/game.h"
#include "platform/window/run_in_window.h"

int main() {
    return tavren::run_in_window(tavren::play);
}
