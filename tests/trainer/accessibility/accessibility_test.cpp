// The main window's accessibility tree, read through Qt's accessibility interfaces as a screen
// reader reads it: the painted buttons of each page with their names, states and press actions,
// and the board with the exercise and the verdict in words.

#include "../support/dialogdriver.h"
#include "../support/gaussscenesupport.h"
#include "codenumbers.h"

#include "accessibility/spokenverdict.h"
#include "core/spokenboard.h"
#include "modes/gauss/rules/spokengauss.h"
#include "modes/prozesse/rules/exercisemaker.h"
#include "modes/square/rules/answerbuttons.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace {

// The nine page buttons of the left column. The tests merge this list and the bottom row into
// sets, so their order is free, but each spelling has to match the button's accessible name to the
// letter. The names are compared as UTF-8 bytes, which is what toStdString() yields, so the sharp
// s must also reach the program as UTF-8.
const std::vector<std::string> kColumn{
    "Transponierte Matrix",      "Addition / Subtraktion", "Multiplikation mit Skalar",
    "Matrizen - Multiplikation", "Determinanten",          "Inverse Matrix",
    "Spezielle Matrizen",        "Gau\u00DF-Verfahren",    "Prozesse"};
const std::vector<std::string> kBottomRow{"Auswertung", "Info", "Hinweise", "Beenden"};
// The order counts here: the tests pick an entry by tableIndex() of the exercise's detKind and
// expect that button to be the right answer. Moving an entry would press a wrong reason and fail
// those tests.
const std::vector<std::string> kReasons{"Nullzeile",
                                        "Nullspalte",
                                        "Zwei Zeilen gleich",
                                        "Zwei Spalten gleich",
                                        "Zwei Zeilen proportional",
                                        "Zwei Spalten proportional"};
// Indexed by tableIndex() of the exercise's specialKind, so the order has to follow that
// numbering, just as with the reasons above.
const std::vector<std::string> kKinds{"Nullmatrix",          "Einheitsmatrix",
                                      "Diagonalmatrix",      "Dreiecksmatrix",
                                      "Symmetrische Matrix", "Schiefsymmetrische Matrix",
                                      "Spaltenmatrix",       "Zeilenmatrix"};

// Merges the lists into one expected set. A name that stood in two lists would collapse into one
// entry, and expectNames() would then report a size mismatch if the page really showed both
// buttons.
std::set<std::string> setOf(std::initializer_list<std::vector<std::string>> parts) {
    std::set<std::string> names;
    for (const auto& part : parts) {
        names.insert(part.begin(), part.end());
    }
    return names;
}

// Googletest builds a new fixture for each test, so each one starts with its own driver and
// dialog, on the main menu and with the window not yet completed. The helpers walk the
// accessibility tree afresh on each call instead of keeping a list, because the painted children
// change with the page and the exercise.
class Accessibility : public ::testing::Test {
  protected:
    // Qt leaves accessibility switched off until a client asks for it, and drops update events
    // while it is off. This runs once, before the first fixture creates its dialog, so the windows
    // of all the tests are built with it on.
    static void SetUpTestSuite() { QAccessible::setActive(true); }

    // Qt keeps the interface in its own cache and owns it, so callers must not delete it.
    QAccessibleInterface* treeRoot() {
        return QAccessible::queryAccessibleInterface(&driver.dialog());
    }

    // The children that are painting only, not widgets.
    std::vector<QAccessibleInterface*> paintedChildren() {
        // The parent and index checks make each lookup through this helper also verify that the
        // tree agrees in both directions: child i names the window as its parent, and the window
        // finds that child again at i. They are EXPECTs because googletest's ASSERT macros cannot
        // be used in a function that returns a value; the null test below therefore has to guard
        // the calls itself.
        std::vector<QAccessibleInterface*> painted;
        QAccessibleInterface* tree = treeRoot();
        for (int i = 0; i < tree->childCount(); ++i) {
            QAccessibleInterface* child = tree->child(i);
            EXPECT_NE(child, nullptr);
            // A child backed by a widget returns that widget from object(); a painted one has no
            // QObject behind it, and that is the whole test.
            if (child && !child->object()) {
                EXPECT_EQ(child->parent(), tree);
                EXPECT_EQ(tree->indexOfChild(child), i);
                painted.push_back(child);
            }
        }
        return painted;
    }

    // Takes the button role only, which leaves out the board and the notice. Repeated names are
    // kept on purpose, as expectNames() needs them to detect a button listed twice.
    std::vector<std::string> buttonNames() {
        std::vector<std::string> names;
        for (QAccessibleInterface* child : paintedChildren()) {
            if (child->role() == QAccessible::Button) {
                names.push_back(child->text(QAccessible::Name).toStdString());
            }
        }
        return names;
    }

    // Returns the first painted child of that name whatever its role, so it finds the board as
    // well as buttons. The result is null when the current page does not show the name, and
    // callers check for that.
    QAccessibleInterface* paintedNamed(const std::string& name) {
        for (QAccessibleInterface* child : paintedChildren()) {
            if (child->text(QAccessible::Name).toStdString() == name) {
                return child;
            }
        }
        return nullptr;
    }

    // Presses through the action interface, as assistive software would, without a mouse event.
    // The action is sent even if the button currently offers none, which lets a test show that
    // such a press is ignored. A failed ASSERT leaves only this helper; the calling test carries
    // on.
    void pressButton(const std::string& name) {
        QAccessibleInterface* button = paintedNamed(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_NE(button->actionInterface(), nullptr);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Pending events are handled here, so callers can look at the outcome straight away.
        driver.flush();
    }

    // What the notice reads out now; empty while none is shown.
    std::string noticeWords() {
        // The words are on the notice's single child, not on the notice itself. A notice without
        // exactly one child is passed over and gives the empty string too.
        for (QAccessibleInterface* child : paintedChildren()) {
            if (child->role() == QAccessible::Notification && child->childCount() == 1) {
                return child->child(0)->text(QAccessible::Name).toStdString();
            }
        }
        return {};
    }

    // The board's words are read from its description, its name being just "Tafel". A page without
    // a board gives an empty string, so a comparison fails with a message instead of dereferencing
    // null.
    std::string Board() {
        QAccessibleInterface* board = paintedNamed("Tafel");
        return board ? board->text(QAccessible::Description).toStdString() : std::string();
    }

    // Right and wrong answers together, so that a test can expect exactly one more after an answer
    // without knowing the verdict. The page is the program's page number, such as 7 for the
    // special matrices.
    double Answers(int page) {
        return driver->session.scores().Right_Count[asPage(page)] +
               driver->session.scores().Wrong_Count[asPage(page)];
    }

    // Answers until page 5 shows an exercise of the wanted sort.
    void determinantExercise(bool withButtons) {
        for (int tries = 0;
             tries < 50 && isZeroReason(driver->session.exercise().detKind) != withButtons;
             ++tries) {
            if (isZeroReason(driver->session.exercise().detKind)) {
                driver.click({325, 215}); // the first answer button
            } else {
                driver.enter();
            }
        }
        ASSERT_EQ(isZeroReason(driver->session.exercise().detKind), withButtons);
    }

    DialogDriver driver;
};

// The set comparison ignores order but would also hide repeats. If 13 expected names came as 14
// with "Info" twice, the sets would still be equal and only the size check would fail.
void expectNames(const std::vector<std::string>& names, const std::set<std::string>& expected) {
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), expected.size()) << "a button is listed twice";
}

// A screen reader reads the whole window at once: the first time it asks for the window's
// children, the window completes itself without waiting for the learner's first input.
TEST_F(Accessibility, AClientReadingTheChildrenCompletesTheWindow) {
    // Painting the first frame comes before completion, so the test waits for it, for up to five
    // seconds. Up to the ASSERT_FALSE below nothing may touch the tree, because asking for the
    // children is itself what sets off the completion.
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.dialog().hasPaintedFirstFrame(); }, 5000));
    driver.flush();
    ASSERT_FALSE(driver->isComplete());
    // This count is the client's request. It still reports the main menu's children as they were;
    // the completion it starts is carried out in the following flush, after which the count has to
    // be larger.
    const int mainMenuChildren = treeRoot()->childCount();
    driver.flush();
    EXPECT_TRUE(driver->isComplete());
    EXPECT_TRUE(driver->controls.Title_Edit.exists());
    EXPECT_GT(treeRoot()->childCount(), mainMenuChildren);
}

TEST_F(Accessibility, EveryPageListsExactlyItsButtonSet) {
    struct PageSet {
        Page page;
        std::set<std::string> names;
    };
    // The determinant page is left to the next test, since its buttons depend on the exercise
    // shown. Elsewhere the set is fixed: the 13 navigation buttons plus the page's own, which
    // makes 21 on the page of special matrices with its eight kinds.
    const std::vector<PageSet> pages{
        {Page::MainMenu, setOf({kColumn, kBottomRow})},
        {Page::Transpose, setOf({kColumn, kBottomRow, {"Berechnen"}})},
        {Page::Sum, setOf({kColumn, kBottomRow, {"Berechnen"}})},
        {Page::Scalar, setOf({kColumn, kBottomRow, {"Berechnen"}})},
        {Page::Product, setOf({kColumn, kBottomRow, {"Berechnen"}})},
        {Page::Inverse, setOf({kColumn, kBottomRow, {"Berechnen"}})},
        {Page::Special, setOf({kColumn, kBottomRow, kKinds})},
        {Page::Gauss, setOf({kColumn, kBottomRow, {"Berechnen"}})},
        {Page::Prozesse, setOf({kColumn, kBottomRow, {"Berechnen"}})},
        {Page::Hints, setOf({kColumn, kBottomRow})},
        {Page::Info, setOf({kColumn, kBottomRow, {"Web-Seite", "E-Mail"}})},
        {Page::Evaluation, setOf({kColumn, kBottomRow})},
    };
    for (const PageSet& p : pages) {
        SCOPED_TRACE(p.page);
        // The dialog starts on the main menu, so that page is checked as found. It has to stay
        // first in the table, because nothing here navigates back to it.
        if (p.page != Page::MainMenu) {
            driver.openPage(p.page);
        }
        ASSERT_EQ(driver->session.page(), p.page);
        expectNames(buttonNames(), p.names);
        // The hints and the evaluation have a board too, although they set no exercise; the main
        // menu and the info page are the two without one.
        const bool board = p.page != Page::MainMenu && p.page != Page::Info;
        EXPECT_EQ(paintedNamed("Tafel") != nullptr, board);
    }
}

TEST_F(Accessibility, DeterminantPageListsItsAnswerButtonsOnlyWhileTheyAnswer) {
    driver.openPage(5);
    // Both sorts are checked within one visit to the page, so the button set has to change with
    // the exercise and not merely when a page opens: six reasons while a reason is asked,
    // "Berechnen" while a value is.
    determinantExercise(true);
    expectNames(buttonNames(), setOf({kColumn, kBottomRow, kReasons}));
    determinantExercise(false);
    expectNames(buttonNames(), setOf({kColumn, kBottomRow, {"Berechnen"}}));
}

TEST_F(Accessibility, ThePagesOwnButtonIsCheckedAndTakesNoPress) {
    driver.openPage(3);
    for (QAccessibleInterface* child : paintedChildren()) {
        const std::string name = child->text(QAccessible::Name).toStdString();
        SCOPED_TRACE(name);
        const QAccessible::State state = child->state();
        // The loop covers the board and the notice as well. Whatever is not the page's own button
        // must be unchecked, enabled and visible.
        const bool own = name == "Multiplikation mit Skalar";
        EXPECT_EQ(static_cast<bool>(state.checked), own);
        EXPECT_EQ(static_cast<bool>(state.disabled), own);
        EXPECT_FALSE(state.invisible);
        if (child->role() == QAccessible::Button) {
            // Other painted children may have no action interface, so only buttons are asked. An
            // empty list of actions tells the screen reader that there is nothing to press.
            EXPECT_EQ(child->actionInterface()->actionNames().isEmpty(), own);
        }
    }
    // Withholding the action is not enough, since a client may still send it. The page, the
    // exercise and the count are noted first, and the press must leave all three alone; reopening
    // the page could otherwise bring a new exercise.
    const double answers = Answers(3);
    const Cells exercise = driver->session.exercise().matrixA;
    pressButton("Multiplikation mit Skalar");
    EXPECT_EQ(driver->session.page(), Page::Scalar);
    EXPECT_EQ(driver->session.exercise().matrixA, exercise);
    EXPECT_EQ(Answers(3), answers);
}

TEST_F(Accessibility, ButtonsSitWhereTheyArePaintedAndAreFoundThere) {
    // Page 7 is used because its answer buttons lie on the board, so two painted children cover
    // the same point.
    driver.openPage(7);
    QAccessibleInterface* quit = paintedNamed("Beenden");
    ASSERT_NE(quit, nullptr);
    // Accessibility rectangles are in screen coordinates, while the painted positions are relative
    // to the dialog. Without the mapping the comparison would hold only for a window at the
    // screen's origin.
    const QPoint quitAt = driver.dialog().mapToGlobal(QPoint(755, 590));
    EXPECT_EQ(quit->rect(), QRect(quitAt, QSize(150, 25)));
    QAccessibleInterface* column = paintedNamed("Inverse Matrix");
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->rect().topLeft(), driver.dialog().mapToGlobal(QPoint(10, 300)));

    // An answer button lies on the board; asking for the point finds the button.
    const QPoint onButton = driver.dialog().mapToGlobal(QPoint(640, 330));
    QAccessibleInterface* hit = treeRoot()->childAt(onButton.x(), onButton.y());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->text(QAccessible::Name).toStdString(), "Zeilenmatrix");
    const QPoint onBoard = driver.dialog().mapToGlobal(QPoint(500, 440));
    // A point on the board away from the buttons has to give the board itself, so the search may
    // neither stop at buttons nor return nothing here.
    hit = treeRoot()->childAt(onBoard.x(), onBoard.y());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->text(QAccessible::Name).toStdString(), "Tafel");
}

TEST_F(Accessibility, PressActionsOpenTheirPages) {
    struct Opens {
        const char* name;
        Page page;
    };
    // Each press starts from the page the previous one opened, which works because the column and
    // the bottom row are present on all of them. The title is compared too, so a press that
    // changed the session but not the fields would fail.
    for (const Opens& o :
         {Opens{"Transponierte Matrix", Page::Transpose},
          Opens{"Addition / Subtraktion", Page::Sum},
          Opens{"Multiplikation mit Skalar", Page::Scalar},
          Opens{"Matrizen - Multiplikation", Page::Product},
          Opens{"Determinanten", Page::Determinant}, Opens{"Inverse Matrix", Page::Inverse},
          Opens{"Spezielle Matrizen", Page::Special}, Opens{"Hinweise", Page::Hints},
          Opens{"Info", Page::Info}, Opens{"Auswertung", Page::Evaluation}}) {
        SCOPED_TRACE(o.name);
        pressButton(o.name);
        EXPECT_EQ(driver->session.page(), o.page);
        EXPECT_EQ(driver->controls.Title_Edit.text(), Text(textSection(o.page), 0));
    }
    // Has to come last: it ends the program, and no page could be opened afterwards.
    pressButton("Beenden");
    EXPECT_TRUE(driver.ended());
}

TEST_F(Accessibility, PressActionsAnswer) {
    driver.openPage(1);
    double answers = Answers(1);
    // The grid is left empty, so what matters is that the press is judged at all: one more answer,
    // right or wrong.
    pressButton("Berechnen");
    EXPECT_EQ(Answers(1), answers + 1);

    // Each answer button is named for the answer it gives: naming what was built is right.
    driver.openPage(7);
    answers = Answers(7);
    // The kind is read before the press, because answering replaces the current exercise. The
    // verdict is then taken from lastExercise(), which holds the one just judged.
    pressButton(kKinds[tableIndex(driver->session.exercise().specialKind)]);
    EXPECT_EQ(Answers(7), answers + 1);
    EXPECT_TRUE(driver->session.lastExercise().answerRight);

    driver.openPage(5);
    determinantExercise(true);
    // Read only now, since determinantExercise() may have answered several exercises on the way,
    // and a lucky first button would have raised this count.
    const double right = driver->session.scores().Right_Count[Page::Determinant];
    pressButton(kReasons[tableIndex(driver->session.exercise().detKind)]);
    EXPECT_TRUE(driver->session.lastExercise().answerRight);
    EXPECT_EQ(driver->session.scores().Right_Count[Page::Determinant], right + 1);

    // A button of another page does nothing, even through a kept reference.
    driver.openPage(7);
    answers = Answers(7);
    // The pointer is deliberately kept over the page change, as a screen reader may do with an
    // element it has already found.
    QAccessibleInterface* kind = paintedNamed("Einheitsmatrix");
    ASSERT_NE(kind, nullptr);
    driver.openPage(1);
    // The kept element stays usable but reports itself invisible. Its press must neither lead back
    // to page 7 nor count as an answer there.
    EXPECT_TRUE(kind->state().invisible);
    kind->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    driver.flush();
    EXPECT_EQ(driver->session.page(), Page::Transpose);
    EXPECT_EQ(Answers(7), answers);
}

TEST_F(Accessibility, BoardSpeaksTheExerciseAndTheVerdict) {
    driver.openPage(1);
    const std::string first = Board();
    EXPECT_EQ(first, spokenboard::exerciseInWords(Page::Transpose, driver->session.exercise()));
    // A search with rfind from position 0 can match only at position 0, so comparing with 0U means
    // "starts with". The same idiom is used for the other beginnings checked in these tests.
    EXPECT_EQ(first.rfind("A = (", 0), 0U) << first;

    driver.enter(); // an empty grid is a wrong answer
    ASSERT_FALSE(driver->session.lastExercise().answerRight);
    const std::string after = Board();
    EXPECT_NE(after, first);
    EXPECT_EQ(after.rfind(Text_berechnen(1, false), 0), 0U) << after;
    // After an answer two exercises are in play: the solution has to speak of the judged one in
    // lastExercise(), while the words after "Neue Aufgabe:" belong to the one now waiting in
    // exercise(). Mixing them up would read out a solution to the wrong matrix.
    EXPECT_NE(after.find("die Transponierte von " +
                         spokenboard::matrixInWords(driver->session.lastExercise().matrixA,
                                                    driver->session.lastExercise().formatA)),
              std::string::npos)
        << after;
    EXPECT_NE(after.find("Neue Aufgabe: " +
                         spokenboard::exerciseInWords(Page::Transpose, driver->session.exercise())),
              std::string::npos)
        << after;

    driver.openPage(7);
    // The press may turn out right or wrong, depending on the exercise drawn. The expected
    // beginning is therefore built from the verdict the session recorded, not fixed in advance.
    pressButton(driver->session.exercise().specialKind == SpecialKind::Zero ? "Nullmatrix"
                                                                            : "Zeilenmatrix");
    ASSERT_TRUE(driver->session.feedbackShown());
    EXPECT_EQ(Board().rfind(Text_berechnen(1, driver->session.lastExercise().answerRight), 0), 0U)
        << Board();

    // Leaving the page ends the feedback.
    driver.openPage(2);
    // The board starts directly with the new page's matrix A, so no verdict is left in front of
    // it.
    EXPECT_EQ(Board().rfind("A = (", 0), 0U) << Board();
}

TEST_F(Accessibility, TheRowReductionBoardSpeaksItsFractionsAndTheMarkedCells) {
    gaussscenes::open(driver, stufenwerk::KindChoice::System);
    auto& page = driver->gaussPage;
    const std::string first = Board();
    EXPECT_EQ(first.rfind("Die Matrix: Zeile 1: ", 0), 0U) << first;
    // Compared with the words made from the page's own model, which shows that the tree passes
    // them on unchanged; the exact wording is pinned further down.
    EXPECT_EQ(first, spokengauss::spokenPage(page.model()));

    // The scenes' system starts with Z1 = −1/2·Z1: halves on the board.
    gaussscenes::typeStep(
        driver, stufenwerk::RowOperation::scale(0, *stufenwerk::Rational::fraction(-1, 2)),
        gaussscenes::Slip::None);
    // Multiplying by -1/2 turns a first row of -2, -2, 1 | -1 into 1, 1, -1/2 | 1/2. The words
    // therefore include a negative and a positive fraction, and "Strich" for the bar before the
    // right-hand side.
    EXPECT_EQ(Board().rfind("Richtig umgeformt. Die Matrix: Zeile 1: eins, eins, minus ein Halb, "
                            "Strich, ein Halb.",
                            0),
              0U)
        << Board();

    // One cell of the elimination is typed wrong. Which row it falls in is left open, so the
    // checks pin the words before the row number and those after the cell, where the matrix has to
    // follow.
    gaussscenes::eliminate(driver, gaussscenes::Slip::OneCell);
    const std::string after = Board();
    EXPECT_EQ(after.rfind("Rechenfehler in Zeile ", 0), 0U) << after;
    EXPECT_NE(after.find(" ist falsch. Die Matrix: "), std::string::npos) << after;
}

// Page 9's board says the graph arrow by arrow; a verdict is read out once, with the solution.
TEST_F(Accessibility, TheProcessBoardSpeaksTheGraphAndTheVerdict) {
    driver.openPage(Page::Prozesse);
    // A fixed exercise replaces the drawn one so that its words are known. It is put straight into
    // the session; going to the hints and back makes the page open with it, which also brings up
    // the opening notice checked below.
    driver->session.editProcesses().place(prozesse::fallbackExercises()[static_cast<std::size_t>(
        prozesse::kindIndex(prozesse::Kind::GraphToMatrix))]);
    driver.openPage(Page::Hints);
    driver.openPage(Page::Prozesse);
    // Probabilities are spoken with a decimal comma, and the board and the notice must both
    // contain the arrow.
    EXPECT_NE(Board().find("Von A nach B: 0,3"), std::string::npos) << Board();
    EXPECT_NE(noticeWords().find("Von A nach B: 0,3"), std::string::npos) << noticeWords();

    driver->session.editProcesses().place(prozesse::fallbackExercises()[static_cast<std::size_t>(
        prozesse::kindIndex(prozesse::Kind::NextState))]);
    driver.openPage(Page::Hints);
    driver.openPage(Page::Prozesse);
    DialogDriver::setText(driver->prozessePage.cellField(0, 0), "410");
    // The solution has 390 in this row, so 3/10 makes the answer wrong, whatever is in the first
    // field.
    DialogDriver::setText(driver->prozessePage.cellField(1, 0), "3/10");
    driver.enter();
    const std::string words = noticeWords();
    EXPECT_EQ(words.rfind("Leider falsch.", 0), 0U) << words;
    EXPECT_NE(words.find("Zeile 2: 390"), std::string::npos) << words;
    // The verdict was just found at position 0, so a search starting at 1 can find only a second
    // one.
    EXPECT_EQ(words.find("Leider falsch.", 1), std::string::npos) << "the verdict once";
    EXPECT_NE(Board().find("Leider falsch."), std::string::npos) << Board();
}

// Every way of answering is read out once, by a notice that names the verdict and the next
// exercise; it leaves with the page and does not take the focus. The same notice reads out a new
// page (title, instruction and the form the program chose) and each new result form.
TEST_F(Accessibility, EveryAnswerIsReadOutByANotice) {
    // The return type has to be written out: one path returns an interface pointer and the other
    // nullptr, from which the compiler cannot deduce a common type.
    const auto notice = [this]() -> QAccessibleInterface* {
        for (QAccessibleInterface* child : paintedChildren()) {
            if (child->role() == QAccessible::Notification) {
                return child;
            }
        }
        return nullptr;
    };
    const auto words = [&]() {
        QAccessibleInterface* shown = notice();
        return shown && shown->childCount() == 1
                   ? shown->child(0)->text(QAccessible::Name).toStdString()
                   : std::string();
    };

    driver.openPage(2);
    EXPECT_EQ(words().rfind(Text(2, 0) + ". " + Text(2, 1), 0), 0U) << words();
    EXPECT_NE(words().find("Form der Ergebnismatrix: 1x2-Matrix."), std::string::npos) << words();
    driver.choose(driver->controls.Form_Box, 3);
    // Equality, not just the beginning: a new form is announced alone, without repeating the
    // title, instruction and exercise heard when the page opened.
    EXPECT_EQ(words(), "Form der Ergebnismatrix: 2x2-Matrix.");
    // Remembered after the choice, since working the box may move the focus itself. The comparison
    // is then about the answer and its notice alone.
    QWidget* focused = QApplication::focusWidget();
    driver.enter();
    // After an answer the notice and the board have the same words, so a listener who goes back to
    // the board hears what was announced.
    EXPECT_EQ(words(), Board());
    EXPECT_EQ(words().rfind(Text_berechnen(1, false), 0), 0U) << words();
    EXPECT_EQ(QApplication::focusWidget(), focused);

    // A second wrong answer in a row, this time by the button. The verdict is the same, so a
    // notice that had stayed on the first answer would differ from the board in its solution or
    // exercise.
    pressButton("Berechnen");
    EXPECT_EQ(words(), Board());

    driver.openPage(5);
    determinantExercise(true);
    // A right answer, to cover the other verdict: it too has to be followed by the next exercise.
    pressButton(kReasons[tableIndex(driver->session.exercise().detKind)]);
    EXPECT_EQ(words().rfind(Text_berechnen(1, true), 0), 0U) << words();
    EXPECT_NE(words().find("Neue Aufgabe: "), std::string::npos) << words();

    driver.openPage(7);
    // The last answer's verdict must be gone: the notice starts with the new title, and its
    // exercise is not introduced as a new one.
    EXPECT_EQ(words().rfind(Text(7, 0), 0), 0U) << words();
    EXPECT_EQ(words().find("Neue Aufgabe"), std::string::npos) << words();
}

// Opening a page reads out its title, its instruction and then its first exercise, in the words
// the notice of each later exercise uses after "Neue Aufgabe:".
TEST_F(Accessibility, EveryExercisePageReadsOutItsFirstExerciseWhenItOpens) {
    for (const Page page : kExercisePages) {
        driver.openPage(page);
        const std::string title = driver->controls.Title_Edit.text();
        const std::string instruction = driver->controls.Instruction_Edit.text();
        // Taken from the session after the page has opened, so it is the exercise the notice
        // should contain.
        const std::string exercise = spokenverdict::exerciseWords(driver->session);
        const std::string words = noticeWords();
        SCOPED_TRACE(words);
        // Searching for an empty string succeeds at once, which would make the checks below
        // meaningless, so the test stops here if there are no words.
        ASSERT_FALSE(exercise.empty());
        EXPECT_EQ(words.rfind(title + ". " + instruction, 0), 0U);
        const std::size_t at = words.find(exercise);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(words.find(exercise, at + 1), std::string::npos) << "the exercise twice";
        // The title, the separator ". " and the instruction come first. With 20 and 50 characters
        // the exercise could start at 72 at the earliest, which is greater than 70; anything less
        // would mean it was found inside the opening words.
        EXPECT_GT(at, title.size() + instruction.size());
        // An instruction that ends in a full stop must not get another one when the parts are
        // joined.
        EXPECT_EQ(words.find(".."), std::string::npos);
        // The same words as the board's, which a review reads as the board's text.
        EXPECT_NE(Board().find(exercise), std::string::npos);
    }
}

// A review of the window reads the text and names of what is on the screen, not descriptions:
// the board offers its words as its text, in one run over the board's place.
TEST_F(Accessibility, TheBoardOffersItsWordsAsTextForAReview) {
    // Page 8 is the row reduction, which makes its words in another place than the matrix pages,
    // so both ways are covered.
    for (const int page : {1, 8}) {
        driver.openPage(page);
        QAccessibleInterface* board = paintedNamed("Tafel");
        ASSERT_NE(board, nullptr);
        QAccessibleTextInterface* text = board->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), Board());
        int start = -1;
        int end = -1;
        // Both ends start at -1, so an implementation that leaves them unset fails instead of
        // passing by chance.
        text->attributes(0, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, text->characterCount());
        // The rectangle of a single character is the whole board, because the words have no places
        // of their own in the painting.
        EXPECT_EQ(text->characterRect(0), board->rect());
        // In reading order: right after the page's instruction, before the fields on the board.
        QAccessibleInterface* instruction =
            QAccessible::queryAccessibleInterface(driver->controls.Instruction_Edit.widget());
        // The place in the list of children is what decides the reading order here. Looking the
        // index up again below shows that the board was inserted consistently, not just reported
        // there.
        EXPECT_EQ(treeRoot()->indexOfChild(board), treeRoot()->indexOfChild(instruction) + 1);
        EXPECT_EQ(treeRoot()->child(treeRoot()->indexOfChild(board)), board);
    }
}

// Orca speaks a field's value on its focus in the pieces of the text's attribute runs: each run
// has to cover the whole value, or its last character goes unheard.
TEST_F(Accessibility, AFieldTellsItsValueAsOneRunOfText) {
    gaussscenes::open(driver, stufenwerk::KindChoice::System);
    QLineEdit* cell = driver->gaussPage.cellField(0, 0).widget();
    ASSERT_NE(cell, nullptr);
    // One, two and three characters, with and without a sign, because an error at the end of a run
    // depends on the length.
    for (const char* value : {"3", "-1", "-12"}) {
        cell->setText(value);
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(cell);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(QAccessible::Value).toStdString(), value);
        QAccessibleTextInterface* text = field->textInterface();
        ASSERT_NE(text, nullptr);
        ASSERT_NE(field->editableTextInterface(), nullptr);
        // Each offset is asked on its own. For "-12" the offsets 0, 1 and 2 must all give the run
        // from 0 to 3; a run ending at 2 would lose the last digit.
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << value;
            EXPECT_EQ(end, text->characterCount()) << value;
        }
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), value);
        // The field must still count as editable, and its editable text interface must still be
        // there, next to the corrected runs.
        EXPECT_TRUE(field->state().editable);
    }
}

// The form box lists its list as its one child, opened or not, so that a list opened by a click
// is part of the tree where the screen reader looks for it.
TEST_F(Accessibility, TheFormBoxListsItsOpenedList) {
    driver.openPage(1);
    QComboBox* combo = driver->controls.Form_Box.widget();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(combo);
    ASSERT_NE(box, nullptr);
    // Checked while the list is still closed, as the structure must not depend on its having been
    // opened.
    ASSERT_EQ(box->childCount(), 1);
    QAccessibleInterface* list = box->child(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->object(), combo->view());
    EXPECT_EQ(list->role(), QAccessible::List);
    // The way up has to match the way down; a screen reader that starts at the focused list finds
    // the box through its parent.
    EXPECT_EQ(list->parent(), box);
    EXPECT_EQ(box->indexOfChild(list), 0);
    EXPECT_FALSE(box->state().expanded);

    combo->showPopup();
    // Opening the list changes the box's state but not its structure: the same list is still child
    // 0, now checked to have one child for each item.
    EXPECT_TRUE(box->state().expanded);
    EXPECT_EQ(list->childCount(), combo->count());
    EXPECT_EQ(box->indexOfChild(box->child(0)), 0);
    combo->hidePopup();
    EXPECT_FALSE(box->state().expanded);
}

TEST_F(Accessibility, FieldsAreNamedForWhatTheyHold) {
    // Opening no page first, the test completes the window itself, because the edit fields do not
    // exist until then.
    driver.complete();
    EXPECT_EQ(driver->controls.Title_Edit.widget()->accessibleName().toStdString(), "Seitentitel");
    EXPECT_EQ(driver->controls.Instruction_Edit.widget()->accessibleName().toStdString(),
              "Arbeitsanweisung");
    driver.openPage(2);
    driver.choose(driver->controls.Form_Box, 7); // 3 x 3
    // Cells are numbered row by row with three to a row: 5 / 3 = 1 and 5 % 3 = 2, counted from
    // one, give row 2 and column 3.
    EXPECT_EQ(driver->controls.Grid_Cell[5].widget()->accessibleName().toStdString(),
              "Zeile 2, Spalte 3");
    // An empty field's value is heard as "leer"; a typed value speaks for itself.
    QLineEdit* cell = driver->controls.Grid_Cell[5].widget();
    EXPECT_EQ(cell->accessibleDescription().toStdString(), "leer");
    DialogDriver::setText(driver->controls.Grid_Cell[5], "7");
    EXPECT_EQ(cell->accessibleDescription().toStdString(), "");
    // Clearing the field has to bring "leer" back, so the description must follow each change of
    // the text and not only the first.
    DialogDriver::setText(driver->controls.Grid_Cell[5], "");
    EXPECT_EQ(cell->accessibleDescription().toStdString(), "leer");
    // Qt names a combo box by its item on Linux; the box's label carries its name.
    QAccessibleInterface* box =
        QAccessible::queryAccessibleInterface(driver->controls.Form_Box.widget());
    ASSERT_NE(box, nullptr);
    // Exactly one label is expected, so that the box's name is not read out twice or left
    // ambiguous.
    const auto labels = box->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name).toStdString(), "Form der Ergebnismatrix");
    driver.openPage(6);
    // Index 9 lies behind the nine cells of the grid, which are 0 to 8. It is the field for the
    // determinant on the page of the inverse.
    EXPECT_EQ(driver->controls.Grid_Cell[9].widget()->accessibleName().toStdString(), "det A");
}

} // namespace
