// Pages 5-7 driven through the real dialog on the offscreen platform, with a fixed seed: values
// typed into the fields, Enter and the check button, clicks on the answer buttons. The expected
// verdicts come from the shared matrix arithmetic (its adjugates checked here against
// A * adj A = det A * I), reasons and kinds from looking at the matrix.

#include "../support/dialogdriver.h"
#include "codenumbers.h"

#include "exercise/cellmath.h"
#include "modes/square/rules/answerbuttons.h"
#include "modes/square/rules/squarelayout.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <set>
#include <span>
#include <string>

namespace {

// Drives the determinant, inverse and special-matrix pages through a real dialog and checks
// verdicts, counters, drawn feedback and key handling. The helpers at the top work out
// independently which answers a matrix deserves, and the tests compare that with what the session
// records. An answer replaces the current exercise, so the tests copy the matrix, kind and counts
// first, then answer, then read the result from lastExercise(). The fixture tests share one dialog
// within a test, while the later key tests open their own windows so that mouse and keyboard runs
// can be compared from equal starts.
int Cell(const Cells& a, int i, int j) {
    return a[static_cast<std::size_t>(i * 3 + j)];
}

int sizeOf(int format) {
    // Format 7 is the 3x3 case and anything else counts as 2x2, so callers must first make sure
    // that the format is 3 or 7.
    return format == 7 ? 3 : 2;
}

int determinantOf(const Cells& a, int format) {
    // An empty result is read as 0 and cannot be told apart from a real zero determinant here.
    return cellmath::determinant(a, asFormat(format)).value_or(0);
}

// Multiplies A by the supposed adjugate and compares each entry with det on the diagonal and 0
// elsewhere. For rows (1, 2) and (3, 4), det is -2 and the adjugate has rows (4, -2) and (-3, 1):
// entry (0, 0) is 1*4 + 2*(-3) = -2, entry (0, 1) is 1*(-2) + 2*1 = 0.
void expectIsAdjugate(const Cells& a, const Cells& adj, int format) {
    const int n = sizeOf(format);
    const int det = determinantOf(a, format);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            int sum = 0;
            for (int k = 0; k < n; ++k) {
                sum += Cell(a, i, k) * Cell(adj, k, j);
            }
            // A failed ASSERT leaves only this helper; the calling test records the failure and
            // carries on.
            ASSERT_EQ(sum, i == j ? det : 0);
        }
    }
}

// The lines of a square matrix: its rows, or its columns.
std::vector<std::vector<int>> linesOf(const Cells& a, int format, bool columns) {
    // The cells keep a row stride of 3 even for 2x2, so limiting both loops to n keeps the unused
    // cells out of the lines.
    const int n = sizeOf(format);
    std::vector<std::vector<int>> lines(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            lines[static_cast<std::size_t>(i)].push_back(columns ? Cell(a, j, i) : Cell(a, i, j));
        }
    }
    return lines;
}

bool allZero(const std::vector<int>& v) {
    // An empty vector would also count as zero, but linesOf() builds lines of two or three
    // numbers.
    return std::all_of(v.begin(), v.end(), [](int x) { return x == 0; });
}

// q = (s / r) * p for some ratio other than 1, neither line zero.
bool multiple(const std::vector<int>& p, const std::vector<int>& q) {
    // Equal lines are a reason of their own, and a zero line is a multiple of everything, so both
    // are turned away here. The check for zero also guarantees that the pivot search below stops
    // inside the vector.
    if (allZero(p) || allZero(q) || p == q) {
        return false;
    }
    std::size_t pivot = 0;
    while (p[pivot] == 0) {
        ++pivot;
    }
    // Cross-multiplying avoids division and rounding. For p = (2, 4) and q = (3, 6) the pivot is
    // 0, and 6*2 equals 3*4, so the lines match. For p = (0, 2) and q = (1, 2) the pivot is 1, and
    // 1*2 differs from 2*0, so they do not. The widening to long long keeps the products from
    // overflowing int.
    for (std::size_t j = 0; j < p.size(); ++j) {
        if (static_cast<long long>(q[j]) * p[pivot] != static_cast<long long>(q[pivot]) * p[j]) {
            return false;
        }
    }
    return true;
}

// Which of the six reasons a matrix shows.
std::set<int> reasonsShown(const Cells& a, int format) {
    std::set<int> reasons;
    // Rows give the even reasons and columns the odd ones: 0 and 1 for a zero line, 2 and 3 for
    // equal lines, 4 and 5 for multiples. Rows (1, 2) and (2, 4) yield 4, and their columns (1, 2)
    // and (2, 4) yield 5 as well.
    for (bool columns : {false, true}) {
        const auto lines = linesOf(a, format, columns);
        const int offset = columns ? 1 : 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (allZero(lines[i])) {
                reasons.insert(0 + offset);
            }
            // Starting at i + 1 compares each pair once, which is enough because both tests are
            // symmetric. Two zero lines also count as equal, so a zero matrix shows reasons 0 to
            // 3.
            for (std::size_t k = i + 1; k < lines.size(); ++k) {
                if (lines[i] == lines[k]) {
                    reasons.insert(2 + offset);
                }
                if (multiple(lines[i], lines[k])) {
                    reasons.insert(4 + offset);
                }
            }
        }
    }
    return reasons;
}

// The buttons the table grants for the kind built, and every reason the matrix shows.
bool expectedDeterminantVerdict(int kind, int button, int format, const Cells& a) {
    // Indexed by button, each set lists the built kinds for which that button is accepted. The 3x3
    // table accepts only the button's own kind.
    static const std::set<int> grants3x3[6] = {{0}, {1}, {2}, {3}, {4}, {5}};
    static const std::set<int> grants2x2[6] = {{0},    {1},          {2, 3},
                                               {3, 2}, {4, 5, 2, 3}, {5, 4, 2, 3}};
    const auto& grants = format == 7 ? grants3x3 : grants2x2;
    // Neither half is enough alone. In a 2x2 matrix with equal rows (1, 2) and (1, 2),
    // reasonsShown() finds 2 and 5 but not 4, because multiple() rejects equal lines; button 4 is
    // right there only through the table. The second half covers reasons that a matrix shows by
    // chance.
    return grants[button].contains(kind) || reasonsShown(a, format).contains(button);
}

bool isIdentity(const Cells& a) {
    // Compares all nine cells, so only the 3x3 identity passes.
    return a == Cells{1, 0, 0, 0, 1, 0, 0, 0, 1};
}

bool expectedSpecialVerdict(int kind, int button, const Cells& a) {
    if (button == kind) {
        return true;
    }
    if (button == 2) {
        return kind == 1; // an identity is a diagonal matrix too
    }
    // The reverse case depends on the numbers: a matrix built as diagonal may be called an
    // identity only if its diagonal came out as 1, 1, 1. Other mismatches of button and kind are
    // wrong.
    return button == 1 && kind == 2 && isIdentity(a);
}

platform::Point centreOf(const AnswerButton& b) {
    return {b.origin.x + kAnswerButtonWidth / 2, b.origin.y + kAnswerButtonHeight / 2};
}

// Some pixel of the verdict's row in the given colour family.
bool verdictShows(DialogDriver& driver, const platform::Rect& band, bool right) {
    // Scans 25 rows of 220 pixels from the band's corner and stops at the first strong green or
    // strong red pixel. The thresholds exclude each other, so one pixel cannot stand for both
    // verdicts, and blends in between match neither.
    for (int y = band.y; y < band.y + 25; ++y) {
        for (int x = band.x; x < band.x + 220; ++x) {
            const platform::Rgb p = driver.pixel(x, y);
            if (right ? (p.g > 200 && p.r < 80) : (p.r > 200 && p.g < 80)) {
                return true;
            }
        }
    }
    return false;
}

QImage grab(DialogDriver& driver, const platform::Rect& r) {
    // The extra pixel each way takes in the right and bottom edges, which belong to the rectangle.
    // The copy owns its pixels, so later painting does not change a picture taken earlier.
    return driver.inside().canvas().copy(r.x, r.y, r.w + 1, r.h + 1);
}

struct Counts {
    int right;
    int wrong;
};

Counts countsOf(TrainerDlgTestAccess& d, Page page) {
    return {d.session.scores().Right_Count[page], d.session.scores().Wrong_Count[page]};
}

class SquarePages : public ::testing::Test {
  protected:
    DialogDriver driver;
    // Refers into driver, so driver has to stay declared before it.
    TrainerDlgTestAccess& d = driver.inside();

    // One answer must move exactly one counter of the page by one.
    void expectCounted(const Counts& before, Page page, bool right) {
        const Counts after = countsOf(d, page);
        // Both counters are compared, so an answer counted twice, or counted on the wrong side,
        // fails as well as one not counted.
        EXPECT_EQ(after.right, before.right + (right ? 1.0 : 0.0));
        EXPECT_EQ(after.wrong, before.wrong + (right ? 0.0 : 1.0));
        EXPECT_EQ(d.session.lastExercise().answerRight, right);
    }
};

TEST_F(SquarePages, DeterminantPageJudgesValuesAndReasons) {
    driver.openPage(Page::Determinant);
    ASSERT_EQ(d.session.page(), Page::Determinant);
    int values = 0;
    int buttons = 0;
    bool sawValueAfterButtons = false;
    bool lastWasButtons = false;
    for (int n = 0; n < 160; ++n) {
        SCOPED_TRACE("answer " + std::to_string(n));
        const Cells a = d.session.exercise().matrixA;
        const int format = number(d.session.exercise().formatA);
        const int kind = number(d.session.exercise().detKind);
        ASSERT_TRUE(format == 3 || format == 7);
        const Counts before = countsOf(d, Page::Determinant);
        platform::EditField& field = d.controls.Grid_Cell[0];
        // Kinds 0 to 5 name a reason and are answered by button; from 6 on the determinant has to
        // be computed and typed.
        if (kind >= 6) {
            ++values;
            if (lastWasButtons) {
                // No piece of the answer buttons is left on the board.
                sawValueAfterButtons = true;
                // Only the first value exercise after a button exercise is checked, since that is
                // when the buttons have just gone. The sampled pixel lies inside each button near
                // its bottom edge, so a leftover button face would show there.
                for (const AnswerButton& b : kDeterminantAnswerButtons) {
                    const platform::Rect r = buttonRect(b);
                    EXPECT_EQ(driver.pixel(r.x + 20, r.y + r.h - 2), colour::kBoardGreen);
                }
            }
            lastWasButtons = false;
            EXPECT_EQ(d.controls.Instruction_Edit.text(), Text(5, 1));
            ASSERT_TRUE(field.exists());
            EXPECT_EQ(field.rect(), (platform::Rect{485, 150, 40, 20}));
            EXPECT_EQ(field.id(), 20000);
            EXPECT_EQ(field.text(), "");
            EXPECT_TRUE(field.hasFocus());
            const int det = determinantOf(a, format);
            // Each value exercise whose n is divisible by 3 gets an answer one too high. Enter and
            // the check button alternate with the parity of n, so both ways of submitting can meet
            // right and wrong values.
            const bool right = n % 3 != 0;
            driver.type(field, std::to_string(right ? det : det + 1));
            if (n % 2 == 0) {
                driver.enter();
            } else {
                driver.click(DialogDriver::Check_Button);
            }
            expectCounted(before, Page::Determinant, right);
            // The true determinant is stored as the solution even when the typed value was wrong.
            EXPECT_EQ(d.session.lastExercise().solution[0], det);
            EXPECT_TRUE(verdictShows(driver, kDeterminantFeedbackBand, right));
        } else {
            ++buttons;
            lastWasButtons = true;
            EXPECT_EQ(d.controls.Instruction_Edit.text(), Text(5, 2));
            EXPECT_FALSE(field.exists());
            // Enter and the check button's place do nothing while the buttons answer.
            driver.enter();
            driver.click(DialogDriver::Check_Button);
            EXPECT_EQ(countsOf(d, Page::Determinant).right, before.right);
            EXPECT_EQ(countsOf(d, Page::Determinant).wrong, before.wrong);
            EXPECT_EQ(d.session.exercise().matrixA, a);
            // The button follows n and not the kind, so right and wrong choices both come up.
            const int button = n % 6;
            driver.click(centreOf(kDeterminantAnswerButtons[static_cast<std::size_t>(button)]));
            const bool right = expectedDeterminantVerdict(kind, button, format, a);
            expectCounted(before, Page::Determinant, right);
            EXPECT_EQ(d.session.lastExercise().detKind, asReason(kind));
            EXPECT_TRUE(verdictShows(driver, kDeterminantFeedbackBand, right));
        }
        EXPECT_EQ(d.session.lastExercise().matrixA, a);
        EXPECT_TRUE(d.session.feedbackShown());
    }
    // These floors make sure that both branches really ran; without them a run showing only one
    // sort of exercise would pass.
    EXPECT_GT(values, 30);
    EXPECT_GT(buttons, 30);
    EXPECT_TRUE(sawValueAfterButtons);
}

TEST_F(SquarePages, EveryDeterminantButtonAnswersTheReasonItNames) {
    driver.openPage(Page::Determinant);
    std::set<int> rightButtons;
    // Ends as soon as all six reasons have been seen; the limit of 400 keeps a missing reason from
    // looping forever.
    for (int n = 0; n < 400 && rightButtons.size() < 6; ++n) {
        if (d.session.exercise().detKind >= DeterminantKind::FirstComputed) {
            // The verdict does not matter here: any submitted value brings the next exercise.
            driver.type(d.controls.Grid_Cell[0], "0");
            driver.enter();
            continue;
        }
        // Name the reason that was built: always right.
        const Counts before = countsOf(d, Page::Determinant);
        const int kind = number(d.session.exercise().detKind);
        // Reasons and buttons share their numbering, so the kind serves directly as the index into
        // the table.
        driver.click(centreOf(kDeterminantAnswerButtons[static_cast<std::size_t>(kind)]));
        expectCounted(before, Page::Determinant, true);
        rightButtons.insert(kind);
    }
    EXPECT_EQ(rightButtons.size(), 6u);
}

TEST_F(SquarePages, APressOnOneAnswerButtonAndReleaseOnAnotherCountsForNeither) {
    driver.openPage(Page::Special);
    const Cells a = d.session.exercise().matrixA;
    const Counts before = countsOf(d, Page::Special);
    const AnswerButton& zero = kSpecialAnswerButtons[0];
    const AnswerButton& row = kSpecialAnswerButtons[7];
    // Taken before the press, as the reference both for the changed look while held and for the
    // restored look after the release.
    const QImage resting = grab(driver, buttonRect(zero));
    driver.press(centreOf(zero));
    driver.flush();
    EXPECT_NE(grab(driver, buttonRect(zero)), resting) << "the pressed look is drawn";
    driver.release(centreOf(row));
    driver.flush();
    EXPECT_EQ(countsOf(d, Page::Special).right, before.right);
    EXPECT_EQ(countsOf(d, Page::Special).wrong, before.wrong);
    EXPECT_EQ(d.session.exercise().matrixA, a);
    EXPECT_FALSE(d.session.feedbackShown());
    EXPECT_EQ(grab(driver, buttonRect(zero)), resting) << "the resting look is back";

    // The edges of a button belong to it.
    const platform::Rect r = buttonRect(zero);
    // Presses on the top left corner and releases on the bottom right one, x + w and y + h
    // included. Feedback appears only if both corners count as hits on the same button.
    driver.pressAt({r.x, r.y}, {r.x + r.w, r.y + r.h});
    EXPECT_TRUE(d.session.feedbackShown());
}

TEST_F(SquarePages, InversePageJudgesDeterminantAndAdjugate) {
    driver.openPage(Page::Inverse);
    ASSERT_EQ(d.session.page(), Page::Inverse);
    for (int n = 0; n < 60; ++n) {
        SCOPED_TRACE("answer " + std::to_string(n));
        const Cells a = d.session.exercise().matrixA;
        const int format = number(d.session.exercise().formatA);
        ASSERT_TRUE(format == 3 || format == 7);
        EXPECT_EQ(d.controls.Instruction_Edit.text(), Text(6, 1));
        ASSERT_TRUE(d.controls.Grid_Cell[9].exists());
        EXPECT_TRUE(d.controls.Grid_Cell[9].hasFocus());
        // Cell 9 takes the determinant and cells 0 to 8 the adjugate. A 2x2 exercise uses 0, 1, 3
        // and 4, the top left block of the 3x3 grid.
        const std::set<int> used =
            format == 7 ? std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} : std::set<int>{0, 1, 3, 4};
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(d.controls.Grid_Cell[static_cast<std::size_t>(k)].exists(), used.contains(k))
                << k;
        }
        const Cells adj = cellmath::adjugate(a, asFormat(format));
        // Checks the expected adjugate by multiplication first, so that the verdicts below do not
        // rest on cellmath alone.
        expectIsAdjugate(a, adj, format);
        const int det = determinantOf(a, format);

        // Right, wrong determinant, wrong cell, or the adjugate of A^T (a transposed answer).
        const int variant = n % 4;
        Cells typed = adj;
        int typedDet = det;
        if (variant == 1) {
            typedDet = det - 1;
        } else if (variant == 2) {
            // The set is ordered, so its last element is the bottom right cell in use: 8 for 3x3,
            // 4 for 2x2.
            typed[static_cast<std::size_t>(*used.rbegin())] += 1;
        } else if (variant == 3) {
            typed = cellmath::adjugate(Cells{a[0], a[3], a[6], a[1], a[4], a[7], a[2], a[5], a[8]},
                                       asFormat(format));
        }
        // Worked out from the typed values and not from the variant, because the adjugate of a
        // symmetric matrix equals that of its transpose, and variant 3 is then a right answer.
        const bool right = typed == adj && typedDet == det;
        const Counts before = countsOf(d, Page::Inverse);
        driver.type(d.controls.Grid_Cell[9], std::to_string(typedDet));
        for (int k : used) {
            driver.type(d.controls.Grid_Cell[static_cast<std::size_t>(k)],
                        std::to_string(typed[static_cast<std::size_t>(k)]));
        }
        // Even n are variants 0 and 2, sent with Enter; odd n are variants 1 and 3, sent with the
        // check button.
        if (n % 2 == 0) {
            driver.enter();
        } else {
            driver.click(DialogDriver::Check_Button);
        }
        expectCounted(before, Page::Inverse, right);
        EXPECT_EQ(d.session.lastExercise().matrixA, a);
        EXPECT_TRUE(verdictShows(driver, kInverseFeedbackBand, right));
    }
}

TEST_F(SquarePages, ASingularInverseExerciseIsRightOnlyWithDeterminantZero) {
    driver.openPage(Page::Inverse);
    // The engine corrects a zero determinant only once, so a singular 3x3 exercise can be left;
    // put one on the page as the page routine would show it.
    const Cells singular{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto showSingular = [&] {
        // Matrix, format and result form are set before the two page calls, which then work on the
        // new exercise and not on the old one.
        d.session.editBoard().matrixA = singular;
        d.session.editBoard().formatA = Format::Matrix3x3;
        d.session.editBoard().resultForm = ResultForm::Matrix3x3;
        d.On_Form_Box_Change();
        d.Show_Inverse_Page();
        driver.flush();
    };
    const Cells adj = cellmath::adjugate(singular, Format::Matrix3x3);
    // The same correct adjugate is typed both times, so the determinant alone decides the verdict.
    // The exercise is put back on each pass because answering moves on to the next one.
    for (int det : {1, 0}) {
        showSingular();
        driver.type(d.controls.Grid_Cell[9], std::to_string(det));
        for (int k = 0; k < 9; ++k) {
            driver.type(d.controls.Grid_Cell[static_cast<std::size_t>(k)],
                        std::to_string(adj[static_cast<std::size_t>(k)]));
        }
        const Counts before = countsOf(d, Page::Inverse);
        driver.enter();
        expectCounted(before, Page::Inverse, det == 0);
        EXPECT_EQ(d.session.lastExercise().matrixA, singular);
    }
}

TEST_F(SquarePages, SpecialPageJudgesEveryButton) {
    driver.openPage(Page::Special);
    ASSERT_EQ(d.session.page(), Page::Special);
    for (int k = 0; k < 10; ++k) {
        // This page is answered by buttons alone, so none of the ten fields may exist.
        EXPECT_FALSE(d.controls.Grid_Cell[static_cast<std::size_t>(k)].exists());
    }
    std::set<int> kinds;
    for (int n = 0; n < 160; ++n) {
        SCOPED_TRACE("answer " + std::to_string(n));
        const Cells a = d.session.exercise().matrixA;
        const int kind = number(d.session.exercise().specialKind);
        kinds.insert(kind);
        EXPECT_EQ(d.controls.Instruction_Edit.text(), Text(7, 1));
        const Counts before = countsOf(d, Page::Special);
        // Enter must leave both the count and the exercise untouched, or the click below would
        // judge another matrix than the copied one.
        driver.enter();
        EXPECT_EQ(countsOf(d, Page::Special).right, before.right) << "Enter does nothing";
        EXPECT_EQ(d.session.exercise().matrixA, a);
        const int button = n % 8;
        driver.click(centreOf(kSpecialAnswerButtons[static_cast<std::size_t>(button)]));
        expectCounted(before, Page::Special, expectedSpecialVerdict(kind, button, a));
        EXPECT_EQ(d.session.lastExercise().specialKind, asKind(kind));
        EXPECT_TRUE(
            verdictShows(driver, kSpecialFeedbackBand, d.session.lastExercise().answerRight));
    }
    // All eight kinds have to turn up, otherwise some rows of the expected verdicts were not
    // exercised.
    EXPECT_EQ(kinds.size(), 8u);
}

TEST_F(SquarePages, ARepaintDrawsTheSameExerciseAndFeedback) {
    driver.openPage(Page::Determinant);
    // Skips computed determinants so that the click below lands on a shown answer button and
    // leaves feedback on the board for the repaint to restore.
    while (d.session.exercise().detKind >= DeterminantKind::FirstComputed) {
        driver.type(d.controls.Grid_Cell[0], "1");
        driver.enter();
    }
    driver.click(centreOf(kDeterminantAnswerButtons[0]));
    const Cells a = d.session.exercise().matrixA;
    const platform::Rect board{175, 100, 730, 380};
    const QImage before = grab(driver, board);
    driver.repaint();
    EXPECT_EQ(d.session.exercise().matrixA, a);
    EXPECT_EQ(grab(driver, board), before);
}

} // namespace

namespace {

// The digit key of the answer button at `index` of its table.
Qt::Key digitKey(std::size_t index) {
    // Qt numbers the digit keys consecutively, so index 0 gives Key_1 and index 7 gives Key_8.
    // Indexes above 8 would run past Key_9.
    return static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(index));
}

// Opens page 5 and answers until a zero-reason exercise (one answered by buttons) is shown.
void openButtonDeterminant(DialogDriver& driver) {
    driver.openPage(Page::Determinant);
    // The skipped exercises are answered with 0, which moves the page's counters, so callers must
    // take their starting counts after this call.
    for (int n = 0; n < 200 && !isZeroReason(driver->session.exercise().detKind); ++n) {
        driver.type(driver->controls.Grid_Cell[0], "0");
        driver.enter();
    }
    ASSERT_TRUE(isZeroReason(driver->session.exercise().detKind));
}

} // namespace

struct KeyedAnswer {
    QImage pressed; // while the mouse button or the key is held
    // Must stay false: an answer counts on release, not on press.
    bool countedWhilePressed;
    std::optional<AnswerKind> chosenKind;
    bool right;
    PageCounts rightCounts;
    PageCounts wrongCounts;
    // The matrix shown after the answer; equal matrices mean that both ways drew the same next
    // exercise.
    Cells next;
    QImage answered;
};

// One answer with button `index` of the page, on a fresh window (the engine is one for the
// process, so the two ways run in turn from the same seed).
KeyedAnswer answerWithButton(Page page, std::size_t index, bool byKey) {
    DialogDriver driver;
    if (page == Page::Determinant) {
        openButtonDeterminant(driver);
    } else {
        driver.openPage(page);
    }
    const std::span<const AnswerButton> buttons =
        page == Page::Determinant ? std::span<const AnswerButton>(kDeterminantAnswerButtons)
                                  : std::span<const AnswerButton>(kSpecialAnswerButtons);
    const platform::Point centre = centreOf(buttons[index]);
    KeyedAnswer result;
    // Read after the page has been set up, because reaching a button exercise may already have
    // counted answers.
    const PageCounts wrongBefore = driver->session.scores().Wrong_Count;
    const PageCounts rightBefore = driver->session.scores().Right_Count;
    if (byKey) {
        driver.keyDown(digitKey(index));
    } else {
        driver.press(centre);
    }
    driver.flush();
    // A deep copy, needed because the release below paints on the same canvas.
    result.pressed = driver->canvas().copy();
    result.countedWhilePressed = driver->session.scores().Wrong_Count != wrongBefore ||
                                 driver->session.scores().Right_Count != rightBefore;
    if (byKey) {
        driver.keyUp(digitKey(index));
    } else {
        driver.release(centre);
    }
    driver.flush();
    // The release has already put up the next exercise, so the choice and its verdict come from
    // the last one.
    result.chosenKind = driver->session.lastExercise().chosenKind;
    result.right = driver->session.lastExercise().answerRight;
    result.rightCounts = driver->session.scores().Right_Count;
    result.wrongCounts = driver->session.scores().Wrong_Count;
    result.next = driver->session.exercise().matrixA;
    result.answered = driver->canvas().copy();
    return result;
}

// A digit key presses the answer button of its place in the table while it is held and answers
// with it when let go: the same pressed look, verdict, count and next exercise as a click.
TEST(AnswerButtonKeys, ActLikeAClickOnTheButtonOfTheirPlace) {
    struct Case {
        const char* name;
        Page page;
        std::span<const AnswerButton> buttons;
    };
    const Case cases[] = {
        {"page 5", Page::Determinant, kDeterminantAnswerButtons},
        {"page 7", Page::Special, kSpecialAnswerButtons},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + ", button " + std::to_string(i + 1));
            // Each call closes its window before returning, so the mouse and key runs do not
            // overlap and both start from the driver's default seed.
            const KeyedAnswer byMouse = answerWithButton(c.page, i, false);
            const KeyedAnswer byKey = answerWithButton(c.page, i, true);
            EXPECT_EQ(byKey.pressed, byMouse.pressed) << "the pressed look";
            EXPECT_FALSE(byKey.countedWhilePressed);
            // Checked against the table itself and not only against the mouse run, so a fault
            // shared by both ways would still show.
            EXPECT_EQ(byKey.chosenKind, c.buttons[i].kind);
            EXPECT_EQ(byKey.right, byMouse.right);
            EXPECT_EQ(byKey.rightCounts, byMouse.rightCounts);
            EXPECT_EQ(byKey.wrongCounts, byMouse.wrongCounts);
            EXPECT_EQ(byKey.next, byMouse.next) << "the next exercise";
            EXPECT_EQ(byKey.answered, byMouse.answered);
        }
    }
}

// The window has one press, the mouse's or a key's: a mouse press elsewhere while the digit is
// held takes it away, so letting the key go answers nothing and the buttons stand at rest again.
TEST(AnswerButtonKeys, AMousePressElsewhereTakesTheKeysPressAway) {
    DialogDriver driver;
    driver.openPage(Page::Special);
    const QImage atRest = driver->canvas().copy();
    const PageCounts wrongBefore = driver->session.scores().Wrong_Count;
    const PageCounts rightBefore = driver->session.scores().Right_Count;
    const platform::Rect below = buttonRect(kSpecialAnswerButtons.back());
    // Twenty pixels under the last button of the table, outside that button's rectangle.
    const platform::Point elsewhere{below.x, below.y + below.h + 20};
    // The order is the point of the test: the mouse press comes while the key is still down, and
    // the key is let go before the mouse.
    driver.keyDown(digitKey(0));
    driver.press(elsewhere);
    driver.keyUp(digitKey(0));
    driver.release(elsewhere);
    driver.flush();
    EXPECT_EQ(driver->session.scores().Wrong_Count, wrongBefore);
    EXPECT_EQ(driver->session.scores().Right_Count, rightBefore);
    EXPECT_EQ(driver->canvas(), atRest);
}

TEST(AnswerButtonKeys, DoNothingBeyondTheTableOrWhereTheValueIsTyped) {
    DialogDriver driver;
    openButtonDeterminant(driver);
    const QImage before = driver->canvas().copy();
    const PageCounts wrongBefore = driver->session.scores().Wrong_Count;
    driver.pressKey(Qt::Key_7); // page 5 has six buttons
    EXPECT_EQ(driver->session.scores().Wrong_Count, wrongBefore);
    EXPECT_EQ(driver->canvas(), before);

    // A computed determinant: the digit goes into the value field.
    while (isZeroReason(driver->session.exercise().detKind)) {
        driver.click(centreOf(kDeterminantAnswerButtons[0]));
    }
    driver.type(driver->controls.Grid_Cell[0], "3");
    // The value is only typed and not submitted, so the field must still hold the digit.
    EXPECT_EQ(driver->controls.Grid_Cell[0].text(), "3");
}
