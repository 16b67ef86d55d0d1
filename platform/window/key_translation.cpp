#include "platform/window/key_translation.h"

#include <array>
#include <cctype>
#include <string_view>

namespace tavren {
namespace {

struct ExtendedKey {
    SDLKey key;
    SDLKey keypad_key; // with Num Lock off
    int scan_code;
};

constexpr std::array<ExtendedKey, 10> editing_keys{{
    {SDLK_HOME, SDLK_KP7, 71},
    {SDLK_UP, SDLK_KP8, 72},
    {SDLK_PAGEUP, SDLK_KP9, 73},
    {SDLK_LEFT, SDLK_KP4, scan_left},
    {SDLK_RIGHT, SDLK_KP6, scan_right},
    {SDLK_END, SDLK_KP1, 79},
    {SDLK_DOWN, SDLK_KP2, 80},
    {SDLK_PAGEDOWN, SDLK_KP3, 81},
    {SDLK_INSERT, SDLK_KP0, 82},
    {SDLK_DELETE, SDLK_KP_PERIOD, 83},
}};

constexpr int scan_f1 = 59;
constexpr int scan_f11 = 133;

// The letters of the PC keyboard in the order of their scan codes.
constexpr int scan_q = 16;
constexpr std::string_view letter_keys = "qwertyuiop    asdfghjkl     zxcvbnm";

bool is_enter(SDLKey key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

Key printable_key(char character, SDLMod modifiers) {
    if (std::isalpha(character) != 0) {
        const auto letter = static_cast<char>(std::tolower(character));
        if ((modifiers & KMOD_ALT) != 0) {
            return extended_key(scan_q + static_cast<int>(letter_keys.find(letter)));
        }
        if ((modifiers & KMOD_CTRL) != 0) {
            return {static_cast<char>(letter - 'a' + 1)};
        }
    }
    return {character};
}

} // namespace

Command command_of(const SDL_KeyboardEvent& event) {
    const SDLKey key = event.keysym.sym;
    const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
    const bool alt = (event.keysym.mod & KMOD_ALT) != 0;

    // Some versions of SDL report every other press of Num Lock as a release.
    if (control && key == SDLK_NUMLOCK) {
        return Command::pause;
    }
    if (event.type != SDL_KEYDOWN) {
        return Command::none;
    }
    if (control && (key == SDLK_PAUSE || key == SDLK_BREAK || key == SDLK_SCROLLOCK)) {
        return Command::stop;
    }
    if (key == SDLK_PAUSE) {
        return Command::pause;
    }
    return alt && is_enter(key) ? Command::toggle_full_screen : Command::none;
}

Key key_of(const SDL_keysym& keysym) {
    const SDLKey key = keysym.sym;
    // The character decides what a keypad key is: SDL's idea of Num Lock can be wrong.
    if (keysym.unicode >= ' ' && keysym.unicode <= '~') {
        return printable_key(static_cast<char>(keysym.unicode), keysym.mod);
    }
    // With Ctrl or Alt held, a letter can come without its character.
    if (key >= SDLK_a && key <= SDLK_z && (keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0) {
        return printable_key(static_cast<char>(key), keysym.mod);
    }
    if (is_enter(key)) {
        return {enter};
    }
    if (key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_ESCAPE) {
        return {static_cast<char>(key)};
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return extended_key(key < SDLK_F11 ? scan_f1 + (key - SDLK_F1)
                                           : scan_f11 + (key - SDLK_F11));
    }
    for (const ExtendedKey& extended : editing_keys) {
        if (key == extended.key || key == extended.keypad_key) {
            return extended_key(extended.scan_code);
        }
    }
    return {};
}

} // namespace tavren
