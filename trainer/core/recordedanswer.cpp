/*
 * Turns a finished exercise into the row that is stored for it. There are three entry points, one
 * each for the engine pages, the row-reduction page and the process page, and all fill the same
 * RecordedAnswer: a skill, the exercise and the answer as text, and the verdict. The verdict is
 * copied from the finished exercise and not worked out again, so judging has to come first. Time,
 * duration and whether the solution was opened are passed through from the caller.
 */
#include "core/recordedanswer.h"
#include "modes/prozesse/rules/workedsolution.h"

#include "core/skill.h"
#include "exercise/recordedtext.h"
#include "exercise/shapes.h"
#include "exercise/worksteps.h"
#include "modes/gauss/rules/gausssteps.h"
#include "modes/pagerules.h"
#include "modes/registry.h"
#include "words.h"

#include <variant>

using words::Word;

namespace progress {

namespace {

// The matrix the worked steps name `name` in their statement of the exercise ("A = (…)"), as
// the board shows it (page 7 its middle row or column only); nothing where they have none.
std::string namedMatrixText(const worksteps::Formula& exercise, std::string_view name) {
    // Looks for three neighbouring parts: the label, an equals sign and a matrix. Writing k + 2 <
    // size() instead of k < size() - 2 matters because the size is unsigned and would wrap round
    // for a formula of fewer than two parts. The first match wins.
    for (std::size_t k = 0; k + 2 < exercise.size(); ++k) {
        const auto* label = std::get_if<worksteps::Text>(&exercise[k]);
        const auto* equals = std::get_if<worksteps::Symbol>(&exercise[k + 1]);
        const auto* matrix = std::get_if<worksteps::Matrix>(&exercise[k + 2]);
        if (label != nullptr && label->text == name && equals != nullptr &&
            *equals == worksteps::Symbol::Equals && matrix != nullptr) {
            return recordedtext::matrixText(matrix->cells,
                                            shapes::Shape{matrix->rows, matrix->columns});
        }
    }
    return {};
}

// Rows apart by "; ", the bar after leftColumns; numbers with the ASCII minus.
std::string matrixText(const stufenwerk::Matrix& m, int leftColumns) {
    std::string text = "[";
    for (int r = 0; r < m.rows(); ++r) {
        text += r > 0 ? "; " : "";
        for (int c = 0; c < m.columns(); ++c) {
            if (c > 0) {
                // With leftColumns 2, a matrix of two rows and three columns reads "[1, 2 | 3; 4,
                // 5 | 6]". When leftColumns equals the number of columns, no bar is written.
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
    return std::string(words::word(gausspage::wordsOf(e.kind).heading)) + " " +
           matrixText(e.start, e.leftColumns);
}

// Retells the learner's path in the order it was taken, failed tries included, then adds the final
// matrix and the claim. An accepted step is recorded as its bare command, while a failed try is
// wrapped together with the message that belongs to it.
std::string rowReductionAnswerText(const gausspage::FinishedExercise& finished) {
    std::string steps;
    for (const gausspage::PathTry& t : finished.path) {
        std::string step;
        switch (t.kind) {
        case gausspage::TryKind::Step:
            step = gausspage::commandText(t.step);
            // The command text is already in step and becomes the first value of the wrapped text,
            // so a rejected step still shows which command was tried.
            if (!t.step.verdict.accepted()) {
                step = words::fill(Word::RecordedRejectedStep, {step, t.step.verdict.message});
            }
            break;
        case gausspage::TryKind::RefusedCommand:
            // A refused command is recorded from the text as typed; t.step is not read for this
            // kind.
            step = words::fill(Word::RecordedRejectedStep, {t.typed, t.message});
            break;
        case gausspage::TryKind::WrongResult:
            step = words::fill(Word::RecordedRejectedResult,
                               {gausspage::claimText(t.claim), t.message});
            break;
        }
        // The separator goes in front of every try but the first, so the list has none at its end.
        steps += (steps.empty() ? "" : "; ") + step;
    }
    // An empty path gets fixed words in place of the list. The bar in the result matrix is placed
    // by the exercise's leftColumns, the same value used for the start matrix.
    return words::fill(Word::RecordedRowReduction,
                       {steps.empty() ? std::string(words::word(Word::WithoutCommand)) : steps,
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

std::string processExerciseText(const prozesse::Exercise& exercise) {
    using prozesse::Kind;
    // The matrix is called L for the population kind and M for all others.
    const std::string matrixName = exercise.kind == Kind::Population ? "L" : "M";
    std::string text =
        words::fill(Word::RecordedMatrix, {matrixName, prozesse::tableText(exercise.matrix)});
    // An exercise without a given vector leaves this part out. Otherwise the vector is named x₁
    // for StateBefore, and x₀ for every other kind.
    if (exercise.given.size() > 0) {
        const std::string vectorName = exercise.kind == Kind::StateBefore ? "x\u2081" : "x\u2080";
        text +=
            words::fill(Word::RecordedMatrix, {vectorName, prozesse::tableText(exercise.given)});
    }
    return text + words::fill(Word::RecordedAsked, {prozesse::instruction(exercise)});
}

std::string processAnswerText(const prozesse::AnsweredExercise& answered) {
    const prozesse::Shape shape = prozesse::answerShape(answered.exercise);
    std::string text = "(";
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            // Cells are stored row by row: with two columns, row 1, column 0 is cell 1 * 2 + 0 =
            // 2.
            const std::size_t k = static_cast<std::size_t>(r * shape.columns + c);
            if (k > 0) {
                // A new row starts with a bar only when there are several columns. Four cells in a
                // 2 by 2 shape give "(a; b | c; d)", while a single column of two gives "(a; b)".
                text += c == 0 && shape.columns > 1 ? " | " : "; ";
            }
            // The shape decides how many places are written. Missing cells stay visible as empty
            // places, so one cell in a column of two gives "(a; )"; cells beyond the shape are not
            // read.
            text += k < answered.cells.size() ? answered.cells[k] : std::string();
        }
    }
    return text + ")";
}

RecordedAnswer recordedProcess(const prozesse::AnsweredExercise& answered, std::int64_t timeUtc,
                               double seconds, bool solutionOpened) {
    RecordedAnswer row;
    row.timeUtc = timeUtc;
    row.page = Page::Prozesse;
    row.skill = prozesse::skillOf(answered.exercise);
    row.exercise = processExerciseText(answered.exercise);
    row.answer = processAnswerText(answered);
    row.right = answered.right();
    row.seconds = seconds;
    row.solutionOpened = solutionOpened;
    return row;
}

std::string exerciseText(const Exercise& judged) {
    // Has to come before modes::of, which is asked only for engine pages here. The other pages get
    // an empty text.
    if (!isEnginePage(judged.page)) {
        return {};
    }
    // The matrices are read from the statement in the worked solution, not from the exercise's own
    // fields, so the record and the solution show the same numbers. If a name is not found there,
    // its matrix text is empty.
    const worksteps::Formula shown = worksteps::workedSolution(judged).exercise;
    std::string text = words::fill(Word::RecordedMatrix, {"A", namedMatrixText(shown, "A")});
    const modes::Mode& mode = modes::of(judged.page);
    if (mode.hasTwoOperands()) {
        text += words::fill(Word::RecordedMatrix, {"B", namedMatrixText(shown, "B")});
    }
    return text + words::fill(Word::RecordedAsked, {mode.recordedTask(judged)});
}

std::string answerText(const Exercise& e) {
    // find may come back without a mode, and the answer is then recorded as empty text.
    const modes::Mode* mode = modes::find(e.page);
    return mode ? mode->recordedAnswer(e) : std::string();
}

// Expects an exercise that has been judged, since answerRight is copied as it stands. A page
// without an engine still gives a row, with an empty exercise text.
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
