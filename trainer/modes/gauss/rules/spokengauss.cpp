/*
 * Turns fractions, matrices and verdicts into sentences for speech, filled in from the shared word
 * table. The functions build on one another: a number becomes a fraction, fractions become a
 * matrix read row by row, the matrix becomes the exercise text, and verdict plus exercise make the
 * page text. Nothing is kept between calls, so each result depends only on the arguments and the
 * word table.
 */
#include "modes/gauss/rules/spokengauss.h"

#include "words.h"

#include <array>
#include <string_view>

using words::Word;

namespace spokengauss {

namespace {

using words::fill;

// 0 … 99 in words; larger numbers in digits.
std::string numberWords(std::int64_t n) {
    // n must not be negative, because it is used as an index; spokenRational takes the sign off
    // the numerator first.
    if (n < static_cast<std::int64_t>(words::kSpokenNumbers.size())) {
        return std::string(words::word(words::kSpokenNumbers[static_cast<std::size_t>(n)]));
    }
    if (n >= 100) {
        return std::to_string(n);
    }
    // The table of tens starts at kFirstSpokenTen, so kSpokenNumbers has to cover every number
    // below that ten; otherwise the subtraction would go below zero and wrap to a huge index.
    const auto tens = static_cast<std::size_t>(n / 10 - words::kFirstSpokenTen);
    const auto ones = static_cast<std::size_t>(n % 10);
    if (ones == 0) {
        return std::string(words::word(words::kSpokenTens[tens]));
    }
    // The unit is spoken before the ten: 42 gives the word for 2, the "and", then the word for 40.
    // A 1 in this place has a shorter form than the number 1 on its own.
    const std::string_view unit =
        ones == 1 ? words::word(Word::SpokenOneBefore) : words::word(words::kSpokenNumbers[ones]);
    return std::string(unit) + std::string(words::word(Word::SpokenAnd)) +
           std::string(words::word(words::kSpokenTens[tens]));
}

} // namespace

std::string spokenRational(const stufenwerk::Rational& value) {
    const std::string sign =
        value.sign() < 0 ? std::string(words::word(Word::GaussSpokenMinus)) + " " : "";
    const std::int64_t n = value.numerator() < 0 ? -value.numerator() : value.numerator();
    const std::int64_t d = value.denominator();
    if (d == 1) {
        return sign + numberWords(n);
    }
    // Denominators past the end of the table of parts have no word, so the fraction is read as
    // numerator "over" denominator.
    if (d >= static_cast<std::int64_t>(words::kFirstSpokenPart + words::kSpokenParts.size())) {
        return sign + numberWords(n) + " " + std::string(words::word(Word::SpokenOver)) + " " +
               numberWords(d);
    }
    const std::string_view part =
        words::word(words::kSpokenParts[static_cast<std::size_t>(d - words::kFirstSpokenPart)]);
    // One half has a word of its own, while 7/2 takes the table's word for halves.
    if (n == 1) {
        return sign + std::string(words::word(Word::SpokenOneBefore)) + " " +
               std::string(d == 2 ? words::word(Word::SpokenHalf) : part);
    }
    return sign + numberWords(n) + " " + std::string(part);
}

std::string spokenMatrix(const stufenwerk::Matrix& matrix, int leftColumns) {
    std::string words;
    for (int r = 0; r < matrix.rows(); ++r) {
        words +=
            (r == 0 ? "" : " ") + fill(words::word(Word::SpokenRow), {std::to_string(r + 1)}) + " ";
        for (int c = 0; c < matrix.columns(); ++c) {
            if (c > 0) {
                words += ", ";
            }
            // With leftColumns 2, a row 1 0 2 reads "1, 0, bar, 2". A leftColumns of 0, or one
            // equal to the column count, gives no bar.
            if (c == leftColumns && c > 0) {
                words += std::string(words::word(Word::SpokenBar)) + ", ";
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
        // Empty text stays empty, without a lone full stop; spokenPage relies on that to leave out
        // the verdict.
        if (!words.empty() && words.back() != '.') {
            words += '.';
        }
    };
    std::string words = feedback.message;
    for (const stufenwerk::CellMark& mark : feedback.marks) {
        // Closes the message or the previous mark before the next one starts.
        end(words);
        words += words.empty() ? "" : " ";
        // Marks count rows and columns from 0, speech from 1.
        words +=
            fill(mark.likely ? words::word(Word::LikelyMarkedCell) : words::word(Word::MarkedCell),
                 {std::to_string(mark.row + 1), std::to_string(mark.column + 1)});
    }
    end(words);
    return words;
}

std::string spokenExercise(const gausspage::GaussModel& model) {
    return fill(words::word(Word::SpokenBoard),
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
    return fill(Word::SpokenKind, {words::word(words::kGaussKindNames.at(index))}) + " " +
           spokenPage(model);
}

} // namespace spokengauss
