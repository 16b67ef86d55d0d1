#include "platform/keyboard.h"
#include "platform/window/key_translation.h"

#include <gtest/gtest.h>

namespace tavren {
namespace {

using namespace std::chrono_literals;

TEST(KeyBuffer, KeepsTheFirstFifteenKeysInOrder) {
    KeyBuffer buffer;
    buffer.push({});
    for (char character = 'a'; character <= 'z'; ++character) {
        buffer.push({character});
    }
    std::string read;
    while (!buffer.empty()) {
        read += buffer.pop();
    }
    EXPECT_EQ(read, "abcdefghijklmno");
    EXPECT_EQ(buffer.pop(), "");
}

TEST(KeyRepeat, RepeatsTheLastKeyHeldWithoutBursts) {
    const KeyRepeat::Time start;
    KeyRepeat repeat;
    repeat.press(1, "4", start - 100ms);
    repeat.press(2, "6", start);
    repeat.press(3, {}, start); // Shift
    repeat.release(1);

    std::vector<int> times;
    for (const int time : {499, 500, 529, 530, 560, 900, 900, 919, 920}) {
        if (const auto key = repeat.take_due(start + time * 1ms)) {
            EXPECT_EQ(key, "6");
            times.push_back(time);
        }
    }
    EXPECT_EQ(times, (std::vector{500, 530, 560, 900, 920}));

    repeat.release(2);
    EXPECT_FALSE(repeat.take_due(start + 1h));
}

TEST(KeyTranslation, GivesCharactersAndScanCodes) {
    const std::vector<std::pair<SDL_keysym, Key>> cases{
        {{0, SDLK_q, KMOD_LSHIFT, 'Q'}, "Q"},
        {{0, SDLK_q, KMOD_LCTRL, 'q'}, "\x11"},
        {{0, SDLK_m, KMOD_LALT, 0}, extended_key(50)},
        {{0, SDLK_KP8, KMOD_NONE, '8'}, "8"},
        {{0, SDLK_KP8, KMOD_NUM, 0}, extended_key(72)},
        {{0, SDLK_KP_ENTER, KMOD_NONE, 0}, "\r"},
        {{0, SDLK_BACKSPACE, KMOD_NONE, 0}, "\b"},
        {{0, SDLK_DELETE, KMOD_NONE, 127}, extended_key(83)},
        {{0, SDLK_F10, KMOD_NONE, 0}, extended_key(68)},
        {{0, SDLK_F12, KMOD_NONE, 0}, extended_key(134)},
        {{0, SDLK_LSHIFT, KMOD_LSHIFT, 0}, ""},
        {{0, SDLK_UNKNOWN, KMOD_NONE, 0x138}, ""}, // whose low byte is '8'
    };
    for (const auto& [keysym, key] : cases) {
        EXPECT_EQ(key_of(keysym), key) << "SDL key " << keysym.sym;
    }
}

TEST(KeyTranslation, KnowsTheCommands) {
    const std::vector<std::tuple<Uint8, SDLKey, SDLMod, Command>> cases{
        {SDL_KEYDOWN, SDLK_PAUSE, KMOD_NONE, Command::pause},
        {SDL_KEYUP, SDLK_PAUSE, KMOD_NONE, Command::none},
        {SDL_KEYDOWN, SDLK_NUMLOCK, KMOD_LCTRL, Command::pause},
        {SDL_KEYUP, SDLK_NUMLOCK, KMOD_RCTRL, Command::pause},
        {SDL_KEYDOWN, SDLK_NUMLOCK, KMOD_NONE, Command::none},
        {SDL_KEYDOWN, SDLK_PAUSE, KMOD_LCTRL, Command::stop},
        {SDL_KEYDOWN, SDLK_SCROLLOCK, KMOD_LCTRL, Command::stop},
        {SDL_KEYDOWN, SDLK_SCROLLOCK, KMOD_NONE, Command::none},
        {SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT, Command::toggle_full_screen},
    };
    for (const auto& [type, key, modifiers, command] : cases) {
        EXPECT_EQ(command_of({type, 0, 0, {0, key, modifiers, 0}}), command) << "SDL key " << key;
    }
}

} // namespace
} // namespace tavren
