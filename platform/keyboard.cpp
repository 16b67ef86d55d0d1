/*
 * Queues typed keys under a lock and times the repeats of a held key. KeyRepeat takes the time
 * from its caller and has no lock of its own.
 */
#include "platform/keyboard.h"

namespace tavren {
namespace {

constexpr std::chrono::milliseconds repeat_delay{500};
constexpr std::chrono::milliseconds repeat_interval{30};

} // namespace

void KeyBuffer::push(const Key& key) {
    const std::scoped_lock lock{mutex_};
    if (!key.empty() && keys_.size() < capacity) {
        keys_.push_back(key);
    }
}

Key KeyBuffer::pop() {
    const std::scoped_lock lock{mutex_};
    if (keys_.empty()) {
        return {};
    }
    Key key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

bool KeyBuffer::empty() const {
    const std::scoped_lock lock{mutex_};
    return keys_.empty();
}

void KeyRepeat::press(int button, const Key& key, Time now) {
    // A key that yields nothing leaves the current repeat running.
    if (!key.empty()) {
        held_ = {button, key, now + repeat_delay};
    }
}

void KeyRepeat::release(int button) {
    // Letting go of an earlier key must not stop the repeat of a later one.
    if (held_ && held_->button == button) {
        cancel();
    }
}

std::optional<Key> KeyRepeat::take_due(Time now) {
    if (!held_ || now < held_->due) {
        return std::nullopt;
    }
    // Repeats that were missed are skipped, not delivered in a burst.
    while (held_->due <= now) {
        // If due at 500 ms but asked at 575, it moves to 590 and one key is returned.
        held_->due += repeat_interval;
    }
    return held_->key;
}

} // namespace tavren
