/*
 * Turns a finished exercise into a RecordedAnswer row of plain text and figures. Matrix page
 * exercises enter through recordedAnswer, where answerText picks the wording by page and falls
 * back to the result form. Row reductions enter through recordedRowReduction, which words the
 * whole path of tries, the resulting matrix and the claim. Both paths copy the time, seconds and
 * solutionOpened from the caller, and take the verdict already stored in the exercise instead of
 * judging again.
 */
#include "progress/recordedanswer.h"

#include "accessibility/spokenboard.h"
#include "exercise/codes.h"
#include "exercise/pagerules.h"
#include "exercise/resultforms.h"
#include "exercise/trainertexts.h"
#include "gausspage/gausspagetexts.h"
#include "gausspage/gausssteps.h"
#include "progress/skill.h"

namespace progress {

namespace {

namespace words = trainertexts;

// Looks up the chosen kind in a table of names. The checks run in order: a kind must exist before
// it is dereferenced, and must lie within 0 to N - 1 before it indexes the table. With no choice
// or a code outside the table, the text is kNoAnswer.
template <class Kind, std::size_t N>
std::string wordOrNoAnswer(const std::array<std::string_view, N>& names, const Exercise& e) {
    const std::optional<Kind> kind = chosenKindAs<Kind>(e);
    return std::string(kind && *kind >= Kind{} && tableIndex(*kind) < N ? names[tableIndex(*kind)]
                                                                        : words::kNoAnswer);
}

std::string inFields(const Exercise& e) {
    // These two forms are handled before formatOf because their text needs no matrix format: None
    // means no form was chosen, and a scalar is read from the first entry of answer alone.
    if (e.resultForm == ResultForm::None) {
        return std::string(words::kNoFormAnswer);
    }
    if (e.resultForm == ResultForm::Scalar) {
        return std::to_string(e.answer[0]);
    }
    if (e.resultForm == ResultForm::NotDefined) {
        return std::string(resultFormLabel(ResultForm::NotDefined));
    }
    const std::optional<Format> format = formatOf(e.resultForm);
    // A form without a format gives an empty text, so the optional is not dereferenced when empty.
    return format ? spokenboard::matrixInWords(e.answer, *format) : std::string();
}

std::string inverseAnswer(const Exercise& e) {
    // The session keeps the determinant typed under the fraction bar in s11.
    const int determinant = e.solution[0];
    // A negative determinant is put in brackets, so -2 is filled in as (-2) while 2 stays bare.
    const std::string denominator =
        determinant < 0 ? "(" + std::to_string(determinant) + ")" : std::to_string(determinant);
    return words::fill(words::kRecordedInverse,
                       {denominator, spokenboard::matrixInWords(e.answer, e.formatA)});
}

// Rows apart by "; ", the bar after leftColumns; numbers with the ASCII minus.
std::string matrixText(const stufenwerk::Matrix& m, int leftColumns) {
    std::string text = "[";
    for (int r = 0; r < m.rows(); ++r) {
        text += r > 0 ? "; " : "";
        for (int c = 0; c < m.columns(); ++c) {
            if (c > 0) {
                // The bar replaces the comma in front of column leftColumns. With leftColumns 2,
                // the rows 1 2 3 and 4 5 6 become [1, 2 | 3; 4, 5 | 6]. If leftColumns is 0 or
                // equals the column count, no bar appears.
                text += c == leftColumns ? " | " : ", ";
            }
            text += m.at(r, c).asciiText();
        }
    }
    return text + "]";
}

} // namespace

std::string rowReductionExerciseText(const gausspage::FinishedExercise& finished) {
    const stufenwerk::Exercise& e = finished.exercise;
    return std::string(gausspage::wordsOf(e.kind).heading) + " " +
           matrixText(e.start, e.leftColumns);
}

// Joins the tries in path order with "; ", so refused commands, rejected steps and wrong results
// stand between the accepted steps just where they happened.
std::string rowReductionAnswerText(const gausspage::FinishedExercise& finished) {
    namespace gwords = gausspage::texts;
    std::string steps;
    for (const gausspage::PathTry& t : finished.path) {
        std::string step;
        switch (t.kind) {
        case gausspage::TryKind::Step:
            step = gausspage::commandText(t.step);
            // The command text is built first and then wrapped together with the verdict's
            // message, so a rejected step still shows which command was tried.
            if (!t.step.verdict.accepted()) {
                step = words::fill(words::kRecordedRejectedStep, {step, t.step.verdict.message});
            }
            break;
        case gausspage::TryKind::RefusedCommand:
            step = words::fill(words::kRecordedRejectedStep, {t.typed, t.message});
            break;
        case gausspage::TryKind::WrongResult:
            step = words::fill(words::kRecordedRejectedResult,
                               {gausspage::claimText(t.claim), t.message});
            break;
        }
        steps += (steps.empty() ? "" : "; ") + step;
    }
    // An empty path means the claim was made without any command, and kWithoutCommand then stands
    // in for the list of steps.
    return words::fill(words::kRecordedRowReduction,
                       {steps.empty() ? std::string(gwords::kWithoutCommand) : steps,
                        matrixText(finished.result, finished.exercise.leftColumns),
                        gausspage::claimText(finished.claim)});
}

RecordedAnswer recordedRowReduction(const gausspage::FinishedExercise& finished,
                                    std::int64_t timeUtc, double seconds, bool solutionOpened) {
    RecordedAnswer row;
    row.timeUtc = timeUtc;
    row.page = Page::Gauss;
    row.skill = rowReductionSkill(finished.exercise);
    row.exercise = rowReductionExerciseText(finished);
    row.answer = rowReductionAnswerText(finished);
    row.right = finished.right;
    row.seconds = seconds;
    row.solutionOpened = solutionOpened;
    return row;
}

std::string exerciseText(const Exercise& judged) {
    return spokenboard::exerciseInWords(judged.page, judged);
}

std::string answerText(const Exercise& e) {
    switch (e.page) {
    case Page::Determinant:
        // The determinant page asks for one of two things: where detKind is a zero reason, the
        // answer is the chosen reason in words, otherwise it is the number in the first answer
        // field.
        return isZeroReason(e.detKind) ? wordOrNoAnswer<DeterminantKind>(words::kReasonNames, e)
                                       : std::to_string(e.answer[0]);
    case Page::Inverse:
        return inverseAnswer(e);
    case Page::Special:
        return wordOrNoAnswer<SpecialKind>(words::kKindNames, e);
    default:
        return inFields(e);
    }
}

RecordedAnswer recordedAnswer(const Exercise& judged, std::int64_t timeUtc, double seconds,
                              bool solutionOpened) {
    RecordedAnswer row;
    row.timeUtc = timeUtc;
    row.page = judged.page;
    row.skill = skillOf(judged);
    row.exercise = exerciseText(judged);
    row.answer = answerText(judged);
    row.right = judged.answerRight;
    row.seconds = seconds;
    row.solutionOpened = solutionOpened;
    return row;
}

} // namespace progress
