/*
 * Builds a fixed list of recorded answers from hand-made exercises and from row reductions played
 * through a real GaussModel. everyPageAnswers joins the two, giving each row its time, duration
 * and solution flag, and fileBytes loads the files to be compared. Nothing depends on the clock or
 * on chance, so equal code gives equal bytes. Changing a value or the order here changes the table
 * and needs a matching golden file.
 */
#pragma once

// One judged answer of every kind on every page, and two finished row reductions, as the
// recorder makes their rows: the fixed input of the teacher's table that the golden file holds.

#include "codenumbers.h"
#include "core/recordedanswer.h"
#include "modes/gauss/rules/gaussmodel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace teacherstable {

// Common starting point whose fields the callers overwrite. Matrices are nine cells in rows of
// three whatever their format, and answerRight keeps its default unless a caller sets it.
inline Exercise judged(Page page, Format a, Format b, ResultForm form) {
    Exercise e;
    e.page = page;
    e.formatA = a;
    e.formatB = b;
    e.matrixA = {1, -2, 3, 4, 5, -6, 7, 8, 9};
    e.matrixB = {-1, 0, 2, 3, -4, 5, 6, 7, -8};
    e.resultForm = form;
    e.answer = {5, -6, 0, 7, 8, 0, 0, 0, 0};
    return e;
}

inline std::vector<Exercise> everyPageExercises() {
    using F = Format;
    using R = ResultForm;
    std::vector<Exercise> all;
    Exercise transpose = judged(Page::Transpose, F::Matrix2x3, F::Matrix2x3, asForm(F::Matrix3x2));
    // The 2x3 matrix has the rows 1 -2 3 and 4 5 -6. Its transpose fills two cells of each row of
    // three, and the third stays 0.
    transpose.answer = {1, 4, 0, -2, 5, 0, 3, -6, 0};
    transpose.answerRight = true;
    all.push_back(transpose);
    Exercise sum = judged(Page::Sum, F::Matrix2x2, F::Matrix2x2, asForm(F::Matrix2x2));
    all.push_back(sum);
    Exercise difference = judged(Page::Sum, F::Matrix3x3, F::Matrix3x3, asForm(F::Matrix3x3));
    difference.operatorCode = 1;
    all.push_back(difference);
    all.push_back(judged(Page::Sum, F::Matrix2x3, F::Matrix3x2, R::NotDefined));
    Exercise scalar = judged(Page::Scalar, F::Matrix1x3, F::Matrix1x3, asForm(F::Matrix1x3));
    scalar.scalar = -3;
    all.push_back(scalar);
    all.push_back(judged(Page::Scalar, F::Matrix2x2, F::Matrix2x2, R::None));
    Exercise dot = judged(Page::Product, F::Matrix1x3, F::Matrix3x1, R::Scalar);
    dot.answer[0] = -11;
    all.push_back(dot);
    all.push_back(judged(Page::Product, F::Matrix2x3, F::Matrix3x2, asForm(F::Matrix2x2)));
    Exercise reason = judged(Page::Determinant, F::Matrix3x3, F::Matrix3x3, R::None);
    // The first two rows are equal, which is the reason both expected and chosen below.
    reason.matrixA = {1, 2, 3, 1, 2, 3, 4, 5, 6};
    reason.detKind = DeterminantKind::EqualRows;
    reason.chosenKind = DeterminantKind::EqualRows;
    reason.answerRight = true;
    all.push_back(reason);
    Exercise value = judged(Page::Determinant, F::Matrix2x2, F::Matrix2x2, R::None);
    value.detKind = DeterminantKind::FirstComputed;
    value.solution[0] = -13;
    value.answer[0] = -13;
    all.push_back(value);
    Exercise inverse = judged(Page::Inverse, F::Matrix2x2, F::Matrix2x2, asForm(F::Matrix2x2));
    // The rows are 2 1 and 5 3, with determinant 2*3 - 1*5 = 1, the value in solution[0]. The
    // answer holds the inverse, 3 -1 and -5 2.
    inverse.matrixA = {2, 1, 0, 5, 3, 0, 0, 0, 0};
    inverse.solution[0] = 1;
    inverse.answer = {3, -1, 0, -5, 2, 0, 0, 0, 0};
    all.push_back(inverse);
    Exercise negative = judged(Page::Inverse, F::Matrix3x3, F::Matrix3x3, asForm(F::Matrix3x3));
    negative.solution[0] = -2;
    all.push_back(negative);
    Exercise special = judged(Page::Special, F::Matrix3x3, F::Matrix3x3, R::None);
    special.matrixA = {1, 2, 3, 2, 4, 5, 3, 5, 6};
    special.specialKind = SpecialKind::Symmetric;
    // Differs from the kind expected, so this row shows a wrong choice; the next exercise leaves
    // chosenKind at its default and shows none.
    special.chosenKind = SpecialKind::Diagonal;
    all.push_back(special);
    Exercise unanswered = judged(Page::Special, F::Matrix2x2, F::Matrix2x2, R::None);
    unanswered.matrixA = {1, 0, 0, 0, 1, 0, 0, 0, 0};
    unanswered.specialKind = SpecialKind::Identity;
    all.push_back(unanswered);
    return all;
}

// A rank exercise with a slip, a refused command and a wrong result on the way; and one whose
// matrix is already reduced, its result stated at once.
inline std::vector<gausspage::FinishedExercise> finishedRowReductions() {
    std::vector<gausspage::FinishedExercise> all;
    stufenwerk::Exercise rank;
    rank.kind = stufenwerk::ExerciseKind::Rank;
    rank.start = stufenwerk::Matrix::fromIntegers({{2, 4, 6}, {1, 3, 5}, {1, 1, 1}});
    rank.leftColumns = 3;
    rank.rank = 2;
    gausspage::GaussModel model(1);
    model.placeExercise(rank);
    const std::vector<std::string> anyRows(9, "0");
    // Fills in one row of the nine cells, counted from 0: row 1 covers cells 3 to 5. The others
    // stay "0", even where the matrix holds something else.
    auto withRow = [&](int row, std::vector<std::string> cells) {
        std::vector<std::string> rows = anyRows;
        std::copy(cells.begin(), cells.end(), rows.begin() + 3 * row);
        return rows;
    };
    // The slip: 1 3 5 minus half of 2 4 6 is 0 1 2, not 0 1 3. The same command follows with the
    // right cells after the refused multiplication by zero.
    model.step("Z2 = Z2 - 1/2*Z1", withRow(1, {"0", "1", "3"}));
    model.step("Z3 = 0*Z3", anyRows);
    model.step("Z2 = Z2 - 1/2*Z1", withRow(1, {"0", "1", "2"}));
    model.step("Z3 = Z3 - 1/2*Z1", withRow(2, {"0", "-1", "-2"}));
    // Adding 0 1 2 to 0 -1 -2 clears the third row. Two rows remain, so rank 3 is rejected and
    // rank 2 accepted.
    model.step("Z3 = Z3 + Z2", withRow(2, {"0", "0", "0"}));
    EXPECT_FALSE(model.claimGoal("Rang = 3"));
    EXPECT_TRUE(model.claimGoal("Rang = 2")) << model.feedback().message;
    // lastFinished() is dereferenced only after the accepted claim, and the exercise is copied
    // because the model ends with this function.
    all.push_back(*model.lastFinished());

    stufenwerk::Exercise reduced;
    reduced.kind = stufenwerk::ExerciseKind::Rank;
    reduced.start = stufenwerk::Matrix::fromIntegers({{1, 2, 3}, {0, 0, 0}, {0, 0, 0}});
    reduced.leftColumns = 3;
    reduced.rank = 1;
    gausspage::GaussModel direct(2);
    direct.placeExercise(reduced);
    EXPECT_TRUE(direct.claimGoal("Rang = 1")) << direct.feedback().message;
    all.push_back(*direct.lastFinished());
    return all;
}

// Their rows in the order given, a second apart, with times, durations (rounded to tenths, one
// of them up) and the worked solution opened now and then.
inline std::vector<progress::RecordedAnswer> everyPageAnswers() {
    std::vector<progress::RecordedAnswer> rows;
    std::int64_t time = 1'800'000'000;
    double seconds = 1.25;
    for (const Exercise& e : everyPageExercises()) {
        // rows.size() is read before the row is added, so rows 0, 3, 6 and so on have the solution
        // opened.
        rows.push_back(progress::recordedAnswer(e, time++, seconds, rows.size() % 3 == 0));
        seconds = seconds * 1.7 + 0.05;
    }
    for (const gausspage::FinishedExercise& f : finishedRowReductions()) {
        // The 14 exercises above come first, so the first reduction sees size 14 and has the
        // solution opened, while the second sees 15 and does not.
        rows.push_back(progress::recordedRowReduction(f, time++, seconds, rows.size() % 2 == 0));
        seconds += 60.04;
    }
    return rows;
}

// Binary mode keeps line ends as they are, so the comparison is truly byte for byte. A file that
// cannot be opened gives an empty string, so callers must check that the golden one is not empty.
inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace teacherstable
