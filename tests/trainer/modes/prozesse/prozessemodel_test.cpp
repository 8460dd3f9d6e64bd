// The page's state in the learner's session without a window: a judged answer counted once on
// page 9 and told to the listeners, a refused one counted nowhere, the kind chosen by steps, the
// page in words, the worked solution in the solution window's model and the recorded row.

#include "modes/pagerules.h"
#include "core/session.h"
#include "exercisemaker.h"
#include "modes/prozesse/rules/prozessesteps.h"
#include "modes/prozesse/rules/spokenprozesse.h"
#include "numbertext.h"
#include "core/recordedanswer.h"
#include "core/skill.h"
#include "exercise/worksteps.h"
#include "workedsolution.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace prozesse {
namespace {

// The index works only while the fallback list is kept in the order of kindIndex.
const Exercise& fallback(Kind kind) {
    return fallbackExercises()[static_cast<std::size_t>(kindIndex(kind))];
}

// The right answer as a learner types it.
std::vector<std::string> rightCells(const Exercise& exercise) {
    // Row by row, the order in which the answer takes its cells. The numbers are written with a
    // decimal comma, so they pass through the same reading as typed ones.
    std::vector<std::string> cells;
    for (int r = 0; r < exercise.answer.rows; ++r) {
        for (int c = 0; c < exercise.answer.columns; ++c) {
            cells.push_back(germanNumber(exercise.answer.at(r, c)));
        }
    }
    return cells;
}

// Keeps what the session announces, so a test can count the calls and look into them. A kept
// answer refers to its process exercise through a pointer, so the tests read it before the session
// moves on.
struct Listener : SessionListener {
    void exerciseShown(const ::Exercise&) override {}
    void answerJudged(const JudgedAnswer& judged) override { told.push_back(judged); }
    std::vector<JudgedAnswer> told;
};

TEST(ProzesseSession, AJudgedAnswerCountsOnceOnItsPageARefusedOneNowhere) {
    Session session(7);
    Listener listener;
    session.addListener(&listener);
    session.openExercisePage(Page::Prozesse);
    session.editProcesses().place(fallback(Kind::NextState)); // x₁ = (410; 390)

    // One unreadable cell refuses the whole answer, although 410 is right. The listener, the offer
    // of a solution and the answered state must all stay untouched.
    EXPECT_EQ(session.answerProcess({"410", "drei"}).outcome, Outcome::Refused);
    EXPECT_TRUE(listener.told.empty());
    EXPECT_FALSE(session.solutionOffered());
    EXPECT_FALSE(session.processes().answered());

    // The refusal left the exercise open, so the same one can be answered again. Now 3/10 can be
    // read but 390 is right, which makes the outcome wrong instead of refused.
    EXPECT_EQ(session.answerProcess({"410", "3/10"}).outcome, Outcome::Wrong);
    ASSERT_EQ(listener.told.size(), 1u);
    EXPECT_EQ(listener.told[0].page, Page::Prozesse);
    ASSERT_NE(listener.told[0].process, nullptr);
    // A process answer fills process and leaves exercise null; a listener has to look at which of
    // the two is set before it reads either.
    EXPECT_EQ(listener.told[0].exercise, nullptr);
    EXPECT_EQ(listener.told[0].process->cells, (std::vector<std::string>{"410", "3/10"}));
    EXPECT_EQ(session.scores().Wrong_Count[Page::Prozesse], 1);
    for (const Page page : kExercisePages) {
        if (page != Page::Prozesse) {
            // Zero on every other exercise page shows that the answer was not also booked on a
            // neighbouring page.
            EXPECT_EQ(session.scores().Wrong_Count[page] + session.scores().Right_Count[page], 0);
        }
    }
    EXPECT_TRUE(session.solutionOffered());

    // The verdict stands until the page shows the next exercise; leaving the page withdraws the
    // worked solution's offer as on every page.
    session.showProcess();
    EXPECT_FALSE(session.processes().answered());
    session.leavePage();
    EXPECT_FALSE(session.solutionOffered());
}

TEST(ProzesseSession, TheKindStepsThroughGemischtAndTheSixKindsAndStopsAtTheEnds) {
    ProzesseModel model(3);
    EXPECT_FALSE(model.kindChoice());
    // A fresh model has no kind chosen, which is the first choice, so a step back is turned down
    // and reports false.
    EXPECT_FALSE(model.stepKind(-1));
    for (int k = 0; k < kKindCount; ++k) {
        ASSERT_TRUE(model.stepKind(1));
        EXPECT_EQ(model.kindChoice(), static_cast<Kind>(k));
        // A step changes the exercise at once as well as the choice, without a call of next.
        EXPECT_EQ(model.exercise().kind, static_cast<Kind>(k));
    }
    EXPECT_FALSE(model.stepKind(1));
    // Gemischt takes index 0 among the choices, so the last kind has the number of choices less
    // one.
    EXPECT_EQ(model.choiceIndex(), kKindChoiceCount - 1);
    // Each next exercise is of the chosen kind as well.
    model.next();
    // Population is the kind the steps ended on, which makes it the last in order.
    EXPECT_EQ(model.exercise().kind, Kind::Population);
    EXPECT_FALSE(model.chooseKind(Kind::Population)) << "the same choice keeps the exercise";
}

// The review's wish brings an exercise of the kind due, whatever the learner chose, until it is
// withdrawn.
TEST(ProzesseSession, TheReviewsWishBringsTheKindThatIsDue) {
    Session session(11);
    session.openExercisePage(Page::Prozesse);
    session.chooseProcessKind(Kind::GraphToMatrix);
    session.setProcessWish(Kind::Stationary);
    // The exercise on show has not been answered, yet the wish replaces it, ahead of the learner's
    // own choice.
    session.showProcess();
    EXPECT_EQ(session.processes().exercise().kind, Kind::Stationary);
    session.answerProcess(rightCells(session.processes().exercise()));
    session.showProcess();
    // One answered exercise does not use the wish up: the next one shown is of the wished kind
    // again.
    EXPECT_EQ(session.processes().exercise().kind, Kind::Stationary);
    session.setProcessWish(std::nullopt);
    session.answerProcess(rightCells(session.processes().exercise()));
    session.showProcess();
    // The learner's choice was kept beneath the wish and takes effect again, without being chosen
    // a second time.
    EXPECT_EQ(session.processes().exercise().kind, Kind::GraphToMatrix);
}

TEST(ProzesseSession, ThePageInWordsNamesTheGraphsArrowsTheFieldsAndTheVerdict) {
    const Exercise& graph = fallback(Kind::GraphToMatrix);
    const std::string words = spokenExercise(graph);
    EXPECT_NE(words.find("Von A nach B: 0,3"), std::string::npos) << words;
    // Indices count from 0, the spoken names from 1: (0, 1) becomes Zeile 1, Spalte 2. A state has
    // a single column, so its field is named by the row alone, as the next check shows.
    EXPECT_EQ(fieldName(graph, 0, 1), "M, Zeile 1, Spalte 2");
    EXPECT_EQ(fieldName(fallback(Kind::NextState), 1, 0), "x\u2081, Zeile 2");

    ProzesseModel model(1);
    model.place(fallback(Kind::NextState));
    // Before an answer there is no verdict, and the text is empty rather than some placeholder.
    EXPECT_EQ(spokenVerdict(model), "");
    model.answer({"410", "3/10"});
    const std::string verdict = spokenVerdict(model);
    EXPECT_NE(verdict.find("Leider falsch."), std::string::npos) << verdict;
    // The right result is read out in full, including the row the learner had right.
    EXPECT_NE(verdict.find("x\u2081 lautet: Zeile 1: 410. Zeile 2: 390"), std::string::npos)
        << verdict;
}

TEST(ProzesseSession, TheWorkedSolutionWritesEachProductTermByTermAndMarksTheWrongEntry) {
    const Exercise& next = fallback(Kind::NextState);
    // The cells are handed over twice, once as typed and once for judging. They must be the same
    // list, or the marks would belong to other entries than those shown.
    const AnsweredExercise answered{next, {"410", "3/10"}, judge(next, {"410", "3/10"})};
    const worksteps::WorkedSolution worked = processSolution(answered);
    EXPECT_EQ(worked.page, Page::Prozesse);
    EXPECT_FALSE(worked.learner.right);
    const std::string text = worksteps::plainText(worked);
    EXPECT_NE(text.find("0,7 \u00b7 500 + 0,2 \u00b7 300 = 410"), std::string::npos) << text;
    EXPECT_NE(text.find("3/10 [falsch]"), std::string::npos) << text;
    EXPECT_NE(text.find("410 [richtig]"), std::string::npos) << text;

    // The fixed vector shows its system's row reduction, matrix by matrix.
    const Exercise& stationary = fallback(Kind::Stationary);
    const AnsweredExercise fixed{stationary, rightCells(stationary),
                                 judge(stationary, rightCells(stationary))};
    const worksteps::WorkedSolution system = processSolution(fixed);
    EXPECT_TRUE(system.learner.right);
    // Searches down through the steps, each step's formulas and their items for at least one
    // matrix. How many there are and what they hold is left open here.
    const bool hasMatrix = std::any_of(system.steps.begin(), system.steps.end(), [](const auto& s) {
        return std::any_of(s.values.begin(), s.values.end(), [](const worksteps::Formula& f) {
            return std::any_of(f.begin(), f.end(), [](const worksteps::Item& i) {
                return std::holds_alternative<worksteps::WideMatrix>(i);
            });
        });
    });
    EXPECT_TRUE(hasMatrix);
}

TEST(ProzesseSession, TheRecordedRowHasTheModesSkillTheExerciseAndTheCellsAsTyped) {
    // A matrix answer and two answers that are states, so rows of both shapes are recorded.
    for (const Kind kind : {Kind::GraphToMatrix, Kind::NextState, Kind::Population}) {
        const Exercise& e = fallback(kind);
        const AnsweredExercise answered{e, rightCells(e), judge(e, rightCells(e))};
        const progress::RecordedAnswer row = progress::recordedProcess(answered, 100, 2.5, false);
        EXPECT_EQ(row.page, Page::Prozesse);
        EXPECT_EQ(row.skill, skillOf(e));
        // The way back: the skill written in the row must lead to this page again, or the answer
        // could not be assigned when the record is read.
        EXPECT_EQ(progress::pageOfSkill(row.skill), Page::Prozesse);
        EXPECT_TRUE(row.right);
        EXPECT_NE(row.exercise.find(tableText(e.matrix)), std::string::npos) << row.exercise;
    }
    const Exercise& next = fallback(Kind::NextState);
    const AnsweredExercise wrong{next, {"410", "3/10"}, judge(next, {"410", "3/10"})};
    // The answer is kept as it was typed: 3/10 stays a fraction and does not become 0,3.
    EXPECT_EQ(progress::recordedProcess(wrong, 0, 0, false).answer, "(410; 3/10)");
}

} // namespace
} // namespace prozesse
