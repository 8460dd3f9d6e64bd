/*
 * Tests exact fractions on 64-bit integers, above all at the ends of the range, where an operation
 * must return an empty optional instead of a wrapped number. Tables fix the normal form and
 * hand-picked overflows. A randomised test then recomputes each operation in 128-bit arithmetic,
 * reduces the result and compares it with what Rational delivered. A last test shows that operands
 * up to a million stay clear of the limits.
 */
#include "rational.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace stufenwerk {
namespace {

constexpr std::int64_t kMin = INT64_MIN;
constexpr std::int64_t kMax = INT64_MAX;

struct FractionCase {
    std::int64_t numerator;
    std::int64_t denominator;
    // When this is false no value is expected, and the two fields after it are not looked at.
    bool fits;
    std::int64_t expectedNumerator;
    std::int64_t expectedDenominator;
};

TEST(Rational, NormalisesSignAndCommonFactors) {
    // Range is judged after cancelling: INT64_MIN / 2 becomes −2^62 and fits, INT64_MIN /
    // INT64_MIN becomes 1, but INT64_MIN / 3 shares no factor and keeps a numerator that is out of
    // range.
    const FractionCase cases[] = {
        {6, 8, true, 3, 4},
        {-6, 8, true, -3, 4},
        {6, -8, true, -3, 4},
        {-6, -8, true, 3, 4},
        {0, -5, true, 0, 1},
        {7, 1, true, 7, 1},
        {1, 0, false, 0, 0},
        {0, 0, false, 0, 0},
        {kMin, 2, true, kMin / 2, 1},
        {kMin, 1, false, 0, 0},  // 2^63 has no place in the numerator's symmetric range
        {kMin, -1, false, 0, 0}, // +2^63
        {kMin, 3, false, 0, 0},
        {1, kMin, false, 0, 0}, // denominator 2^63
        {2, kMin, true, -1, kMin / -2},
        {kMin, kMin, true, 1, 1},
        {kMax, kMax, true, 1, 1},
        {kMax, -1, true, -kMax, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator));
        const auto r = Rational::fraction(c.numerator, c.denominator);
        // Asserted before the values are compared, so a missing or unexpected result ends the test
        // at the traced case.
        ASSERT_EQ(r.has_value(), c.fits);
        if (r) {
            EXPECT_EQ(r->numerator(), c.expectedNumerator);
            EXPECT_EQ(r->denominator(), c.expectedDenominator);
        }
    }
    // The shortcut for whole numbers has to keep the same symmetric range, so that negating a
    // value cannot overflow.
    EXPECT_FALSE(Rational::integer(kMin).has_value());
}

TEST(Rational, ReportsOverflowAndDivisionByZero) {
    const Rational big = *Rational::integer(kMax);
    const Rational tiny = *Rational::fraction(1, kMax);
    EXPECT_FALSE(add(big, whole(1)));
    EXPECT_FALSE(subtract(-big, whole(1))); // would be INT64_MIN
    EXPECT_FALSE(multiply(big, whole(2)));
    // The product would need the denominator 2·(2^63 − 1), and there is no factor to cancel.
    EXPECT_FALSE(multiply(tiny, *Rational::fraction(1, 2)));
    // Neighbouring integers have no common factor, so the common denominator is their full
    // product, close to 2^126.
    EXPECT_FALSE(add(tiny, *Rational::fraction(1, kMax - 1)));
    EXPECT_FALSE(divide(whole(1), kZero));
    EXPECT_EQ(add(big, -big), kZero);
    EXPECT_EQ(multiply(big, tiny), whole(1));
    // −3/4 · −2/9 = 6/36 = 1/6: both signs cancel and the result arrives in lowest terms.
    EXPECT_EQ(divide(*Rational::fraction(-3, 4), *Rational::fraction(-9, 2)),
              Rational::fraction(1, 6));
}

TEST(Rational, WritesTheBoardsMinus) {
    // Display text uses the typographic minus U+2212, while asciiText() keeps the plain hyphen. A
    // denominator of 1 is not written.
    EXPECT_EQ(Rational::fraction(-7, 2)->text(), "\u22127/2");
    EXPECT_EQ(Rational::fraction(-7, 2)->asciiText(), "-7/2");
    EXPECT_EQ(whole(12).text(), "12");
    EXPECT_EQ(kZero.text(), "0");
}

// Exact arithmetic on __int128, which holds every product and sum of two 64-bit fractions.
using Wide = __int128;

// Euclid's algorithm on absolute values. If one argument is 0 the result is the other's magnitude,
// and it is 0 only if both are 0.
Wide wideGcd(Wide a, Wide b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

struct WideFraction {
    Wide num;
    Wide den;
};

// Produces the same normal form as Rational: positive denominator, lowest terms, and 0/1 for zero,
// since 0/5 has the divisor 5. Without this, equal values could fail the comparison of parts.
WideFraction reduce(Wide num, Wide den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Wide g = wideGcd(num, den);
    return g == 0 ? WideFraction{0, 1} : WideFraction{num / g, den / g};
}

// The numerator's range is symmetric: INT64_MIN is left out.
bool fitsRational(const WideFraction& f) {
    return f.num >= -Wide(kMax) && f.num <= kMax && f.den <= kMax;
}

// Values across the whole range: small ones, near the limits, and powers of two.
std::int64_t drawValue(std::mt19937_64& random) {
    // Case 0 gives −20 to 20, case 1 up to a million either way. Case 2 shifts by 0 to 63 bits and
    // so varies the magnitude, and the default stays within 4 of either end.
    switch (random() % 4) {
    case 0:
        return static_cast<std::int64_t>(random() % 41) - 20;
    case 1:
        return static_cast<std::int64_t>(random() % 2000001) - 1000000;
    case 2:
        return static_cast<std::int64_t>(random() >> (random() % 64));
    default:
        return random() % 2 == 0 ? kMax - static_cast<std::int64_t>(random() % 5)
                                 : kMin + static_cast<std::int64_t>(random() % 5);
    }
}

std::optional<Rational> drawRational(std::mt19937_64& random) {
    return Rational::fraction(drawValue(random), drawValue(random));
}

TEST(Rational, AgreesWithWideArithmeticOrReportsOverflow) {
    // The fixed seed makes a failing run repeatable.
    std::mt19937_64 random(24);
    int checked = 0;
    int exactAnswers = 0;
    while (checked < 10000) {
        const auto a = drawRational(random);
        const auto b = drawRational(random);
        // A zero denominator or an unrepresentable fraction yields no operand. Such pairs are
        // skipped without being counted, so 10000 usable pairs are still checked.
        if (!a || !b) {
            continue;
        }
        ++checked;
        // Widening comes before multiplying. Each factor is at most 2^63 − 1, so a product stays
        // below 2^126 and a sum of two below 2^127.
        const Wide an = a->numerator();
        const Wide ad = a->denominator();
        const Wide bn = b->numerator();
        const Wide bd = b->denominator();
        const struct {
            const char* name;
            std::optional<Rational> got;
            // False only for division by zero. The exact value then uses a divisor of 1 as a
            // placeholder and is never compared.
            bool defined;
            WideFraction exact;
        } results[] = {
            {"add", add(*a, *b), true, reduce(an * bd + bn * ad, ad * bd)},
            {"subtract", subtract(*a, *b), true, reduce(an * bd - bn * ad, ad * bd)},
            {"multiply", multiply(*a, *b), true, reduce(an * bn, ad * bd)},
            {"divide", divide(*a, *b), bn != 0, reduce(an * bd, ad * (bn == 0 ? 1 : bn))},
        };
        for (const auto& r : results) {
            SCOPED_TRACE(std::string(r.name) + " " + a->asciiText() + " , " + b->asciiText());
            // An undefined or unrepresentable result must come back empty; returning any number
            // here is an error.
            if (!r.defined || !fitsRational(r.exact)) {
                EXPECT_FALSE(r.got.has_value());
                continue;
            }
            if (r.got) {
                ++exactAnswers;
                EXPECT_EQ(Wide(r.got->numerator()), r.exact.num);
                EXPECT_EQ(Wide(r.got->denominator()), r.exact.den);
            } else {
                // Only the cross-cancelled intermediate of a sum can overflow while the result
                // fits, and only near the range's ends.
                EXPECT_TRUE(std::string(r.name) == "add" || std::string(r.name) == "subtract");
            }
        }
    }
    // Guards against a hollow pass, in which nearly every operation reported overflow and hardly
    // any value was compared.
    EXPECT_GT(exactAnswers, 10000);
}

TEST(Rational, SmallOperandsNeverOverflow) {
    std::mt19937_64 random(8);
    for (int i = 0; i < 10000; ++i) {
        const auto draw = [&random] {
            // Numerators run from −1000000 to 1000000 and denominators from 1 to 1000000, so a
            // denominator of 0 cannot occur and the dereference holds.
            return *Rational::fraction(static_cast<std::int64_t>(random() % 2000001) - 1000000,
                                       static_cast<std::int64_t>(random() % 1000000) + 1);
        };
        const Rational a = draw();
        const Rational b = draw();
        // A sum has at most 2·10^12 above and 10^12 below the line, far under the limit of about
        // 9.2·10^18.
        ASSERT_TRUE(add(a, b) && subtract(a, b) && multiply(a, b));
        // Division must fail exactly when b is zero and succeed for every other drawn pair.
        ASSERT_EQ(b.isZero(), !divide(a, b).has_value());
    }
}

} // namespace
} // namespace stufenwerk
