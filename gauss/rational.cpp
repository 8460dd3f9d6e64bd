/*
 * Keeps 64-bit fractions exact by cancelling common factors before multiplying and by testing the
 * products and sums for overflow. Values enter through integer and fraction, which turn INT64_MIN
 * away; the arithmetic builds its results already in lowest terms, so equal values have equal
 * fields and == can compare them directly. The other operations rest on add and multiply and pass
 * their empty results on.
 */
#include "rational.h"

#include <numeric>

namespace stufenwerk {

namespace {

constexpr std::int64_t kMin = INT64_MIN;

// gcd of two values that are not INT64_MIN, so their absolute values exist.
std::int64_t gcdOf(std::int64_t a, std::int64_t b) {
    return std::gcd(a < 0 ? -a : a, b < 0 ? -b : b);
}

} // namespace

std::optional<Rational> Rational::integer(std::int64_t value) {
    if (value == kMin) {
        return std::nullopt;
    }
    return Rational(value, 1);
}

std::optional<Rational> Rational::fraction(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) {
        return std::nullopt;
    }
    // Halving first keeps INT64_MIN out of the gcd: a power of two cancels without overflow.
    while ((numerator == kMin || denominator == kMin) && numerator % 2 == 0 &&
           denominator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    if (numerator == kMin || denominator == kMin) {
        return std::nullopt;
    }
    // The sign moves to the numerator before the gcd is taken: 6/−4 becomes −6/4 and then −3/2. A
    // zero numerator has the denominator itself as gcd and ends as 0/1.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t g = gcdOf(numerator, denominator);
    return Rational(numerator / g, denominator / g);
}

Rational whole(int value) {
    return *Rational::integer(value);
}

std::string Rational::asciiText() const {
    std::string out = std::to_string(num_);
    if (den_ != 1) {
        out += '/';
        out += std::to_string(den_);
    }
    return out;
}

std::string Rational::text() const {
    std::string out = asciiText();
    // The sign lives in the numerator alone, so a minus can only be the first character.
    if (num_ < 0) {
        out.replace(0, 1, "\u2212");
    }
    return out;
}

// Knuth's cross-cancelling forms keep the intermediate products as small as the result allows.
std::optional<Rational> add(Rational a, Rational b) {
    // 1/6 + 3/10: g = 2, the scaled numerators are 1·5 and 3·3, and their sum is 14.
    const std::int64_t g = std::gcd(a.den_, b.den_);
    const std::int64_t aScale = b.den_ / g;
    const std::int64_t bScale = a.den_ / g;
    std::int64_t left = 0;
    std::int64_t right = 0;
    std::int64_t sum = 0;
    if (__builtin_mul_overflow(a.num_, aScale, &left) ||
        __builtin_mul_overflow(b.num_, bScale, &right) ||
        __builtin_add_overflow(left, right, &sum) || sum == kMin) {
        return std::nullopt;
    }
    if (sum == 0) {
        return Rational();
    }
    // Only a factor of g can still cancel. In the example g2 = gcd(14, 2) = 2, which gives 7 over
    // 3·5, so 7/15.
    const std::int64_t g2 = gcdOf(sum, g);
    std::int64_t den = 0;
    if (__builtin_mul_overflow(a.den_ / g, b.den_ / g2, &den)) {
        return std::nullopt;
    }
    return Rational(sum / g2, den);
}

std::optional<Rational> subtract(Rational a, Rational b) {
    return add(a, -b);
}

std::optional<Rational> multiply(Rational a, Rational b) {
    if (a.isZero() || b.isZero()) {
        return Rational();
    }
    // Cancelling crosswise first leaves nothing to reduce afterwards: 4/9 · 3/8 has g1 = 4 and g2
    // = 3, which gives 1/6.
    const std::int64_t g1 = gcdOf(a.num_, b.den_);
    const std::int64_t g2 = gcdOf(b.num_, a.den_);
    std::int64_t num = 0;
    std::int64_t den = 0;
    if (__builtin_mul_overflow(a.num_ / g1, b.num_ / g2, &num) || num == kMin ||
        __builtin_mul_overflow(a.den_ / g2, b.den_ / g1, &den)) {
        return std::nullopt;
    }
    return Rational(num, den);
}

std::optional<Rational> divide(Rational a, Rational b) {
    if (b.isZero()) {
        return std::nullopt;
    }
    // The reciprocal of a normalised value is normalised once its sign moves up.
    const Rational reciprocal = b.num_ < 0 ? Rational(-b.den_, -b.num_) : Rational(b.den_, b.num_);
    return multiply(a, reciprocal);
}

// Also empty when the product alone overflows, even if adding a would bring the value back into
// range.
std::optional<Rational> addMultiple(Rational a, Rational f, Rational b) {
    const auto product = multiply(f, b);
    if (!product) {
        return std::nullopt;
    }
    return add(a, *product);
}

} // namespace stufenwerk
