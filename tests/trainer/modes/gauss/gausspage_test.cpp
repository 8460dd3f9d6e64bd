// The row-reduction page in the real window: its button and keys, the fields a command leaves
// alone, a rejected step that changes nothing, the count of a finished exercise, what a screen
// reader is told, and the engine's sequence that the page never moves.

#include "dialogdriver.h"

#include "core/picturebuttons.h"
#include "gaussscenesupport.h"
#include "modes/gauss/page/gausslayout.h"
#include "modes/gauss/rules/gausssteps.h"
#include "picturenumbers.h"
#include "solution/solutionwindow.h"
#include "words.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using stufenwerk::KindChoice;

// Enter is taken on every page but the two where it always ended the program.
TEST(GaussPage, EnterEndsTheProgramOnlyWhereItAlwaysDid) {
    for (const Page page : {Page::MainMenu, Page::Transpose, Page::Inverse, Page::Special,
                            Page::Gauss, Page::Hints, Page::Info, Page::Evaluation}) {
        SCOPED_TRACE(page);
        DialogDriver d;
        // A new driver starts on the main menu, so that page needs no opening.
        if (page != Page::MainMenu) {
            d.openPage(page);
        }
        ASSERT_EQ(d->session.page(), page);
        d.enter();
        EXPECT_EQ(d.ended(), page == Page::Evaluation);
    }
    // An empty picture folder makes the program start on its error page, the other place where
    // Enter ends it. The folder is declared before the driver so that it outlives it.
    QTemporaryDir noPictures;
    DialogDriver d{DialogDriver::kDefaultSeed, noPictures.path()};
    ASSERT_EQ(d->session.page(), Page::ResourceError);
    d.enter();
    EXPECT_TRUE(d.ended());
}

TEST(GaussPage, OpensByItsButtonAndByAlt8WithItsButtonSelected) {
    // Both ways in must lead to the same state, down to the title and the focus in the command
    // field, where typing can begin at once.
    for (bool byKey : {false, true}) {
        DialogDriver d;
        if (byKey) {
            d.pressKey(Qt::Key_8, Qt::AltModifier);
        } else {
            d.openPage(Page::Gauss);
        }
        EXPECT_EQ(d->session.page(), Page::Gauss);
        const auto& button = picturebuttons::pictureButton(picturebuttons::Button::Column8);
        EXPECT_EQ(button.place, (platform::Rect{10, 380, 150, 25}));
        EXPECT_EQ(d->controls.Title_Edit.text(), "Gau\u00DF-Verfahren");
        ASSERT_TRUE(d->gaussPage.commandField().exists());
        EXPECT_TRUE(d->gaussPage.commandField().hasFocus());
    }
}

TEST(GaussPage, ACommandLeavesItsOtherRowsShownAndOutOfTheTabOrder) {
    DialogDriver d;
    gaussscenes::open(d, KindChoice::Rank);
    auto& page = d->gaussPage;
    d.type(page.commandField(), "Z2 = Z2 - Z1");
    for (int c = 0; c < page.model().current().columns(); ++c) {
        // Qt gives no focus to a disabled widget, so disabling the field is also what takes it out
        // of the Tab order. Its text must still show the value from the board.
        EXPECT_FALSE(page.cellField(0, c).widget()->isEnabled());
        EXPECT_EQ(page.cellField(0, c).text(), page.model().current().at(0, c).asciiText());
        EXPECT_TRUE(page.cellField(1, c).widget()->isEnabled());
        EXPECT_FALSE(page.cellField(2, c).widget()->isEnabled());
    }
    // Tab from the command goes to the changed row, cell by cell, then to the result.
    d.pressKey(Qt::Key_Tab);
    EXPECT_TRUE(page.cellField(1, 0).hasFocus());
    // The first Tab has already reached column 0, so the loop starts at column 1 and presses once
    // per remaining cell.
    for (int c = 1; c < page.model().current().columns(); ++c) {
        d.pressKey(Qt::Key_Tab);
        EXPECT_TRUE(page.cellField(1, c).hasFocus()) << c;
    }
    d.pressKey(Qt::Key_Tab);
    EXPECT_TRUE(page.resultField().hasFocus());
    // Without a command every row is open again.
    DialogDriver::setText(page.commandField(), "");
    EXPECT_TRUE(page.cellField(0, 0).widget()->isEnabled());
}

// The rows a command leaves alone look greyed; a click on one says why in the message area, in
// German, and the next change of the command takes that back.
TEST(GaussPage, AClickOnAGreyedRowSaysWhyItTakesNothing) {
    DialogDriver d;
    gaussscenes::open(d, KindChoice::Rank);
    auto& page = d->gaussPage;
    d.type(page.commandField(), "Z2 = Z2 - Z1");
    // The greyed field is compared in its disabled colours with an open one in its active colours,
    // since those are the colours in which each is seen. Both background and text must differ.
    const QPalette greyed = page.cellField(0, 0).widget()->palette();
    const QPalette open = page.cellField(1, 0).widget()->palette();
    EXPECT_NE(greyed.color(QPalette::Disabled, QPalette::Base),
              open.color(QPalette::Active, QPalette::Base));
    EXPECT_NE(greyed.color(QPalette::Disabled, QPalette::Text),
              open.color(QPalette::Active, QPalette::Text));

    const platform::Rect area = gausslayout::kMessageArea;
    // Counts the pixels in the message area that are not white. Zero means an empty area, so the
    // test sees what is painted and not only what the page holds as its message.
    const auto messageInk = [&] {
        int n = 0;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                n += d.pixel(x, y) == platform::Rgb{255, 255, 255} ? 0 : 1;
            }
        }
        return n;
    };
    // The area must be blank before the click, or ink found afterwards could belong to something
    // else.
    ASSERT_EQ(messageInk(), 0);
    // The clicked field is disabled and cannot handle the click as an ordinary input field would;
    // the page has to answer it with the notice instead.
    QTest::mouseClick(page.cellField(2, 1).widget(), Qt::LeftButton);
    d.flush();
    EXPECT_EQ(page.message(), "Z3 bleibt, wie sie ist: die Umformung Z2 = Z2 \u2212 Z1 \u00E4ndert "
                              "nur Z2.");
    EXPECT_GT(messageInk(), 0);
    EXPECT_TRUE(page.commandField().hasFocus()) << "the focus stays where it was";

    d.type(page.commandField(), "Z1 <-> Z2");
    EXPECT_EQ(page.message(), "");
    // The pixels are read only after a repaint, so that the count reflects the cleared message.
    d.repaint();
    EXPECT_EQ(messageInk(), 0);
}

TEST(GaussPage, ARejectedStepChangesNothingAndMarksTheCellInRed) {
    DialogDriver d;
    gaussscenes::open(d, KindChoice::System);
    // This is a copy, not a reference: it has to hold the board from before the slip for the
    // comparison below.
    const auto board = d->gaussPage.model().current();
    gaussscenes::eliminate(d, gaussscenes::Slip::OneCell);
    const auto& feedback = d->gaussPage.model().feedback();
    EXPECT_EQ(feedback.outcome, gausspage::Outcome::StepRejected);
    EXPECT_EQ(feedback.message.rfind("Rechenfehler in Zeile ", 0), 0U) << feedback.message;
    EXPECT_EQ(d->gaussPage.model().current(), board);
    // Exactly one mark is expected for one wrong cell, and the check also protects the call to
    // front.
    ASSERT_EQ(feedback.marks.size(), 1U);
    const auto mark = feedback.marks.front();
    QLineEdit* cell = d->gaussPage.cellField(mark.row, mark.column).widget();
    EXPECT_EQ(cell->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(cell->hasFocus()) << "the learner lands on the wrong cell";
    // The slip is remembered by the model, but the score does not move until the exercise is
    // finished.
    EXPECT_EQ(d->session.scores().Wrong_Count[Page::Gauss], 0) << "counted only when finished";
}

TEST(GaussPage, AFinishedExerciseCountsOnceRightOrWrong) {
    for (const KindChoice kind : {KindChoice::System, KindChoice::Rank, KindChoice::Inverse}) {
        DialogDriver d;
        gaussscenes::open(d, kind);
        // A copy again, because the finished exercise is replaced on the board as soon as its
        // result is accepted.
        const auto first = d->gaussPage.model().exercise();
        gaussscenes::solve(d);
        ASSERT_EQ(d->gaussPage.model().feedback().outcome, gausspage::Outcome::GoalReached)
            << d->gaussPage.model().feedback().message;
        EXPECT_EQ(d->session.scores().Right_Count[Page::Gauss], 1);
        EXPECT_NE(d->gaussPage.model().exercise(), first);

        // The next one with one slip on the way is counted wrong.
        gaussscenes::eliminate(d, gaussscenes::Slip::OneCell);
        gaussscenes::solve(d);
        ASSERT_EQ(d->gaussPage.model().feedback().outcome, gausspage::Outcome::GoalReached)
            << d->gaussPage.model().feedback().message;
        EXPECT_EQ(d->session.scores().Right_Count[Page::Gauss], 1);
        EXPECT_EQ(d->session.scores().Wrong_Count[Page::Gauss], 1);
        // The engine's own pages have counters in the same score table; finishing exercises here
        // must leave them all at zero.
        for (const Page page : kEnginePages) {
            EXPECT_EQ(d->session.scores().Right_Count[page] + d->session.scores().Wrong_Count[page],
                      0);
        }
    }
}

TEST(GaussPage, TheGoalButtonAndAltZAreTheSame) {
    for (bool byButton : {false, true}) {
        DialogDriver d;
        gaussscenes::open(d, KindChoice::Rank);
        // The board has not been worked on yet, so the answer is "too early" whatever rank is
        // stated. That makes it a simple sign that the claim arrived, by button or by key.
        DialogDriver::setText(d->gaussPage.resultField(), "Rang = 1");
        if (byButton) {
            d->gaussPage.goalButton().widget()->click();
            d.flush();
        } else {
            d.pressKey(Qt::Key_Z, Qt::AltModifier);
        }
        EXPECT_EQ(d->gaussPage.model().feedback().outcome, gausspage::Outcome::GoalTooEarly);
    }
}

TEST(GaussPage, FieldsAreNamedForScreenReaders) {
    DialogDriver d;
    gaussscenes::open(d, KindChoice::Inverse);
    auto& page = d->gaussPage;
    // The indexes count from 0, the spoken name from 1: field (1, 2) is row 2, column 3.
    EXPECT_EQ(page.cellField(1, 2).widget()->accessibleName().toStdString(),
              "neue Matrix, Zeile 2, Spalte 3");
    EXPECT_EQ(page.commandField().widget()->accessibleName().toStdString(), "Umformung");
    // The description must contain an example of a row swap, because the expected notation cannot
    // be guessed from the name alone. indexOf gives -1 when the text is not found.
    EXPECT_NE(page.commandField().widget()->accessibleDescription().indexOf("Z1 \u2194 Z3"), -1);
    EXPECT_EQ(page.resultField().widget()->accessibleName().toStdString(), "Ergebnis");
}

TEST(GaussPage, TheWorkedSolutionShowsTheLearnersPathTheWayOnAndTheResult) {
    DialogDriver d;
    gaussscenes::open(d, KindChoice::Inverse);
    EXPECT_FALSE(d->solutionControl.isShown());
    // The shortcut must do nothing while there is no finished exercise to show.
    d.pressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(d->solutionControl.isWindowOpen()) << "nothing finished yet";

    // The slip becomes step 1 of the path and the refused swap of row 1 with itself becomes step
    // 2. Together they are the two rejected tries counted at the end of the text.
    gaussscenes::eliminate(d, gaussscenes::Slip::OneCell);
    DialogDriver::setText(d->gaussPage.commandField(), "Z1 <-> Z1");
    d.enter();
    gaussscenes::solve(d);
    ASSERT_EQ(d->gaussPage.model().feedback().outcome, gausspage::Outcome::GoalReached);
    EXPECT_TRUE(d->solutionControl.isShown());
    d.pressKey(Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(d->solutionControl.isWindowOpen());
    const std::string text = d->solutionControl.window()->plainText().toStdString();
    EXPECT_NE(text.find("Dein Weg, Schritt 1:"), std::string::npos) << text;
    EXPECT_NE(text.find("abgelehnt: Rechenfehler"), std::string::npos) << text;
    EXPECT_NE(text.find("[falsch]"), std::string::npos) << text;
    // The inverse exercise of these scenes is singular, so the correct result is that no inverse
    // exists.
    EXPECT_NE(text.find("Ergebnis: nicht invertierbar"), std::string::npos) << text;
    EXPECT_NE(text.find("Dein Weg, Schritt 2: Z1 <-> Z1 \u2013 abgelehnt: Z1 \u2194 Z1 ist keine "
                        "erlaubte Umformung\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Abgelehnte Versuche: 2"), std::string::npos) << text;
    // Saves a picture of the window only if the environment variable is set; its whole value is
    // used as the file name. The checks do not depend on it.
    if (const char* folder = std::getenv("KORVINA_GAUSS_SOLUTION_PICTURE")) {
        d->solutionControl.window()->grab().save(QString::fromLocal8Bit(folder));
    }
    d->solutionControl.window()->close();
}

// Keys to whatever has the focus, as a keyboard sends them.
void typeKeys(DialogDriver& d, const std::string& text) {
    // The keys go to whichever widget has the focus, so a wrong Tab order shows up as text in the
    // wrong field. Some widget must have the focus when this is called.
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
    d.flush();
}

// One whole exercise of each kind with nothing but keys: the command typed, Tab to each changed
// cell (Tab selects what the cell holds, so typing replaces it), Enter; at the end Tab through
// to "Ergebnis", the result typed and Enter. The transcript is printed for the record.
TEST(GaussPage, WholeExercisesByKeyboardOnly) {
    struct Case {
        KindChoice kind;
        bool invertible; // the scenes' inverse is singular; this one is the next invertible one
    };
    for (const Case c : {Case{KindChoice::System, false}, Case{KindChoice::Rank, false},
                         Case{KindChoice::Inverse, false}, Case{KindChoice::Inverse, true}}) {
        const KindChoice kind = c.kind;
        DialogDriver d;
        std::uint64_t seed = gaussscenes::kSceneSeed;
        // Looks upward from the scene seed for the first exercise whose rank equals its number of
        // left columns, which is what makes it invertible. For the other cases the condition is
        // false at once and the scene seed is used.
        while (c.invertible && stufenwerk::generateExercise(seed, kind).rank <
                                   stufenwerk::generateExercise(seed, kind).leftColumns) {
            ++seed;
        }
        // The exercise is placed before the page is opened, so the page builds its fields for the
        // right matrix size.
        d->session.editRowReduction().placeExercise(stufenwerk::generateExercise(seed, kind));
        d.pressKey(Qt::Key_8, Qt::AltModifier);
        // A reference to the live model: current and feedback follow every step below without
        // being fetched again.
        auto& model = d->gaussPage.model();
        const int left = model.exercise().leftColumns;
        std::string transcript = "Alt+8\n";
        // The limit of 30 only keeps a faulty step sequence from running for ever. Normally the
        // loop ends when no Gauss-Jordan step is left.
        for (int guard = 0; guard < 30; ++guard) {
            const auto op = stufenwerk::nextGaussJordanStep(model.current(), left);
            if (!op) {
                break;
            }
            const stufenwerk::Matrix next = *stufenwerk::apply(model.current(), *op);
            const std::string command = gaussscenes::typedCommand(*op);
            // After each accepted step the focus has to be back in the command field, since
            // nothing here sets it by hand.
            ASSERT_TRUE(d->gaussPage.commandField().hasFocus());
            typeKeys(d, command);
            transcript += "  " + command;
            const auto changed = model.changedRows(command);
            for (int r = 0; r < next.rows(); ++r) {
                // Rows the command leaves alone are skipped by Tab as well, so no key may be spent
                // on them. Pressing Tab for them would put every later value into the wrong cell.
                if (!changed[static_cast<std::size_t>(r)]) {
                    continue;
                }
                transcript += " | Z" + std::to_string(r + 1) + ":";
                // Inside this loop c is the column and hides the case of the same name, which is
                // why the kind was copied at the top.
                for (int c = 0; c < next.columns(); ++c) {
                    d.pressKey(Qt::Key_Tab);
                    ASSERT_TRUE(d->gaussPage.cellField(r, c).hasFocus()) << r << ", " << c;
                    typeKeys(d, next.at(r, c).asciiText());
                    transcript += " " + next.at(r, c).asciiText();
                }
            }
            d.enter();
            transcript += "  Enter: " + model.feedback().message + "\n";
            ASSERT_EQ(model.feedback().outcome, gausspage::Outcome::StepAccepted) << transcript;
        }
        const int cells = model.current().rows() * model.current().columns();
        // With no command typed all cells are open, so Tab passes through each of them and needs
        // one more press for the result: a 3×3 board has 9 cells and takes 10 presses.
        for (int k = 0; k <= cells; ++k) {
            d.pressKey(Qt::Key_Tab);
        }
        ASSERT_TRUE(d->gaussPage.resultField().hasFocus());
        const std::string result = gaussscenes::resultText(model.exercise(), model.current());
        typeKeys(d, result);
        // Enter states only a typed result; an inverse's empty one is stated by Alt+Z.
        if (result.empty()) {
            d.pressKey(Qt::Key_Z, Qt::AltModifier);
        } else {
            d.enter();
        }
        transcript += "  Tab \u00D7 " + std::to_string(cells + 1) + ", Ergebnis: \"" + result +
                      "\"  " + (result.empty() ? "Alt+Z" : "Enter") + ": " +
                      model.feedback().message + "\n";
        ASSERT_EQ(model.feedback().outcome, gausspage::Outcome::GoalReached) << transcript;
        // Every step was accepted and the result was right at the first try, so the exercise must
        // count as right.
        EXPECT_EQ(d->session.scores().Right_Count[Page::Gauss], 1);
        std::printf("%s", transcript.c_str());
    }
}

// Tab past the last changed cell lands in "Ergebnis"; Enter there checks the step while the
// field is empty and states the result once one is typed.
TEST(GaussPage, EnterInAnEmptyResultChecksTheStepATypedOneIsStated) {
    DialogDriver d;
    gaussscenes::open(d, KindChoice::Rank);
    auto& model = d->gaussPage.model();
    const auto op = stufenwerk::nextGaussJordanStep(model.current(), model.exercise().leftColumns);
    ASSERT_TRUE(op);
    const stufenwerk::Matrix next = *stufenwerk::apply(model.current(), *op);
    typeKeys(d, gaussscenes::typedCommand(*op));
    // The rows are asked for with the operation's own text, not with the typed form; both describe
    // the same operation.
    const auto changed = model.changedRows(op->text());
    for (int r = 0; r < next.rows(); ++r) {
        // The test for a changed row stands in the loop condition, so an unchanged row gets no key
        // presses at all.
        for (int c = 0; changed[static_cast<std::size_t>(r)] && c < next.columns(); ++c) {
            d.pressKey(Qt::Key_Tab);
            typeKeys(d, next.at(r, c).asciiText());
        }
    }
    d.pressKey(Qt::Key_Tab);
    ASSERT_TRUE(d->gaussPage.resultField().hasFocus());
    // The result field has the focus but is empty, so Enter must check the typed step and not
    // state a result.
    d.enter();
    EXPECT_EQ(model.feedback().outcome, gausspage::Outcome::StepAccepted)
        << model.feedback().message;
    EXPECT_EQ(model.current(), next);

    // The focus is put back by hand, as the accepted step may have moved it.
    d->gaussPage.resultField().setFocus();
    typeKeys(d, "Rang = 3");
    d.enter();
    // Which of the two outcomes comes depends on how far the board is after one step. Either shows
    // that Enter stated the result instead of checking another step.
    EXPECT_TRUE(model.feedback().outcome == gausspage::Outcome::GoalWrong ||
                model.feedback().outcome == gausspage::Outcome::GoalTooEarly)
        << model.feedback().message;
}

// The kind box above the board and Page Up / Page Down choose the kind, the same box on the
// screen shows it, and the choice holds for the sitting: back on the page, and for the next
// exercise.
TEST(GaussPage, TheKindIsChosenByItsBoxAndByThePageKeys) {
    DialogDriver d;
    d.openPage(Page::Gauss);
    auto& page = d->gaussPage;
    auto& box = page.kindBox();
    ASSERT_TRUE(box.isVisible());
    ASSERT_EQ(box.count(), 4);
    EXPECT_EQ(box.itemText(0), "gemischt");
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.widget()->geometry().topLeft(), QPoint(756, 76));

    struct Press {
        Qt::Key key;
        KindChoice after;
    };
    // The presses follow one another from "gemischt", so each expected kind depends on those
    // before it. The third and fourth both expect Inverse: the list stops there and does not wrap.
    for (const Press p :
         {Press{Qt::Key_PageDown, KindChoice::System}, Press{Qt::Key_PageDown, KindChoice::Rank},
          Press{Qt::Key_PageDown, KindChoice::Inverse},
          Press{Qt::Key_PageDown, KindChoice::Inverse}, // the last stays
          Press{Qt::Key_PageUp, KindChoice::Rank}}) {
        d.pressKey(p.key);
        EXPECT_EQ(page.model().kindChoice(), p.after);
        EXPECT_TRUE(gausspage::fitsChoice(page.model().exercise().kind, p.after));
        // The value of the choice is the index into the names and also the position in the box, so
        // the orders must agree.
        EXPECT_EQ(box.itemText(box.currentIndex()),
                  words::word(words::kGaussKindNames[static_cast<std::size_t>(p.after)]));
        EXPECT_TRUE(page.commandField().exists());
    }
    // One press moves one item also while the box has the focus.
    box.widget()->setFocus();
    d.pressKey(Qt::Key_PageUp);
    EXPECT_EQ(page.model().kindChoice(), KindChoice::System);
    // Items are chosen by position: 3 is the inverse, 1 the system.
    d.choose(box, 3);
    EXPECT_EQ(page.model().kindChoice(), KindChoice::Inverse);
    d.choose(box, 1);
    EXPECT_EQ(page.model().kindChoice(), KindChoice::System);
    EXPECT_EQ(page.model().exercise().kind, stufenwerk::ExerciseKind::System);

    d.openPage(Page::Transpose);
    // The box belongs to this page only and has to disappear with it, while the choice itself is
    // kept for the return.
    EXPECT_FALSE(box.isVisible());
    d.openPage(Page::Gauss);
    EXPECT_EQ(box.currentIndex(), 1);
    gaussscenes::solve(d);
    ASSERT_EQ(page.model().feedback().outcome, gausspage::Outcome::GoalReached);
    EXPECT_EQ(page.model().exercise().kind, stufenwerk::ExerciseKind::System);
}

// The same seed, once with visits to page 8 and tries there between the answers on page 1 and
// once without: page 1 shows the same exercises.
TEST(GaussPage, NeverMovesTheEnginesSequence) {
    // Each run builds its own driver with the same default seed, so the two sequences can differ
    // only through the visits to the row-reduction page.
    const auto run = [](bool withRowReduction) {
        DialogDriver d;
        std::vector<Cells> shown;
        for (int round = 0; round < 4; ++round) {
            if (withRowReduction) {
                d.openPage(Page::Gauss);
                gaussscenes::eliminate(d, gaussscenes::Slip::None);
                gaussscenes::solve(d);
                d.pressKey(Qt::Key_Return);
            } else {
                // The run without row reduction visits another page instead, so both runs leave
                // page 1 and come back to it equally often.
                d.openPage(Page::Hints);
            }
            d.openPage(Page::Transpose);
            // The matrix is recorded before and after the answer, which gives two per round and
            // eight per run. A single extra draw from the engine's sequence would shift those that
            // follow.
            shown.push_back(d->session.exercise().matrixA);
            d.enter();
            shown.push_back(d->session.exercise().matrixA);
        }
        return shown;
    };
    EXPECT_EQ(run(true), run(false));
}

} // namespace
