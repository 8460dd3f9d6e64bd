// The process page in the real window: its button and Alt+9, a whole exercise of each kind by
// keyboard alone, a wrong answer's marks and worked solution, a refused cell, the kind on the
// page keys, the fields' names, and the engine's sequence that the page never moves.

#include "dialogdriver.h"

#include "modes/prozesse/rules/exercisemaker.h"
#include "modes/prozesse/rules/numbertext.h"
#include "modes/prozesse/rules/spokenprozesse.h"
#include "solution/solutionwindow.h"
#include "exercise/colours.h"
#include "core/picturebuttons.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

using prozesse::Kind;

// Looking up by kindIndex relies on the fallback list holding its exercises in that same order.
const prozesse::Exercise& fallback(Kind kind) {
    return prozesse::fallbackExercises()[static_cast<std::size_t>(prozesse::kindIndex(kind))];
}

// The page open with the vetted exercise of `kind` on the board.
void open(DialogDriver& d, Kind kind) {
    d.pressKey(Qt::Key_9, Qt::AltModifier);
    // The exercise goes into the session, not to the page, so the detour over another page has the
    // page opened anew with the exercise already in place.
    d->session.editProcesses().place(fallback(kind));
    d.openPage(Page::Hints);
    d.openPage(Page::Prozesse);
}

void typeKeys(DialogDriver& d, const std::string& text) {
    // The keys go to whichever widget has the focus, not to a named field, so a wrong focus or Tab
    // order shows up as a wrong answer.
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
    d.flush();
}

TEST(ProzessePage, OpensByItsButtonAndByAlt9WithItsTitleAndConvention) {
    // Each way gets a fresh driver, so the second cannot pass because the first had already opened
    // the page.
    for (bool byKey : {false, true}) {
        DialogDriver d;
        if (byKey) {
            d.pressKey(Qt::Key_9, Qt::AltModifier);
        } else {
            d.openPage(Page::Prozesse);
        }
        EXPECT_EQ(d->session.page(), Page::Prozesse);
        EXPECT_EQ(picturebuttons::pictureButton(picturebuttons::Button::Column9).place,
                  (platform::Rect{10, 420, 150, 25}));
        EXPECT_EQ(d->controls.Title_Edit.text(), "Prozesse und \u00dcbergangsmatrizen");
        EXPECT_TRUE(d->prozessePage.cellField(0, 0).exists());
        // The first field has the focus at once, so typing can begin without a click or a Tab.
        EXPECT_TRUE(d->prozessePage.cellField(0, 0).hasFocus());
    }
}

// One whole exercise of each kind with nothing but keys: the right entries typed with Tab from
// field to field, Enter judges, Enter again brings the next. The transcript is printed for the
// record.
TEST(ProzessePage, WholeExercisesOfEachKindByKeyboardOnly) {
    DialogDriver d;
    // The cast presumes that the kinds are numbered from 0 without gaps.
    for (int k = 0; k < prozesse::kKindCount; ++k) {
        const Kind kind = static_cast<Kind>(k);
        SCOPED_TRACE(prozesse::kindIndex(kind));
        open(d, kind);
        const prozesse::Exercise& e = fallback(kind);
        std::printf("[%s] %s\n", std::string(prozesse::skillCode(kind)).c_str(),
                    prozesse::spokenExercise(e).c_str());
        for (int r = 0; r < e.answer.rows; ++r) {
            for (int c = 0; c < e.answer.columns; ++c) {
                // The first field already has the focus, so no Tab comes before it. A 2 by 2
                // answer takes three Tabs, along the first row and then along the second.
                if (r + c > 0) {
                    d.pressKey(Qt::Key_Tab);
                    std::printf("  Tab\n");
                }
                const std::string text = prozesse::germanNumber(e.answer.at(r, c));
                typeKeys(d, text);
                std::printf("  %s\n", text.c_str());
            }
        }
        // One driver serves all the kinds and its score keeps growing, so the count is read
        // beforehand and compared with one more.
        const int right = d->session.scores().Right_Count[Page::Prozesse];
        d.enter();
        std::printf("  Enter: %s\n", d->prozessePage.message().c_str());
        EXPECT_EQ(d->session.scores().Right_Count[Page::Prozesse], right + 1);
        EXPECT_TRUE(d->prozessePage.model().answered());
        d.enter();
        std::printf("  Enter: the next exercise\n");
        // The second Enter has to clear the verdict and put the focus back on the first field, or
        // a learner without a mouse would be stuck.
        EXPECT_FALSE(d->prozessePage.model().answered());
        EXPECT_TRUE(d->prozessePage.cellField(0, 0).hasFocus());
    }
    // Checked once at the end, since the scores were not reset between the kinds.
    EXPECT_EQ(d->session.scores().Wrong_Count[Page::Prozesse], 0);
}

TEST(ProzessePage, AWrongAnswerMarksItsEntryAndTheWorkedSolutionGoesTermByTerm) {
    DialogDriver d;
    open(d, Kind::NextState);
    auto& page = d->prozessePage;
    DialogDriver::setText(page.cellField(0, 0), "410");
    // The right second entry is 0,3 · 500 + 0,8 · 300 = 390. 3/10 is wrong but still a number, so
    // the answer is judged rather than refused.
    DialogDriver::setText(page.cellField(1, 0), "3/10");
    EXPECT_FALSE(d->solutionControl.isShown());
    d.enter();
    EXPECT_EQ(d->session.scores().Wrong_Count[Page::Prozesse], 1);
    const QPalette wrong = page.cellField(1, 0).widget()->palette();
    const QPalette right = page.cellField(0, 0).widget()->palette();
    EXPECT_EQ(wrong.color(QPalette::Text), QColor(255, 0, 0));
    // Only the wrong entry turns red; the right one beside it must keep another colour.
    EXPECT_NE(right.color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(d->solutionControl.isShown());
    d.pressKey(Qt::Key_L, Qt::ControlModifier);
    // An assertion that ends the test, because the next statement reads from the window.
    ASSERT_TRUE(d->solutionControl.isWindowOpen());
    const std::string text = d->solutionControl.window()->plainText().toStdString();
    EXPECT_NE(text.find("0,7 \u00b7 500 + 0,2 \u00b7 300 = 410"), std::string::npos) << text;
    EXPECT_NE(text.find("3/10 [falsch]"), std::string::npos) << text;
    d->solutionControl.window()->close();
}

TEST(ProzessePage, ARefusedCellCountsNothingAndTakesTheLearnerThere) {
    DialogDriver d;
    open(d, Kind::Population);
    auto& page = d->prozessePage;
    // The first entry is a readable number, so the word in the second is what the refusal turns
    // on.
    DialogDriver::setText(page.cellField(0, 0), "12");
    DialogDriver::setText(page.cellField(1, 0), "zw\u00f6lf");
    d.enter();
    // The sum covers both counters: a refused answer is neither right nor wrong.
    EXPECT_EQ(d->session.scores().Wrong_Count[Page::Prozesse] +
                  d->session.scores().Right_Count[Page::Prozesse],
              0);
    EXPECT_FALSE(page.model().answered());
    EXPECT_TRUE(page.cellField(1, 0).hasFocus());
    // The message counts rows from 1, so the field with row index 1 is Zeile 2.
    EXPECT_NE(page.message().find("Zeile 2"), std::string::npos) << page.message();
    EXPECT_EQ(page.cellField(1, 0).text(), "zw\u00f6lf") << "what the learner typed stays";
}

TEST(ProzessePage, ThePageKeysChooseTheKindAndTheFieldsFollowTheShape) {
    DialogDriver d;
    d.pressKey(Qt::Key_9, Qt::AltModifier);
    auto& page = d->prozessePage;
    EXPECT_EQ(page.kindBox().currentIndex(), 0);
    d.pressKey(Qt::Key_PageUp);
    // At gemischt no kind is chosen and the choice is empty, which the box shows as entry 0. The
    // kinds therefore sit one place further down in the box than their own index.
    EXPECT_FALSE(page.model().kindChoice()) << "nothing before gemischt";
    d.pressKey(Qt::Key_PageDown);
    EXPECT_EQ(page.model().kindChoice(), Kind::GraphToMatrix);
    EXPECT_EQ(page.kindBox().currentIndex(), 1);
    const prozesse::Shape shape = prozesse::answerShape(page.model().exercise());
    EXPECT_EQ(shape.columns, shape.rows) << "the graph asks for M";
    // The last cell of the shape must exist, so the fields cover the whole matrix and not just its
    // first column.
    EXPECT_TRUE(page.cellField(shape.rows - 1, shape.columns - 1).exists());
    // The name a screen reader gets is the same text that the rules give for the field.
    EXPECT_EQ(page.cellField(0, 1).widget()->accessibleName().toStdString(),
              prozesse::fieldName(page.model().exercise(), 0, 1));
    d.pressKey(Qt::Key_PageDown);
    EXPECT_EQ(page.model().kindChoice(), Kind::NextState);
    EXPECT_TRUE(page.cellField(1, 0).exists());
    // Going from a matrix to a state has to take the surplus fields away again, not only add new
    // ones.
    EXPECT_FALSE(page.cellField(0, 1).exists()) << "a state is a column";
    EXPECT_EQ(page.cellField(1, 0).widget()->accessibleName().toStdString(), "x\u2081, Zeile 2");
}

TEST(ProzessePage, NeverMovesTheEnginesSequence) {
    // Runs three rounds and notes the matrix shown on the Transpose page in each. The two runs
    // differ only in what comes before that page, so if the process page drew from the engine's
    // sequence, the matrices would part. It presumes that each new driver starts the engine alike.
    const auto run = [](bool withProcesses) {
        DialogDriver d;
        std::vector<Cells> shown;
        for (int round = 0; round < 3; ++round) {
            if (withProcesses) {
                d.openPage(Page::Prozesse);
                DialogDriver::setText(d->prozessePage.cellField(0, 0), "1");
                // The first Enter hands the answer in; if it was judged, the second asks for the
                // next process exercise, the moment when new numbers are drawn.
                d.enter();
                d.enter();
            } else {
                // The comparison run visits another page instead, so both runs change pages
                // equally often.
                d.openPage(Page::Hints);
            }
            d.openPage(Page::Transpose);
            shown.push_back(d->session.exercise().matrixA);
            d.enter();
        }
        return shown;
    };
    EXPECT_EQ(run(true), run(false));
}

} // namespace
