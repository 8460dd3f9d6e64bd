/*
 * Writes exact fractions as German decimals using integers alone, so no floating-point error can
 * creep in. germanNumber looks for the shortest exact decimal, while roundedText first goes
 * through rounded; both scale the value to an integer and let decimalDigits place the comma. Where
 * no decimal fits or a product overflows, they fall back to the value's own text.
 */
#include "numbertext.h"

#include <cstdint>
#include <cstdlib>

namespace prozesse {

using stufenwerk::Rational;

namespace {

// The typographic minus takes several bytes in UTF-8, so it is kept as a string rather than a
// char.
constexpr std::string_view kMinus = "\u2212";
constexpr char kDecimalComma = ',';
// A denominator of 2ᵃ5ᵇ is written as a decimal up to this many places.
constexpr int kMostPlaces = 6;

// |numerator| / 10^places with exactly `places` places, the sign in front.
std::string decimalDigits(std::int64_t scaled, int places) {
    std::string out = scaled < 0 ? std::string(kMinus) : std::string();
    std::string digits = std::to_string(std::llabs(scaled));
    if (places == 0) {
        return out + digits;
    }
    if (static_cast<int>(digits.size()) <= places) {
        // Pads with zeros until one digit stands before the comma: −25 with two places becomes
        // "025" and then "−0,25".
        digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(places), 1, kDecimalComma);
    return out + digits;
}

// The places of the finite decimal of value, or empty when it has none within kMostPlaces.
std::optional<int> finitePlaces(Rational value) {
    for (int places = 0; places <= kMostPlaces; ++places) {
        const auto p = powerOfTen(places);
        // The first power of ten that the denominator divides gives the fewest places. For 8, 10
        // and 100 leave a remainder and 1000 does not, so 3/8 has three places; a whole number has
        // none.
        if (p && *p % value.denominator() == 0) {
            return places;
        }
    }
    return std::nullopt;
}

} // namespace

std::string germanNumber(Rational value) {
    const auto places = finitePlaces(value);
    if (!places) {
        return value.text();
    }
    // Divides evenly, because finitePlaces chose the power that way. For 3/8 the scale is 125 and
    // the scaled value 375, written "0,375".
    const std::int64_t scale = *powerOfTen(*places) / value.denominator();
    std::int64_t scaled = 0;
    if (__builtin_mul_overflow(value.numerator(), scale, &scaled)) {
        return value.text();
    }
    return decimalDigits(scaled, *places);
}

std::optional<Rational> rounded(Rational value, int places) {
    const auto p = powerOfTen(places);
    if (!p) {
        return std::nullopt;
    }
    // round(n · p / d) half away from zero, in integers: (2·|n|·p + d) / (2·d).
    std::int64_t twice = 0;
    std::int64_t numerator = 0;
    std::int64_t denominator = 0;
    if (__builtin_mul_overflow(std::llabs(value.numerator()), *p, &numerator) ||
        __builtin_mul_overflow(numerator, std::int64_t{2}, &twice) ||
        __builtin_add_overflow(twice, value.denominator(), &twice) ||
        __builtin_mul_overflow(value.denominator(), std::int64_t{2}, &denominator)) {
        return std::nullopt;
    }
    // Integer division cuts off, and the added d turns that into rounding: 2/7 with two places
    // gives (400 + 7) / 14 = 29. The sign comes back afterwards, so −1/8 becomes −0.13, just as
    // 1/8 becomes 0.13.
    const std::int64_t magnitude = twice / denominator;
    return Rational::fraction(value.sign() < 0 ? -magnitude : magnitude, *p);
}

std::string roundedText(Rational value, int places) {
    const auto r = rounded(value, places);
    if (!r) {
        return value.text();
    }
    // Brings the fraction back to the full power of ten, so 2/5 with two places is written "0,40".
    // The power can be unwrapped because rounded has already succeeded with it.
    const std::int64_t scaled = r->numerator() * (*powerOfTen(places) / r->denominator());
    return decimalDigits(scaled, places);
}

std::optional<std::int64_t> powerOfTen(int places) {
    std::int64_t p = 1;
    for (int k = 0; k < places; ++k) {
        // 10 to the 18th still fits into 64 bits, the next power does not. Zero or negative places
        // skip the loop and give 1.
        if (__builtin_mul_overflow(p, std::int64_t{10}, &p)) {
            return std::nullopt;
        }
    }
    return p;
}

std::string_view subscript(int digit) {
    static constexpr std::string_view kSubscripts[] = {"\u2080", "\u2081", "\u2082", "\u2083",
                                                       "\u2084", "\u2085", "\u2086", "\u2087",
                                                       "\u2088", "\u2089"};
    return digit >= 0 && digit <= 9 ? kSubscripts[digit] : std::string_view{};
}

} // namespace prozesse
