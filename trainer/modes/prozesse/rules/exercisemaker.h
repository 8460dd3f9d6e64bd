#pragma once

// Friendly "Prozesse" exercises, each a pure function of its seed (SplitMix64, never the
// trainer's engine, whose seeded sequence stays untouched). Probabilities are tenths or simple
// fractions (½, ⅓, ¼, ⅕); counts are chosen so that the wanted states are whole numbers, shares
// so that they are short decimals; a stationary distribution is asked only of a regular M (some
// power has no zero entry), where it exists and is unique, and the state before only of an
// invertible M. A draw that misses is drawn again; after kGenerationTries a vetted exercise of
// the kind is used, so generation always ends.

#include "processexercise.h"

#include <optional>
#include <span>

namespace prozesse {

inline constexpr int kGenerationTries = 200;
// The most decimal places a promised short decimal may have.
inline constexpr int kShortDecimalPlaces = 3;

// An empty kind is "gemischt": the seed draws the kind.
Exercise makeExercise(std::optional<Kind> kind, std::uint64_t seed);
// The same with another limit of tries before the fallback; 0 goes to the fallback at once.
Exercise makeExercise(std::optional<Kind> kind, std::uint64_t seed, int tries);

// The checks the generator makes, open to tests.
bool columnsSumToOne(const Table& m);
// Some power of M up to the bound of Wielandt has no zero entry.
bool isRegular(const Table& m);
// The distribution x with M · x = x and the given sum, solved by row reduction of (M − E)
// with its last row replaced by the sum; empty when it is not unique (or on overflow).
std::optional<Table> stationaryDistribution(const Table& m, Rational total);
// Whole, or a decimal of at most `places` places.
bool isShortDecimal(Rational value, int places);

// The vetted exercises of the fallback, one per kind, in the order of Kind.
std::span<const Exercise> fallbackExercises();

} // namespace prozesse
