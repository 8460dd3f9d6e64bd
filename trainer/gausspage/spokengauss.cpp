/*
 * Puts the page into German words for a screen reader: first what the last try earned, then the
 * board row by row. spokenPage joins the two, spokenMatrix reads the cells in order, and
 * spokenRational words each value with the help of numberWords. Nothing is kept between calls; the
 * text depends on the model alone.
 */
#include "gausspage/spokengauss.h"

#include "gausspage/gausspagetexts.h"
#include "gausstexts.h"

#include <array>
#include <string_view>

namespace spokengauss {

namespace {

using stufenwerk::texts::fill;

// The index is the number itself, 0 to 19.
constexpr std::array<std::string_view, 20> kSmall{
    "null",     "eins",          "zwei",     "drei",     "vier",     "f\u00FCnf",  "sechs",
    "sieben",   "acht",          "neun",     "zehn",     "elf",      "zw\u00F6lf", "dreizehn",
    "vierzehn", "f\u00FCnfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
// The index is the tens digit. Entries 0 and 1 are never reached, since numbers below 20 are
// answered from kSmall.
constexpr std::array<std::string_view, 10> kTens{
    "",        "",        "zwanzig", "drei\u00DFig", "vierzig", "f\u00FCnfzig",
    "sechzig", "siebzig", "achtzig", "neunzig"};
// The denominators the exercises keep to, as the fraction's noun; index = denominator.
constexpr std::array<std::string_view, 13> kParts{
    "",        "",       "Halbe",   "Drittel", "Viertel", "F\u00FCnftel", "Sechstel",
    "Siebtel", "Achtel", "Neuntel", "Zehntel", "Elftel",  "Zw\u00F6lftel"};

// 0 … 99 in words; larger numbers in digits.
std::string numberWords(std::int64_t n) {
    // Expects n not to be negative, as a negative one would pass this test and index outside the
    // table; spokenRational takes the sign off first.
    if (n < static_cast<std::int64_t>(kSmall.size())) {
        return std::string(kSmall[static_cast<std::size_t>(n)]);
    }
    if (n >= 100) {
        return std::to_string(n);
    }
    const auto tens = static_cast<std::size_t>(n / 10);
    const auto ones = static_cast<std::size_t>(n % 10);
    if (ones == 0) {
        return std::string(kTens[tens]);
    }
    // German puts the ones before the tens, and "eins" loses its s there: 21 is "einundzwanzig",
    // 47 "siebenundvierzig".
    const std::string unit = ones == 1 ? std::string("ein") : std::string(kSmall[ones]);
    return unit + "und" + std::string(kTens[tens]);
}

} // namespace

std::string spokenRational(const stufenwerk::Rational& value) {
    // The sign is spoken once in front of the whole value: -3/4 is "minus drei Viertel".
    const std::string sign = value.sign() < 0 ? "minus " : "";
    const std::int64_t n = value.numerator() < 0 ? -value.numerator() : value.numerator();
    const std::int64_t d = value.denominator();
    if (d == 1) {
        return sign + numberWords(n);
    }
    // There are nouns up to twelfths; beyond that both numbers are read out: 5/14 becomes "fünf
    // durch vierzehn".
    if (d >= static_cast<std::int64_t>(kParts.size())) {
        return sign + numberWords(n) + " durch " + numberWords(d);
    }
    if (n == 1) {
        // "ein Halb", "ein Drittel"
        const std::string_view part =
            d == 2 ? std::string_view("Halb") : kParts[static_cast<std::size_t>(d)];
        return sign + "ein " + std::string(part);
    }
    return sign + numberWords(n) + " " + std::string(kParts[static_cast<std::size_t>(d)]);
}

std::string spokenMatrix(const stufenwerk::Matrix& matrix, int leftColumns) {
    std::string words;
    for (int r = 0; r < matrix.rows(); ++r) {
        words += (r == 0 ? "" : " ") + std::string("Zeile ") + std::to_string(r + 1) + ": ";
        for (int c = 0; c < matrix.columns(); ++c) {
            if (c > 0) {
                words += ", ";
            }
            // The bar is spoken just before the first right-hand column. With no left-hand columns
            // c > 0 keeps it from opening the row, and when all columns are on the left c never
            // gets that far. With two left-hand columns, 2, -1 and 3 are read as "zwei, minus
            // eins", the bar, "drei".
            if (c == leftColumns && c > 0) {
                words += std::string(gausspage::texts::kSpokenBar) + ", ";
            }
            words += spokenRational(matrix.at(r, c));
        }
        words += '.';
    }
    return words;
}

std::string spokenFeedback(const gausspage::Feedback& feedback) {
    std::string words = feedback.message;
    // Each mark becomes a sentence of its own, with row and column counted from 1 as on the page.
    // The stop goes before each one, and the last is closed at the return.
    for (const stufenwerk::CellMark& mark : feedback.marks) {
        words += ". ";
        words +=
            fill(mark.likely ? gausspage::texts::kLikelyMarkedCell : gausspage::texts::kMarkedCell,
                 {std::to_string(mark.row + 1), std::to_string(mark.column + 1)});
    }
    return words.empty() ? words : words + ".";
}

std::string spokenPage(const gausspage::GaussModel& model) {
    std::string words = spokenFeedback(model.feedback());
    // Before the first try there may be no feedback; the text then begins with the board, without
    // a leading space.
    if (!words.empty()) {
        words += ' ';
    }
    return words + fill(gausspage::texts::kSpokenBoard,
                        {spokenMatrix(model.current(), model.exercise().leftColumns)});
}

} // namespace spokengauss
