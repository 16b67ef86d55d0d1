// Keys, the buffer in which they wait to be read, and the repeat of a held key.
#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace tavren {

// One character, or a zero character and a PC scan code for an extended key. Empty means no key,
// or one that yields nothing, such as Shift.
using Key = std::string;

constexpr char backspace = '\b';
constexpr char enter = '\r';
constexpr int scan_left = 75;
constexpr int scan_right = 77;

inline Key extended_key(int scan_code) {
    return {'\0', static_cast<char>(scan_code)};
}

// Safe to fill on one thread and read on another.
class KeyBuffer {
public:
    // Drops the key when the buffer is full.
    void push(const Key& key);
    Key pop();
    [[nodiscard]] bool empty() const;

private:
    static constexpr std::size_t capacity = 15;

    mutable std::mutex mutex_;
    std::deque<Key> keys_;
};

// Repeats the key that went down last. A `button` is any number that names a physical key.
class KeyRepeat {
public:
    using Time = std::chrono::steady_clock::time_point;

    void press(int button, const Key& key, Time now);
    void release(int button);
    void cancel() { held_.reset(); }

    [[nodiscard]] Time next_due() const { return held_ ? held_->due : Time::max(); }
    std::optional<Key> take_due(Time now);

private:
    struct Held {
        int button;
        Key key;
        Time due;
    };

    std::optional<Held> held_;
};

} // namespace tavren
