// The sheet against the trainer's own pages, and the way from the main window to the dialog.

#include "../window/windowtesting.h"

#include "exercise/modename.h"
#include "modes/matrix/rules/judging.h"
#include "modes/square/rules/answerbuttons.h"
#include "worksheet/sheet.h"
#include "worksheet/worksheetcontrol.h"
#include "worksheet/worksheetdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace worksheet;

// The cells a matrix of `format` uses; the page keeps older values in the others.
bool sameCells(const Cells& a, const Cells& b, Format format) {
    // One format serves both matrices, so callers compare the formats first; && then skips this
    // call when they differ.
    const judging::Shape shape = judging::shapeOf(format);
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            if (a[judging::cellIndex(i, j)] != b[judging::cellIndex(i, j)]) {
                return false;
            }
        }
    }
    return true;
}

// A column or row matrix fills only the middle column or row.
bool sameSpecial(const Exercise& page, const Exercise& printed) {
    // Once the kinds are known to be equal, the rest can go by the page's kind alone.
    if (page.specialKind != printed.specialKind) {
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        // For k = 0, 1, 2 a column matrix gives the cells (0,1), (1,1), (2,1) and a row matrix
        // (1,0), (1,1), (1,2). Any other kind gives -1, which skips the cell check and leaves the
        // decision to the whole-matrix comparison at the end.
        const int cell = page.specialKind == SpecialKind::Column ? judging::cellIndex(k, 1)
                         : page.specialKind == SpecialKind::Row  ? judging::cellIndex(1, k)
                                                                 : -1;
        if (cell >= 0 && page.matrixA[cell] != printed.matrixA[cell]) {
            return false;
        }
    }
    return page.specialKind == SpecialKind::Column || page.specialKind == SpecialKind::Row ||
           page.matrixA == printed.matrixA;
}

::testing::AssertionResult samePrinted(const Exercise& page, const Exercise& printed) {
    // Each later step is joined with &&, so a mismatch found early cannot be undone by a later
    // match.
    bool same = page.page == printed.page;
    switch (printed.page) {
    case Page::Special:
        same = same && sameSpecial(page, printed);
        break;
    case Page::Sum:
    case Page::Product:
        // Sum and product have a second operand. It is compared here, then the case falls through
        // to compare the first operand with the code shared by the other pages. The operator
        // counts only for a sum.
        same = same && page.formatB == printed.formatB &&
               sameCells(page.matrixB, printed.matrixB, printed.formatB) &&
               (printed.page == Page::Product || page.operatorCode == printed.operatorCode);
        [[fallthrough]];
    default:
        same = same && page.formatA == printed.formatA &&
               sameCells(page.matrixA, printed.matrixA, printed.formatA);
        // Reads as "if this is a scalar page, the scalars must match"; on other pages the value is
        // ignored. The determinant kind below works the same way.
        same = same && (printed.page != Page::Scalar || page.scalar == printed.scalar);
        same = same && (printed.page != Page::Determinant || page.detKind == printed.detKind);
    }
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the page shows another exercise";
}

// The learner's way to the next exercise: an answer, right or wrong (Enter on an empty grid, or
// the first answer button).
void answer(DialogDriver& d) {
    // Decided anew for each exercise, because a determinant page needs the buttons only when the
    // current exercise asks for a zero reason.
    const bool buttons =
        d->session.page() == Page::Special ||
        (d->session.page() == Page::Determinant && isZeroReason(d->session.exercise().detKind));
    d.pressKey(buttons ? Qt::Key_1 : Qt::Key_Return);
}

// Each page shows, from the same seed, the exercises the sheet prints, in the sheet's order: a
// learner who works through mode after mode from that seed meets group A's sheet.
TEST(WorksheetAgainstPages, EveryExerciseIsTheOneThePageShowsFromTheSameSeed) {
    SheetOptions options;
    // Modes 8 and 9 stay out: the loop reads each entry as an Exercise, and std::get throws if the
    // variant holds another type.
    options.modes = {1, 2, 3, 4, 5, 6, 7};
    options.count = 4;
    options.groups = 2;
    options.code = 4711;
    const Sheet sheet = makeSheet(options);
    for (const GroupSheet& group : sheet.groups) {
        // One driver per group, kept across all modes, so its session runs on from a single seed.
        // A fresh driver per mode would start again from that seed and lose step with the sheet.
        DialogDriver d(static_cast<std::uint32_t>(options.code + group.group));
        // Runs on over the modes without a reset, as the sheet stores a group's exercises in one
        // list. The second exercise of mode 3 is entry 2 * 4 + 1 = 9.
        std::size_t k = 0;
        for (int mode : options.modes) {
            d.openPage(mode);
            for (int n = 0; n < options.count; ++n, ++k) {
                EXPECT_TRUE(
                    samePrinted(d->session.exercise(), std::get<Exercise>(group.exercises[k])))
                    << "group " << group.group << " mode " << mode << " exercise " << n + 1;
                // No answer after the last exercise of a mode: it would move the page on to a
                // fifth one that the sheet does not print.
                if (n + 1 < options.count) {
                    answer(d);
                }
            }
        }
    }
}

TEST(WorksheetControl, StandsOnTheMainMenuOnlyAndCoversNothingDrawn) {
    DialogDriver d;
    EXPECT_TRUE(d->worksheetControl.isShown());
    EXPECT_TRUE(allPixels(d, kControlPlace, kWhite));
    d.openPage(Page::Inverse);
    EXPECT_FALSE(d->worksheetControl.isShown());
}

TEST(WorksheetControl, ButtonAndCtrlPOpenTheDialog) {
    DialogDriver d;
    EXPECT_EQ(d->worksheetControl.dialog(), nullptr) << "made only when asked for";
    d.click(centreOf(kControlPlace));
    ASSERT_NE(d->worksheetControl.dialog(), nullptr);
    EXPECT_TRUE(d->worksheetControl.dialog()->isVisible());
    d->worksheetControl.dialog()->close();

    // A second driver has its own control with no dialog made yet, so the shortcut cannot pass on
    // the dialog the click opened. It starts from an exercise page to show that the main menu is
    // not needed.
    DialogDriver e;
    e.openPage(Page::Sum);
    e.pressKey(Qt::Key_P, Qt::ControlModifier);
    ASSERT_NE(e->worksheetControl.dialog(), nullptr);
    EXPECT_TRUE(e->worksheetControl.dialog()->isVisible());
    e->worksheetControl.dialog()->close();
}

// Every mode a box of its own, named as the pages name it, pages 8 and 9 among them; a new sheet
// takes them all.
TEST(WorksheetDialog, ListsEveryModeAndStartsWithAllOfThem) {
    WorksheetDialog dialog;
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    // The boxes are indexed by mode - kFirstMode below, so a wrong number has to stop the test
    // here.
    ASSERT_EQ(boxes.size(), kLastMode - kFirstMode + 1);
    for (int mode = kFirstMode; mode <= kLastMode; ++mode) {
        EXPECT_EQ(boxes[mode - kFirstMode]->text().toStdString(), modeName(pageOfMode(mode)));
    }
    EXPECT_EQ(boxes[8 - kFirstMode]->text(), QStringLiteral("Gau\u00DF-Verfahren"));
    EXPECT_EQ(boxes.back()->text(), QStringLiteral("Prozesse"));
    EXPECT_EQ(dialog.options().modes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Box 8 is checked from the start and stays so while the others are cleared, so the choice is
    // never empty on the way.
    for (QCheckBox* box : boxes) {
        box->setChecked(box == boxes[8 - kFirstMode]);
    }
    EXPECT_EQ(dialog.options().modes, std::vector<int>{8});
    ASSERT_FALSE(dialog.layout().material.empty());
    for (const ExerciseMaterial& m : dialog.layout().material.front()) {
        EXPECT_EQ(m.room, AnswerRoom::RowReduction);
    }
}

TEST(WorksheetDialog, PreviewFollowsTheChoices) {
    WorksheetDialog dialog;
    SheetOptions o;
    o.modes = {3};
    o.count = 1;
    o.code = 12;
    o.key = KeyLevel::None;
    dialog.setOptions(o);
    EXPECT_EQ(dialog.options(), o);
    EXPECT_EQ(dialog.layout().pages.size(), 1u);
    // A QImage keeps its own pixels, so this one can still be compared after the preview has
    // changed.
    const QImage small = dialog.preview()->pixmap().toImage();
    ASSERT_FALSE(small.isNull());

    // Three modes with 20 exercises each make 60 per group and 120 for both groups, with the steps
    // in the key on top.
    o.modes = {1, 4, 6};
    o.count = 20;
    o.groups = 2;
    o.key = KeyLevel::Steps;
    dialog.setOptions(o);
    EXPECT_EQ(dialog.layout().sheet.options, o);
    EXPECT_GT(dialog.layout().pages.size(), 4u);
    EXPECT_NE(dialog.preview()->pixmap().toImage(), small);

    // With no mode chosen, the earlier preview must go as well; a picture left standing would show
    // a sheet that no longer matches the options.
    o.modes = {};
    dialog.setOptions(o);
    EXPECT_TRUE(dialog.layout().pages.empty());
    EXPECT_TRUE(dialog.preview()->pixmap().isNull());
}

} // namespace
