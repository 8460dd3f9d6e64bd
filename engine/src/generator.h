#pragma once

#include <cstdint>

namespace matwerk::internal {

// The linear congruential generator behind the Microsoft C run-time's rand, carried here so that
// one seed yields the same exercises on every platform.
class Lcg {
  public:
    static constexpr int value_count = 32768;

    constexpr explicit Lcg(std::uint32_t seed = 0) : state_(seed) {}

    constexpr void seed(std::uint32_t seed) { state_ = seed; }
    constexpr std::uint32_t state() const { return state_; }

    // 0 .. 32767
    constexpr int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7fffu);
    }

    constexpr int next_mod(int modulus) { return next() % modulus; }

  private:
    std::uint32_t state_;
};

// One matrix entry in -9..-1 or 1..9; consumes two values, the sign first.
int random_entry(Lcg& generator);

// The one generator all exports draw from, seeded from the clock when the library is loaded.
Lcg& engine_generator();

} // namespace matwerk::internal
