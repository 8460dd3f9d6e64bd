/*
 * Checks how a clicked answer is judged for matrices whose determinant is zero for a visible
 * reason and for matrices of a special kind. The verdict takes the kind that was built and the
 * button pressed, and with the cells it also accepts a reason that the matrix shows by chance.
 * Hand-made tables fix the expected answers first, then a long run of engine exercises checks that
 * verdict and cells agree. The last tests cover the step before the verdict, from press and
 * release points to a button.
 */
#include "modes/square/rules/answerbuttons.h"

#include "codenumbers.h"
#include "matwerk.h"
#include "matwerk_seed.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The kinds for which each determinant button is right, one set per matrix size.
struct DeterminantRow {
    // Kinds are held as plain numbers so the test can also ask about 6 to 9, which have no button
    // of their own.
    DeterminantKind button;
    std::set<int> right3x3;
    std::set<int> right2x2;
};

// The 2x2 sets are wider because dependent rows there bring dependent columns with them. Built as
// equal rows, (3 -4; 3 -4) has the columns (3, 3) and (-4, -4), so kind 2 stands in the set of
// ProportionalColumns.
const DeterminantRow kDeterminantTable[] = {
    {DeterminantKind::ZeroRow, {0}, {0}},
    {DeterminantKind::ZeroColumn, {1}, {1}},
    {DeterminantKind::EqualRows, {2}, {2, 3}},
    {DeterminantKind::EqualColumns, {3}, {3, 2}},
    {DeterminantKind::ProportionalRows, {4}, {4, 5, 2, 3}},
    {DeterminantKind::ProportionalColumns, {5}, {5, 4, 2, 3}},
};

// Without cells the verdict rests on kind, button and size alone. Kinds 6 to 9 are in none of the
// sets, so the loop expects false for them with each button.
TEST(DeterminantVerdict, FollowsTheTableForEveryKindButtonAndSize) {
    for (const DeterminantRow& row : kDeterminantTable) {
        for (int kind = 0; kind < 10; ++kind) {
            SCOPED_TRACE("button " + std::to_string(number(row.button)) + " kind " +
                         std::to_string(kind));
            EXPECT_EQ(determinantButtonRight(asReason(kind), row.button, Format::Matrix3x3),
                      row.right3x3.contains(kind));
            EXPECT_EQ(determinantButtonRight(asReason(kind), row.button, Format::Matrix2x2),
                      row.right2x2.contains(kind));
        }
    }
}

// The matrix passed in is all zeros and so plainly has zero rows and columns. The answer must
// still be false, because a kind without a button is ruled out before the cells can add a reason.
TEST(DeterminantVerdict, ComputedKindsAndUnknownButtonsAreNeverRight) {
    const Cells zeros{};
    for (int kind : {6, 7, 8, 9, -1}) {
        for (int button = 0; button < 6; ++button) {
            EXPECT_FALSE(
                determinantButtonRight(asReason(kind), asReason(button), Format::Matrix3x3, zeros));
        }
    }
    // 6 and -1 lie just outside the button numbers 0 to 5.
    EXPECT_FALSE(determinantButtonRight(DeterminantKind::ZeroRow, asReason(6), Format::Matrix3x3));
    EXPECT_FALSE(determinantButtonRight(DeterminantKind::ZeroRow, asReason(-1), Format::Matrix2x2));
}

// Cells run row by row. A 2x2 matrix uses the indices 0, 1, 3 and 4, and the other five are
// filler.
struct ReasonCase {
    const char* name;
    Cells a;
    Format format;
    std::set<DeterminantKind> reasons; // every reason the matrix shows
};

// The sets also fix what does not count. A zero row is not a multiple of another row, and equal
// rows alone are not proportional rows. Rows (2 4 6) and (3 6 9) have no whole factor between
// them, so a test that looks for an integer factor would miss that case.
const ReasonCase kReasonCases[] = {
    {"3x3 zero row", {1, 2, 3, 0, 0, 0, 4, 5, 6}, Format::Matrix3x3, {DeterminantKind::ZeroRow}},
    {"3x3 zero column",
     {1, 0, 3, 2, 0, 5, 4, 0, 7},
     Format::Matrix3x3,
     {DeterminantKind::ZeroColumn}},
    {"3x3 equal rows 1 and 3",
     {1, 2, 3, 4, 5, 7, 1, 2, 3},
     Format::Matrix3x3,
     {DeterminantKind::EqualRows}},
    {"3x3 equal columns 2 and 3",
     {1, 2, 2, 4, 5, 5, 7, 8, 8},
     Format::Matrix3x3,
     {DeterminantKind::EqualColumns}},
    {"3x3 rows 1 and 2, factor -3",
     {1, -2, 3, -3, 6, -9, 4, 5, 7},
     Format::Matrix3x3,
     {DeterminantKind::ProportionalRows}},
    {"3x3 columns 2 and 3, factor 5",
     {1, 2, 10, 3, -1, -5, 4, 9, 45},
     Format::Matrix3x3,
     {DeterminantKind::ProportionalColumns}},
    {"3x3 rows 2 and 3 in the ratio 2 : 3",
     {1, 4, 7, 2, 4, 6, 3, 6, 9},
     Format::Matrix3x3,
     {DeterminantKind::ProportionalRows}},
    // Equal rows, and by chance a third row that is twice the first: the columns are then
    // proportional as well.
    {"3x3 equal rows and a proportional row",
     {1, 2, 3, 1, 2, 3, 2, 4, 6},
     Format::Matrix3x3,
     {DeterminantKind::EqualRows, DeterminantKind::ProportionalRows,
      DeterminantKind::ProportionalColumns}},
    {"3x3 equal rows and equal columns",
     {5, 5, 1, 2, 2, 3, 5, 5, 1},
     Format::Matrix3x3,
     {DeterminantKind::EqualRows, DeterminantKind::EqualColumns}},
    {"3x3 random, no reason", {2, -3, 1, 4, 1, -2, -1, 5, 3}, Format::Matrix3x3, {}},
    // A 2x2 matrix with equal rows has proportional columns.
    {"2x2 equal rows",
     {3, -4, 9, 3, -4, 9, 9, 9, 9},
     Format::Matrix2x2,
     {DeterminantKind::EqualRows, DeterminantKind::ProportionalColumns}},
    // Beside a zero row the two columns of a 2x2 matrix are multiples of each other.
    {"2x2 zero row",
     {0, 0, 9, 5, -2, 9, 9, 9, 9},
     Format::Matrix2x2,
     {DeterminantKind::ZeroRow, DeterminantKind::ProportionalColumns}},
    {"2x2 zero column with equal rows by chance",
     {0, 5, 0, 0, 5, 0, 0, 0, 0},
     Format::Matrix2x2,
     {DeterminantKind::ZeroColumn, DeterminantKind::EqualRows}},
    {"2x2 rows, factor 2",
     {1, 3, 0, 2, 6, 0, 0, 0, 0},
     Format::Matrix2x2,
     {DeterminantKind::ProportionalRows, DeterminantKind::ProportionalColumns}},
    {"cells outside 2x2 are not looked at", {1, 2, 0, 3, 4, 0, 0, 0, 0}, Format::Matrix2x2, {}},
    {"other formats show nothing", {0, 0, 0, 0, 0, 0, 0, 0, 0}, Format::Matrix3x1, {}},
};

// Each case is asked for all six reasons, so a reason left out of the set is expected to be
// absent. A new case must therefore list everything its matrix shows.
TEST(ZeroReasons, AreRecognisedInTheMatrix) {
    for (const ReasonCase& c : kReasonCases) {
        for (int reason = 0; reason < 6; ++reason) {
            SCOPED_TRACE(std::string(c.name) + ", reason " + std::to_string(reason));
            EXPECT_EQ(showsZeroReason(c.a, c.format, asReason(reason)),
                      c.reasons.contains(asReason(reason)));
        }
    }
}

TEST(DeterminantVerdict, ASecondReasonShownByChanceIsRightOnlyWithTheMatrix) {
    // Row 3 is twice row 1, which makes the proportional rows visible. The columns (1 1 2), (2 2
    // 4) and (3 3 6) are all different and no row is zero, so those two buttons stay wrong even
    // with the cells.
    const Cells a{1, 2, 3, 1, 2, 3, 2, 4, 6}; // built as equal rows
    EXPECT_FALSE(determinantButtonRight(DeterminantKind::EqualRows,
                                        DeterminantKind::ProportionalRows, Format::Matrix3x3));
    EXPECT_TRUE(determinantButtonRight(DeterminantKind::EqualRows,
                                       DeterminantKind::ProportionalRows, Format::Matrix3x3, a));
    EXPECT_FALSE(determinantButtonRight(DeterminantKind::EqualRows, DeterminantKind::EqualColumns,
                                        Format::Matrix3x3, a));
    EXPECT_FALSE(determinantButtonRight(DeterminantKind::EqualRows, DeterminantKind::ZeroRow,
                                        Format::Matrix3x3, a));
}

// The kind goes in and comes out: its engine code is passed by pointer, and whatever the engine
// leaves there is turned back into the caller's kind. The nine cells are passed as separate
// pointers and filled in place.
Cells determinantExercise(Format format, DeterminantKind& kind) {
    Cells a{};
    int code = engineCode(kind);
    Determinante_erstellen(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8],
                           engineCode(format), &code);
    kind = determinantKindFromEngine(code);
    return a;
}

// Over many engine exercises: the reason built is always visible and always right, and looking
// at the matrix only ever adds right answers to those of the table.
TEST(DeterminantVerdict, AgreesWithTheEnginesExercises) {
    // A fixed seed makes the exercises, and with them the count checked at the end, the same on
    // each run.
    matwerk::internal::seed(20240611);
    int buttonExercises = 0;
    for (int n = 0; n < 4000; ++n) {
        const Format format = n % 2 == 0 ? Format::Matrix2x2 : Format::Matrix3x3;
        // -1 is none of the kinds, so the test below depends on the kind that the engine hands
        // back.
        DeterminantKind kind = asReason(-1);
        const Cells a = determinantExercise(format, kind);
        // Kinds that are computed rather than answered with a button have no reason to look for.
        if (!isZeroReason(kind)) {
            continue;
        }
        ++buttonExercises;
        SCOPED_TRACE("exercise " + std::to_string(n) + " kind " + std::to_string(number(kind)));
        // ASSERT ends the test at the first bad exercise, where EXPECT could print thousands of
        // failures.
        ASSERT_TRUE(showsZeroReason(a, format, kind));
        ASSERT_TRUE(determinantButtonRight(kind, kind, format, a));
        for (int button = 0; button < 6; ++button) {
            // Checked in one direction: what is right without the cells must stay right with them.
            // The reverse may differ, since the cells can add a reason.
            if (determinantButtonRight(kind, asReason(button), format)) {
                ASSERT_TRUE(determinantButtonRight(kind, asReason(button), format, a));
            }
        }
    }
    // Guards against an empty pass. If the engine stopped returning button kinds, the loop would
    // skip everything and check nothing.
    EXPECT_GT(buttonExercises, 2000);
}

// Of the 64 pairs nine are right: the eight on the diagonal, and Identity answered as Diagonal.
// Diagonal answered as Identity is wrong as long as no cells are given.
TEST(SpecialVerdict, OnlyTheKindBuiltIsRightExceptIdentityAsDiagonal) {
    for (int kind = 0; kind < 8; ++kind) {
        for (int button = 0; button < 8; ++button) {
            const bool expected = button == kind || (asKind(kind) == SpecialKind::Identity &&
                                                     asKind(button) == SpecialKind::Diagonal);
            EXPECT_EQ(specialButtonRight(asKind(kind), asKind(button)), expected)
                << "kind " << kind << " button " << button;
        }
    }
}

// The two matrices differ only in the middle cell, 1 against 4, so a single entry decides whether
// the Identity button is accepted.
TEST(SpecialVerdict, ADiagonalMatrixDrawnAsTheIdentityIsAnIdentity) {
    const Cells identity{1, 0, 0, 0, 1, 0, 0, 0, 1};
    const Cells diagonal{1, 0, 0, 0, 4, 0, 0, 0, 1};
    EXPECT_TRUE(specialButtonRight(SpecialKind::Diagonal, SpecialKind::Identity, identity));
    EXPECT_FALSE(specialButtonRight(SpecialKind::Diagonal, SpecialKind::Identity, diagonal));
    EXPECT_TRUE(specialButtonRight(SpecialKind::Diagonal, SpecialKind::Diagonal, identity));
    EXPECT_FALSE(specialButtonRight(SpecialKind::Diagonal, SpecialKind::Zero, identity));
    // Only a diagonal kind is widened: a row matrix with stale identity cells stays a row matrix.
    EXPECT_FALSE(specialButtonRight(SpecialKind::Row, SpecialKind::Identity, identity));
}

struct ClickCase {
    const char* name;
    platform::Point press;
    platform::Point release;
    std::optional<AnswerKind> expectedKind; // nothing: no click
};

// The corner cases pin the inclusive edges: a button from 200 to 450 across and 200 to 231 down
// still owns 450 and 231, while 451 and 232 are outside.
const ClickCase kClickCases[] = {
    {"inside one button", {210, 210}, {440, 225}, SpecialKind::Zero},
    {"both corners belong to the button", {200, 200}, {450, 231}, SpecialKind::Zero},
    {"right column, last row", {630, 320}, {880, 351}, SpecialKind::Row},
    {"press on one, release on another", {210, 210}, {640, 210}, std::nullopt},
    {"release one pixel right of the button", {210, 210}, {451, 210}, std::nullopt},
    {"release one pixel below", {210, 210}, {210, 232}, std::nullopt},
    {"press in the gap between rows", {210, 235}, {210, 245}, std::nullopt},
    {"press outside, release inside", {100, 100}, {210, 210}, std::nullopt},
};

TEST(AnswerButtonClick, CountsOnlyWhenPressAndReleaseHitTheSameButton) {
    for (const ClickCase& c : kClickCases) {
        SCOPED_TRACE(c.name);
        const auto clicked = clickedAnswerButton(kSpecialAnswerButtons, c.press, c.release);
        EXPECT_EQ(clicked ? std::optional<AnswerKind>(clicked->kind) : std::nullopt,
                  c.expectedKind);
    }
}

// A button's position in its table must equal the number of its kind, so reordering a table fails
// here.
TEST(AnswerButtonTables, EachKindHasOneButtonAndNoTwoButtonsOverlap) {
    const auto check = [](std::span<const AnswerButton> buttons) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(number(buttons[i].kind), static_cast<int>(i));
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const platform::Rect p = buttonRect(buttons[i]);
                const platform::Rect q = buttonRect(buttons[j]);
                // The comparison is strict because both edges belong to a button. A neighbour
                // starting at x = 450 would share that column with one that ends there.
                const bool apart =
                    p.x + p.w < q.x || q.x + q.w < p.x || p.y + p.h < q.y || q.y + q.h < p.y;
                EXPECT_TRUE(apart) << i << " and " << j;
            }
        }
    };
    check(kDeterminantAnswerButtons);
    check(kSpecialAnswerButtons);
}

} // namespace
