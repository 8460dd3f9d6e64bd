// The progress window on a table of rows with a fixed "now", and its ways in from the real main
// window: the buttons on the pages that have room for them, the keys, and a review that opens
// the due skills' pages one after another.

#include "../window/windowtesting.h"
#include "dialogdriver.h"
#include "gaussscenesupport.h"
#include "wronganswer.h"

#include "core/skill.h"
#include "core/statistics.h"
#include "modes/pagerules.h"
#include "progress/progresscontrol.h"
#include "progress/progresslog.h"
#include "progress/progressplot.h"
#include "progress/progresswindow.h"
#include "windowsize.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Seconds since 1970, 2027-01-15T08:00:00Z. Answers are dated backwards from here, so due dates
// and day counts do not depend on when the tests run.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kDay = progress::kSecondsPerDay;
// The middle of the button that goes on with a review, in the coordinates that DialogDriver's
// click takes.
constexpr int kReviewGoOnCentreX = progress::kGoOnPlace.x + progress::kGoOnPlace.w / 2;
constexpr int kReviewGoOnCentreY = progress::kGoOnPlace.y + progress::kGoOnPlace.h / 2;

// An answer log in memory. A test fills the public fields to set the scene, the window reads them
// through the interface, and the counters and exportedTo show afterwards what the window asked of
// the log.
class FakeLog final : public progress::AnswerLog {
  public:
    std::vector<progress::AnswerRow> table;
    std::string reason;
    bool on = true;
    int deletions = 0;
    int freshStarts = 0;
    std::string exportedTo;

    std::vector<progress::AnswerRow> rows() const override { return table; }
    std::string unusableReason() const override { return reason; }
    bool recordingOn() const override { return on; }
    void setRecordingOn(bool value) override { on = value; }
    // Clearing the reason makes the log usable again, so the window's next refresh sees a sound
    // file. The rows stay as the test set them.
    bool startAfresh(std::string&) override {
        ++freshStarts;
        reason.clear();
        return true;
    }
    bool deleteAll(std::string&) override {
        ++deletions;
        table.clear();
        return true;
    }
    bool exportCsv(const std::string& path, std::string&) const override {
        // The interface declares the export const, yet the fake has to remember the path. The cast
        // is sound because the tests' FakeLog objects are not themselves const.
        const_cast<FakeLog*>(this)->exportedTo = path;
        return true;
    }
};

// The progress window over a fake log, with a fixed clock and a scripted answer in place of the
// question box, so that no test using it waits for a dialog.
struct Window {
    FakeLog log;
    // Declared after the log it is given: members are built in order and destroyed in reverse, so
    // the log outlives the window.
    progress::ProgressWindow window{log, nullptr};
    std::vector<std::string> asked;
    // The learner says no unless a test changes this; it is read at the moment of each question.
    bool answer = false;

    Window() {
        window.setClock([] { return kNow; });
        // Keeps each question for counting and returns the current value of answer. The lambda
        // holds this, so a Window has to stay where it was built.
        window.setAsker([this](std::string_view question, std::string_view) {
            asked.emplace_back(question);
            return answer;
        });
    }
    QString cellText(int row, int column) const {
        // The cell must exist, as item() gives null for a row of -1. Tests therefore check what
        // rowOf found before they read the row.
        return window.table()->item(row, column)->text();
    }
    // Compares the first column only, where mode names and skill names stand one below the other,
    // and gives -1 when none matches.
    int rowOf(const QString& skill) const {
        for (int r = 0; r < window.table()->rowCount(); ++r) {
            if (cellText(r, 0) == skill) {
                return r;
            }
        }
        return -1;
    }
};

TEST(ProgressWindow, TheTableHoldsEveryModeAndSkillWithItsSharesAndWhenItIsDue) {
    Window w;
    for (int n = 0; n < 22; ++n) {
        // 22 answers one second apart, of which only the two oldest are right. Over all of them
        // that is 2 of 22, shown as 9 %, while the last 20 are all wrong and show 0 %.
        w.log.table.push_back({kNow - 3 * kDay + n, "inverse.2x2", n < 2});
    }
    w.log.table.push_back({kNow - 3600, "addieren.3x3", true});
    w.window.refresh();

    QTableWidget& table = *w.window.table();
    // The two skills answered are inverse.2x2 and addieren.3x3; modes without answers keep their
    // row.
    EXPECT_EQ(table.rowCount(), static_cast<int>(kExercisePages.size()) + 2)
        << "a row per mode and one per answered skill";
    const int inverse = w.rowOf(QStringLiteral("Inverse, 2×2-Matrix"));
    ASSERT_GE(inverse, 0);
    EXPECT_EQ(w.cellText(inverse, 1), "22");
    EXPECT_EQ(w.cellText(inverse, 2), "9 %");
    EXPECT_EQ(w.cellText(inverse, 3), "0 %");
    EXPECT_EQ(w.cellText(inverse, 4), "1");
    EXPECT_EQ(w.cellText(inverse, 5), "jetzt");
    // The skill is the only one of its mode, so the mode's row is directly above it and has the
    // same 22 answers.
    EXPECT_EQ(w.cellText(inverse - 1, 0), "Inverse Matrix") << "the mode's row above its skills";
    EXPECT_EQ(w.cellText(inverse - 1, 1), "22");
    const int sum = w.rowOf(QStringLiteral("Addition, 3×3-Matrizen"));
    ASSERT_GE(sum, 0);
    EXPECT_EQ(w.cellText(sum, 2), "100 %");
    EXPECT_EQ(w.cellText(sum, 4), "2");
    // One right answer moves the skill on by a day from the time of the answer, here an hour ago,
    // so it is not due yet. The expected text comes from the window's own formatter and so holds
    // in any time zone.
    EXPECT_EQ(w.cellText(sum, 5), progress::localTimeText(kNow - 3600 + kDay));
    // Only the inverse skill counts; the sum skill is still most of a day away.
    EXPECT_EQ(w.window.dueLabel()->text(), QStringLiteral("Fällige Fähigkeiten: 1."))
        << "no next date while a skill is due";
    EXPECT_TRUE(w.window.reviewButton()->isEnabled());
    EXPECT_FALSE(table.accessibleName().isEmpty());
}

// Checks that no column is cut and that the table needs no sideways scrolling. It needs a window
// that is shown and laid out, and it leaves each column at the width of its contents, so it is a
// check to run after other width checks on the table.
void expectEveryColumnWhole(QTableWidget& table) {
    EXPECT_FALSE(table.horizontalScrollBar()->isVisible());
    // The header's length is the sum of all column widths; the viewport is what remains for them
    // inside the frame and beside a vertical scroll bar.
    EXPECT_LE(table.horizontalHeader()->length(), table.viewport()->width());
    for (int c = 0; c < table.columnCount(); ++c) {
        SCOPED_TRACE(c);
        // Sized to its widest cell or header, a column that shows whole grows no wider.
        const int shown = table.columnWidth(c);
        table.resizeColumnToContents(c);
        EXPECT_LE(table.columnWidth(c), shown) << "a cell is cut";
    }
}

TEST(ProgressWindow, FitsASmallLaptopWithItsLongestSkillsWholeAndNoSidewaysScrolling) {
    // The narrowest screen the trainer is made for, and a large one: the window stays within
    // 90 % of either side, every column shows whole and the table never scrolls sideways. On the
    // laptop the plots take two columns or one, as the font leaves room; on the large screen two.
    const struct {
        QSize available;
        int plotColumns; // 0: as the room allows
    } screens[] = {{{1366, 768}, 0}, {{2560, 1440}, 2}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.available.width());
        Window w;
        for (const char* skill :
             {"determinante.grund-proportionale-spalten", "speziell.schiefsymmetrisch",
              "multiplizieren.undefiniert", "skalar.3x3", "inverse.2x2", "transponieren.2x3",
              "gauss.lgs-unendlich"}) {
            // Not due yet, so the due column shows a date rather than "jetzt".
            w.log.table.push_back({kNow - 3600, skill, true});
        }
        w.window.refresh();
        // Makes sure that the long names really are in the table; without them the width checks
        // below would say little.
        ASSERT_GE(w.rowOf(QStringLiteral("Determinante null: zwei proportionale Spalten")), 0);
        ASSERT_GE(w.rowOf(QStringLiteral("Gauß: Gleichungssystem, unendlich viele Lösungen")), 0);
        const QSize opening = w.window.openingSizeOn(screen.available);
        // In whole pixels, rounded down: 1366 by 768 allows 1229 by 691, and 2560 by 1440 allows
        // 2304 by 1296.
        EXPECT_LE(opening.width(), screen.available.width() * 9 / 10);
        EXPECT_LE(opening.height(), screen.available.height() * 9 / 10);
        // The table's own need is compared before the window is shown, so a width that only fits
        // after squeezing the table is caught here.
        EXPECT_LE(w.window.tableWidthNeeded(), opening.width());
        if (screen.plotColumns != 0) {
            EXPECT_EQ(w.window.plot()->columns(), screen.plotColumns);
        }
        w.window.resize(opening);
        w.window.show();
        // Layouts and scroll bars settle while events are handled; geometry read before that would
        // be out of date.
        QCoreApplication::processEvents();
        EXPECT_EQ(w.window.size(), opening);
        EXPECT_GE(w.window.width(), w.window.minimumSizeHint().width()) << "nothing squeezed";
        EXPECT_GE(w.window.height(), w.window.minimumSizeHint().height());

        expectEveryColumnWhole(*w.window.table());
        // The visible part of the scroll area is at least as wide as the plots, so they need no
        // sideways scrolling either.
        EXPECT_GE(w.window.plotArea()->viewport()->width(), w.window.plot()->width());
        for (QPushButton* b :
             {w.window.reviewButton(), w.window.exportButton(), w.window.deleteButton()}) {
            // Below its size hint a button would have to cut its caption.
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        }
    }
}

TEST(ProgressWindow, KeepsEveryColumnWholeAsAnswersComeAfterAFreshStart) {
    // Opened on a file that cannot be used, the table holds only the modes; after "Neu
    // beginnen" the learner answers with the window open, and long skills and "jetzt" come in.
    Window w;
    // The fresh start asks first, and the default answer of no would leave the file unusable.
    w.answer = true;
    w.log.reason = "Die Lernstand-Datei „x“ ist beschädigt oder abgeschnitten, darum wird nichts "
                   "aufgezeichnet.";
    w.window.refresh();
    w.window.show();
    QCoreApplication::processEvents();
    // Taken after the window is shown and laid out, with only the short mode names in the table;
    // it is the lower limit for the width at the end.
    const QSize opened = w.window.size();
    // The fake clears its reason here, as a new file would, and the window goes on with an empty
    // table.
    w.window.afreshButton()->click();
    QCoreApplication::processEvents();
    expectEveryColumnWhole(*w.window.table());

    for (const char* skill : {"determinante.grund-proportionale-spalten", "gauss.lgs-unendlich",
                              "speziell.schiefsymmetrisch"}) {
        // Added one by one with a refresh after each, as answers arrive in use, so the open window
        // has to adapt several times. A wrong answer is due at once, which brings "jetzt" into the
        // last column.
        w.log.table.push_back({kNow - 60, skill, false});
        w.window.refresh();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(
        w.cellText(w.rowOf(QStringLiteral("Gauß: Gleichungssystem, unendlich viele Lösungen")), 5),
        "jetzt");
    expectEveryColumnWhole(*w.window.table());
    EXPECT_GE(w.window.width(), opened.width()) << "it widens for the table, never narrows";
}

TEST(ProgressWindow, TakesOneColumnOfPlotsToOpenBesideTheMainWindow) {
    Window w;
    for (const char* skill : {"determinante.grund-proportionale-spalten", "gauss.lgs-unendlich"}) {
        w.log.table.push_back({kNow - 3600, skill, true});
    }
    w.window.refresh();
    const QSize wide = w.window.openingSizeOn({2560, 1440});
    ASSERT_EQ(w.window.plot()->columns(), 2);
    w.window.resize(wide);
    // The wide window with the two-column plot taken out and the one-column plot put in. If the
    // window were 1100 wide and the plots 600 and 300, this would be 800.
    const int oneColumn = wide.width() - progress::ProgressPlot::sizeIn(2).width() +
                          progress::ProgressPlot::sizeIn(1).width();

    w.window.fitBeside(oneColumn - 1); // too little even for one column: it stays as it is
    EXPECT_EQ(w.window.size(), wide);
    EXPECT_EQ(w.window.plot()->columns(), 2);

    // Offered 20 pixels more than one column needs, the window still takes exactly oneColumn:
    // spare room is left free, not filled.
    w.window.fitBeside(oneColumn + 20);
    EXPECT_EQ(w.window.plot()->columns(), 1);
    EXPECT_EQ(w.window.width(), oneColumn);
    w.window.show();
    QCoreApplication::processEvents();
    expectEveryColumnWhole(*w.window.table());
    EXPECT_GE(w.window.plotArea()->viewport()->width(), w.window.plot()->width());
}

TEST(ProgressWindow, OpensWithinItsScreensShare) {
    // The path the trainer takes: the window sizes itself for the screen it opens on.
    Window w;
    w.window.refresh();
    // The size asked for is larger than any real screen, so what openingSize returns is the most
    // it grants on this one.
    const QSize most =
        windowsize::openingSize({100000, 100000}, w.window.screen()->availableGeometry().size());
    EXPECT_LE(w.window.width(), most.width());
    EXPECT_LE(w.window.height(), most.height());
}

TEST(ProgressWindow, ShortHeadersCarryTheirFullMeaningAsTooltipAndForScreenReaders) {
    Window w;
    w.log.table = {{kNow, "inverse.2x2", true}};
    w.window.refresh();
    QTableWidget& table = *w.window.table();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&table);
    // Each step to the accessible interfaces can give null, so it is asserted before the next one
    // uses it.
    ASSERT_NE(a, nullptr);
    QAccessibleTableInterface* grid = a->tableInterface();
    ASSERT_NE(grid, nullptr) << "a real table for screen readers";
    EXPECT_EQ(grid->columnCount(), table.columnCount());
    for (int c = 0; c < table.columnCount(); ++c) {
        const QTableWidgetItem* header = table.horizontalHeaderItem(c);
        SCOPED_TRACE(header->text().toStdString());
        // A tooltip no longer than the header would only repeat the short form.
        EXPECT_GT(header->toolTip().size(), header->text().size());
        EXPECT_EQ(header->data(Qt::AccessibleDescriptionRole).toString(), header->toolTip());
    }
    // The 20 here is the same number of answers that the 0 % in the third column rests on in the
    // first table test.
    EXPECT_EQ(table.horizontalHeaderItem(3)->toolTip(),
              "Anteil richtiger Antworten unter den letzten 20 Antworten");
    // The indent does not speak, so a skill's cell says its mode.
    const int inverse = w.rowOf(QStringLiteral("Inverse, 2×2-Matrix"));
    ASSERT_GE(inverse, 0);
    QAccessibleInterface* skillCell = grid->cellAt(inverse, 0);
    ASSERT_NE(skillCell, nullptr);
    // The name has to be the bare skill; the mode belongs in the description, so that a screen
    // reader can read them apart.
    EXPECT_EQ(skillCell->text(QAccessible::Name), "Inverse, 2×2-Matrix");
    EXPECT_EQ(skillCell->text(QAccessible::Description), "Fähigkeit im Modus Inverse Matrix");
    // Goes from a cell to its header, the way a screen reader does when it moves through the
    // table. Row 0 is a mode's row, so the test does not depend on which skills were answered.
    const QList<QAccessibleInterface*> headers =
        grid->cellAt(0, 3)->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.front()->text(QAccessible::Description),
              table.horizontalHeaderItem(3)->toolTip());
}

TEST(ProgressWindow, ThePlotTellsAScreenReaderOneSentencePerMode) {
    Window w;
    // Three transpose answers, two of them a second apart on one day and one on the next: 2 of 3
    // right is 67 %, on 2 days, with at most 2 on a day. The zero-matrix answer is 40 days old and
    // falls outside the 30 days described.
    w.log.table = {{kNow - 2 * kDay, "transponieren.2x3", true},
                   {kNow - 2 * kDay + 1, "transponieren.2x3", false},
                   {kNow - kDay, "transponieren.1x3", true},
                   {kNow - 40 * kDay, "speziell.nullmatrix", true}};
    w.window.refresh();
    const QString description = w.window.plot()->accessibleDescription();
    // Counts sentences by their full stops. Two dots in a row add two to the first count and one
    // to the second, so they are taken as a single end.
    EXPECT_EQ(description.count(QLatin1Char('.')) - description.count(QStringLiteral("..")),
              static_cast<qsizetype>(kExercisePages.size()));
    EXPECT_TRUE(description.contains(
        QStringLiteral("Transponierte Matrix: 3 Antworten in den letzten 30 Tagen an 2 Tagen, "
                       "davon 67 % richtig; meiste Antworten an einem Tag: 2.")))
        << description.toStdString();
    // The old answer must not be mentioned, yet its mode still gets a sentence.
    EXPECT_TRUE(description.contains(
        QStringLiteral("Spezielle Matrizen: keine Antworten in den letzten 30 Tagen.")));
}

TEST(ProgressWindow, DeletingAsksFirstAndAnUnusableFileOffersAFreshStartWithItsReason) {
    Window w;
    w.log.table = {{kNow, "inverse.2x2", true}};
    w.window.refresh();
    EXPECT_TRUE(w.window.reasonLabel()->isHidden());
    EXPECT_TRUE(w.window.afreshButton()->isHidden());

    w.window.deleteButton()->click();
    // The question was put even though the answer was no, so the zero below comes from the refusal
    // and not from a button without effect.
    EXPECT_EQ(w.asked.size(), 1u);
    EXPECT_EQ(w.log.deletions, 0) << "the learner said no";
    w.answer = true;
    w.window.deleteButton()->click();
    EXPECT_EQ(w.log.deletions, 1);
    // Only the mode rows are left, without a call to refresh: the window renews its table itself
    // after deleting.
    EXPECT_EQ(w.window.table()->rowCount(), static_cast<int>(kExercisePages.size()));

    w.log.reason = "Die Lernstand-Datei „x“ ist beschädigt oder abgeschnitten, darum wird nichts "
                   "aufgezeichnet.";
    w.window.refresh();
    EXPECT_FALSE(w.window.reasonLabel()->isHidden());
    EXPECT_EQ(w.window.reasonLabel()->text().toStdString(), w.log.reason);
    EXPECT_FALSE(w.window.afreshButton()->isHidden());
    // A file that cannot be used offers only the fresh start, not the deletion of single answers.
    EXPECT_FALSE(w.window.deleteButton()->isEnabled());
    // The answer is still yes from the deletion above, so this click goes through, and the button
    // hides itself once the reason is gone.
    w.window.afreshButton()->click();
    EXPECT_EQ(w.log.freshStarts, 1);
    EXPECT_TRUE(w.window.afreshButton()->isHidden());

    // Recording turned off: the reason is shown, but the file is fine, so no fresh start.
    w.window.recordingSwitch()->click();
    EXPECT_FALSE(w.log.on);
    // The fake does not make up a reason when it is switched off, so the test supplies one. What
    // differs from the broken file above is that recordingOn() now gives false.
    w.log.reason = "Die Aufzeichnung ist ausgeschaltet.";
    w.window.refresh();
    EXPECT_FALSE(w.window.reasonLabel()->isHidden());
    EXPECT_TRUE(w.window.afreshButton()->isHidden());
    EXPECT_FALSE(w.window.recordingSwitch()->isChecked());
}

// The real questions before deleting and starting afresh, answered with real keys: whatever
// answers without a deliberate choice keeps the file; only the button named for the loss loses it.
TEST(ProgressWindow, EnterSpaceAndEscapeKeepTheAnswersAndOnlyTheNamedButtonLosesThem) {
    struct Answer {
        const char* name;
        // Null for the destructive button: its caption depends on the question, so the loop below
        // builds the click from the question's own text.
        std::function<void(QMessageBox&)> give;
        bool loses;
    };
    const auto press = [](Qt::Key key) {
        // Sent to whichever widget has the focus, like a real key, rather than to a button picked
        // by the test.
        return [key](QMessageBox&) { QTest::keyClick(QApplication::focusWidget(), key); };
    };
    const auto choose = [](const char* text) {
        return [text](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == QString::fromUtf8(text)) {
                    button->click();
                }
            }
        };
    };
    const Answer answers[] = {
        {"Enter", press(Qt::Key_Return), false},
        {"Space", press(Qt::Key_Space), false},
        {"Escape", press(Qt::Key_Escape), false},
        {"the destructive button", nullptr, true},
    };
    struct Question {
        const char* confirm;
        bool unusableFile;
        // Points to the counter that this question's loss would raise, so both questions share one
        // check at the end.
        int FakeLog::*losses;
    };
    const Question questions[] = {
        {"Löschen", false, &FakeLog::deletions},
        {"Neu beginnen", true, &FakeLog::freshStarts},
    };
    for (const Question& question : questions) {
        for (const Answer& answer : answers) {
            SCOPED_TRACE(std::string(question.confirm) + ", " + answer.name);
            // A new log and window for each of the eight pairs, so the counters start at 0. No
            // asker is set here, which is why the real message box appears.
            FakeLog log;
            log.table = {{kNow, "inverse.2x2", true}};
            log.reason = question.unusableFile ? "beschädigt" : "";
            progress::ProgressWindow window(log, nullptr);
            window.setClock([] { return kNow; });
            window.refresh();
            bool asked = false;
            // Set up before the click, because the click does not return until the box is closed.
            // The timer fires inside the box's own event loop, while the variables it refers to
            // are still alive.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) {
                    ADD_FAILURE() << "no question";
                    return;
                }
                asked = true;
                // Focus is given only once the box is active; without this wait the key could go
                // to no widget at all.
                if (!QTest::qWaitForWindowActive(box)) {
                    ADD_FAILURE() << "the question is not active";
                }
                // One button is the default, the escape button and the focused one. Enter acts on
                // the default, Space on the focused and Escape on the escape button, so all three
                // end in "Abbrechen".
                QAbstractButton* byDefault = box->defaultButton();
                EXPECT_TRUE(byDefault != nullptr && byDefault->text() == "Abbrechen");
                EXPECT_EQ(box->escapeButton(), byDefault);
                EXPECT_EQ(QApplication::focusWidget(), byDefault);
                (answer.give ? answer.give : choose(question.confirm))(*box);
                // A box left open would keep the click below from returning, so it is closed here
                // after the failure is noted.
                if (box->isVisible()) {
                    ADD_FAILURE() << "the question is still open";
                    box->reject();
                }
            });
            (question.unusableFile ? window.afreshButton() : window.deleteButton())->click();
            // If no box opens, the timer does not get its turn during the click, and this check
            // reports it.
            EXPECT_TRUE(asked);
            EXPECT_EQ(log.*question.losses, answer.loses ? 1 : 0);
        }
    }
}

TEST(ProgressWindow, TheExportWritesWhereTheLearnerChoseAndNothingWhenCancelled) {
    Window w;
    QString chosen;
    // Stands in for the file dialog and reads chosen anew at each click. The empty string is what
    // a cancelled dialog gives.
    w.window.setFileChooser([&] { return chosen; });
    w.window.refresh();
    w.window.exportButton()->click();
    EXPECT_EQ(w.log.exportedTo, "");
    chosen = QStringLiteral("/tmp/klasse.csv");
    w.window.exportButton()->click();
    EXPECT_EQ(w.log.exportedTo, "/tmp/klasse.csv");
    // The learner is told which file was written, not just that the export worked.
    EXPECT_TRUE(w.window.messageLabel()->text().contains(QStringLiteral("klasse.csv")));
}

// The real window on a file that holds answers given days ago.
class ReviewWindow : public ::testing::Test {
  protected:
    // Declared before the driver and so removed after it: the trainer holds the log on a file in
    // this folder until it is destroyed.
    QTemporaryDir folder;
    DialogDriver d;
    // Read once, so the ages of the answers and the clock given to the control start from the same
    // second.
    std::int64_t now = QDateTime::currentSecsSinceEpoch();

    // Writes one answer per pair of skill and age in seconds, all wrong unless right is set, and
    // then gives the log to the trainer. Tests call it before anything else, as the buttons and
    // keys of the review work on these answers.
    void answeredBefore(std::initializer_list<std::pair<const char*, std::int64_t>> answers,
                        bool right = false) {
        auto log = std::make_unique<progress::ProgressLog>(progress::LogFiles{
            folder.filePath(QStringLiteral("lernstand.sqlite")), QString(), false});
        log->open();
        for (const auto& [skill, ago] : answers) {
            progress::RecordedAnswer a;
            a.timeUtc = now - ago;
            a.skill = skill;
            // The page is derived from the skill, so the two cannot disagree in the file.
            a.page = progress::pageOfSkill(skill);
            a.right = right;
            log->record(a);
        }
        // The recorder takes over the log with the answers already in it; the local pointer is
        // empty from here on.
        d->progressRecorder.attach(std::move(log));
        d->progressControl.setClock([this] { return now; });
    }
    // Reads the session's exercise, which covers the matrix pages. The row-reduction page keeps
    // its exercise in a model of its own and is asked there.
    std::string skillOnBoard() { return progress::skillOf(d->session.exercise()); }
};

TEST_F(ReviewWindow, TheButtonsStandOnTheMainMenuAndTheEvaluationOnlyAndTheKeyOpensTheWindow) {
    answeredBefore({{"inverse.2x2", 60}});
    EXPECT_TRUE(d->progressControl.progressButton().isVisible());
    EXPECT_TRUE(d->progressControl.reviewButton().isVisible());
    d.openPage(Page::Scalar);
    EXPECT_FALSE(d->progressControl.progressButton().isVisible());
    EXPECT_FALSE(d->progressControl.reviewButton().isVisible());
    // Alt+A opens the evaluation, which has room for the progress button but not for the review
    // button.
    d.pressKey(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(d->progressControl.progressButton().isVisible());
    EXPECT_FALSE(d->progressControl.reviewButton().isVisible());

    EXPECT_EQ(d->progressControl.window(), nullptr) << "made only when first asked for";
    d.pressKey(Qt::Key_L, Qt::AltModifier);
    ASSERT_NE(d->progressControl.window(), nullptr);
    EXPECT_TRUE(d->progressControl.window()->isVisible());
    EXPECT_FALSE(d->progressControl.window()->isModal());
    // The modes and the one skill answered before, inverse.2x2.
    EXPECT_EQ(d->progressControl.window()->table()->rowCount(),
              static_cast<int>(kExercisePages.size()) + 1);

    // A new answer shows in the open window.
    d.openPage(Page::Inverse);
    answerWrongly(d);
    // The rows follow the page order with Transpose as row 0, and only inverse skills have
    // answers, so the difference of the page numbers is the row.
    const int inverseMode =
        number(Page::Inverse) - number(Page::Transpose); // no skill row before it
    // The earlier answer and the new one. The mode's row adds up its skills, so it does not matter
    // which inverse skill the new exercise had.
    EXPECT_EQ(d->progressControl.window()->table()->item(inverseMode, 1)->text(), "2");
}

TEST_F(ReviewWindow, AReviewOpensTheMostOverdueSkillAndGoesOnToTheNextDueOne) {
    // The ages give the order: the first skill has waited longest, and the last is only a minute
    // past one day.
    answeredBefore({{"transponieren.2x3", 3 * kDay},
                    {"transponieren.3x1", 2 * kDay},
                    {"determinante.grund-nullzeile", 1 * kDay + 60}});
    d.pressKey(Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(d->session.page(), Page::Transpose);
    EXPECT_EQ(skillOnBoard(), "transponieren.2x3");

    // Next: another mode, so the feedback stays and the way on is a button.
    answerWrongly(d);
    // transponieren.3x1 has waited longer, but it belongs to the mode just answered, so the review
    // prefers the skill of another mode.
    EXPECT_EQ(d->progressControl.reviewSkill(), "determinante.grund-nullzeile");
    EXPECT_TRUE(d->session.feedbackShown());
    EXPECT_TRUE(d->progressControl.goOnButton().isVisible());
    d.click({kReviewGoOnCentreX, kReviewGoOnCentreY});
    ASSERT_EQ(d->session.page(), Page::Determinant);
    EXPECT_EQ(skillOnBoard(), "determinante.grund-nullzeile");
    EXPECT_FALSE(d->progressControl.goOnButton().isVisible());

    // Back to the transpose page for the most overdue skill left, then the other mode again.
    answerWrongly(d);
    d.pressKey(Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(d->session.page(), Page::Transpose);
    EXPECT_EQ(skillOnBoard(), "transponieren.3x1");
    answerWrongly(d);
    // Its wrong answer a moment ago left the determinant skill due, and again it is the one from
    // another mode.
    EXPECT_EQ(d->progressControl.reviewSkill(), "determinante.grund-nullzeile");
    // One wrong answer for each of the two transpose exercises; the determinant answer in between
    // is not counted here.
    EXPECT_EQ(d->session.scores().Wrong_Count[Page::Transpose], 2) << "counted on their pages";

    // Leaving for another page ends the review there.
    d.openPage(Page::Scalar);
    answerWrongly(d);
    // The answer on the scalar page was not part of the review, so it ends the review and does not
    // lead to another due skill.
    EXPECT_FALSE(d->progressControl.reviewing());
}

TEST_F(ReviewWindow, ARowReductionSkillOpensItsPageWithAnExerciseOfThatSkill) {
    answeredBefore({{"gauss.rang-3x4", 3 * kDay}, {"transponieren.2x3", 2 * kDay}});
    d.pressKey(Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(d->session.page(), Page::Gauss);
    // Asked of the page's model, because skillOnBoard() looks at the session's exercise and would
    // not see this one.
    EXPECT_EQ(progress::rowReductionSkill(d->gaussPage.model().exercise()), "gauss.rang-3x4");

    gaussscenes::solve(d);
    // Only a solved exercise moves the review on, so the test first makes sure that the goal was
    // reached.
    ASSERT_EQ(d->gaussPage.model().feedback().outcome, gausspage::Outcome::GoalReached);
    EXPECT_EQ(d->progressControl.reviewSkill(), "transponieren.2x3");
    EXPECT_TRUE(d->progressControl.goOnButton().isVisible());
    d.click({kReviewGoOnCentreX, kReviewGoOnCentreY});
    // The way on also leads back from the row-reduction page to an ordinary one.
    ASSERT_EQ(d->session.page(), Page::Transpose);
    EXPECT_EQ(skillOnBoard(), "transponieren.2x3");
}

TEST_F(ReviewWindow, WithinOneModeTheNextDueSkillFollowsBelowTheFeedback) {
    answeredBefore({{"transponieren.2x3", 3 * kDay}, {"transponieren.3x1", 2 * kDay}});
    d.pressKey(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(skillOnBoard(), "transponieren.2x3");
    answerWrongly(d);
    EXPECT_TRUE(d->session.feedbackShown());
    EXPECT_FALSE(d->progressControl.goOnButton().isVisible());
    // The next exercise is already on the board while the feedback to the last one still shows, so
    // no button is needed to go on.
    EXPECT_EQ(skillOnBoard(), "transponieren.3x1");
}

TEST(ReviewButtons, EachStandsWhereItsPageDrawsNothing) {
    DialogDriver d;
    // A new trainer opens on the main menu, where both of these places have to be empty.
    EXPECT_TRUE(allPixels(d, progress::kReviewPlace, kWhite));
    EXPECT_TRUE(allPixels(d, progress::kProgressPlace, kWhite));
    for (const Page page : kEnginePages) {
        d.openPage(page);
        // The largest result form takes the most room, so a place that stays white here is free
        // for the smaller forms too.
        if (page <= Page::Product) {
            chooseLargestForm(d);
        }
        // The button to go on appears with the feedback, so its place has to be checked with the
        // feedback drawn.
        answerWrongly(d);
        ASSERT_TRUE(d->session.feedbackShown()) << "page " << page;
        EXPECT_TRUE(allPixels(d, progress::kGoOnPlace, kWhite)) << "page " << page;
    }
    // Opened only after the loop, when there are wrong answers to show.
    d.pressKey(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(allPixels(d, progress::kProgressPlace, kWhite)) << "the evaluation with counts";
}

TEST(ReviewButtons, AreNamedWithTheirKeysForScreenReaders) {
    DialogDriver d;
    d.complete();
    const struct {
        // A reference, so each case looks at the trainer's own button and not at a copy.
        const platform::PushButton& button;
        const char* name;
        const char* keys;
    } cases[] = {
        {d->progressControl.progressButton(), "Lernstand anzeigen", "Alt+L"},
        {d->progressControl.reviewButton(), "Fällige Aufgaben wiederholen", "Alt+W"},
        {d->progressControl.goOnButton(), "Mit der nächsten fälligen Aufgabe weitermachen",
         "Alt+W"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.button.widget());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.name));
        QAccessibleActionInterface* action = a->actionInterface();
        ASSERT_NE(action, nullptr);
        // The expected keys go through QKeySequence as well, so both sides are in the same
        // spelling.
        EXPECT_EQ(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{QKeySequence(QString::fromUtf8(c.keys)).toString()});
    }
}

TEST_F(ReviewWindow, TheProgressWindowsButtonStartsTheReview) {
    answeredBefore({{"speziell.einheitsmatrix", 2 * kDay}});
    // A click on the place itself, so the button must really stand where the constant says.
    d.click(centreOf(progress::kProgressPlace));
    ASSERT_NE(d->progressControl.window(), nullptr);
    ASSERT_TRUE(d->progressControl.window()->reviewButton()->isEnabled());
    // The button belongs to the progress window, but the page changes in the main window's
    // session.
    d->progressControl.window()->reviewButton()->click();
    EXPECT_EQ(d->session.page(), Page::Special);
    EXPECT_EQ(skillOnBoard(), "speziell.einheitsmatrix");
}

TEST_F(ReviewWindow, OpensOnTheScreenAndWiederholenAndEscapeGiveTheMainWindowTheFront) {
    answeredBefore({{"speziell.einheitsmatrix", 2 * kDay}});
    d.pressKey(Qt::Key_L, Qt::AltModifier);
    progress::ProgressWindow* window = d->progressControl.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QRect available = d.dialog().screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window->geometry().topLeft()));
    // pos() includes the window frame, so the expected place is worked out with framed sizes: the
    // main window's frame, and this window's size with a frame like the main window's added.
    EXPECT_EQ(window->pos(), windowsize::placeBeside(
                                 d.dialog().frameGeometry(),
                                 windowsize::framedLike(d.dialog(), window->size()), available));

    // The review runs in the main window, which comes to the front; the window stays open
    // behind it and follows the answers.
    window->reviewButton()->click();
    d.flush();
    EXPECT_EQ(d->session.page(), Page::Special);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d.dialog()));
    EXPECT_TRUE(window->isVisible());

    // Escape closes it, from any of its controls, and only it.
    d.pressKey(Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // With the focus in the table, Escape arrives at a child widget first and still has to close
    // the window.
    window->table()->setFocus();
    QTest::keyClick(window->table(), Qt::Key_Escape);
    d.flush();
    EXPECT_FALSE(window->isVisible());
    // The key must not reach the main window as well, where the review's page has to stay open.
    EXPECT_EQ(d->session.page(), Page::Special);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d.dialog()));

    // "Schließen" likewise hands the front back.
    d.pressKey(Qt::Key_L, Qt::AltModifier);
    // The same pointer is used after closing: the window is only hidden and is shown again by the
    // key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        // Found by its caption among all buttons of the window; if none matched, the visibility
        // check below would fail.
        if (b->text() == QStringLiteral("Schließen")) {
            b->click();
        }
    }
    d.flush();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d.dialog()));
}

TEST_F(ReviewWindow, NothingDueSaysSoAndWhenTheNextFallsDue) {
    // A right answer a minute ago is next due a day after it was given, so nothing is due now.
    answeredBefore({{"inverse.2x2", 60}}, true);
    d.pressKey(Qt::Key_W, Qt::AltModifier);
    // With nothing to repeat the key opens no page; the learner stays on the menu and gets the
    // notice.
    EXPECT_EQ(d->session.page(), Page::MainMenu);
    EXPECT_FALSE(d->progressControl.reviewing());
    const std::string notice = d->progressControl.notice();
    EXPECT_NE(notice.find("nichts zur Wiederholung fällig"), std::string::npos) << notice;
    // The time is formatted by the same function the trainer offers for local times, so the check
    // holds in any time zone.
    EXPECT_NE(notice.find(progress::localTimeText(now - 60 + kDay).toStdString()),
              std::string::npos)
        << notice;
}

} // namespace
