#pragma once

// An exact fraction for row reduction: an int64 numerator over a positive denominator, always in
// lowest terms. Every operation that could leave the 64-bit range reports it as an empty
// optional, so a learner's huge number ends as a message, never as undefined behaviour. The
// numerator never holds INT64_MIN, so negation and absolute values are always safe.

#include <cstdint>
#include <optional>
#include <string>

namespace stufenwerk {

class Rational {
  public:
    constexpr Rational() = default;
    // Any integer but INT64_MIN, which has no negative counterpart in the range.
    static std::optional<Rational> integer(std::int64_t value);
    // numerator / denominator in lowest terms; empty for a zero denominator or out of range.
    static std::optional<Rational> fraction(std::int64_t numerator, std::int64_t denominator);

    constexpr std::int64_t numerator() const { return num_; }
    constexpr std::int64_t denominator() const { return den_; }
    constexpr bool isZero() const { return num_ == 0; }
    constexpr bool isInteger() const { return den_ == 1; }
    constexpr int sign() const { return num_ > 0 ? 1 : (num_ < 0 ? -1 : 0); }
    constexpr Rational operator-() const { return Rational(-num_, den_); }

    friend constexpr bool operator==(const Rational&, const Rational&) = default;

    // "−7/2", "3", "0": the minus is the typographic one the board and the messages use.
    std::string text() const;
    // "-7/2": plain ASCII, as a learner may type it back.
    std::string asciiText() const;

  private:
    constexpr Rational(std::int64_t numerator, std::int64_t denominator)
        : num_(numerator), den_(denominator) {}
    friend std::optional<Rational> add(Rational, Rational);
    friend std::optional<Rational> multiply(Rational, Rational);
    friend std::optional<Rational> divide(Rational, Rational);

    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};

// Small integers known to fit, for tables and tests.
constexpr Rational kZero{};
Rational whole(int value);

std::optional<Rational> add(Rational a, Rational b);
std::optional<Rational> subtract(Rational a, Rational b);
std::optional<Rational> multiply(Rational a, Rational b);
// Empty for a zero divisor as for an overflow.
std::optional<Rational> divide(Rational a, Rational b);
// a + f·b, the step of every row operation.
std::optional<Rational> addMultiple(Rational a, Rational f, Rational b);

} // namespace stufenwerk
