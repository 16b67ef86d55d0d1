// The one sequence of random numbers: a 24-bit linear congruential generator.
#pragma once

#include <bit>
#include <cstdint>

namespace tavren {

class Generator {
public:
    void seed(double value) {
        const auto high = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value) >> 32);
        // Only the upper half of the double counts, folded to 16 bits.
        const std::uint32_t folded = (high ^ (high >> 16)) & 0xFFFF;
        // The low byte survives, so the sequence also depends on the state before seeding.
        state_ = (folded << 8) | (state_ & 0xFF);
    }

    // Uniform in [0, 1).
    float next() {
        // The product may wrap at 2^32, which is harmless because the modulus divides 2^32.
        state_ = (state_ * multiplier + increment) % modulus;
        // A float holds 24 bits exactly, so the largest state still gives less than 1.
        return static_cast<float>(state_) / modulus;
    }

    [[nodiscard]] std::uint32_t state() const { return state_; }

private:
    static constexpr std::uint32_t multiplier = 16598013;
    static constexpr std::uint32_t increment = 12820163;
    static constexpr std::uint32_t modulus = 1 << 24;

    std::uint32_t state_ = 5 << 16;
};

} // namespace tavren
