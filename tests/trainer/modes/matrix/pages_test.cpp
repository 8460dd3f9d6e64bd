// Pages 1-4 driven through the real dialog on the offscreen platform: the learner's clicks, keys
// and typing go in, the exercise members, the verdict, the counters, the snapshot and the canvas
// come out. Expected answers are computed here, independently of the trainer's judging code.

#include "codenumbers.h"
#include "dialogdriver.h"
#include "matwerk.h"
#include "matwerk_seed.h"
#include "picturelibrary.h"
#include "textwerk.h"
#include "window/trainerdlg.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Drives the four matrix pages through the dialog as a learner would and checks the verdicts
// against results worked out by small helpers. A test takes the exercise on the board, or
// overwrites it through editBoard(), picks a form, types cells and submits. Submitting moves the
// judged exercise to lastExercise() and puts a new one on the board, so values needed afterwards
// are read beforehand. The generation tests reseed the exercise generator and repeat its calls in
// the same order to predict what the dialog drew. The feedback tests read pixels from the canvas.
struct Shape {
    int rows;
    int columns;
};
// The index is the format number, and the form box uses the same numbers for its first eight
// items. Reordering this table would break the bare numbers in the tests, such as chooseForm(4)
// for 2 x 3. There is no 1 x 1 entry.
constexpr Shape kShapes[8] = {{1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};
// The two form items after the eight shapes. They are answers only, not formats of a matrix, so
// they must not be used as an index into kShapes.
constexpr int kNotDefined = 8;
constexpr int kScalar = 9;

// Finds the format number by searching the table. It gives -1 for 1 x 1, which has no entry, so
// productOf() settles the scalar case before it calls this.
int formatOf(int rows, int columns) {
    for (int f = 0; f < 8; ++f) {
        if (kShapes[f].rows == rows && kShapes[f].columns == columns) {
            return f;
        }
    }
    return -1;
}

// Cells are stored with a row width of 3 whatever the format is. A 2 x 2 matrix therefore uses
// cells 0, 1, 3 and 4, and cell 2 is a gap; this explains the zeros inside the literals further
// down.
int at(int i, int j) {
    return 3 * i + j;
}

// The format is that of the matrix passed in, not of the result. For 2 x 3, cell 3 (row 1, column
// 0) goes to cell 1 (row 0, column 1). Cells outside the result stay 0.
Cells transposeOf(const Cells& a, int format) {
    Cells t{};
    for (int i = 0; i < kShapes[format].rows; ++i) {
        for (int j = 0; j < kShapes[format].columns; ++j) {
            t[at(j, i)] = a[at(i, j)];
        }
    }
    return t;
}

// The result form and cells of A * B, by the textbook rule.
struct Product {
    // Numbered like the form box: 0 to 7 for a matrix, then kNotDefined or kScalar.
    int form;
    Cells cells{};
};

// Works out the form first, then the cells. An undefined product comes back with all cells 0. A
// scalar is left in cell 0: {1, 2} times the column {3, 4} gives 1*3 + 2*4 = 11. For the other
// defined pairs the result has one to three rows and columns and is not 1 x 1, so formatOf() finds
// an entry.
Product productOf(const Cells& a, int fa, const Cells& b, int fb) {
    const Shape l = kShapes[fa];
    const Shape r = kShapes[fb];
    if (l.columns != r.rows) {
        return {kNotDefined};
    }
    Product p{l.rows == 1 && r.columns == 1 ? kScalar : formatOf(l.rows, r.columns)};
    for (int i = 0; i < l.rows; ++i) {
        for (int j = 0; j < r.columns; ++j) {
            for (int k = 0; k < l.columns; ++k) {
                p.cells[at(i, j)] += a[at(i, k)] * b[at(k, j)];
            }
        }
    }
    return p;
}

// Compares only the cells that belong to the format. The rest of the nine may hold leftovers, so
// comparing whole Cells values would be too strict.
bool sameCells(const Cells& x, const Cells& y, int format) {
    for (int i = 0; i < kShapes[format].rows; ++i) {
        for (int j = 0; j < kShapes[format].columns; ++j) {
            if (x[at(i, j)] != y[at(i, j)]) {
                return false;
            }
        }
    }
    return true;
}

// Sums the slots of all pages, so a count that lands on the wrong page still shows up in the
// total.
double total(const PageCounts& counts) {
    double sum = 0;
    for (int page = 0; page < PageCounts::kSlots; ++page) {
        sum += counts[asPage(page)];
    }
    return sum;
}

constexpr platform::Rgb kRightGreen{0, 255, 0};
constexpr platform::Rgb kWrongRed{255, 0, 0};
constexpr platform::Rgb kWhite{255, 255, 255};
constexpr platform::Rgb kBlack{0, 0, 0};
constexpr platform::Rgb kBlue{0, 0, 255};
constexpr platform::Rgb kBoardGreen{0, 85, 25};

class MatrixPages : public testing::Test {
  protected:
    // The seed is fixed, so each run meets the same exercises. The loops that expect every format
    // or every kind to turn up rely on this.
    static constexpr std::uint32_t kSeed = 20240611;

    void SetUp() override { driver_ = std::make_unique<DialogDriver>(kSeed); }

    TrainerDlgTestAccess& dlg() { return driver_->inside(); }
    DialogDriver& driver() { return *driver_; }

    void click(int x, int y) { driver_->click({x, y}); }

    // An ASSERT that fails in a helper leaves only the helper; the calling test carries on with
    // its next line. The same holds for chooseForm() and type().
    void openPage(Page page) {
        driver_->openPage(page);
        ASSERT_EQ(dlg().session.page(), page);
    }

    void clickCheckButton() { driver_->click(DialogDriver::Check_Button); }

    // Picks an item of the page's form box as the learner does.
    void chooseForm(int form) {
        // The product page has a form box of its own, with the extra item for a scalar. In both
        // boxes the item index is the form number, which the check below confirms through the
        // session.
        driver_->choose(dlg().session.page() == Page::Product ? dlg().controls.Product_Form_Box
                                                              : dlg().controls.Form_Box,
                        form);
        ASSERT_EQ(dlg().session.exercise().resultForm, asForm(form));
    }

    void type(int k, const std::string& text) {
        // The cell must exist under the form chosen at the moment, so a form has to be picked
        // before typing. Picking another form afterwards would empty the grid again.
        ASSERT_TRUE(dlg().controls.Grid_Cell[k].exists()) << "cell " << k;
        driver_->type(dlg().controls.Grid_Cell[k], text);
    }

    // Types a result matrix of `format` into its cells.
    void typeMatrix(const Cells& values, int format) {
        // Only the cells of the format are typed. In a larger grid the others keep what they hold.
        for (int i = 0; i < kShapes[format].rows; ++i) {
            for (int j = 0; j < kShapes[format].columns; ++j) {
                type(at(i, j), std::to_string(values[at(i, j)]));
            }
        }
    }

    void pressKey(Qt::Key key) { driver_->pressKey(key); }
    void pressEnter() { driver_->enter(); }

    platform::Rgb pixel(int x, int y) { return driver_->pixel(x, y); }

    int countPixels(const QRect& area, platform::Rgb colour) {
        int n = 0;
        // QRect::bottom() and right() name the last row and column inside the rectangle, hence the
        // <= here and in pixels(). A rectangle with top 210 and height 243 ends at row 452.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                n += pixel(x, y) == colour;
            }
        }
        return n;
    }

    // Row by row from the top left, so two snapshots of the same area can be compared as vectors.
    std::vector<platform::Rgb> pixels(const QRect& area) {
        std::vector<platform::Rgb> all;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                all.push_back(pixel(x, y));
            }
        }
        return all;
    }

    // Compares four sample points instead of the whole picture. Only the top left corner of the
    // place is used; its size is not read. A picture that cannot be loaded counts as not shown, so
    // the test fails rather than comparing nothing.
    bool pictureShownAt(int number, const QRect& place) {
        const QImage picture = platform::PictureLibrary(QString()).picture(number, 1.0);
        if (picture.isNull()) {
            return false;
        }
        for (const QPoint p : {QPoint(10, 10), QPoint(32, 33), QPoint(50, 20), QPoint(20, 55)}) {
            const QColor c = picture.pixelColor(p);
            if (platform::Rgb{c.red(), c.green(), c.blue()} !=
                pixel(place.x() + p.x(), place.y() + p.y())) {
                return false;
            }
        }
        return true;
    }

    // gtest builds a new fixture for each test, so each one starts with its own dialog and with
    // counters at zero.
    std::unique_ptr<DialogDriver> driver_;
};

const QRect kVerdictPicture(470, 500, 65, 66);

// ---------------------------------------------------------------------------------------------
// Page 1

TEST_F(MatrixPages, TransposeRightAnswersForEveryFormat) {
    openPage(Page::Transpose);
    std::vector<bool> seen(8, false);
    double right = 0;
    for (int round = 0; round < 60; ++round) {
        // Read before the answer goes in, because Enter replaces the exercise on the board. The
        // copies are compared with lastExercise() below.
        const Cells a = dlg().session.exercise().matrixA;
        const int format = number(dlg().session.exercise().formatA);
        ASSERT_GE(format, 0);
        ASSERT_LT(format, 8);
        seen[format] = true;
        // The answer has the swapped shape: for format 4 (2 x 3) this finds form 6 (3 x 2).
        const int form = formatOf(kShapes[format].columns, kShapes[format].rows);
        chooseForm(form);
        typeMatrix(transposeOf(a, format), form);
        pressEnter();

        ASSERT_TRUE(dlg().session.lastExercise().answerRight) << "format " << format;
        // The expected count grows by one in each round, so an answer counted twice or not at all
        // fails in the round where it happens.
        EXPECT_EQ(dlg().session.scores().Right_Count[Page::Transpose], ++right);
        EXPECT_EQ(dlg().session.scores().Wrong_Count[Page::Transpose], 0.0);
        EXPECT_TRUE(sameCells(dlg().session.lastExercise().matrixA, a, format));
        EXPECT_EQ(dlg().session.lastExercise().formatA, asFormat(format));
        EXPECT_EQ(dlg().session.lastExercise().resultForm, asForm(form));
        EXPECT_TRUE(sameCells(dlg().session.lastExercise().answer, transposeOf(a, format), form));
        EXPECT_EQ(dlg().session.lastExercise().matrixB, Cells{})
            << "the checker's second operand is all zeros";
        EXPECT_TRUE(dlg().session.feedbackShown());
        EXPECT_FALSE(dlg().session.newExerciseDue()) << "the next exercise is already on the board";
        // The form stays chosen after the evaluation, but its cells must be empty for the next
        // exercise.
        for (int k = 0; k < 9; ++k) {
            if (dlg().controls.Grid_Cell[k].exists()) {
                EXPECT_EQ(dlg().controls.Grid_Cell[k].text(), "") << "cell " << k;
            }
        }
    }
    for (int f = 0; f < 8; ++f) {
        EXPECT_TRUE(seen[f]) << "format " << f << " never came up";
    }
}

TEST_F(MatrixPages, TransposeNeedsTheTransposedForm) {
    openPage(Page::Transpose);
    // Overwrites the generated exercise with a known one. This has to be repeated after each
    // Enter, which puts a new exercise on the board.
    dlg().session.editBoard().formatA = Format::Matrix2x3; // 2 x 3
    dlg().session.editBoard().matrixA = {1, -2, 3, -4, 5, 6, 0, 0, 0};

    // The six values typed as A stands, in a 2 x 3 grid: wrong.
    chooseForm(4);
    typeMatrix(dlg().session.exercise().matrixA, 4);
    pressEnter();
    EXPECT_FALSE(dlg().session.lastExercise().answerRight);
    EXPECT_EQ(dlg().session.scores().Wrong_Count[Page::Transpose], 1.0);

    dlg().session.editBoard().formatA = Format::Matrix2x3;
    dlg().session.editBoard().matrixA = {1, -2, 3, -4, 5,
                                         6, 7,  8, 9}; // leftovers below the matrix do not count
    chooseForm(6);
    // Typed as the rows 1 -4, -2 5 and 3 6. The 7, 8 and 9 in cells 6 to 8 lie outside a 2 x 3
    // matrix.
    typeMatrix(transposeOf(dlg().session.exercise().matrixA, 4), 6);
    pressEnter();
    EXPECT_TRUE(dlg().session.lastExercise().answerRight);
    EXPECT_EQ(dlg().session.scores().Right_Count[Page::Transpose], 1.0);
    // The stored answer uses the layout of the learner's form: row 0, column 1 holds the -4 that
    // stood in row 1, column 0 of A.
    EXPECT_EQ(dlg().session.lastExercise().answer[at(0, 1)], -4);
}

// ---------------------------------------------------------------------------------------------
// Page 2

TEST_F(MatrixPages, SumRightAnswersDefinedAndUndefined) {
    openPage(Page::Sum);
    bool sawDefined = false, sawUndefined = false, sawMinus = false, sawPlus = false;
    for (int round = 0; round < 30; ++round) {
        // As on the first page, the exercise is copied before Enter replaces it.
        const Cells a = dlg().session.exercise().matrixA;
        const Cells b = dlg().session.exercise().matrixB;
        const int fa = number(dlg().session.exercise().formatA);
        const int fb = number(dlg().session.exercise().formatB);
        const int op = dlg().session.exercise().operatorCode;
        ASSERT_EQ(dlg().session.sameFormat(), fa == fb)
            << "formats differ exactly when not the same";
        if (fa == fb) {
            sawDefined = true;
            (op == 0 ? sawPlus : sawMinus) = true;
            Cells sum{};
            for (int k = 0; k < 9; ++k) {
                // Code 0 is plus, anything else is minus. All nine cells are calculated, but
                // typeMatrix() enters only those of the format.
                sum[k] = op == 0 ? a[k] + b[k] : a[k] - b[k];
            }
            chooseForm(fa);
            typeMatrix(sum, fa);
        } else {
            sawUndefined = true;
            // Nothing is typed here: with this form, cell 0 is read-only and shows the words
            // itself.
            chooseForm(kNotDefined);
        }
        pressEnter();
        ASSERT_TRUE(dlg().session.lastExercise().answerRight) << "round " << round;
        EXPECT_EQ(dlg().session.lastExercise().operatorCode, op);
        EXPECT_EQ(dlg().session.lastExercise().formatB, asFormat(fb));
        EXPECT_TRUE(sameCells(dlg().session.lastExercise().matrixB, b, fb));
    }
    // Without this check the loop could pass after meeting just one kind of exercise.
    EXPECT_TRUE(sawDefined && sawUndefined && sawPlus && sawMinus);
    EXPECT_EQ(dlg().session.scores().Right_Count[Page::Sum], 30.0);
    EXPECT_EQ(dlg().session.scores().Wrong_Count[Page::Sum], 0.0);
}

TEST_F(MatrixPages, SumFormRules) {
    openPage(Page::Sum);
    // Undefined: any form but "nicht definiert" is wrong, whatever the cells hold.
    dlg().session.editBoard().formatA = Format::Matrix2x2;
    dlg().session.editBoard().formatB = Format::Matrix3x3;
    chooseForm(3);
    // The 0 in third place is the gap at cell 2; the 2 x 2 answer is 1 2 over 3 4.
    typeMatrix({1, 2, 0, 3, 4}, 3);
    pressEnter();
    EXPECT_FALSE(dlg().session.lastExercise().answerRight);

    dlg().session.editBoard().formatA = Format::Matrix2x2;
    dlg().session.editBoard().formatB = Format::Matrix3x3;
    chooseForm(kNotDefined);
    EXPECT_EQ(dlg().controls.Grid_Cell[0].text(), "nicht definiert");
    EXPECT_TRUE(dlg().controls.Grid_Cell[0].isReadOnly());
    pressEnter();
    EXPECT_TRUE(dlg().session.lastExercise().answerRight);

    // Defined with every cell 0: "nicht definiert" is still wrong.
    dlg().session.editBoard().formatA = dlg().session.editBoard().formatB = Format::Matrix2x2;
    // No form is picked for this exercise: the "nicht definiert" chosen before is still set after
    // Enter. A minus A gives zeros in every cell, but a zero result is still a defined one.
    dlg().session.editBoard().operatorCode = 1;
    dlg().session.editBoard().matrixA = {2, -3, 0, 4, 5, 0, 0, 0, 0};
    dlg().session.editBoard().matrixB = dlg().session.exercise().matrixA;
    pressEnter();
    EXPECT_FALSE(dlg().session.lastExercise().answerRight);

    // A larger form covering the result is accepted; its extra cells do not count.
    dlg().session.editBoard().formatA = dlg().session.editBoard().formatB =
        Format::Matrix2x1; // 2 x 1
    dlg().session.editBoard().operatorCode = 0;
    dlg().session.editBoard().matrixA = {1, 0, 0, 2, 0, 0, 0, 0, 0};
    dlg().session.editBoard().matrixB = {3, 0, 0, 4, 0, 0, 0, 0, 0};
    chooseForm(7);
    // The sum is 1 + 3 = 4 in cell 0 and 2 + 4 = 6 in cell 3. The nines fill cells outside the 2 x
    // 1 result.
    typeMatrix({4, 9, 9, 6, 9, 9, 9, 9, 9}, 7);
    pressEnter();
    EXPECT_TRUE(dlg().session.lastExercise().answerRight);

    // Four answers in turn: wrong, right, wrong, right.
    EXPECT_EQ(dlg().session.scores().Right_Count[Page::Sum], 2.0);
    EXPECT_EQ(dlg().session.scores().Wrong_Count[Page::Sum], 2.0);
}

// ---------------------------------------------------------------------------------------------
// Page 3

TEST_F(MatrixPages, ScalarRightAnswersAndTheScalarsRange) {
    openPage(Page::Scalar);
    bool sawNegative = false;
    for (int round = 0; round < 40; ++round) {
        const int k = dlg().session.exercise().scalar;
        // The scalar lies between -9 and 9, with 0 and 1 excluded. This is checked on the drawn
        // exercise, before any answer is given.
        ASSERT_NE(k, 0);
        ASSERT_NE(k, 1);
        ASSERT_GE(k, -9);
        ASSERT_LE(k, 9);
        sawNegative = sawNegative || k < 0;
        Cells u{};
        for (int c = 0; c < 9; ++c) {
            // All nine cells are multiplied while the exercise is still on the board; the form
            // limits what is typed.
            u[c] = k * dlg().session.exercise().matrixA[c];
        }
        chooseForm(number(dlg().session.exercise().formatA));
        typeMatrix(u, number(dlg().session.exercise().formatA));
        // Even rounds submit with Enter and odd rounds with the button, so both ways have to reach
        // the same verdict and the same counter.
        if (round % 2 == 0) {
            pressEnter();
        } else {
            clickCheckButton();
        }
        ASSERT_TRUE(dlg().session.lastExercise().answerRight) << "round " << round;
        EXPECT_EQ(dlg().session.lastExercise().scalar, k);
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_EQ(dlg().session.scores().Right_Count[Page::Scalar], 40.0);
}

TEST_F(MatrixPages, ScalarKeepsItsSign) {
    openPage(Page::Scalar);
    dlg().session.editBoard().formatA = Format::Matrix1x2;
    dlg().session.editBoard().matrixA = {3, -1, 0, 0, 0, 0, 0, 0, 0};
    dlg().session.editBoard().scalar = -2;
    chooseForm(0);
    // -2 times {3, -1} is {-6, 2}. The first answer has the right amounts with both signs flipped
    // and must be wrong.
    typeMatrix({6, -2}, 0);
    pressEnter();
    EXPECT_FALSE(dlg().session.lastExercise().answerRight);

    // The same exercise is set again because Enter has replaced it. The 1 x 2 form is still
    // chosen, so the cells can be typed straight away.
    dlg().session.editBoard().formatA = Format::Matrix1x2;
    dlg().session.editBoard().matrixA = {3, -1, 0, 0, 0, 0, 0, 0, 0};
    dlg().session.editBoard().scalar = -2;
    typeMatrix({-6, 2}, 0);
    pressEnter();
    EXPECT_TRUE(dlg().session.lastExercise().answerRight);
    EXPECT_EQ(dlg().session.scores().Right_Count[Page::Scalar], 1.0);
    EXPECT_EQ(dlg().session.scores().Wrong_Count[Page::Scalar], 1.0);
}

// ---------------------------------------------------------------------------------------------
// Page 4

TEST_F(MatrixPages, ProductRightAnswersOfEveryKind) {
    openPage(Page::Product);
    bool sawScalar = false, sawUndefined = false, sawSquare = false, sawOther = false;
    for (int round = 0; round < 60; ++round) {
        const int fa = number(dlg().session.exercise().formatA);
        const int fb = number(dlg().session.exercise().formatB);
        // On this page sameFormat() does not mean equal shapes: B then has the transposed shape of
        // A, for example 2 x 3 with 3 x 2. Such a product always exists and is square, or a scalar
        // when A is a row.
        if (dlg().session.sameFormat()) {
            ASSERT_EQ(fb, formatOf(kShapes[fa].columns, kShapes[fa].rows));
        }
        const Product p =
            productOf(dlg().session.exercise().matrixA, fa, dlg().session.exercise().matrixB, fb);
        chooseForm(p.form);
        // A scalar has a single input cell, number 0, and no entry in kShapes, so typeMatrix()
        // cannot be used for it.
        if (p.form == kScalar) {
            sawScalar = true;
            type(0, std::to_string(p.cells[0]));
        } else if (p.form == kNotDefined) {
            sawUndefined = true;
        } else {
            (dlg().session.sameFormat() ? sawSquare : sawOther) = true;
            typeMatrix(p.cells, p.form);
        }
        pressEnter();
        ASSERT_TRUE(dlg().session.lastExercise().answerRight)
            << "round " << round << ": " << fa << " x " << fb;
        if (p.form == kScalar) {
            // The trainer's own solution is checked too, not just the verdict. An undefined
            // product has no cells to compare.
            EXPECT_EQ(dlg().session.lastExercise().solution[0], p.cells[0]);
        } else if (p.form != kNotDefined) {
            EXPECT_TRUE(sameCells(dlg().session.lastExercise().solution, p.cells, p.form));
        }
    }
    EXPECT_TRUE(sawScalar && sawUndefined && sawSquare && sawOther);
    EXPECT_EQ(dlg().session.scores().Right_Count[Page::Product], 60.0);
}

TEST_F(MatrixPages, ProductEdgeCases) {
    openPage(Page::Product);
    // fa and fb are format numbers, form is the learner's choice, typed is what goes into the
    // cells and right is the expected verdict.
    struct Case {
        const char* name;
        int fa;
        int fb;
        Cells a;
        Cells b;
        int form;
        Cells typed;
        bool right;
    };
    // Worked values: {1, 2} times the column {3, 4} is 11, which is right as a scalar and wrong
    // inside a 1 x 2 grid. {2, -1} times the rows 1 2 3 and 4 5 6 is 2-4, 4-5, 6-6, so -2 -1 0.
    // The last case types plausible row sums, 3 and 7, for a product that does not exist.
    const Case cases[] = {
        {"row times column is Skalar", 0, 2, {1, 2}, {3, 0, 0, 4}, kScalar, {11}, true},
        {"row times column in a 1x2 grid", 0, 2, {1, 2}, {3, 0, 0, 4}, 0, {11}, false},
        {"1x2 times 2x3 is a 1x3 row", 0, 4, {2, -1}, {1, 2, 3, 4, 5, 6}, 1, {-2, -1, 0}, true},
        {"1x2 times 2x3 is not undefined",
         0,
         4,
         {2, -1},
         {1, 2, 3, 4, 5, 6},
         kNotDefined,
         {},
         false},
        {"2x2 times 3x3 is undefined",
         3,
         7,
         {1, 2, 0, 3, 4},
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         kNotDefined,
         {},
         true},
        {"2x2 times 3x3 in a full grid",
         3,
         7,
         {1, 2, 0, 3, 4},
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         7,
         {3, 3, 3, 7, 7, 7, 0, 0, 0},
         false},
    };
    // A tally of its own, compared after each case, so an answer booked on the wrong counter is
    // reported under its name.
    double right = 0, wrong = 0;
    for (const Case& c : cases) {
        dlg().session.editBoard().formatA = asFormat(c.fa);
        dlg().session.editBoard().formatB = asFormat(c.fb);
        dlg().session.editBoard().matrixA = c.a;
        dlg().session.editBoard().matrixB = c.b;
        chooseForm(c.form);
        // Form 0 appears here just for the scalar squeezed into a 1 x 2 grid, so only its first
        // cell is typed. Form kNotDefined falls through both branches and types nothing.
        if (c.form == kScalar || c.form == 0) {
            type(0, std::to_string(c.typed[0]));
        } else if (c.form < kNotDefined) {
            typeMatrix(c.typed, c.form);
        }
        pressEnter();
        EXPECT_EQ(dlg().session.lastExercise().answerRight, c.right) << c.name;
        (c.right ? right : wrong) += 1;
        EXPECT_EQ(dlg().session.scores().Right_Count[Page::Product], right) << c.name;
        EXPECT_EQ(dlg().session.scores().Wrong_Count[Page::Product], wrong) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Exercise generation: the engine is asked in a fixed order, so a seed fixes the exercises.

struct Replayed {
    // Fields that a page does not use keep their 0, and the test compares only those that belong
    // to the page.
    int formatA = 0, formatB = 0, op = 0, scalar = 0;
    Cells a{}, b{};
};

// The engine writes through nine separate pointers, so the array is handed over cell by cell.
void make(Cells& m, int format) {
    Matrix_erstellen(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8], format);
}

// Predicts an exercise by seeding the engine and repeating its calls. Each call may take values
// from the generator, so the order of the calls is part of the expectation: moving one changes
// what the later ones return. The sequence differs from page to page.
Replayed replay(Page page, std::uint32_t seed) {
    matwerk::internal::seed(seed);
    Replayed r;
    switch (page) {
    case Page::Transpose:
        r.formatA = Matrix_Format();
        make(r.a, r.formatA);
        break;
    case Page::Sum: {
        // A sum asks for the operator first, then whether the formats agree, then the formats, and
        // for the cells of A and B last.
        Operatorwahl(&r.op, true);
        const bool same = Matrix_Gleichheit();
        r.formatA = Matrix_Format();
        r.formatB = r.formatA;
        // Draws B's format again until it differs from A's. If the formats are to agree, the loop
        // does not run and B keeps the copy without taking a further value.
        while (!same && r.formatB == r.formatA) {
            r.formatB = Matrix_Format();
        }
        make(r.a, r.formatA);
        make(r.b, r.formatB);
        break;
    }
    case Page::Scalar: {
        r.formatA = Matrix_Format();
        make(r.a, r.formatA);
        // The scalar is drawn as the first cell of a whole matrix; the other eight results land
        // here and are ignored. Calling the engine for a full matrix keeps the generator in step
        // with the dialog.
        Cells scratch{};
        do {
            Matrix_erstellen(&r.scalar, &scratch[1], &scratch[2], &scratch[3], &scratch[4],
                             &scratch[5], &scratch[6], &scratch[7], &scratch[8], r.formatA);
        } while (r.scalar == 1);
        // Only a 1 leads to another draw in this loop, and the repeat again asks for a whole
        // matrix.
        break;
    }
    case Page::Product: {
        r.formatA = Matrix_Format();
        // Here A's format comes before the question of equality, the reverse of the sum page. When
        // the answer is yes, B's shape is derived from A's and no second format is drawn, so the
        // cells that follow come from an earlier point in the sequence.
        const bool same = Matrix_Gleichheit();
        r.formatB =
            same ? formatOf(kShapes[r.formatA].columns, kShapes[r.formatA].rows) : Matrix_Format();
        make(r.a, r.formatA);
        make(r.b, r.formatB);
        break;
    }
    default:
        break;
    }
    return r;
}

// The parameter is the page number; each generation test below runs once for each of the four
// pages.
class MatrixPagesGeneration : public MatrixPages, public testing::WithParamInterface<int> {};

TEST_P(MatrixPagesGeneration, ExercisesFollowTheEngineOrder) {
    const Page page = asPage(GetParam());
    for (std::uint32_t seed : {0u, 1u, 77u, 123456u, 4000000000u}) {
        // Seeded immediately before the action that makes the new exercise. Anything on that way
        // which took a generator value first would shift the result and fail the comparison.
        matwerk::internal::seed(seed);
        // The first seed opens the page; the later ones find it open and get a new exercise by
        // submitting the empty grid.
        if (dlg().session.page() == page) {
            pressEnter(); // the next exercise of the same page
        } else {
            openPage(page);
        }
        // Must come after the dialog has made its exercise, because replay() seeds and advances
        // the same generator. The next round seeds it afresh, so the state left behind does not
        // matter.
        const Replayed r = replay(page, seed);
        ASSERT_EQ(dlg().session.exercise().formatA, asFormat(r.formatA)) << "seed " << seed;
        EXPECT_TRUE(sameCells(dlg().session.exercise().matrixA, r.a, r.formatA)) << "seed " << seed;
        // Only sums and products have a second matrix. The formats are asserted first, since they
        // decide which cells sameCells() looks at.
        if (page == Page::Sum || page == Page::Product) {
            ASSERT_EQ(dlg().session.exercise().formatB, asFormat(r.formatB)) << "seed " << seed;
            EXPECT_TRUE(sameCells(dlg().session.exercise().matrixB, r.b, r.formatB))
                << "seed " << seed;
        }
        if (page == Page::Sum) {
            EXPECT_EQ(dlg().session.exercise().operatorCode, r.op) << "seed " << seed;
        }
        if (page == Page::Scalar) {
            EXPECT_EQ(dlg().session.exercise().scalar, r.scalar) << "seed " << seed;
        }
    }
}

TEST_P(MatrixPagesGeneration, RepaintDrawsNothingNew) {
    openPage(asPage(GetParam()));
    const Cells a = dlg().session.exercise().matrixA;
    const Cells b = dlg().session.exercise().matrixB;
    const int op = dlg().session.exercise().operatorCode;
    const int scalar = dlg().session.exercise().scalar;
    matwerk::internal::seed(99);
    // Notes the first value after this seed, then seeds again. If the repaint draws nothing, the
    // call at the end gets the same value.
    const int expected = Matrix_Format();
    matwerk::internal::seed(99);
    driver().repaint();
    EXPECT_EQ(dlg().session.exercise().matrixA, a);
    EXPECT_EQ(dlg().session.exercise().matrixB, b);
    EXPECT_EQ(dlg().session.exercise().operatorCode, op);
    EXPECT_EQ(dlg().session.exercise().scalar, scalar);
    EXPECT_EQ(Matrix_Format(), expected) << "the repaint consumed generator values";
}

// These are the four pages that replay() knows; for another page it would return an exercise of
// zeros.
INSTANTIATE_TEST_SUITE_P(Pages, MatrixPagesGeneration,
                         testing::Values(Page::Transpose, Page::Sum, Page::Scalar, Page::Product));

// ---------------------------------------------------------------------------------------------
// The answer grid and the form keys.

TEST_F(MatrixPages, PageKeysStepThroughTheForms) {
    openPage(Page::Scalar);
    EXPECT_EQ(dlg().session.exercise().resultForm, ResultForm::Matrix1x2);
    // Twelve presses are more than the list has steps. From form 0, eight reach the last item, and
    // the other four must leave it there instead of wrapping to the start.
    for (int i = 0; i < 12; ++i) {
        pressKey(Qt::Key_PageDown);
    }
    EXPECT_EQ(dlg().session.exercise().resultForm, asForm(kNotDefined));
    EXPECT_EQ(dlg().controls.Form_Box.currentIndex(), kNotDefined);
    EXPECT_TRUE(dlg().controls.Grid_Cell[0].isReadOnly());
    pressKey(Qt::Key_PageUp);
    EXPECT_EQ(dlg().session.exercise().resultForm, ResultForm::Matrix3x3);
    int cells = 0;
    // Counts the cells that exist: a 3 x 3 form shows exactly nine of them.
    for (const auto& cell : dlg().controls.Grid_Cell) {
        cells += cell.exists();
    }
    EXPECT_EQ(cells, 9);

    openPage(Page::Product);
    // The product list is one item longer, so nine steps reach the scalar and three are left over.
    // Unlike "nicht definiert", its single cell accepts input.
    for (int i = 0; i < 12; ++i) {
        pressKey(Qt::Key_PageDown);
    }
    EXPECT_EQ(dlg().session.exercise().resultForm, asForm(kScalar));
    EXPECT_EQ(dlg().controls.Grid_Cell[0].rect(), (platform::Rect{580, 194, 35, 20}));
    EXPECT_FALSE(dlg().controls.Grid_Cell[0].isReadOnly());
    for (int i = 0; i < 12; ++i) {
        pressKey(Qt::Key_PageUp);
    }
    EXPECT_EQ(dlg().session.exercise().resultForm, ResultForm::Matrix1x2);
}

TEST_F(MatrixPages, TabFollowsTheCreationOrder) {
    openPage(Page::Transpose);
    chooseForm(6); // 3 x 2, created column by column
    driver().repaint();
    ASSERT_TRUE(dlg().controls.Grid_Cell[0].hasFocus());
    std::vector<int> order;
    for (int step = 0; step < 5; ++step) {
        pressKey(Qt::Key_Tab);
        // Looks at all ten cell slots. If the focus left the grid, nothing would be added for that
        // step and the list would come out too short.
        for (int k = 0; k < 10; ++k) {
            if (dlg().controls.Grid_Cell[k].hasFocus()) {
                order.push_back(k);
            }
        }
    }
    // A 3 x 2 grid uses cells 0, 3 and 6 in its first column and 1, 4 and 7 in its second. The
    // focus starts in cell 0, so five tabs visit the other five.
    EXPECT_EQ(order, (std::vector<int>{3, 6, 1, 4, 7}));
}

TEST_F(MatrixPages, AnotherFormEmptiesTheGrid) {
    openPage(Page::Sum);
    chooseForm(3);
    type(0, "5");
    // Cell 0 exists in both the 2 x 2 and the 2 x 3 form, so the "5" would still be seen if the
    // grid were not emptied.
    chooseForm(4);
    for (int k : {0, 1, 2, 3, 4, 5}) {
        EXPECT_EQ(dlg().controls.Grid_Cell[k].text(), "") << "cell " << k;
    }
    EXPECT_EQ(dlg().controls.Grid_Cell[4].rect(), (platform::Rect{585, 209, 30, 20}));
}

// ---------------------------------------------------------------------------------------------
// Bad input: every text gives a value and a verdict, and nothing else changes.

TEST_F(MatrixPages, BadInputReadsAsANumber) {
    struct Case {
        std::string text;
        int value;
    };
    // Text without a leading number reads as 0, a sign or a space in front is accepted, and
    // reading stops at the first other character, so "7x" is 7. Numbers too large for an int stop
    // at its limits. The lower limit is written as a subtraction because 2147483648 does not fit
    // an int literal.
    const std::vector<Case> cases{
        {"", 0},
        {"abc", 0},
        {"+7", 7},
        {" 7", 7},
        {"7x", 7},
        {"-3", -3},
        {std::string(40, '9'), 2147483647},
        {"-" + std::string(40, '9'), -2147483647 - 1},
        {std::string(100000, '1'), 2147483647},
    };
    openPage(Page::Scalar);
    double evaluations = 0;
    for (const Case& c : cases) {
        chooseForm(0);
        if (c.text.size() > 100) {
            DialogDriver::setText(dlg().controls.Grid_Cell[0], c.text); // pasted
        } else {
            type(0, c.text);
        }
        // Kept for the failure message; after Enter the cell would be empty.
        const std::string typed = dlg().controls.Grid_Cell[0].text();
        pressEnter();
        ++evaluations;
        // A field keeps only part of a very long paste; it is a huge number either way.
        EXPECT_EQ(dlg().session.lastExercise().answer[0], c.value)
            << "text '" << typed.substr(0, 50) << "'";
        // The verdict itself does not matter here. Right and wrong together must grow by one for
        // each text, so no input may be dropped or judged twice.
        EXPECT_EQ(dlg().session.scores().Right_Count[Page::Scalar] +
                      dlg().session.scores().Wrong_Count[Page::Scalar],
                  evaluations);
        // The same sum over all pages shows that no other counter has moved.
        EXPECT_EQ(total(dlg().session.scores().Right_Count) +
                      total(dlg().session.scores().Wrong_Count),
                  evaluations);
    }
}

// ---------------------------------------------------------------------------------------------
// Counters, the score box and the evaluation page.

TEST_F(MatrixPages, CountersMoveOnlyOnTheirPage) {
    const std::vector<Page> pages{Page::Transpose, Page::Sum, Page::Scalar, Page::Product};
    for (std::size_t n = 0; n < pages.size(); ++n) {
        openPage(pages[n]);
        // The untouched grid is submitted as it is. Right and wrong are added below, so either
        // verdict will do.
        pressEnter();
        for (int page = 0; page < 10; ++page) {
            // After round n, the pages up to pages[n] have one answer each and the rest have none.
            // This relies on the four page numbers following each other in the order of the list.
            const bool answered = asPage(page) >= Page::Transpose && asPage(page) <= pages[n];
            EXPECT_EQ(dlg().session.scores().Right_Count[asPage(page)] +
                          dlg().session.scores().Wrong_Count[asPage(page)],
                      answered ? 1.0 : 0.0)
                << "after page " << pages[n] << ", counter of page " << page;
        }
    }

    // The evaluation page shows the counts and changes none of them.
    const auto right = dlg().session.scores().Right_Count;
    // Copies of the counters, taken before the evaluation page opens, to compare with afterwards.
    const auto wrong = dlg().session.scores().Wrong_Count;
    click(320, 602);
    ASSERT_EQ(dlg().session.page(), Page::Evaluation);
    EXPECT_EQ(dlg().controls.Title_Edit.text(), "Auswertung");
    EXPECT_EQ(dlg().session.scores().Right_Count, right);
    EXPECT_EQ(dlg().session.scores().Wrong_Count, wrong);
    EXPECT_EQ(pixel(415, 300), kBlack) << "table line";
    EXPECT_EQ(pixel(500, 239), kBlack) << "table line";
    pressEnter(); // not consumed on this page: the dialog ends, nothing is judged
    // One answer was given on each of the four pages, and the Enter just pressed must not add a
    // fifth.
    EXPECT_EQ(total(dlg().session.scores().Right_Count) + total(dlg().session.scores().Wrong_Count),
              4.0);
}

TEST_F(MatrixPages, ScoreBoxFrameAndInside) {
    openPage(Page::Sum);
    // Two points on the frame, at its left and right sides, must share one colour; the third lies
    // inside the box and has the fill colour.
    EXPECT_EQ(pixel(13, 493), (platform::Rgb{126, 0, 33}));
    EXPECT_EQ(pixel(236, 600), (platform::Rgb{126, 0, 33}));
    EXPECT_EQ(pixel(20, 610), (platform::Rgb{255, 255, 102}));
}

// Random clicks and keys anywhere: every counted answer belongs to the page it was given on,
// and no action counts more than one.
TEST_F(MatrixPages, RandomInputKeepsTheCountersConsistent) {
    // Separate from the engine that makes the exercises. The standard fixes the values of mt19937
    // but not those of the distributions, so another standard library may walk through other
    // steps.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> xs(0, 916), ys(0, 628), pick(0, 9);
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_PageDown, Qt::Key_PageUp,
                            Qt::Key_Tab,    Qt::Key_5,        Qt::Key_Minus};
    openPage(Page::Transpose);
    double evaluations = 0;
    for (int step = 0; step < 400 && !dlg().hasEnded(); ++step) {
        // The page and counters are noted before the action, because a click may change the page.
        // An answer has to be booked on the page where it was given.
        const int page = number(dlg().session.page());
        const auto right = dlg().session.scores().Right_Count;
        const auto wrong = dlg().session.scores().Wrong_Count;
        const int action = pick(random);
        // Four of the ten values click and six press a key. Of the clicks, action 0 aims at the
        // left column, 1 at the check button, and 2 and 3 go anywhere.
        if (action < 4) {
            // Mostly on the left column, the check button and the board.
            const int x = action == 0 ? 85 : action == 1 ? 830 : xs(random);
            // In the left column, y is one of 110, 150, 190 and 230, which spreads the clicks over
            // four places 40 pixels apart.
            const int y = action == 0   ? 100 + 40 * (pick(random) % 4) + 10
                          : action == 1 ? 512
                                        : ys(random);
            if ((x >= 755 && y >= 590) || (x >= 638 && x <= 783 && y >= 141 && y <= 220)) {
                continue; // the quit button would end the run, a link would open a browser
            }
            click(x, y);
        } else {
            // Ten values on six keys: 6 to 9 wrap round to the first four, so Return and the two
            // page keys and Tab come up twice as often as the digit and the minus.
            const Qt::Key key = keys[pick(random) % 6];
            if (key == Qt::Key_Return && asPage(page) >= Page::Hints) {
                continue; // Enter ends the dialog on page 103
            }
            pressKey(key);
        }
        // The change over all pages caused by this one action; it must be 0 or 1.
        const double delta = total(dlg().session.scores().Right_Count) +
                             total(dlg().session.scores().Wrong_Count) - total(right) -
                             total(wrong);
        ASSERT_TRUE(delta == 0.0 || delta == 1.0) << "step " << step;
        if (delta == 1.0) {
            ++evaluations;
            EXPECT_EQ(dlg().session.scores().Right_Count[asPage(page)] +
                          dlg().session.scores().Wrong_Count[asPage(page)],
                      right[asPage(page)] + wrong[asPage(page)] + 1)
                << "step " << step;
            EXPECT_TRUE(dlg().session.feedbackShown());
        }
    }
    // Guards against a run that wanders about without submitting answers and so checks almost
    // nothing.
    EXPECT_GT(evaluations, 10);
    EXPECT_EQ(total(dlg().session.scores().Right_Count) + total(dlg().session.scores().Wrong_Count),
              evaluations);
}

// ---------------------------------------------------------------------------------------------
// Feedback.

TEST_F(MatrixPages, RightAnswerShowsGreenVerdictAndItsPicture) {
    openPage(Page::Transpose);
    // The transposed form has to be worked out from the exercise now on the board, before Enter
    // replaces it.
    const int format = number(dlg().session.exercise().formatA);
    const int form = formatOf(kShapes[format].columns, kShapes[format].rows);
    chooseForm(form);
    typeMatrix(transposeOf(dlg().session.exercise().matrixA, format), form);
    pressEnter();
    ASSERT_TRUE(dlg().session.lastExercise().answerRight);
    // The verdict is recognised by counting pixels of its exact colour, which does not depend on
    // the shapes of the letters. Red must be missing from the whole feedback band.
    EXPECT_GT(countPixels(QRect(205, 232, 120, 22), kRightGreen), 20);
    EXPECT_EQ(countPixels(QRect(195, 210, 690, 243), kWrongRed), 0);
    EXPECT_TRUE(pictureShownAt(107, kVerdictPicture));
}

TEST_F(MatrixPages, WrongAnswerShowsRedVerdictSolutionAndStaysUnderTheNextExercise) {
    openPage(Page::Scalar);
    // Kept to show below that lastExercise() still holds the judged exercise after the board has
    // moved on.
    const Cells judged = dlg().session.exercise().matrixA;
    const int scalar = dlg().session.exercise().scalar;
    pressEnter(); // an empty grid is never a scalar multiple
    ASSERT_FALSE(dlg().session.lastExercise().answerRight);
    EXPECT_GT(countPixels(QRect(205, 303, 200, 22), kWrongRed), 20);
    EXPECT_TRUE(pictureShownAt(108, kVerdictPicture));
    // The solution line is white on the band, below the verdict.
    EXPECT_GT(countPixels(QRect(195, 330, 690, 100), kWhite), 50);
    EXPECT_GT(countPixels(QRect(195, 330, 690, 100), kBlue), 20) << "blue !";

    // The board shows the next exercise; the feedback still describes the judged one.
    EXPECT_EQ(dlg().session.lastExercise().matrixA, judged);
    EXPECT_EQ(dlg().session.lastExercise().scalar, scalar);
    EXPECT_FALSE(dlg().session.newExerciseDue());

    // A repaint (the window uncovered) draws the same feedback again.
    const QRect band(195, 300, 690, 153);
    // Taken after the evaluation and before the repaint, so any difference comes from drawing the
    // feedback a second time.
    const std::vector<platform::Rgb> before = pixels(band);
    driver().repaint();
    EXPECT_TRUE(pixels(band) == before) << "the feedback looks different after a repaint";
}

TEST_F(MatrixPages, RepaintKeepsWhatTheLearnerTypesNext) {
    openPage(Page::Sum);
    chooseForm(3);
    type(0, "4");
    pressEnter();
    // The grid is emptied once, as part of the evaluation. The repaint below must not empty it
    // again, or input for the next exercise would be lost while the old feedback is showing.
    EXPECT_EQ(dlg().controls.Grid_Cell[0].text(), "") << "emptied right after the evaluation";
    type(0, "12");
    type(3, "-5");
    driver().repaint();
    EXPECT_EQ(dlg().controls.Grid_Cell[0].text(), "12");
    EXPECT_EQ(dlg().controls.Grid_Cell[3].text(), "-5");
}

TEST_F(MatrixPages, EveryPageDrawsItsWrongAnswerInsideItsBand) {
    // Wrong answers with every form of the learner: no pixel of the feedback may leave the band.
    for (Page page : {Page::Transpose, Page::Sum, Page::Scalar, Page::Product}) {
        openPage(page);
        // Both bands end at row 452; on the transpose page the band starts 90 rows higher.
        const QRect band =
            page == Page::Transpose ? QRect(195, 210, 690, 243) : QRect(195, 300, 690, 153);
        // Only the product page offers the scalar. With eight formats for each form, the loops
        // make 3 * 72 + 80 = 296 wrong answers.
        const int lastForm = page == Page::Product ? kScalar : kNotDefined;
        for (int form = 0; form <= lastForm; ++form) {
            for (int fa = 0; fa < 8; ++fa) {
                chooseForm(form);
                dlg().session.editBoard().formatA = asFormat(fa);
                // Sums alternate between defined and undefined; products meet every shape, and
                // are defined where the learner claims they are not.
                if (page == Page::Sum) {
                    // 7 - fa can never equal fa, since two equal whole numbers do not add up to 7,
                    // so odd forms meet an undefined sum. "nicht definiert" is form 8 and even, so
                    // it meets a defined sum and is wrong as well.
                    dlg().session.editBoard().formatB = asFormat(form % 2 == 0 ? fa : 7 - fa);
                } else if (form == kNotDefined) {
                    // B gets the transposed shape of A, which makes the product defined and the
                    // learner's "nicht definiert" wrong.
                    dlg().session.editBoard().formatB =
                        asFormat(formatOf(kShapes[fa].columns, kShapes[fa].rows));
                } else {
                    dlg().session.editBoard().formatB = asFormat((fa + form) % 8);
                }
                // With these values no result is -88: a transpose has -8, a sum -17 or 1, a scalar
                // multiple 72, and a product 72, 144 or 216. The typed cells are therefore wrong
                // for every format.
                dlg().session.editBoard().matrixA.fill(-8);
                dlg().session.editBoard().matrixB.fill(-9);
                dlg().session.editBoard().scalar = -9;
                for (int k = 0; k < 9; ++k) {
                    // Skips cells that the form does not have and the read-only cell of "nicht
                    // definiert".
                    if (dlg().controls.Grid_Cell[k].exists() &&
                        !dlg().controls.Grid_Cell[k].isReadOnly()) {
                        type(k, "-88");
                    }
                }
                // Outside the band: left of it, right of it, and the strip below it.
                const QRect left(band.left() - 5, band.top(), 1, band.height());
                // right() is the last column inside the band, so this strip starts directly beside
                // it.
                const QRect right(band.right() + 1, band.top(), 5, band.height());
                // The sides are compared with their own state before Enter, since they need not be
                // of one colour. The snapshots must be taken before the evaluation draws.
                const std::vector<platform::Rgb> leftBefore = pixels(left);
                const std::vector<platform::Rgb> rightBefore = pixels(right);
                pressEnter();
                ASSERT_FALSE(dlg().session.lastExercise().answerRight)
                    << "page " << page << " form " << form;
                const std::string where = "page " + std::to_string(number(page)) + " form " +
                                          std::to_string(form) + " format " + std::to_string(fa);
                ASSERT_TRUE(pixels(left) == leftBefore) << where << ": left of the band";
                ASSERT_TRUE(pixels(right) == rightBefore) << where << ": right of the band";
                // Covers rows 453 to 459. This strip must be plain board colour, so the matching
                // pixels are counted against its area, 690 * 7 = 4830, and no earlier snapshot is
                // needed.
                const QRect below(band.left(), band.bottom() + 1, band.width(),
                                  459 - band.bottom());
                ASSERT_EQ(countPixels(below, kBoardGreen), below.width() * below.height())
                    << where << ": below the band";
            }
        }
    }
}

} // namespace
