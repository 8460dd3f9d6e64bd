// The way from the main window to the worked solution: the button that comes with the feedback,
// Ctrl+L, and the window's life beside the main window.

#include "../window/windowtesting.h"
#include "codenumbers.h"
#include "wronganswer.h"

#include "solution/solutionwindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <string>

namespace {

using solution::kControlPlace;

// Sends Ctrl+L to the main window, the way to the solution without the mouse. It opens something
// only once an exercise has been answered.
void openSolutionByKey(DialogDriver& d) {
    d.pressKey(Qt::Key_L, Qt::ControlModifier);
}

TEST(SolutionControl, ComesWithTheFeedbackOnEveryPageAndCoversNothingDrawn) {
    for (const Page page : kEnginePages) {
        DialogDriver d;
        d.openPage(page);
        EXPECT_FALSE(d->solutionControl.isShown()) << "page " << page << " before an answer";
        if (page <= Page::Product) {
            chooseLargestForm(d);
        }
        answerWrongly(d);
        ASSERT_TRUE(d->session.feedbackShown()) << "page " << page;
        EXPECT_TRUE(d->solutionControl.isShown()) << "page " << page;
        // What the page paints under the button: nothing but the white background.
        EXPECT_TRUE(allPixels(d, kControlPlace, kWhite)) << "page " << page;

        d.openPage(page == Page::Transpose ? Page::Sum : Page::Transpose);
        EXPECT_FALSE(d->solutionControl.isShown()) << "a new page has no feedback";
    }
}

TEST(SolutionControl, IsNamedWithItsShortcutForScreenReaders) {
    DialogDriver d;
    d.complete();
    QPushButton* button = d->solutionControl.button().widget();
    ASSERT_NE(button, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Lösungsweg anzeigen"));
    QAccessibleActionInterface* action = a->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QKeySequence(QStringLiteral("Ctrl+L")).toString()});
}

TEST(SolutionWindow, IsMadeOnlyWhenAnAnsweredExerciseAsksForIt) {
    DialogDriver d;
    d.openPage(Page::Scalar);
    openSolutionByKey(d);
    EXPECT_EQ(d->solutionControl.window(), nullptr) << "nothing answered yet";

    chooseLargestForm(d);
    answerWrongly(d);
    EXPECT_EQ(d->solutionControl.window(), nullptr) << "answering alone makes no window";
    openSolutionByKey(d);
    ASSERT_NE(d->solutionControl.window(), nullptr);
    EXPECT_TRUE(d->solutionControl.isWindowOpen());
    // Beside the main window as far as the screen allows, not at the screen's corner over it.
    const solution::SolutionWindow& window = *d->solutionControl.window();
    const QRect available = d.dialog().screen()->availableGeometry();
    EXPECT_EQ(window.pos(), windowsize::placeBeside(
                                d.dialog().frameGeometry(),
                                windowsize::framedLike(d.dialog(), window.size()), available));
    EXPECT_TRUE(available.contains(window.geometry().topLeft()));
    EXPECT_FALSE(d->solutionControl.window()->plainText().isEmpty());
    EXPECT_EQ(d->solutionControl.window()->accessibleDescription(),
              d->solutionControl.window()->plainText());
}

TEST(SolutionWindow, FollowsEachEvaluationAndKeepsItsPlace) {
    DialogDriver d;
    d.openPage(Page::Transpose);
    chooseLargestForm(d);
    answerWrongly(d);
    d.click(centreOf(kControlPlace));
    solution::SolutionWindow* window = d->solutionControl.window();
    ASSERT_NE(window, nullptr);
    const QString first = window->plainText();

    chooseLargestForm(d);
    answerWrongly(d);
    EXPECT_NE(window->plainText(), first) << "the next answer is shown while open";
    EXPECT_EQ(window->plainText(), QString::fromStdString(worksteps::plainText(
                                       worksteps::workedSolution(d->session.lastExercise()))));

    // Narrowed by the learner, it keeps its width for sentences, which wrap, and widens only for
    // a formula that cannot; a taller solution makes it taller, so nothing is cut off unseen.
    window->resize(200, 300);
    chooseLargestForm(d);
    answerWrongly(d);
    EXPECT_GT(window->width(), 200);
    EXPECT_GT(window->height(), 300);
    EXPECT_LE(window->linesWidth(), window->scrollArea()->viewport()->width());

    const QPoint place = window->pos() + QPoint(40, 30);
    window->move(place);
    const int width = window->width();
    const QImage main = d->canvas().copy();
    const int page = number(d->session.page());
    window->close();
    d.flush();
    EXPECT_TRUE(sameCanvas(d->canvas(), main)) << "closing changes nothing in the main window";
    EXPECT_EQ(d->session.page(), asPage(page));
    EXPECT_TRUE(d->solutionControl.isShown());

    // Closed, it waits; opened again, it shows the newest answer where it was, at its width.
    chooseLargestForm(d);
    answerWrongly(d);
    openSolutionByKey(d);
    EXPECT_EQ(d->solutionControl.window(), window);
    EXPECT_EQ(window->pos(), place);
    EXPECT_EQ(window->width(), width) << "and as wide as the learner left it";
    EXPECT_EQ(window->plainText(), QString::fromStdString(worksteps::plainText(
                                       worksteps::workedSolution(d->session.lastExercise()))));
}

TEST(SolutionWindow, PassesTheTrainersKeysToTheMainWindow) {
    // Each key does in the solution window what it does in the main window, which comes to the
    // front; the solution window stays as it is.
    struct Row {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Page page;
    };
    const Row rows[] = {
        {"Alt+2", Qt::Key_2, Qt::AltModifier, Page::Sum},
        {"Alt+7", Qt::Key_7, Qt::AltModifier, Page::Special},
        {"Alt+A", Qt::Key_A, Qt::AltModifier, Page::Evaluation},
        {"Alt+I", Qt::Key_I, Qt::AltModifier, Page::Info},
        {"Alt+H", Qt::Key_H, Qt::AltModifier, Page::Hints},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        d.openPage(Page::Transpose);
        chooseLargestForm(d);
        answerWrongly(d);
        openSolutionByKey(d);
        solution::SolutionWindow* window = d->solutionControl.window();
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));

        QTest::keyClick(window, row.key, row.modifiers);
        d.flush();
        EXPECT_EQ(d->session.page(), row.page);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d.dialog()));
        EXPECT_TRUE(window->isVisible());
    }
}

TEST(SolutionWindow, CtrlLInItShowsTheNewestAnswerAndEscapeGivesTheFocusBack) {
    DialogDriver d;
    d.openPage(Page::Transpose);
    chooseLargestForm(d);
    answerWrongly(d);
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    openSolutionByKey(d);
    solution::SolutionWindow* window = d->solutionControl.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    d.flush();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "what Ctrl+L opens lies in front";

    QTest::keyClick(window, Qt::Key_Escape);
    d.flush();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(d->session.page(), Page::Transpose) << "Escape closes only the solution window";
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d.dialog()));
    EXPECT_EQ(QApplication::focusWidget(), field);

    // The learner went back to another field before coming here: Escape returns there.
    openSolutionByKey(d);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dialog()));
    QWidget* other = d->controls.Grid_Cell[1].widget();
    ASSERT_NE(other, field);
    other->setFocus();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    d.flush();
    EXPECT_EQ(QApplication::focusWidget(), other);
}

} // namespace
