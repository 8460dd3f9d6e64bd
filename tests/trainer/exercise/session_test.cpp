// Whole learner sessions without a window: open pages, answer, switch, answer again, and read
// the counts, the last answer and the flags from the session value.

#include "codenumbers.h"
#include "core/session.h"
#include "exercise/cellmath.h"
#include "exercise/nextexercise.h"
#include "modes/matrix/rules/judging.h"
#include "modes/pagerules.h"

#include "matwerk_seed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The right cells for the exercise on the board of a field page.
FieldAnswer rightAnswer(const Exercise& e) {
    FieldAnswer fields;
    switch (e.page) {
    case Page::Transpose:
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                fields.cells[judging::cellIndex(j, i)] = e.matrixA[judging::cellIndex(i, j)];
            }
        }
        break;
    case Page::Sum:
        fields.cells = judging::combineCells(e.matrixA, e.matrixB, e.operatorCode);
        break;
    case Page::Inverse:
        fields.cells = cellmath::adjugate(e.matrixA, e.formatA);
        fields.determinantField = cellmath::determinant(e.matrixA, e.formatA).value_or(0);
        break;
    default:
        break;
    }
    return fields;
}

// Opens a page as the dialog does and lets its routine put the exercise on the board.
void open(Session& s, Page page, ResultForm resultForm) {
    s.leavePage();
    s.openExercisePage(page);
    s.chooseResultForm(resultForm);
    s.showExercise();
}

} // namespace

TEST(Session, AnswerSwitchPageAnswerAgainAndReadTheCounts) {
    matwerk::internal::seed(7);
    Session s;
    s.start(Page::MainMenu);

    open(s, Page::Transpose, ResultForm::None);
    s.chooseResultForm(resultFormOf(*judging::transposedFormat(s.exercise().formatA)));
    const Exercise asked = s.exercise();
    ASSERT_TRUE(s.answer(rightAnswer(asked)));
    EXPECT_TRUE(s.lastExercise().answerRight);
    EXPECT_EQ(s.lastExercise().matrixA, asked.matrixA);
    EXPECT_TRUE(s.feedbackShown());
    EXPECT_TRUE(s.newExerciseDue());

    // The page's next paint brings the next exercise; the feedback still explains the last one.
    EXPECT_TRUE(s.showExercise());
    EXPECT_FALSE(s.newExerciseDue());
    EXPECT_EQ(s.lastExercise().matrixA, asked.matrixA);

    open(s, Page::Sum, ResultForm::None);
    EXPECT_FALSE(s.feedbackShown()) << "a page switch takes the feedback away";
    ASSERT_TRUE(s.answer(FieldAnswer{})) << "no form chosen: wrong";
    EXPECT_FALSE(s.lastExercise().answerRight);

    open(s, Page::Transpose, ResultForm::None);
    s.chooseResultForm(resultFormOf(*judging::transposedFormat(s.exercise().formatA)));
    ASSERT_TRUE(s.answer(rightAnswer(s.exercise())));

    EXPECT_EQ(s.scores().Right_Count[Page::Transpose], 2);
    EXPECT_EQ(s.scores().Wrong_Count[Page::Transpose], 0);
    EXPECT_EQ(s.scores().Right_Count[Page::Sum], 0);
    EXPECT_EQ(s.scores().Wrong_Count[Page::Sum], 1);

    // Nothing is judged or counted off the exercise pages.
    const Scores before = s.scores();
    s.leavePage();
    s.openPage(Page::Evaluation);
    EXPECT_FALSE(s.answer(FieldAnswer{}));
    EXPECT_EQ(s.scores().Right_Count, before.Right_Count);
    EXPECT_EQ(s.scores().Wrong_Count, before.Wrong_Count);

    s.start(Page::MainMenu);
    EXPECT_EQ(s.scores().Right_Count, Scores{}.Right_Count) << "a fresh start counts nothing";
}

// The session asks the engine exactly as the pages always have: page 2 asks for its operator on
// every paint, and a new exercise only when one is due.
TEST(Session, AsksTheEngineInThePagesOrder) {
    matwerk::internal::seed(11);
    Session s;
    s.start(Page::MainMenu);
    open(s, Page::Sum, ResultForm::None);
    s.showExercise(); // a repaint
    ASSERT_TRUE(s.answer(FieldAnswer{}));
    s.showExercise();
    const Exercise secondSum = s.exercise();
    open(s, Page::Product, ResultForm::None);

    matwerk::internal::seed(11);
    Exercise e;
    operatorChoice(e, true);
    makeNextExercise(Page::Sum, e);
    const Exercise firstSum = e;
    operatorChoice(e, false);
    operatorChoice(e, true);
    makeNextExercise(Page::Sum, e);
    const Exercise expectedSecondSum = e;
    const bool productSameFormat = makeNextExercise(Page::Product, e);

    const auto expectSame = [](const Exercise& got, const Exercise& expected) {
        EXPECT_EQ(got.matrixA, expected.matrixA);
        EXPECT_EQ(got.matrixB, expected.matrixB);
        EXPECT_EQ(got.formatA, expected.formatA);
        EXPECT_EQ(got.formatB, expected.formatB);
        EXPECT_EQ(got.operatorCode, expected.operatorCode);
    };
    expectSame(s.lastExercise(), firstSum);
    expectSame(secondSum, expectedSecondSum);
    expectSame(s.exercise(), e);
    EXPECT_EQ(s.sameFormat(), productSameFormat);
}

// Pages 5 and 7 are answered with a button, page 6 in fields with the determinant apart.
TEST(Session, ButtonAndInverseAnswers) {
    matwerk::internal::seed(3);
    Session s;
    s.start(Page::MainMenu);

    open(s, Page::Special, ResultForm::None);
    const SpecialKind kind = s.exercise().specialKind;
    ASSERT_TRUE(s.answerWithButton(kind, FieldAnswer{}));
    EXPECT_TRUE(s.lastExercise().answerRight);
    EXPECT_EQ(s.lastExercise().chosenKind, AnswerKind{kind});
    EXPECT_EQ(s.exercise().chosenKind, std::nullopt) << "the next exercise names no button yet";

    open(s, Page::Determinant, ResultForm::None);
    int answered = 0;
    for (; answered < 100 && !isButtonExercise(s.page(), s.exercise().detKind); ++answered) {
        ASSERT_TRUE(s.answer(FieldAnswer{}));
        s.showExercise();
    }
    ASSERT_TRUE(isButtonExercise(s.page(), s.exercise().detKind));
    const DeterminantKind reason = s.exercise().detKind;
    // Naming a zero row for an exercise built with equal columns (or the other way round).
    const DeterminantKind other = reason == DeterminantKind::ZeroRow ? DeterminantKind::EqualColumns
                                                                     : DeterminantKind::ZeroRow;
    ASSERT_TRUE(s.answerWithButton(other, FieldAnswer{}));
    ++answered;
    EXPECT_EQ(s.lastExercise().chosenKind, AnswerKind{other});
    s.showExercise();

    open(s, Page::Inverse, ResultForm::None);
    EXPECT_EQ(s.exercise().resultForm, resultFormOf(s.exercise().formatA))
        << "the grid is the matrix's format";
    ASSERT_TRUE(s.answer(rightAnswer(s.exercise())));
    EXPECT_TRUE(s.lastExercise().answerRight);
    EXPECT_EQ(s.lastExercise().solution[0],
              cellmath::determinant(s.lastExercise().matrixA, s.lastExercise().formatA));

    EXPECT_EQ(s.scores().Right_Count[Page::Special], 1);
    EXPECT_EQ(s.scores().Right_Count[Page::Inverse], 1);
    EXPECT_EQ(s.scores().Right_Count[Page::Determinant] + s.scores().Wrong_Count[Page::Determinant],
              answered);
}

namespace {

// What the listeners hear of the row-reduction page, in order.
class RowReductionEvents : public SessionListener {
  public:
    void exerciseShown(const Exercise&) override {}
    void answerJudged(const JudgedAnswer& judged) override {
        if (judged.rowReduction) {
            heard.push_back(judged.rowReduction->right ? "finished right" : "finished wrong");
        }
    }
    void rowReductionShown() override { heard.push_back("shown"); }
    void rowReductionTried(const gausspage::KeptExercise& kept) override {
        heard.push_back("kept " + std::to_string(kept.tries.size()));
    }
    void rowReductionGivenUp() override { heard.push_back("given up"); }
    std::vector<std::string> heard;
};

stufenwerk::Exercise rankOfTwo() {
    stufenwerk::Exercise e;
    e.kind = stufenwerk::ExerciseKind::Rank;
    e.start = stufenwerk::Matrix::fromIntegers({{2, 4, 6}, {1, 3, 5}, {1, 1, 1}});
    e.leftColumns = 3;
    e.rank = 2;
    return e;
}

// The cells of a step that changes only `row`.
std::vector<std::string> rowCells(int row, std::vector<std::string> cells) {
    std::vector<std::string> all(9, "0");
    std::copy(cells.begin(), cells.end(), all.begin() + 3 * row);
    return all;
}

} // namespace

// Page 8 without a window: each try kept, the finished exercise counted once on its page (wrong
// after a rejected step), and an exercise with tries that a kind or the review's wish replaces
// given up.
TEST(Session, ARowReductionIsKeptCountedAndGivenUpByTheSessionAlone) {
    matwerk::internal::seed(3);
    Session s(3);
    RowReductionEvents events;
    s.addListener(&events);
    s.start(Page::MainMenu);
    s.openExercisePage(Page::Gauss);
    s.editRowReduction().placeExercise(rankOfTwo());
    s.showRowReduction();

    s.stepRowReduction("Z2 = Z2 - 1/2*Z1", rowCells(1, {"0", "1", "3"}));
    s.stepRowReduction("Z2 = Z2 - 1/2*Z1", rowCells(1, {"0", "1", "2"}));
    s.stepRowReduction("Z3 = Z3 - 1/2*Z1", rowCells(2, {"0", "-1", "-2"}));
    s.stepRowReduction("Z3 = Z3 + Z2", rowCells(2, {"0", "0", "0"}));
    EXPECT_FALSE(s.claimRowReductionGoal("Rang = "));
    ASSERT_TRUE(s.claimRowReductionGoal("Rang = 2")) << s.rowReduction().feedback().message;
    EXPECT_EQ(s.scores().Wrong_Count[Page::Gauss], 1);
    EXPECT_EQ(s.scores().Right_Count[Page::Gauss], 0);
    s.showRowReduction();
    EXPECT_EQ(events.heard, (std::vector<std::string>{"shown", "kept 1", "kept 2", "kept 3",
                                                      "kept 4", "finished wrong", "shown"}));

    // A kind that replaces an exercise with tries gives it up; one without tries gives nothing up.
    const auto replaced = [&](auto replace) {
        s.editRowReduction().placeExercise(rankOfTwo());
        s.stepRowReduction("Z1 <-> Z2", {"1", "3", "5", "2", "4", "6", "1", "1", "1"});
        events.heard.clear();
        replace();
        return events.heard;
    };
    EXPECT_EQ(
        replaced([&] { EXPECT_TRUE(s.chooseRowReductionKind(gausspage::KindChoice::System)); }),
        (std::vector<std::string>{"given up", "shown"}));
    EXPECT_EQ(replaced([&] {
                  s.setRowReductionWish([](const stufenwerk::Exercise& e) {
                      return e.kind == stufenwerk::ExerciseKind::Inverse;
                  });
                  s.showRowReduction();
              }),
              (std::vector<std::string>{"given up", "shown"}));
    EXPECT_EQ(s.rowReduction().exercise().kind, stufenwerk::ExerciseKind::Inverse);
    events.heard.clear();
    s.showRowReduction();
    EXPECT_EQ(events.heard, (std::vector<std::string>{"shown"})) << "the wish keeps the one there";
    EXPECT_EQ(s.scores().Wrong_Count[Page::Gauss] + s.scores().Right_Count[Page::Gauss], 1);
}

namespace {

// Notes each judged answer as "name: page right|wrong", with what the session holds at that time.
class JudgedAnswers : public SessionListener {
  public:
    JudgedAnswers(const char* name, const Session& s, std::vector<std::string>& log)
        : name_(name), session_(s), log_(log) {}
    void exerciseShown(const Exercise&) override {}
    void answerJudged(const JudgedAnswer& judged) override {
        const int counted =
            session_.scores().Right_Count[judged.page] + session_.scores().Wrong_Count[judged.page];
        log_.push_back(std::string(name_) + ": " + std::to_string(number(judged.page)) +
                       (judged.right ? " right" : " wrong") +
                       (session_.solutionOffered() ? ", offered" : "") + ", counted " +
                       std::to_string(counted));
    }

  private:
    const char* name_;
    const Session& session_;
    std::vector<std::string>& log_;
};

} // namespace

// Fields, an answer button and page 8's finished exercise are one event each, told to every
// listener in the order they were added, once the answer is counted and its solution offered.
TEST(Session, EveryJudgedAnswerIsOneEventToTheListenersInTheirOrder) {
    matwerk::internal::seed(3);
    Session s(3);
    std::vector<std::string> log;
    JudgedAnswers first("first", s, log);
    JudgedAnswers second("second", s, log);
    s.addListener(&first);
    s.addListener(&second);
    s.start(Page::MainMenu);

    open(s, Page::Transpose, ResultForm::None);
    ASSERT_TRUE(s.answer(FieldAnswer{}));
    open(s, Page::Special, ResultForm::None);
    ASSERT_TRUE(s.answerWithButton(s.exercise().specialKind, FieldAnswer{}));
    s.leavePage();
    EXPECT_FALSE(s.solutionOffered());
    s.openExercisePage(Page::Gauss);
    s.editRowReduction().placeExercise(rankOfTwo());
    s.showRowReduction();
    s.stepRowReduction("Z2 = Z2 - 1/2*Z1", rowCells(1, {"0", "1", "2"}));
    s.stepRowReduction("Z3 = Z3 - 1/2*Z1", rowCells(2, {"0", "-1", "-2"}));
    s.stepRowReduction("Z3 = Z3 + Z2", rowCells(2, {"0", "0", "0"}));
    EXPECT_FALSE(s.claimRowReductionGoal("Rang = 3"));
    EXPECT_FALSE(s.solutionOffered()) << "a try that does not finish is no judged answer";
    ASSERT_TRUE(s.claimRowReductionGoal("Rang = 2"));
    EXPECT_FALSE(s.feedbackShown()) << "page 8 paints its feedback from its own model";

    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "first: 1 wrong, offered, counted 1", "second: 1 wrong, offered, counted 1",
                  "first: 7 right, offered, counted 1", "second: 7 right, offered, counted 1",
                  "first: 8 wrong, offered, counted 1", "second: 8 wrong, offered, counted 1"}));
    s.leavePage();
    EXPECT_FALSE(s.solutionOffered());
}
