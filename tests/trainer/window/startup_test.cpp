/*
 * Follows the window from before it is shown to its first input: what the main menu paints, which
 * controls exist at which moment, and how the program behaves when its pictures cannot be loaded.
 * A plain DialogDriver starts at the main menu, while one made with JustMapped stops earlier, so
 * that a test can act before the first frame. Hidden controls are made late, so tests that look at
 * them call complete() or send an input first; isComplete() tells the two states apart. The error
 * tests hand the driver an empty directory in place of the picture library.
 */
#include "codenumbers.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QApplication>

namespace {

TEST(StartUp, MainMenuWithEverythingAtRest) {
    DialogDriver d;
    TrainerDlgTestAccess& dlg = d.inside();
    EXPECT_EQ(dlg.session.page(), Page::MainMenu);
    EXPECT_EQ(dlg.session.exercise().resultForm, ResultForm::None);
    EXPECT_TRUE(dlg.session.newExerciseDue());
    EXPECT_FALSE(dlg.session.feedbackShown());
    EXPECT_FALSE(dlg.controls.Form_Box.isVisible());
    EXPECT_FALSE(dlg.controls.Product_Form_Box.isVisible());
    EXPECT_FALSE(dlg.controls.Exit_Button.isVisible());
    EXPECT_EQ(existingGridCells(dlg), 0);
    // The scores have a slot for each page code from 0 to 9, and all must start at zero.
    for (int page = 0; page < 10; ++page) {
        EXPECT_EQ(dlg.session.scores().Right_Count[asPage(page)], 0.0);
        EXPECT_EQ(dlg.session.scores().Wrong_Count[asPage(page)], 0.0);
    }
    EXPECT_EQ(dlg.controls.Title_Edit.text(), "");
    EXPECT_EQ(dlg.controls.Instruction_Edit.text(), "");
    EXPECT_EQ(dlg.window().windowTitle(), QStringLiteral("Korvina"));
    EXPECT_EQ(dlg.window().size(), QSize(917, 629));
    EXPECT_FALSE(dlg.window().windowIcon().isNull());
}

TEST(StartUp, MainMenuShowsItsPicturesButNoHeader) {
    DialogDriver d;
    EXPECT_TRUE(allPixels(d, kHeaderPlace, kWhite));
    EXPECT_TRUE(showsPicture(d, 139, {180, 60, 680, 481}));
    EXPECT_TRUE(showsPicture(d, 103, kQuitPlace));
    for (const auto& b : kLeftButtons) {
        EXPECT_TRUE(showsPicture(d, b.normal, b.place));
    }
    for (const auto& b : kBottomButtons) {
        EXPECT_TRUE(showsPicture(d, b.normal, b.place));
    }
    // The header place was white on the menu, so its picture must come with the first exercise
    // page.
    d.openPage(1);
    EXPECT_TRUE(showsPicture(d, 140, kHeaderPlace));
}

TEST(StartUp, FormBoxIndexesAreTheFormCodes) {
    DialogDriver d;
    // The boxes are filled only once the window is complete; before that there are no entries to
    // count.
    d.complete();
    const char* formats[] = {"1x2-Matrix", "1x3-Matrix", "2x1-Matrix",
                             "2x2-Matrix", "2x3-Matrix", "3x1-Matrix",
                             "3x2-Matrix", "3x3-Matrix", "nicht definiert"};
    // The position in the list is the form code, so the order of the names matters: entry 3 has to
    // be the 2x2 matrix. The product box shares these nine and adds the scalar.
    ASSERT_EQ(d->controls.Form_Box.count(), 9);
    ASSERT_EQ(d->controls.Product_Form_Box.count(), 10);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(d->controls.Form_Box.itemText(i), formats[i]);
        EXPECT_EQ(d->controls.Product_Form_Box.itemText(i), formats[i]);
    }
    // The scalar's position is asked of boxIndexOf, not assumed to equal its form code.
    EXPECT_EQ(d->controls.Product_Form_Box.itemText(boxIndexOf(ResultForm::Scalar)), "Skalar");
}

TEST(StartUp, TextFieldsNeverKeepTheFocus) {
    DialogDriver d;
    d.openPage(1);
    for (platform::EditField* field : {&d->controls.Title_Edit, &d->controls.Instruction_Edit}) {
        // Even a direct request must pass the focus on to Focus_Sink, and a click must not bring
        // it back.
        field->setFocus();
        EXPECT_FALSE(field->hasFocus());
        EXPECT_TRUE(d->controls.Focus_Sink.hasFocus());
        d.click({600, 25});
        EXPECT_FALSE(field->hasFocus());
        // Text fields show a text cursor by default, which would suggest that something can be
        // typed here.
        EXPECT_EQ(field->widget()->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(d->cursor().shape(), Qt::ArrowCursor);
}

TEST(StartUp, ControlsStandWhereTheTemplatePutsThem) {
    DialogDriver d;
    d.complete();
    EXPECT_EQ(d->controls.Title_Edit.rect(), (platform::Rect{330, 11, 576, 33}));
    EXPECT_EQ(d->controls.Instruction_Edit.rect(), (platform::Rect{11, 50, 895, 23}));
    EXPECT_EQ(d->controls.Exit_Button.widget()->geometry(), QRect(360, 98, 125, 26));
    EXPECT_EQ(d->controls.Form_Box.widget()->geometry().topLeft(), QPoint(756, 76));
    EXPECT_EQ(d->controls.Form_Box.widget()->width(), 150);
    // Both boxes stand in the same place, so at most one of them may be visible at a time.
    EXPECT_EQ(d->controls.Product_Form_Box.widget()->geometry().topLeft(), QPoint(756, 76));
    // Every control lies inside the client area that the painting assumes.
    for (QWidget* w : d->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The area is smaller than the 917 x 629 window. The form box, for example, ends at 756 +
        // 150 = 906, within 910.
        EXPECT_TRUE(QRect(0, 0, 910, 616).contains(w->geometry())) << w->metaObject()->className();
    }
}

// Mapped and painted, the window holds only what the main menu shows, for as long as the learner
// only looks at it; the first key brings the rest before it is handled.
TEST(StartUp, HiddenControlsComeWithTheFirstInput) {
    DialogDriver d{DialogDriver::JustMapped{}};
    EXPECT_TRUE(d->worksheetControl.isShown());
    EXPECT_TRUE(d->progressControl.progressButton().isVisible());
    EXPECT_TRUE(d->progressControl.reviewButton().isVisible());
    // A null widget, or exists() being false, means that the control has not been made at all,
    // which is more than being hidden.
    EXPECT_EQ(d->progressControl.goOnButton().widget(), nullptr);
    EXPECT_EQ(d->controls.Exit_Button.widget(), nullptr);
    EXPECT_EQ(d->controls.Form_Box.widget(), nullptr);
    EXPECT_EQ(d->controls.Product_Form_Box.widget(), nullptr);
    EXPECT_FALSE(d->controls.Title_Edit.exists());
    EXPECT_FALSE(d->controls.Instruction_Edit.exists());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dialog()));
    // Time for anything that might complete the window by itself; after it the window must still
    // be incomplete.
    QTest::qWait(100);
    d.flush();
    ASSERT_TRUE(d.dialog().hasPaintedFirstFrame());
    EXPECT_FALSE(d->isComplete());
    EXPECT_FALSE(d->controls.Title_Edit.exists());
    EXPECT_EQ(d->controls.Form_Box.widget(), nullptr);
    // Shift alone triggers no command, so whatever appears now comes from the input itself and not
    // from a page change.
    d.pressKey(Qt::Key_Shift);
    EXPECT_TRUE(d->isComplete());
    EXPECT_TRUE(d->controls.Title_Edit.exists());
    EXPECT_TRUE(d->controls.Instruction_Edit.exists());
    ASSERT_NE(d->controls.Form_Box.widget(), nullptr);
    // Made, but still hidden: completing the window must not change what the learner sees.
    EXPECT_FALSE(d->controls.Form_Box.isVisible());
    ASSERT_NE(d->controls.Exit_Button.widget(), nullptr);
    EXPECT_FALSE(d->controls.Exit_Button.isVisible());
    ASSERT_NE(d->progressControl.goOnButton().widget(), nullptr);
    EXPECT_FALSE(d->progressControl.goOnButton().isVisible());
}

// A screen reader that starts while the main menu is shown finds the whole window once it reads.
TEST(StartUp, AScreenReaderThatComesLaterCompletesTheWindow) {
    DialogDriver d;
    // The window has to be painted and still incomplete at this point, or the query below would
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.dialog().hasPaintedFirstFrame(); }, 5000));
    d.flush();
    ASSERT_FALSE(d->isComplete());
    QAccessible::setActive(true);
    // Asking for the children is what a screen reader does when it reads the window, and this is
    // what sets off the completion.
    QAccessible::queryAccessibleInterface(&d.dialog())->childCount();
    d.flush();
    EXPECT_TRUE(d->isComplete());
    // The setting belongs to the whole process and would otherwise stay on for the tests that run
    // after this one.
    QAccessible::setActive(false);
}

// The main menu's buttons are made before the template's controls, yet screen readers and the
// stacking meet them after those, in the order the window always had.
QStringList stackedButtons(DialogDriver& d) {
    QStringList buttons;
    // Qt keeps direct children in stacking order, lowest first, so the result lists the buttons
    // from bottom to top.
    for (QWidget* w : d->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->objectName().startsWith(QStringLiteral("PushButton"))) {
            // Cuts off the ten letters of "PushButton": "PushButton1007" becomes "1007".
            buttons << w->objectName().mid(10);
        }
    }
    return buttons;
}

TEST(StartUp, ButtonsStackInTheWindowsOrder) {
    DialogDriver d;
    d.complete();
    const QStringList atStart{"2", "1007", "1008", "1009", "1010", "1011"};
    EXPECT_EQ(stackedButtons(d), atStart);
    // The row-reduction page's goal button comes when that page first opens, above the others.
    d.openPage(Page::Gauss);
    // Compares the whole list, so the new button must come last and the six others must keep their
    // order.
    EXPECT_EQ(stackedButtons(d), atStart + QStringList{"21002"});
}

// Counts the widgets given to the window while the window is not yet shown.
class EarlyChildren final : public QObject {
  public:
    int made = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            // Other child objects do not count. The cast of watched holds because the filter is
            // installed on a dialog only.
            if (child->isWidgetType() && !static_cast<QWidget*>(watched)->isVisible()) {
                ++made;
            }
        }
        // Only counts; the event goes on to the window as usual.
        return false;
    }
};

// A control made before the map gets its text and name there, which tells screen readers and so
// makes the map wait for their bus: every control comes once the window is on the screen.
TEST(StartUp, NoControlIsMadeBeforeTheMap) {
    CTrainerDlg dialog;
    EarlyChildren early;
    // Has to come before initialise(), which makes the controls; a filter set later would miss
    // them and count zero.
    dialog.installEventFilter(&early);
    dialog.initialise();
    EXPECT_EQ(early.made, 0);
    TrainerDlgTestAccess inside(dialog);
    // Shows that controls were in fact made, so the zero above means "not too early" and not
    // "none".
    EXPECT_TRUE(inside.progressControl.reviewButton().isVisible());
}

// What the learner does in the first milliseconds after the map, before the first frame, does
// what it does later.
struct FirstAction {
    const char* name;
    // A plain function pointer, so the actions listed below must be lambdas without captures.
    void (*act)(DialogDriver&);
};

// What can be seen of a window after an action, kept by value so that it outlives the window it
// was taken from.
struct Outcome {
    Page page = Page::MainMenu;
    bool ended = false;
    platform::DialogResult result = platform::DialogResult::None;
    std::string instruction;
    bool formBoxShown = false;
    QImage canvas;
};

// The values stand in the order of the fields of Outcome. The canvas is copied because painting
// goes on in the original.
Outcome outcomeOf(DialogDriver& d) {
    return {d->session.page(),
            d.ended(),
            d->result(),
            d->controls.Instruction_Edit.text(),
            d->controls.Form_Box.isVisible(),
            d->canvas().copy()};
}

class EarlyAction : public ::testing::TestWithParam<FirstAction> {};

// Runs the same action in two windows, once after the normal start and once right after the map,
// and expects the same outcome.
TEST_P(EarlyAction, DoesWhatItDoesLater) {
    Outcome later;
    {
        // The block closes the first window before the second one opens; only its outcome is kept.
        DialogDriver d;
        GetParam().act(d);
        d.flush();
        later = outcomeOf(d);
    }
    DialogDriver d{DialogDriver::JustMapped{}};
    ASSERT_FALSE(d->isComplete());
    GetParam().act(d);
    EXPECT_TRUE(d->isComplete());
    // Whether the window ended, and with which result, must be settled at once, without waiting
    // for a frame.
    const Outcome early = outcomeOf(d);
    EXPECT_EQ(early.ended, later.ended);
    EXPECT_EQ(early.result, later.result);
    if (later.ended) {
        return; // closed before its first frame: nothing more to see
    }
    (void)QTest::qWaitForWindowExposed(&d.dialog());
    d.flush();
    // Taken again, since page and canvas can be compared fairly only after the early window has
    // been painted.
    const Outcome shown = outcomeOf(d);
    EXPECT_EQ(shown.page, later.page);
    EXPECT_EQ(shown.instruction, later.instruction);
    EXPECT_EQ(shown.formBoxShown, later.formBoxShown);
    EXPECT_TRUE(sameCanvas(shown.canvas, later.canvas));
}

// The last argument names each case after its action, so a failure reads ClickHints instead of a
// number.
INSTANTIATE_TEST_SUITE_P(
    FirstInput, EarlyAction,
    ::testing::Values(FirstAction{"ClickPage1", [](DialogDriver& d) { d.openPage(1); }},
                      FirstAction{"ClickHints", [](DialogDriver& d) { d.openPage(Page::Hints); }},
                      FirstAction{"AltFour",
                                  [](DialogDriver& d) { d.pressKey(Qt::Key_4, Qt::AltModifier); }},
                      FirstAction{"Escape", [](DialogDriver& d) { d.pressKey(Qt::Key_Escape); }}),
    [](const auto& info) { return std::string(info.param.name); });

class WithoutPictureLibrary : public ::testing::Test {
  protected:
    QTemporaryDir empty;
    // Has to stand after the directory: members are initialised in order, and this one needs the
    // path.
    DialogDriver d{DialogDriver::kDefaultSeed, empty.path()};
};

TEST_F(WithoutPictureLibrary, ShowsOnlyTheErrorLineAndTheExitButton) {
    EXPECT_EQ(d->session.page(), Page::ResourceError);
    EXPECT_EQ(d->controls.Instruction_Edit.text(), Text(100, 0));
    EXPECT_EQ(d->controls.Title_Edit.text(), "");
    EXPECT_TRUE(d->controls.Exit_Button.isVisible());
    EXPECT_EQ(d->controls.Exit_Button.widget()->text(), QStringLiteral("terminate application"));
    EXPECT_FALSE(d->controls.Form_Box.isVisible());
    // The exit button is a widget of its own and not part of the canvas, so the canvas stays white
    // throughout.
    EXPECT_TRUE(allPixels(d, {0, 0, 917, 629}, kWhite)); // no picture, no board
}

// Has a suite name of its own because GoogleTest does not allow TEST and TEST_F in one suite.
TEST(WithoutPictureLibraryAtOnce, AKeyBeforeTheFirstFrameFindsTheErrorPage) {
    QTemporaryDir empty;
    DialogDriver d{DialogDriver::JustMapped{}, empty.path()};
    // The key arrives before any frame, so the error page must already be decided when it is
    // handled.
    d.pressKey(Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(d->session.page(), Page::ResourceError);
    EXPECT_EQ(d->controls.Instruction_Edit.text(), Text(100, 0));
    EXPECT_TRUE(d->controls.Exit_Button.isVisible());
    EXPECT_FALSE(d->controls.Form_Box.isVisible());
    EXPECT_EQ(existingGridCells(d.inside()), 0);
}

TEST_F(WithoutPictureLibrary, ClicksAreIgnored) {
    // Clicks where page buttons would stand on the main menu; none may lead away from the error
    // page.
    for (int page : std::initializer_list<int>{1, 5, 101, 102, 103}) {
        d.openPage(page);
    }
    d.click(DialogDriver::Quit_Button);
    EXPECT_EQ(d->session.page(), Page::ResourceError);
    EXPECT_FALSE(d.ended());
}

TEST_F(WithoutPictureLibrary, TheButtonEndsTheProgram) {
    // The point lies on the exit button, which covers x from 360 to 484 and y from 98 to 123.
    d.click({420, 110});
    EXPECT_TRUE(d.ended());
}

// A key and the result with which the dialog must close on the error page.
struct EndKey {
    Qt::Key key;
    platform::DialogResult result;
};

// Takes parameters, so it cannot use the fixture above and makes its own empty directory and
// driver.
class WithoutPictureLibraryKeys : public ::testing::TestWithParam<EndKey> {};

TEST_P(WithoutPictureLibraryKeys, EndTheProgram) {
    QTemporaryDir empty;
    DialogDriver d{DialogDriver::kDefaultSeed, empty.path()};
    d.pressKey(GetParam().key);
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d->result(), GetParam().result);
}

// Return is the main key and Enter the one on the number pad. Qt reports them as different keys,
// so both are tried.
INSTANTIATE_TEST_SUITE_P(Keys, WithoutPictureLibraryKeys,
                         ::testing::Values(EndKey{Qt::Key_Escape, platform::DialogResult::Cancel},
                                           EndKey{Qt::Key_Return, platform::DialogResult::Ok},
                                           EndKey{Qt::Key_Enter, platform::DialogResult::Ok}));

} // namespace
