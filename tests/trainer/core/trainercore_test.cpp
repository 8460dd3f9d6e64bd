// The core's front-end interface driven as a front end would: the same exercises, verdicts and
// counts as the session driven the way the window drives it, every page reachable, wrong entries
// marked, the worked solution after an answer, page 8's steps and goal, and the review.

#include "core/skill.h"
#include "core/trainercore.h"
#include "core/transcript.h"
#include "exercise/cellmath.h"
#include "exercise/shapes.h"
#include "modes/gauss/rules/gausssteps.h"
#include "modes/matrix/rules/judging.h"
#include "modes/pagerules.h"
#include "modes/prozesse/rules/numbertext.h"

#include "matwerk_seed.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using core::TrainerCore;
using core::View;

// The right cells of the exercise on the board, for the pages whose rule is one line.
Cells rightCells(const Exercise& e) {
    // Pages not named here get default Cells, which are no answer to them. AnswerRight therefore
    // belongs only after opening one of these four pages, and the action lists keep to that.
    switch (e.page) {
    case Page::Transpose:
        return shapes::transposed(e.matrixA, shapes::shapeOf(e.formatA));
    case Page::Sum:
        return judging::combineCells(e.matrixA, e.matrixB, e.operatorCode);
    case Page::Scalar:
        return judging::scaleCells(e.matrixA, e.scalar);
    // The inverse is the adjugate divided by the determinant. The cells take the adjugate and the
    // determinant has a field of its own, so whole numbers suffice: for rows (2, 1) and (4, 3) the
    // cells are 3, -1, -4, 2 and the determinant is 2.
    case Page::Inverse:
        return cellmath::adjugate(e.matrixA, e.formatA);
    default:
        return {};
    }
}

// Gives the form to choose before a right answer. A transposed matrix swaps rows and columns, so
// 2x3 asks for 3x2, and a sum of two different formats asks for NotDefined. The dereference relies
// on the exercise's format having a transposed one.
ResultForm rightForm(const Exercise& e) {
    switch (e.page) {
    case Page::Transpose:
        return resultFormOf(*shapes::transposedFormat(e.formatA));
    case Page::Sum:
        return e.formatA == e.formatB ? resultFormOf(e.formatA) : ResultForm::NotDefined;
    default:
        return resultFormOf(e.formatA);
    }
}

// One learner action, the same for the core and for the session as the window drives it.
struct Action {
    // page is read for Open and button for Button; for the other kinds both keep defaults that
    // nobody looks at.
    enum Kind { Open, AnswerRight, AnswerWrong, Button } kind;
    Page page = Page::MainMenu;
    AnswerKind button = DeterminantKind::ZeroRow;
};

// The window's routines, as they call the session for each action: Enter checks only where the
// check button stands, and the answer buttons only take a press where they are shown.
void driveSession(Session& s, const Action& action) {
    // Page 5 asks sometimes for a value and sometimes for a reason, so whether an action applies
    // depends on the exercise drawn. One that does not apply returns before touching the session,
    // and the core must then leave its exercise and counts alone too.
    const bool checks = isCheckButtonShown(s.page(), s.exercise().detKind);
    if ((action.kind == Action::AnswerRight || action.kind == Action::AnswerWrong) && !checks) {
        return;
    }
    if (action.kind == Action::Button && !isAnsweredByButtons(s.page(), s.exercise().detKind)) {
        return;
    }
    switch (action.kind) {
    case Action::Open:
        s.leavePage();
        s.openExercisePage(action.page);
        // 1x2 is the form the box stands on when a page opens. The core makes this choice itself
        // in openPage, so the session has to be told here, before the exercise is shown.
        if (hasFormBox(action.page)) {
            s.chooseResultForm(ResultForm::Matrix1x2);
        } else if (action.page == Page::Determinant || action.page == Page::Special) {
            // These pages have no form box, so None replaces a form chosen on an earlier page.
            s.chooseResultForm(ResultForm::None);
        }
        s.showExercise();
        break;
    case Action::AnswerRight: {
        if (hasFormBox(s.page())) {
            s.chooseResultForm(rightForm(s.exercise()));
        }
        // The second member is the determinant field. It stays 0 except on the Inverse page, which
        // fills it just below.
        FieldAnswer fields{rightCells(s.exercise()), 0};
        if (s.page() == Page::Inverse) {
            fields.determinantField =
                cellmath::determinant(s.exercise().matrixA, s.exercise().formatA).value_or(0);
        }
        // answer() judges the exercise still on the board, and showExercise() then puts up the
        // next one. The judged exercise stays readable through lastExercise().
        s.answer(fields);
        s.showExercise();
        break;
    }
    // Wrong here means left blank, with the form as it was last chosen. The comparison asks just
    // for the same verdict from session and core, so it would hold even if a blank answer happened
    // to be right.
    case Action::AnswerWrong:
        s.answer(FieldAnswer{});
        s.showExercise();
        break;
    case Action::Button:
        s.answerWithButton(action.button, FieldAnswer{});
        s.showExercise();
        break;
    }
}

// The same through the core, typing the cells as a learner would.
View driveCore(TrainerCore& c, const Action& action) {
    switch (action.kind) {
    case Action::Open:
        return c.openPage(action.page);
    case Action::AnswerRight: {
        const Exercise& e = c.session().exercise();
        // The form is chosen before view() is called below, so the fields are those offered after
        // the choice.
        if (hasFormBox(e.page)) {
            c.chooseResultForm(rightForm(e));
        }
        const Cells cells = rightCells(e);
        for (const core::AnswerField& field : c.view().board.fields) {
            // Field 9 takes the determinant; any other number is used directly as an index into
            // cells.
            const int value = field.cell == 9
                                  ? cellmath::determinant(e.matrixA, e.formatA).value_or(0)
                                  : cells[static_cast<std::size_t>(field.cell)];
            // The number goes in as text, so the core's reading of typed entries, minus signs
            // included, is tested along with the judging.
            c.typeCell(field.cell, std::to_string(value));
        }
        return c.check();
    }
    case Action::AnswerWrong:
        return c.check();
    case Action::Button:
        return c.pressAnswerButton(action.button);
    }
    // All four kinds have returned above; this ends the function for any other value.
    return c.view();
}

// The checks do not stop at the first difference, so a failure lists all compared members that
// differ. where names the seed and the action, which the loops would otherwise leave open.
void expectSameExercise(const Exercise& got, const Exercise& expected, const std::string& where) {
    EXPECT_EQ(got.page, expected.page) << where;
    EXPECT_EQ(got.matrixA, expected.matrixA) << where;
    EXPECT_EQ(got.formatA, expected.formatA) << where;
    EXPECT_EQ(got.formatB, expected.formatB) << where;
    EXPECT_EQ(got.operatorCode, expected.operatorCode) << where;
    EXPECT_EQ(got.scalar, expected.scalar) << where;
    EXPECT_EQ(got.detKind, expected.detKind) << where;
    EXPECT_EQ(got.specialKind, expected.specialKind) << where;
    EXPECT_EQ(got.answerRight, expected.answerRight) << where;
}

} // namespace

// For each seed the session plays the whole list first and is recorded, then the core plays it.
// The two must not take turns, because they would then draw from one random sequence and get
// different exercises.
TEST(TrainerCore, GivesTheSameExercisesVerdictsAndCountsAsTheSessionTheWindowDrives) {
    const std::vector<Action> actions{
        {Action::Open, Page::Transpose},
        {Action::AnswerRight},
        {Action::AnswerWrong},
        {Action::Open, Page::Sum},
        {Action::AnswerRight},
        {Action::AnswerRight},
        {Action::Open, Page::Scalar},
        {Action::AnswerRight},
        {Action::Open, Page::Product},
        {Action::AnswerWrong},
        {Action::Open, Page::Determinant},
        {Action::AnswerWrong},
        {Action::Button, {}, DeterminantKind::ZeroRow},
        {Action::Open, Page::Inverse},
        {Action::AnswerRight},
        {Action::AnswerWrong},
        {Action::Open, Page::Special},
        {Action::Button, {}, SpecialKind::Symmetric},
        {Action::Button, {}, SpecialKind::Zero},
        {Action::Open, Page::Sum},
        {Action::AnswerRight},
    };
    for (const std::uint32_t seed : {1U, 7U, 42U}) {
        matwerk::internal::seed(seed);
        Session session;
        session.start(Page::MainMenu);
        std::vector<Exercise> shown;
        std::vector<Exercise> judged;
        std::vector<Scores> scores;
        for (const Action& action : actions) {
            driveSession(session, action);
            shown.push_back(session.exercise());
            // After an answer exercise() is already the next one, so the verdict has to be taken
            // from lastExercise().
            judged.push_back(session.lastExercise());
            scores.push_back(session.scores());
        }

        // Puts the random sequence back to where the session began; without it the exercises would
        // differ from the first page on.
        matwerk::internal::seed(seed);
        TrainerCore trainer;
        trainer.start();
        int rightAnswers = 0;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const View view = driveCore(trainer, actions[i]);
            const std::string where =
                "seed " + std::to_string(seed) + ", action " + std::to_string(i);
            expectSameExercise(trainer.session().exercise(), shown[i], where);
            expectSameExercise(trainer.session().lastExercise(), judged[i], where);
            for (const core::PageCount& count : view.counts) {
                EXPECT_EQ(count.right, scores[i].Right_Count[count.page]) << where;
                EXPECT_EQ(count.wrong, scores[i].Wrong_Count[count.page]) << where;
            }
            // A view carries no verdict when nothing was judged, for instance after a page was
            // opened.
            if (view.verdict) {
                EXPECT_EQ(view.verdict->right, judged[i].answerRight) << where;
                // The condition is added as 0 or 1, so just right answers given by AnswerRight are
                // counted.
                rightAnswers += actions[i].kind == Action::AnswerRight && view.verdict->right;
            }
        }
        // Agreement alone would also hold if both sides judged everything wrong. The list has six
        // AnswerRight actions, and at least five of them must come out right for each seed.
        EXPECT_GE(rightAnswers, 5) << "the right answers typed as text are judged right";
    }
}

// Determinant is left out of the table because its exercise decides whether fields or buttons are
// shown. Gauss is checked after the loop, since it has a row reduction board instead.
TEST(TrainerCore, EveryPageOpensWithItsTitleAndWhatItAsks) {
    struct Case {
        Page page;
        bool fields;
        bool formBox;
        bool buttons;
    };
    const std::vector<Case> cases{
        {Page::Transpose, true, true, false},    {Page::Sum, true, true, false},
        {Page::Scalar, true, true, false},       {Page::Product, true, true, false},
        {Page::Inverse, true, false, false},     {Page::Special, false, false, true},
        {Page::Hints, false, false, false},      {Page::Info, false, false, false},
        {Page::Evaluation, false, false, false}, {Page::MainMenu, false, false, false},
    };
    matwerk::internal::seed(5);
    TrainerCore trainer;
    trainer.start();
    for (const Case& c : cases) {
        const View view = trainer.openPage(c.page);
        SCOPED_TRACE(static_cast<int>(c.page));
        EXPECT_EQ(view.board.page, c.page);
        EXPECT_FALSE(view.board.title.empty());
        EXPECT_FALSE(view.spoken.empty());
        EXPECT_EQ(!view.board.fields.empty(), c.fields);
        EXPECT_EQ(!view.board.resultForms.empty(), c.formBox);
        EXPECT_EQ(!view.board.answerButtons.empty(), c.buttons);
        // The check button goes with the fields: a page without fields offers none.
        EXPECT_EQ(view.board.checkOffered, c.fields);
        // The counts cover all exercise pages at once, even while a page without exercises is
        // open.
        EXPECT_EQ(view.counts.size(), kExercisePages.size());
    }
    EXPECT_FALSE(trainer.openPage(Page::Hints).board.lines.empty());
    const View gauss = trainer.openPage(Page::Gauss);
    // ASSERT rather than EXPECT, because the next check dereferences the optional.
    ASSERT_TRUE(gauss.board.rowReduction);
    // The matrix comes as one flat list, so its length must be rows times columns.
    EXPECT_EQ(static_cast<int>(gauss.board.rowReduction->cells.size()),
              gauss.board.rowReduction->rows * gauss.board.rowReduction->columns);
}

// A typed entry off by one is the one marked; the correct solution stands beside it.
TEST(TrainerCore, MarksTheWrongEntriesAndOffersTheWorkedSolution) {
    matwerk::internal::seed(9);
    TrainerCore trainer;
    trainer.start();
    trainer.openPage(Page::Scalar);
    EXPECT_FALSE(trainer.workedSolution()) << "nothing answered yet";
    const Exercise e = trainer.session().exercise();
    trainer.chooseResultForm(resultFormOf(e.formatA));
    // The solution is worked out before check(), which replaces the exercise on the board.
    const Cells right = judging::scaleCells(e.matrixA, e.scalar);
    for (const core::AnswerField& field : trainer.view().board.fields) {
        const int value = right[static_cast<std::size_t>(field.cell)];
        // Just cell 1 is falsified, a right -4 being typed as -3. It is row 0, column 1, hence the
        // single entry {0, 1} expected below. This needs an exercise that has a cell 1, which the
        // fixed seed settles.
        trainer.typeCell(field.cell, std::to_string(field.cell == 1 ? value + 1 : value));
    }
    const View view = trainer.check();
    ASSERT_TRUE(view.verdict);
    EXPECT_FALSE(view.verdict->right);
    EXPECT_EQ(view.verdict->wrongEntries, (std::vector<std::array<int, 2>>{{0, 1}}));
    ASSERT_TRUE(view.verdict->correct.matrix);
    EXPECT_EQ(view.verdict->correct.matrix->entries[1], right[1]);
    EXPECT_TRUE(view.solutionOffered);
    for (const core::AnswerField& field : view.board.fields) {
        EXPECT_TRUE(field.text.empty()) << "the fields are emptied for the next exercise";
    }

    // Asking for the solution counts as opening it: the recorded answer is expected to carry
    // solutionOpened after this call.
    const std::optional<worksteps::WorkedSolution> solution = trainer.workedSolution();
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->page, Page::Scalar);
    EXPECT_FALSE(solution->steps.empty());
    ASSERT_EQ(trainer.recordedAnswers().size(), 1U);
    EXPECT_TRUE(trainer.recordedAnswers().back().solutionOpened);

    // Leaving the page ends the offer, and workedSolution() then returns nothing although the
    // answer itself stays recorded.
    EXPECT_FALSE(trainer.openPage(Page::Sum).solutionOffered) << "a page switch takes it away";
    EXPECT_FALSE(trainer.workedSolution());
}

// Page 8: a rejected step and a result stated too early, then the plain Gauß-Jordan way typed
// matrix by matrix and its result: finished, counted wrong once, the next exercise on the board.
TEST(TrainerCore, RowReductionStepsAndGoal) {
    matwerk::internal::seed(2);
    // Both the shared random source and the trainer's own seed are fixed, so the run repeats
    // exactly.
    TrainerCore trainer(11);
    trainer.start();
    trainer.openPage(Page::Gauss);
    View view = trainer.chooseRowReductionKind(stufenwerk::KindChoice::Rank);
    ASSERT_TRUE(view.board.rowReduction);
    EXPECT_EQ(view.board.rowReduction->kind, stufenwerk::ExerciseKind::Rank);

    // Taken as a copy before any step, so that the way worked out below starts from the matrix as
    // it was given.
    const stufenwerk::Exercise exercise = trainer.session().rowReduction().exercise();
    // Multiplying a row by 0 cannot be undone, so it is no permitted row operation. The refusal is
    // remembered until the verdict, which is why a correct result later still counts as wrong.
    trainer.typeCommand("Z1 = 0*Z1");
    view = trainer.stepRowReduction();
    EXPECT_NE(view.board.rowReduction->feedback.outcome, gausspage::Outcome::StepAccepted);
    trainer.typeResult("Rang = 1");
    // The command is emptied so that the steps below are taken from the typed cells.
    trainer.typeCommand("");

    const gausspage::GaussJordanWay way = gausspage::gaussJordanWay(exercise);
    // Each move is entered as the complete matrix after it, never as an operation, so the core has
    // to recognise the step from the entries alone.
    for (const auto& move : way.moves) {
        for (int r = 0; r < move.after.rows(); ++r) {
            for (int c = 0; c < move.after.columns(); ++c) {
                trainer.typeRowReductionCell(r, c, move.after.at(r, c).asciiText());
            }
        }
        view = trainer.stepRowReduction();
        // Stops at the first refusal, because each following matrix builds on this one being
        // accepted.
        ASSERT_EQ(view.board.rowReduction->feedback.outcome, gausspage::Outcome::StepAccepted)
            << view.board.rowReduction->feedback.message;
    }
    // claimText writes the computed claim the way a learner would type it, so the reading of the
    // result text is tested too.
    trainer.typeResult(gausspage::claimText(way.claim));
    view = trainer.claimGoal();
    ASSERT_TRUE(view.verdict) << view.board.rowReduction->feedback.message;
    EXPECT_FALSE(view.verdict->right) << "a refused command counts against it";
    // The counts start at index 0 for page 1, so index 7 is page 8.
    EXPECT_EQ(view.counts[7].wrong, 1);
    EXPECT_EQ(view.board.rowReduction->tries, 0) << "the next exercise is on the board";
    const std::optional<worksteps::WorkedSolution> solution = trainer.workedSolution();
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->page, Page::Gauss);
}

// The review opens the page of the skill due, follows each answer there, and says why it ends.
TEST(TrainerCore, ReviewRunsOnTheSkillsDue) {
    matwerk::internal::seed(4);
    TrainerCore trainer;
    // A fixed clock set before the start keeps what is due independent of the day the test runs.
    trainer.setClock({1'700'000'000, 0});
    trainer.start();
    EXPECT_FALSE(trainer.startReview().review.notice.empty()) << "nothing answered yet";

    trainer.openPage(Page::Transpose);
    // Kept before check(), after which another exercise, perhaps of another skill, is on the
    // board.
    const std::string skill = progress::skillOf(trainer.session().exercise());
    trainer.check(); // wrong: its box falls due at once
    // Moves away from Transpose, so that the page checks below prove that startReview() opened it.
    trainer.openPage(Page::Info);

    View view = trainer.startReview();
    EXPECT_TRUE(view.review.active);
    EXPECT_EQ(view.board.page, Page::Transpose);
    EXPECT_EQ(progress::skillOf(trainer.session().exercise()), skill);
    // Works through driveCore because the review is on Transpose, one of the pages rightCells can
    // solve.
    view = driveCore(trainer, {Action::AnswerRight});
    ASSERT_TRUE(view.verdict && view.verdict->right);
    EXPECT_FALSE(view.review.active) << "the one skill due is reviewed: due again tomorrow";
    EXPECT_FALSE(view.review.notice.empty());
}

// The committed transcript is the one the core writes now; the browser's binding is compared
// with the same file.
TEST(TrainerCore, TranscriptOfTheFixedScript) {
    // Binary mode keeps line ends as they are, so the comparison is byte for byte. A file that
    // cannot be opened reads as empty text.
    const auto read = [](const char* path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
    const std::string script = read(KORVINA_TRANSCRIPT_SCRIPT);
    // Catches a missing script here, instead of as a puzzling difference in the transcript.
    ASSERT_FALSE(script.empty());
    const std::string transcript = core::transcriptOf(script);
    const std::string golden = read(KORVINA_TRANSCRIPT_GOLDEN);
    // The new transcript is written just when it differs, so it can be compared with the committed
    // one.
    if (transcript != golden) {
        std::ofstream(KORVINA_TRANSCRIPT_WRITTEN, std::ios::binary) << transcript;
    }
    // Compares inside EXPECT_TRUE, so a failure prints the two paths and not both complete texts.
    EXPECT_TRUE(transcript == golden) << "the transcript differs from " KORVINA_TRANSCRIPT_GOLDEN
                                         "; the new one is in " KORVINA_TRANSCRIPT_WRITTEN;
}

// The key table's actions are the core's operations on the page shown; a key that names nothing
// there (a digit beyond the buttons shown, Enter on a page answered by buttons) changes nothing.
TEST(TrainerCore, KeysActOnThePageShown) {
    using keyboard::Action;
    // Opening page 1 puts the form box on 1x2, so one step forward gives 1x3 and one step back
    // returns to 1x2.
    matwerk::internal::seed(6);
    TrainerCore trainer;
    trainer.start();
    EXPECT_EQ(trainer.perform({Action::OpenPage, 1}).board.page, Page::Transpose);
    EXPECT_EQ(trainer.perform({Action::NextForm, 0}).board.resultForm, ResultForm::Matrix1x3);
    EXPECT_EQ(trainer.perform({Action::PreviousForm, 0}).board.resultForm, ResultForm::Matrix1x2);
    EXPECT_EQ(trainer.perform({Action::Check, 0}).counts[0].wrong, 1);

    trainer.perform({Action::OpenPage, 7});
    // Takes a fresh view at each call; a stored one would keep the old counts.
    const auto answered = [&trainer] {
        const View v = trainer.view();
        return v.counts[6].right + v.counts[6].wrong;
    };
    trainer.perform({Action::Check, 0});
    // Answer buttons are counted from 0, so with eight of them 7 is the last and 8 names none.
    trainer.perform({Action::AnswerButton, 8});
    EXPECT_EQ(answered(), 0);
    trainer.perform({Action::AnswerButton, 7});
    EXPECT_EQ(answered(), 1);
    // The press has already brought the next exercise, so the chosen kind is read from the last
    // one.
    EXPECT_EQ(trainer.session().lastExercise().chosenKind, AnswerKind{SpecialKind::Row});

    EXPECT_EQ(trainer.perform({Action::OpenHints, 0}).board.page, Page::Hints);
    EXPECT_EQ(trainer.perform({Action::NextForm, 0}).board.page, Page::Hints);
}

// The offset in seconds is added before the date is split off, and seconds are dropped:
// 1'700'000'000 is 22:13:20 in UTC, so 3600 more reads 23:13. Times before the epoch need division
// rounded down: -3600 is day -1 with 82800 seconds left, which is 23:00, where plain integer
// division would give day 0 and a negative hour.
TEST(TrainerCore, LocalTimeAsTheLearnerReadsIt) {
    struct Case {
        std::int64_t utc;
        int offset;
        const char* text;
    };
    const Case cases[]{
        {1'700'000'000, 3600, "14.11.2023, 23:13 Uhr"},
        {1'700'000'000, 7200, "15.11.2023, 00:13 Uhr"}, // past midnight by the offset
        {1'709'208'000, 0, "29.02.2024, 12:00 Uhr"},    // a leap day
        {0, -3600, "31.12.1969, 23:00 Uhr"},            // before the epoch
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::localTimeText(c.utc, c.offset), c.text) << c.utc << " " << c.offset;
    }
}

// Page 9 through the core: the kind box and its keys, the graph as data, cells typed in every
// notation the page takes, a right, a wrong and a refused answer, and the exercises in the order
// the session, driven as the window drives it, gives them.
TEST(TrainerCore, ProcessPageJudgesTypedCellsAsTheWindowDoes) {
    // Trainer and session get the same seed through their constructors and can therefore take
    // turns here, each following its own sequence. Each action on one needs its counterpart on the
    // other, or the exercises drift apart.
    constexpr std::uint64_t kSeed = 3;
    TrainerCore trainer(kSeed);
    Session window(kSeed);
    trainer.start();
    window.start(Page::MainMenu);

    View view = trainer.openPage(Page::Prozesse);
    window.openExercisePage(Page::Prozesse);
    window.showProcess();
    ASSERT_TRUE(view.board.process);
    EXPECT_EQ(view.board.process->kindLabels.size(),
              static_cast<std::size_t>(prozesse::kKindChoiceCount));
    EXPECT_EQ(trainer.session().processes().exercise(), window.processes().exercise());

    // Page Down from "gemischt" is the graph.
    view = trainer.perform({keyboard::Action::NextForm, 0});
    window.chooseProcessKind(prozesse::Kind::GraphToMatrix);
    EXPECT_EQ(trainer.session().processes().exercise(), window.processes().exercise());
    // Refers into view, so it may be used just until view is assigned again.
    const core::ProcessBoard& graph = *view.board.process;
    EXPECT_EQ(graph.kind, prozesse::Kind::GraphToMatrix);
    EXPECT_EQ(graph.kindChoice, 1);
    EXPECT_TRUE(graph.given.empty());
    EXPECT_FALSE(graph.arrows.empty());
    // One sentence comes before those for the arrows, so the first arrow is at index 1.
    ASSERT_EQ(graph.graphInWords.size(), graph.arrows.size() + 1);
    EXPECT_EQ(graph.graphInWords[1].rfind("Von A nach ", 0), 0U) << graph.graphInWords[1];
    EXPECT_NE(view.spoken.find("Von A nach"), std::string::npos);

    // The right answer, the cells written as decimals, fractions and percentages in turn.
    const auto typeAnswer = [&](int wrongCell) {
        // Types a whole answer into the trainer and returns the same texts for the session. It
        // reads the exercise on the board, so it has to run before the trainer checks.
        const prozesse::Exercise& e = trainer.session().processes().exercise();
        std::vector<std::string> texts;
        // k runs row by row: with three columns, k = 5 is row 1, column 2.
        for (int k = 0; k < e.answer.size(); ++k) {
            const stufenwerk::Rational value =
                e.answer.at(k / e.answer.columns, k % e.answer.columns);
            // A percentage only where it is a whole one.
            const bool wholePercent = value.numerator() * 100 % value.denominator() == 0;
            // The notation changes with k modulo 3. At k = 2 a value of 1/4 gives 100 % 4 = 0 and
            // is typed as "25 %", while 1/3 leaves a remainder of 1 and stays a fraction.
            std::string text =
                k % 3 == 0 ? prozesse::germanNumber(value)
                : k % 3 == 1 || !wholePercent
                    ? value.asciiText()
                    : std::to_string(value.numerator() * 100 / value.denominator()) + " %";
            if (k == wrongCell) {
                text = *stufenwerk::add(value, stufenwerk::whole(1)) == stufenwerk::whole(7) ? "8"
                                                                                             : "7";
            }
            trainer.typeCell(k, text);
            texts.push_back(text);
        }
        return texts;
    };
    // -1 matches no k, so all cells are typed correctly.
    window.answerProcess(typeAnswer(-1));
    view = trainer.check();
    ASSERT_TRUE(view.verdict);
    EXPECT_TRUE(view.verdict->right);
    EXPECT_TRUE(view.verdict->wrongEntries.empty());
    // Page 9 keeps the answered exercise on the board with its solution, where the pages answered
    // by fields go straight on to the next.
    EXPECT_TRUE(view.board.process->answered);
    ASSERT_TRUE(view.board.process->solution);
    EXPECT_EQ(view.counts[8].right, 1);
    EXPECT_EQ(view.spoken.rfind("Richtig!", 0), 0U) << view.spoken;
    const std::optional<worksteps::WorkedSolution> worked = trainer.workedSolution();
    ASSERT_TRUE(worked);
    EXPECT_FALSE(worked->steps.empty());

    // Checking again brings the next exercise, with empty cells.
    view = trainer.check();
    // The session's counterpart to the trainer's second check.
    window.showProcess();
    EXPECT_EQ(trainer.session().processes().exercise(), window.processes().exercise());
    EXPECT_FALSE(view.board.process->answered);
    for (const std::string& text : view.board.process->typedCells) {
        EXPECT_TRUE(text.empty());
    }

    // One entry off: it alone is marked, and the correct solution stands beside it.
    window.answerProcess(typeAnswer(0));
    view = trainer.check();
    ASSERT_TRUE(view.verdict);
    EXPECT_FALSE(view.verdict->right);
    // Entries are named by row and column here, while markedCells below uses the flat index; cell
    // 0 is {0, 0} in the first.
    EXPECT_EQ(view.verdict->wrongEntries, (std::vector<std::array<int, 2>>{{0, 0}}));
    EXPECT_TRUE(view.board.process->markedCells.at(0));
    EXPECT_EQ(view.counts[8].wrong, 1);
    EXPECT_EQ(view.board.process->solution->cells.size(), view.board.process->cellNames.size());

    // A cell that cannot be read is refused with its reason and nothing is counted.
    trainer.check();
    window.showProcess();
    trainer.typeCell(0, "abc");
    view = trainer.check();
    EXPECT_TRUE(view.board.process->refused);
    EXPECT_NE(view.board.process->message.find("abc"), std::string::npos);
    EXPECT_TRUE(view.board.process->markedCells.at(0));
    // A refusal leaves the exercise open, so the entry can be corrected and checked again.
    EXPECT_FALSE(view.board.process->answered);
    // Still the one right and the one wrong answer from above; the refused one is in neither the
    // counts nor the record.
    EXPECT_EQ(view.counts[8].right + view.counts[8].wrong, 2);
    EXPECT_EQ(trainer.recordedAnswers().size(), 2U);
}

// Every kind from the kind box: what the board gives and names the fields it asks for.
TEST(TrainerCore, ProcessKindsShowWhatTheyGive) {
    using prozesse::Kind;
    struct Case {
        int choice;
        Kind kind;
        std::string firstGiven; // empty: the graph
    };
    const Case cases[] = {
        {1, Kind::GraphToMatrix, ""}, {2, Kind::NextState, "M"},  {3, Kind::AfterSteps, "M"},
        {4, Kind::StateBefore, "M"},  {5, Kind::Stationary, "M"}, {6, Kind::Population, "L"},
    };
    TrainerCore trainer(5);
    trainer.start();
    trainer.openPage(Page::Prozesse);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // Choice 0 is the mixed one, so the fixed kinds begin at 1. kindChoice is the position in
        // the box, kind the exercise it led to.
        const View view = trainer.chooseProcessKind(c.choice);
        ASSERT_TRUE(view.board.process);
        const core::ProcessBoard& p = *view.board.process;
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.kindChoice, c.choice);
        // Matrices and arrows exclude each other: the graph kind gives arrows and no matrix, the
        // others a matrix and no arrows.
        EXPECT_EQ(p.given.empty(), c.firstGiven.empty());
        EXPECT_EQ(p.arrows.empty(), !c.firstGiven.empty());
        if (!p.given.empty()) {
            EXPECT_EQ(p.given[0].name, c.firstGiven);
            EXPECT_EQ(p.given[0].cells.size(),
                      static_cast<std::size_t>(p.given[0].rows * p.given[0].columns));
        }
        EXPECT_EQ(p.cellNames.size(), static_cast<std::size_t>(p.answerRows * p.answerColumns));
        EXPECT_FALSE(p.convention.empty());
        EXPECT_FALSE(view.spoken.empty());
    }
    // Past either end of the list nothing moves.
    EXPECT_EQ(trainer.stepChoice(1).board.process->kindChoice, 6);
    // The loop ended on 6, the last choice; 0 is the other end of the list.
    trainer.chooseProcessKind(0);
    EXPECT_EQ(trainer.stepChoice(-1).board.process->kindChoice, 0);
}
