/*
 * Puts exercises, verdicts, hints and scores into running text for speech. Matrices go through
 * matrixInWords, and an exercise is told as its operand, a second operand where there is one, and
 * the task. A wrong answer's verdict is followed by the solution, which for products and
 * determinant values comes from the solution cells and otherwise from the operands and the kind.
 * boardInWords joins both parts, so it needs the judged exercise as well as the one now on the
 * board. No state is kept between calls.
 */
#include "core/spokenboard.h"
#include "exercise/codes.h"
#include "exercise/modename.h"
#include "exercise/textlines.h"
#include "modes/pagerules.h"

#include "core/scoretext.h"
#include "exercise/cellmath.h"
#include "exercise/exercise.h"
#include "modes/matrix/rules/judging.h"
#include "modes/square/rules/answerbuttons.h"
#include "modes/square/rules/squarelayout.h"
#include "textwerk.h"
#include "words.h"

#include <string_view>

using words::Word;

namespace spokenboard {

namespace {

using words::fill;

std::string notDefined() {
    return Text(kNotDefinedSection, 0);
}

// Any code other than kAddition is spoken as minus, the same split that task() makes between sum
// and difference.
std::string_view operation(int op) {
    return op == judging::kAddition ? words::word(Word::SpokenPlus)
                                    : words::word(Word::SpokenMinus);
}

// Page 7 shows only the middle row of a row matrix and the middle column of a column matrix.
std::string shownSpecialMatrix(const Cells& a, SpecialKind kind) {
    if (kind == SpecialKind::Row) {
        return matrixInWords({a[3], a[4], a[5]}, Format::Matrix1x3);
    }
    if (kind == SpecialKind::Column) {
        // A 3x1 matrix is read from cells 0, 3 and 6, the first column of the three-wide board, so
        // the middle column's cells 1, 4 and 7 are moved there.
        return matrixInWords({a[1], 0, 0, a[4], 0, 0, a[7]}, Format::Matrix3x1);
    }
    return matrixInWords(a, Format::Matrix3x3);
}

// Empty when the format has no transposed counterpart; the test must come before the dereference.
std::string transposed(const Cells& a, Format format) {
    const std::optional<Format> result = judging::transposedFormat(format);
    if (!result) {
        return {};
    }
    return matrixInWords(judging::transposed(a, judging::shapeOf(format)), *result);
}

std::string scaled(const Cells& a, Format format, int scalar) {
    return matrixInWords(judging::scaleCells(a, scalar), format);
}

// The two formats decide how the solution cells are read: not at all, as the single number in cell
// 0, or as a matrix of the form's format.
std::string productInWords(const Exercise& e, const Cells& solution) {
    const ResultForm form = judging::productForm(e.formatA, e.formatB);
    if (form == ResultForm::NotDefined) {
        return notDefined();
    }
    if (form == ResultForm::Scalar) {
        return std::to_string(solution[0]);
    }
    // NotDefined and Scalar have returned above, so the form left is that of a matrix and
    // formatOf() has a value.
    return matrixInWords(solution, *formatOf(form));
}

// Speaks the inverse as adjugate and determinant, without fractions. For A = (1, 2; 3, 4) these
// are (4, -2; -3, 1) and -2. A determinant of 0, or none at all, selects the singular wording,
// which is given A and the adjugate only.
std::string inverseInWords(const Exercise& e) {
    const std::string a = matrixInWords(e.matrixA, e.formatA);
    const std::string adjugate = matrixInWords(cellmath::adjugate(e.matrixA, e.formatA), e.formatA);
    const int det = cellmath::determinant(e.matrixA, e.formatA).value_or(0);
    if (det == 0) {
        return fill(words::word(Word::SpokenSingular), {a, adjugate});
    }
    return fill(words::word(Word::SpokenInverse), {a, std::to_string(det), adjugate});
}

// The correct result of the judged exercise, to follow the catalogue's "Richtig ...".
std::string solutionInWords(Page page, const Exercise& e) {
    const std::string a = matrixInWords(e.matrixA, e.formatA);
    switch (page) {
    case Page::Transpose:
        return fill(words::word(Word::SpokenTranspose), {a, transposed(e.matrixA, e.formatA)});
    case Page::Sum: {
        // A sum or difference exists only for equal formats, so cells of unequal ones are not
        // combined.
        const std::string result =
            e.formatA == e.formatB
                ? matrixInWords(judging::combineCells(e.matrixA, e.matrixB, e.operatorCode),
                                e.formatA)
                : notDefined();
        return a + std::string(operation(e.operatorCode)) + matrixInWords(e.matrixB, e.formatB) +
               std::string(words::word(Word::IsWord)) + result + ".";
    }
    case Page::Scalar:
        return std::to_string(e.scalar) + std::string(words::word(Word::SpokenTimes)) + a +
               std::string(words::word(Word::IsWord)) + scaled(e.matrixA, e.formatA, e.scalar) +
               ".";
    case Page::Product:
        return a + std::string(words::word(Word::SpokenTimes)) +
               matrixInWords(e.matrixB, e.formatB) + std::string(words::word(Word::IsWord)) +
               productInWords(e, e.solution) + ".";
    case Page::Determinant:
        // The answer is either a number or the reason why the determinant is zero; detKind tells
        // which was asked.
        if (isZeroReason(e.detKind)) {
            return fill(words::word(Word::SpokenZeroDeterminant), {a}) +
                   Text_nicht(zeroReasonCode(e.detKind));
        }
        return fill(words::word(Word::SpokenDeterminant), {a, std::to_string(e.solution[0])});
    case Page::Inverse:
        return inverseInWords(e);
    case Page::Special:
        return shownSpecialMatrix(e.matrixA, e.specialKind) + " " +
               Text(textSection(Page::Special), specialKindLine(e.specialKind));
    default:
        return {};
    }
}

// Returns views of fixed words, so it cannot carry text with a number filled in.
std::string_view task(Page page, const Exercise& e) {
    switch (page) {
    case Page::Transpose:
        return words::word(Word::AskTranspose);
    case Page::Sum:
        return e.operatorCode == judging::kAddition ? words::word(Word::AskSum)
                                                    : words::word(Word::AskDifference);
    case Page::Scalar:
        return {}; // names the scalar; built by the caller
    case Page::Product:
        return words::word(Word::AskProduct);
    case Page::Determinant:
        return isZeroReason(e.detKind) ? words::word(Word::AskReason)
                                       : words::word(Word::AskDeterminant);
    case Page::Inverse:
        return words::word(Word::AskInverse);
    case Page::Special:
        return words::word(Word::AskKind);
    default:
        return {};
    }
}

} // namespace

std::string matrixInWords(const Cells& cells, Format format) {
    // Tested before shapeOf(), so that a value that is no format yields no text.
    if (!judging::isFormat(format)) {
        return {};
    }
    const judging::Shape shape = judging::shapeOf(format);
    std::string words = "(";
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            // A comma goes before later entries of a row, a semicolon before the first entry of
            // later rows and nothing before the very first, so no separator has to be trimmed.
            if (j > 0) {
                words += ", ";
            } else if (i > 0) {
                words += "; ";
            }
            words += std::to_string(cells[static_cast<std::size_t>(judging::cellIndex(i, j))]);
        }
    }
    return words + ")";
}

std::string exerciseInWords(Page page, const Exercise& e) {
    if (!isExercisePage(page)) {
        return {};
    }
    // The special page speaks only what it shows of A, so that a listener gets no more than a
    // reader.
    std::string spoken = fill(words::word(Word::SpokenA),
                              {page == Page::Special ? shownSpecialMatrix(e.matrixA, e.specialKind)
                                                     : matrixInWords(e.matrixA, e.formatA)});
    if (page == Page::Sum || page == Page::Product) {
        spoken += fill(words::word(Word::SpokenB), {matrixInWords(e.matrixB, e.formatB)});
    }
    spoken += words::word(Word::SpokenAsked);
    if (page == Page::Scalar) {
        spoken += fill(words::word(Word::AskScalar), {std::to_string(e.scalar)});
    } else {
        spoken += task(page, e);
    }
    return spoken;
}

std::string feedbackInWords(Page page, const Exercise& judged) {
    const std::string verdict = Text_berechnen(1, judged.answerRight);
    if (judged.answerRight) {
        return verdict;
    }
    return verdict + " " + solutionInWords(page, judged);
}

std::string boardInWords(Page page, const Exercise& exercise,
                         const std::optional<Exercise>& judged) {
    // Built from the current exercise, while the verdict below comes from the judged one. Mixing
    // them up would speak the answer to the open exercise.
    const std::string now = exerciseInWords(page, exercise);
    if (!judged) {
        return now;
    }
    return feedbackInWords(page, *judged) + std::string(words::word(Word::SpokenNewExercise)) + now;
}

std::string hintsInWords() {
    std::string words;
    auto add = [&words](std::string_view text) {
        // Continuation lines start with blanks that only indent them on the page.
        const std::size_t start = text.find_first_not_of(' ');
        // A line that is empty or all blanks adds nothing, not even a separating blank.
        if (start == std::string_view::npos) {
            return;
        }
        if (!words.empty()) {
            words += ' ';
        }
        words.append(text.substr(start));
    };
    for (int line = kFirstHintLine; line <= kLastHintLine; ++line) {
        add(Text(textSection(Page::Hints), line));
    }
    // The trainer's own lines below the board.
    for (const Word line : words::kOwnHints) {
        add(words::word(line));
    }
    return words;
}

std::string scoresInWords(const Scores& scores) {
    const auto& right = scores.Right_Count;
    const auto& wrong = scores.Wrong_Count;
    std::string words;
    // Pages without an answer are spoken too, so the order and length of the list stay the same.
    for (const Page mode : kExercisePages) {
        if (!words.empty()) {
            words += ' ';
        }
        words += fill(words::word(Word::SpokenScores),
                      {modeName(mode), scoretext::countText(right[mode]),
                       scoretext::countText(wrong[mode]),
                       std::to_string(scoretext::roundedPercentage(right[mode], wrong[mode]))});
    }
    return words;
}

} // namespace spokenboard
