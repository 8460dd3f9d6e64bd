// The real main window records into the learner's file: opened only when first needed, and
// one row for every way of answering (Enter, the check button, an answer button, a number key),
// with the worked solution noted when the learner opens it or it is open as the answer comes;
// on the row-reduction page one row for every finished exercise.

#include "codenumbers.h"
#include "dialogdriver.h"
#include "gaussscenesupport.h"
#include "wronganswer.h"

#include "core/skill.h"
#include "progress/progresslog.h"
#include "solution/solutionwindow.h"
#include "words.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using words::Word;

namespace {

std::unique_ptr<progress::ProgressLog> logAt(const QString& file) {
    return std::make_unique<progress::ProgressLog>(progress::LogFiles{file, {}, false});
}

// The main menu never touches the file, however long the learner looks at it; the first
// exercise opens it once its page is drawn.
TEST(RecordingWindow, TheFileIsOpenedWhenTheFirstExerciseAppears) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lernstand.sqlite"));
    DialogDriver d;
    d->progressRecorder.attach(logAt(file));
    QTest::qWait(100);
    d.flush();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(d->progressRecorder.log()->isOpen());

    d.openPage(Page::Transpose);
    EXPECT_TRUE(d->progressRecorder.log()->isOpen());
    EXPECT_TRUE(QFileInfo::exists(file));
}

// An answer that comes before the queued opening has run is written to the file at once: no
// answer waits in memory while the file can be used.
TEST(RecordingWindow, AnAnswerBeforeTheQueuedOpeningGoesStraightIntoTheFile) {
    QTemporaryDir folder;
    progress::ProgressRecorder recorder;
    recorder.attach(logAt(folder.filePath(QStringLiteral("lernstand.sqlite"))));
    Exercise judged;
    judged.page = Page::Transpose;
    judged.formatA = Format::Matrix2x3;
    judged.matrixA = {1, -2, 3, 4, 5, -6, 0, 0, 0};
    judged.resultForm = asForm(Format::Matrix3x2);
    recorder.exerciseShown(judged);
    recorder.answerJudged(JudgedAnswer::of(judged));
    EXPECT_TRUE(recorder.log()->isOpen());
    EXPECT_EQ(recorder.log()->file().pendingCount(), 0u);
    const auto answers = recorder.log()->file().recordedAnswers();
    ASSERT_TRUE(answers.has_value());
    EXPECT_EQ(answers->size(), 1u);
}

TEST(RecordingWindow, EveryWayOfAnsweringIsOneRow) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lernstand.sqlite"));
    DialogDriver d;
    d->progressRecorder.attach(logAt(file));
    d->progressRecorder.openLog();

    d.openPage(Page::Transpose);
    chooseLargestForm(d);
    typeWrongAnswer(d);
    d.enter();
    d.pressKey(Qt::Key_L, Qt::ControlModifier); // the worked solution of that answer

    d.openPage(Page::Scalar);
    chooseLargestForm(d);
    typeWrongAnswer(d);
    d.click(DialogDriver::Check_Button); // the open window shows its worked solution at once
    d->solutionControl.window()->close();
    d.flush();

    d.openPage(Page::Special);
    d.click(centreOf(kSpecialAnswerButtons[0]));
    d.pressKey(Qt::Key_2);

    const auto answers = d->progressRecorder.log()->file().recordedAnswers();
    ASSERT_TRUE(answers.has_value());
    ASSERT_EQ(answers->size(), 4u);
    const Page pages[] = {Page::Transpose, Page::Scalar, Page::Special, Page::Special};
    const bool solutionSeen[] = {true, true, false, false};
    for (std::size_t k = 0; k < answers->size(); ++k) {
        const progress::RecordedAnswer& a = (*answers)[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(a.page, pages[k]);
        EXPECT_EQ(progress::pageOfSkill(a.skill), pages[k]);
        EXPECT_FALSE(a.exercise.empty());
        EXPECT_FALSE(a.answer.empty());
        EXPECT_GE(a.seconds, 0.0);
        EXPECT_EQ(a.solutionOpened, solutionSeen[k]);
    }
    EXPECT_FALSE((*answers)[0].right);
    EXPECT_EQ((*answers)[0].answer, "(-88, -88, -88; -88, -88, -88; -88, -88, -88)");
    EXPECT_EQ((*answers)[2].answer, "Nullmatrix");
    EXPECT_EQ((*answers)[3].answer, "Einheitsmatrix");
}

TEST(RecordingWindow, EveryFinishedRowReductionIsOneRowWithItsSkillAndVerdict) {
    QTemporaryDir folder;
    DialogDriver d;
    d->progressRecorder.attach(logAt(folder.filePath(QStringLiteral("lernstand.sqlite"))));
    d->progressRecorder.openLog();

    gaussscenes::open(d, stufenwerk::KindChoice::Rank);
    const stufenwerk::Exercise first = d->gaussPage.model().exercise();
    gaussscenes::eliminate(d, gaussscenes::Slip::OneCell);
    ASSERT_EQ(d->gaussPage.model().feedback().outcome, gausspage::Outcome::StepRejected);
    const auto none = d->progressRecorder.log()->file().recordedAnswers();
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty()) << "a step is no answer; the finished exercise is";
    gaussscenes::solve(d);
    d.pressKey(Qt::Key_L, Qt::ControlModifier); // its worked solution
    d->solutionControl.window()->close();
    d.flush();

    const stufenwerk::Exercise second = d->gaussPage.model().exercise();
    gaussscenes::solve(d);

    const auto answers = d->progressRecorder.log()->file().recordedAnswers();
    ASSERT_TRUE(answers.has_value());
    ASSERT_EQ(answers->size(), 2u);
    const progress::RecordedAnswer& wrong = (*answers)[0];
    EXPECT_EQ(wrong.page, Page::Gauss);
    EXPECT_EQ(wrong.skill, progress::rowReductionSkill(first));
    EXPECT_EQ(wrong.skill.rfind("gauss.rang-", 0), 0u) << wrong.skill;
    EXPECT_FALSE(wrong.right) << "a rejected step on the way";
    EXPECT_TRUE(wrong.solutionOpened);
    EXPECT_EQ(wrong.exercise.rfind("Gauß-Verfahren: Rang [", 0), 0u) << wrong.exercise;
    EXPECT_NE(wrong.answer.find("(abgelehnt: Rechenfehler"), std::string::npos) << wrong.answer;
    EXPECT_NE(wrong.answer.find("Rang = "), std::string::npos) << wrong.answer;

    const progress::RecordedAnswer& right = (*answers)[1];
    EXPECT_EQ(right.skill, progress::rowReductionSkill(second));
    EXPECT_TRUE(right.right);
    EXPECT_FALSE(right.solutionOpened);
    EXPECT_GE(right.seconds, 0.0);
    EXPECT_EQ(d->session.scores().Right_Count[Page::Gauss], 1) << "counted as before";
    EXPECT_EQ(d->session.scores().Wrong_Count[Page::Gauss], 1);
}

// A page-8 exercise in progress is in the file after every try: a new window on the same file
// takes it up on page 8 with the same matrix and path, and a finished one is kept no longer.
TEST(RecordingWindow, AnExerciseInProgressIsTakenUpAtTheNextStart) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lernstand.sqlite"));
    stufenwerk::Exercise exercise;
    stufenwerk::Matrix board;
    std::vector<gausspage::TryKind> path;
    {
        DialogDriver d;
        d->progressRecorder.attach(logAt(file));
        gaussscenes::open(d, stufenwerk::KindChoice::Rank);
        gaussscenes::eliminate(d, gaussscenes::Slip::OneCell);
        gaussscenes::eliminate(d, gaussscenes::Slip::None);
        DialogDriver::setText(d->gaussPage.commandField(), "Z3 = 0*Z3");
        d.enter();
        const auto& model = d->gaussPage.model();
        exercise = model.exercise();
        board = model.current();
        for (const gausspage::PathTry& t : model.path()) {
            path.push_back(t.kind);
        }
        ASSERT_EQ(path.size(), 3u);
        d.pressKey(Qt::Key_Escape);
        EXPECT_TRUE(d.ended()) << "Escape ends the program at once, as always";
    }
    {
        DialogDriver d;
        d->progressRecorder.attach(logAt(file));
        d.openPage(Page::Gauss);
        const auto& model = d->gaussPage.model();
        EXPECT_EQ(model.exercise(), exercise);
        EXPECT_EQ(model.current(), board);
        std::vector<gausspage::TryKind> again;
        for (const gausspage::PathTry& t : model.path()) {
            again.push_back(t.kind);
        }
        EXPECT_EQ(again, path);
        EXPECT_EQ(model.feedback().message, words::word(Word::Resumed));
        EXPECT_EQ(d->gaussPage.cellField(0, 0).text(), board.at(0, 0).asciiText());
        gaussscenes::solve(d);
        ASSERT_EQ(model.feedback().outcome, gausspage::Outcome::GoalReached);
        const auto answers = d->progressRecorder.log()->file().recordedAnswers();
        ASSERT_TRUE(answers && answers->size() == 1u);
        EXPECT_FALSE(answers->front().right) << "the tries before the restart count";
    }
    DialogDriver d;
    d->progressRecorder.attach(logAt(file));
    d.openPage(Page::Gauss);
    EXPECT_NE(d->gaussPage.model().exercise(), exercise);
    EXPECT_TRUE(d->gaussPage.model().path().empty());
}

// Choosing another kind gives the exercise up; with recording off nothing is kept or offered.
TEST(RecordingWindow, AnExerciseGivenUpOrNotRecordedIsNotTakenUp) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lernstand.sqlite"));
    const auto tryOnce = [&](bool recording, bool giveUp) {
        DialogDriver d;
        d->progressRecorder.attach(logAt(file));
        d->progressRecorder.openLog();
        d->progressRecorder.log()->setRecordingOn(recording);
        gaussscenes::open(d, stufenwerk::KindChoice::Rank);
        gaussscenes::eliminate(d, gaussscenes::Slip::None);
        if (giveUp) {
            d.pressKey(Qt::Key_PageDown); // "Gleichungssystem": another exercise
            EXPECT_TRUE(d->gaussPage.model().path().empty());
        }
        return d->gaussPage.model().exercise();
    };
    const auto offered = [&] {
        DialogDriver d;
        d->progressRecorder.attach(logAt(file));
        d.openPage(Page::Gauss);
        return !d->gaussPage.model().path().empty();
    };
    tryOnce(true, true);
    EXPECT_FALSE(offered());
    tryOnce(false, false);
    EXPECT_FALSE(offered());
    tryOnce(true, false);
    EXPECT_TRUE(offered()) << "the control case";
}

// "Lösungsweg" is "ja" only for an answer whose worked solution the learner looked at: opened
// for it, brought to the front while showing it, or showing it as it came while standing clear
// of the main window. A window left open behind the main window counts for nothing.
TEST(RecordingWindow, TheWorkedSolutionCountsOnlyWhenTheLearnerCouldSeeIt) {
    QTemporaryDir folder;
    DialogDriver d;
    d->progressRecorder.attach(logAt(folder.filePath(QStringLiteral("lernstand.sqlite"))));
    d->progressRecorder.openLog();
    auto seen = [&] {
        std::vector<bool> flags;
        const auto answers = d->progressRecorder.log()->file().recordedAnswers();
        for (const progress::RecordedAnswer& a : answers.value()) {
            flags.push_back(a.solutionOpened);
        }
        return flags;
    };
    auto answerInTheMainWindow = [&] {
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dialog()));
        chooseLargestForm(d);
        typeWrongAnswer(d);
        d.enter();
    };

    d.openPage(Page::Transpose);
    answerInTheMainWindow();
    d.pressKey(Qt::Key_L, Qt::ControlModifier); // opened for the first answer
    solution::SolutionWindow* window = d->solutionControl.window();
    ASSERT_NE(window, nullptr);
    // Left open over the main window, behind it while the learner answers there.
    window->move(d.dialog().frameGeometry().topLeft() + QPoint(40, 40));
    answerInTheMainWindow();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(seen(), (std::vector<bool>{true, false}));

    // Brought to the front, it shows that answer's solution.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    d.flush();
    EXPECT_EQ(seen(), (std::vector<bool>{true, true}));

    // Beside the main window, it is in sight as the next answer comes.
    window->move(d.dialog().frameGeometry().topRight() + QPoint(20, 0));
    answerInTheMainWindow();
    EXPECT_EQ(seen(), (std::vector<bool>{true, true, true}));

    // Minimised, it is not.
    window->showMinimized();
    d.flush();
    answerInTheMainWindow();
    EXPECT_EQ(seen(), (std::vector<bool>{true, true, true, false}));
}

} // namespace
