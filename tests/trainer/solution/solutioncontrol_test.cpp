// The way from the main window to the worked solution: the button that comes with the feedback,
// Ctrl+L, and the window's life beside the main window.

#include "../window/windowtesting.h"
#include "wronganswer.h"

#include "solution/solutionwindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>

#include <string>

namespace {

using solution::kControlPlace;

void openSolutionByKey(DialogDriver& d) {
    d.pressKey(Qt::Key_L, Qt::ControlModifier);
}

TEST(SolutionControl, ComesWithTheFeedbackOnEveryPageAndCoversNothingDrawn) {
    for (int page = kPageTranspose; page <= kPageSpecial; ++page) {
        DialogDriver d;
        d.openPage(page);
        EXPECT_FALSE(d->solutionControl.isShown()) << "page " << page << " before an answer";
        if (page <= kPageProduct) {
            chooseLargestForm(d);
        }
        answerWrongly(d);
        ASSERT_TRUE(d->session.feedbackShown()) << "page " << page;
        EXPECT_TRUE(d->solutionControl.isShown()) << "page " << page;
        // What the page paints under the button: nothing but the white background.
        EXPECT_TRUE(allPixels(d, kControlPlace, kWhite)) << "page " << page;

        d.openPage(page == kPageTranspose ? kPageSum : kPageTranspose);
        EXPECT_FALSE(d->solutionControl.isShown()) << "a new page has no feedback";
    }
}

TEST(SolutionControl, IsNamedWithItsShortcutForScreenReaders) {
    DialogDriver d;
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
    d.openPage(kPageScalar);
    openSolutionByKey(d);
    EXPECT_EQ(d->solutionControl.window(), nullptr) << "nothing answered yet";

    chooseLargestForm(d);
    answerWrongly(d);
    EXPECT_EQ(d->solutionControl.window(), nullptr) << "answering alone makes no window";
    openSolutionByKey(d);
    ASSERT_NE(d->solutionControl.window(), nullptr);
    EXPECT_TRUE(d->solutionControl.isWindowOpen());
    EXPECT_FALSE(d->solutionControl.window()->plainText().isEmpty());
    EXPECT_EQ(d->solutionControl.window()->accessibleDescription(),
              d->solutionControl.window()->plainText());
}

TEST(SolutionWindow, FollowsEachEvaluationAndKeepsItsPlace) {
    DialogDriver d;
    d.openPage(kPageTranspose);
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

    // Narrowed by the learner, it widens for the next answer so that nothing is cut off at the
    // side; the height stays as the learner left it.
    window->resize(200, 300);
    chooseLargestForm(d);
    answerWrongly(d);
    EXPECT_GT(window->width(), 200);
    EXPECT_EQ(window->height(), 300);

    const QPoint place = window->pos() + QPoint(40, 30);
    window->move(place);
    const QImage main = d->canvas().copy();
    const int page = d->session.page();
    window->close();
    d.flush();
    EXPECT_TRUE(sameCanvas(d->canvas(), main)) << "closing changes nothing in the main window";
    EXPECT_EQ(d->session.page(), page);
    EXPECT_TRUE(d->solutionControl.isShown());

    // Closed, it waits; opened again, it shows the newest answer where it was.
    chooseLargestForm(d);
    answerWrongly(d);
    openSolutionByKey(d);
    EXPECT_EQ(d->solutionControl.window(), window);
    EXPECT_EQ(window->pos(), place);
    EXPECT_EQ(window->plainText(), QString::fromStdString(worksteps::plainText(
                                       worksteps::workedSolution(d->session.lastExercise()))));
}

} // namespace
