#include "modes/gauss/rules/spokengauss.h"

#include "gausstexts.h"
#include "modes/gauss/rules/gausspagetexts.h"

#include <array>
#include <string_view>

namespace spokengauss {

namespace {

using stufenwerk::texts::fill;

using gausspage::texts::kSpokenParts;
using gausspage::texts::kSpokenSmall;
using gausspage::texts::kSpokenTens;

// 0 … 99 in words; larger numbers in digits.
std::string numberWords(std::int64_t n) {
    if (n < static_cast<std::int64_t>(kSpokenSmall.size())) {
        return std::string(kSpokenSmall[static_cast<std::size_t>(n)]);
    }
    if (n >= 100) {
        return std::to_string(n);
    }
    const auto tens = static_cast<std::size_t>(n / 10);
    const auto ones = static_cast<std::size_t>(n % 10);
    if (ones == 0) {
        return std::string(kSpokenTens[tens]);
    }
    const std::string_view unit =
        ones == 1 ? gausspage::texts::kSpokenOneBefore : kSpokenSmall[ones];
    return std::string(unit) + std::string(gausspage::texts::kSpokenAnd) +
           std::string(kSpokenTens[tens]);
}

} // namespace

std::string spokenRational(const stufenwerk::Rational& value) {
    namespace t = gausspage::texts;
    const std::string sign = value.sign() < 0 ? std::string(t::kSpokenMinus) + " " : "";
    const std::int64_t n = value.numerator() < 0 ? -value.numerator() : value.numerator();
    const std::int64_t d = value.denominator();
    if (d == 1) {
        return sign + numberWords(n);
    }
    if (d >= static_cast<std::int64_t>(kSpokenParts.size())) {
        return sign + numberWords(n) + " " + std::string(t::kSpokenOver) + " " + numberWords(d);
    }
    if (n == 1) {
        const std::string_view part =
            d == 2 ? t::kSpokenHalf : kSpokenParts[static_cast<std::size_t>(d)];
        return sign + std::string(t::kSpokenOneBefore) + " " + std::string(part);
    }
    return sign + numberWords(n) + " " + std::string(kSpokenParts[static_cast<std::size_t>(d)]);
}

std::string spokenMatrix(const stufenwerk::Matrix& matrix, int leftColumns) {
    std::string words;
    for (int r = 0; r < matrix.rows(); ++r) {
        words +=
            (r == 0 ? "" : " ") + fill(gausspage::texts::kSpokenRow, {std::to_string(r + 1)}) + " ";
        for (int c = 0; c < matrix.columns(); ++c) {
            if (c > 0) {
                words += ", ";
            }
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
    // Sentences that end with their own full stop ("Neue Aufgabe.") get no second one.
    const auto end = [](std::string& words) {
        if (!words.empty() && words.back() != '.') {
            words += '.';
        }
    };
    std::string words = feedback.message;
    for (const stufenwerk::CellMark& mark : feedback.marks) {
        end(words);
        words += words.empty() ? "" : " ";
        words +=
            fill(mark.likely ? gausspage::texts::kLikelyMarkedCell : gausspage::texts::kMarkedCell,
                 {std::to_string(mark.row + 1), std::to_string(mark.column + 1)});
    }
    end(words);
    return words;
}

std::string spokenExercise(const gausspage::GaussModel& model) {
    return fill(gausspage::texts::kSpokenBoard,
                {spokenMatrix(model.current(), model.exercise().leftColumns)});
}

std::string spokenPage(const gausspage::GaussModel& model) {
    std::string words = spokenFeedback(model.feedback());
    if (!words.empty()) {
        words += ' ';
    }
    return words + spokenExercise(model);
}

std::string spokenKindChoice(const gausspage::GaussModel& model) {
    const std::size_t index = gausspage::kindIndex(model.kindChoice());
    return fill(gausspage::texts::kSpokenKind, {gausspage::texts::kKindNames.at(index)}) + " " +
           spokenPage(model);
}

} // namespace spokengauss
