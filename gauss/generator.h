#pragma once

// Row-reduction exercises that stay friendly. Each is built backwards: a nice reduced form,
// scrambled by a few random integer row operations, kept only when its start entries are
// integers in −9…9 without a zero row and plain elimination in every row order keeps every
// entry small. Each exercise is a pure function of its seed; after kGenerationTries rejected
// tries a vetted fallback is used, so generation always ends.

#include "exercise.h"

#include <cstdint>
#include <span>

namespace stufenwerk {

inline constexpr int kGenerationTries = 200;
inline constexpr int kMaxStartEntry = 9;
inline constexpr std::int64_t kMaxNumerator = 99;
inline constexpr std::int64_t kMaxDenominator = 12;

// SplitMix64: a fixed algorithm, so a seed gives the same exercise with every standard library.
class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in lowest…highest, without modulo bias.
    int between(int lowest, int highest);
    // True with probability 1/n.
    bool oneIn(int n) { return between(1, n) == 1; }

  private:
    std::uint64_t state_;
};

Exercise generateExercise(std::uint64_t seed, KindChoice choice = KindChoice::Mixed);
// The same with another limit of tries before the fallback; 0 goes to the fallback at once.
Exercise generateExercise(std::uint64_t seed, KindChoice choice, int tries);

// The largest |numerator| and denominator met on the way of plain elimination (forward, then
// back with the steps scaled to 1), over every order of the rows; empty on overflow.
struct EliminationBounds {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
};
std::optional<EliminationBounds> eliminationBounds(const Matrix& start);

// The acceptance test of the generator, for the start matrix of an exercise.
bool isFriendly(const Exercise& exercise);

// The vetted exercises used after kGenerationTries rejected tries, each kind and variant once.
std::span<const Exercise> fallbackExercises();

} // namespace stufenwerk
