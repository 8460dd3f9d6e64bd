// The row-reduction page's model: reading the stated result, a step with and without a
// command, what a rejected try leaves, and when a finished exercise counts as right.

#include "exercise/exercise.h"
#include "gausspage/gaussmodel.h"
#include "gausspage/gausssteps.h"

#include <gtest/gtest.h>

namespace gausspage {
namespace {

using stufenwerk::ExerciseKind;
using stufenwerk::RowOperation;
using stufenwerk::whole;

// Dereferences the result of fraction unchecked, so pass only pairs that form a fraction, such as
// -3 and 4 for -3/4. The denominator defaults to 1.
stufenwerk::Rational r(int n, int d = 1) {
    return *stufenwerk::Rational::fraction(n, d);
}

TEST(ReadClaim, EachKindTakesItsForms) {
    using Type = GoalClaim::Type;
    // One text a learner might enter for a kind of exercise, and how it must be read.
    struct Case {
        const char* name;
        const char* text;
        ExerciseKind kind;
        // Empty for a text that must be refused; the loop then checks the message instead of the
        // claim.
        std::optional<Type> type;
        // How many direction vectors the solution set has: 0 for a point, 1 for a line, 2 for a
        // plane.
        std::size_t directions = 0;
    };
    // Semicolons separate coordinates because the comma is the decimal mark, so "1; 0,5; 3" has
    // three values. A point needs exactly three, and a 3×3 rank cannot be 4. Empty text is a valid
    // claim for an inverse.
    const Case cases[] = {
        {"a point", "1; 2; -1/2", ExerciseKind::System, Type::Solution},
        {"a point named x", "x = (1; 0,5; 3)", ExerciseKind::System, Type::Solution},
        {"a line", "1; 0; 2 + t*(1; 1; 0)", ExerciseKind::System, Type::Solution, 1},
        {"a plane", "(1; 0; 0) + s\u00B7(1; 1; 0) + t\u00B7(0; 0; 1)", ExerciseKind::System,
         Type::Solution, 2},
        {"no solution", "keine L\u00F6sung", ExerciseKind::System, Type::NoSolution},
        {"no solution, plain letters", "Keine Loesung", ExerciseKind::System, Type::NoSolution},
        {"two values", "1; 2", ExerciseKind::System, std::nullopt},
        {"four values", "1; 2; 3; 4", ExerciseKind::System, std::nullopt},
        {"a direction without parentheses", "1; 2; 3 + t", ExerciseKind::System, std::nullopt},
        {"a rank", "2", ExerciseKind::Rank, Type::Rank},
        {"a rank named", "Rang = 3", ExerciseKind::Rank, Type::Rank},
        {"a rank too large", "4", ExerciseKind::Rank, std::nullopt},
        {"a rank as a fraction", "3/2", ExerciseKind::Rank, std::nullopt},
        {"an inverse, empty", "", ExerciseKind::Inverse, Type::Inverse},
        {"not invertible", "nicht invertierbar", ExerciseKind::Inverse, Type::NotInvertible},
        {"an inverse with words", "vielleicht", ExerciseKind::Inverse, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClaimReading reading = readClaim(c.text, c.kind);
        // Must be an ASSERT: the checks below dereference the claim, which a refused text does not
        // have.
        ASSERT_EQ(reading.claim.has_value(), c.type.has_value()) << reading.message;
        if (!c.type) {
            // A refusal has to quote what was typed, so that the learner sees which text was not
            // understood.
            EXPECT_NE(reading.message.find(c.text), std::string::npos) << reading.message;
            continue;
        }
        EXPECT_EQ(reading.claim->type, *c.type);
        EXPECT_EQ(reading.claim->directions.size(), c.directions);
    }
    // The table checks only the type and the number of directions; here the values count too. The
    // decimal 0,5 must arrive as exactly 1/2, and -3/4 must keep its sign.
    const auto point = readClaim("x = (1; 0,5; -3/4)", ExerciseKind::System).claim;
    EXPECT_EQ(point->point, (stufenwerk::Vector3{whole(1), r(1, 2), r(-3, 4)}));
    EXPECT_EQ(readClaim("Rang = 2", ExerciseKind::Rank).claim->rank, 2);
}

// A fixed 3×3 rank exercise: [[2, 4, 6], [1, 3, 5], [1, 1, 1]] has rank 2.
Exercise rankExercise() {
    Exercise e;
    e.kind = ExerciseKind::Rank;
    // Z2 - 1/2*Z1 is (0, 1, 2) and Z3 - 1/2*Z1 is (0, -1, -2); their sum is the zero row, which
    // leaves two steps. The tests below type these rows as cells, so changing a number here means
    // changing them and the rank too.
    e.start = Matrix::fromIntegers({{2, 4, 6}, {1, 3, 5}, {1, 1, 1}});
    e.leftColumns = 3;
    e.rank = 2;
    return e;
}

TEST(GaussModel, CommandChangesOnlyItsRowsAndTheOthersAreNotRead) {
    GaussModel model(1);
    // Replaces the exercise the model drew from its seed, so the seed has no influence on the
    // checks that follow.
    model.placeExercise(rankExercise());
    EXPECT_EQ(model.changedRows("Z2 = Z2 - 1/2*Z1"), (RowSet{false, true, false}));
    EXPECT_EQ(model.changedRows("Z1 <-> Z3"), (RowSet{true, false, true}));
    // Without a command any row may have been changed, so all three are to be read. A command that
    // cannot be read, as in the next line, is treated the same way.
    EXPECT_EQ(model.changedRows(""), (RowSet{true, true, true}));
    EXPECT_EQ(model.changedRows("Z2 = Z"), (RowSet{true, true, true}));

    // Rows 1 and 3 hold nonsense: a command leaves them as they are, unread.
    std::vector<std::string> cells{"x", "x", "x", "0", "1", "2", "", "", ""};
    // The nine cells are in row order. Only the middle three are read: (1, 3, 5) - 1/2*(2, 4, 6) =
    // (0, 1, 2).
    const Feedback& f = model.step("Z2 = Z2 - 1/2*Z1", cells);
    EXPECT_EQ(f.outcome, Outcome::StepAccepted) << f.message;
    EXPECT_EQ(model.current(), Matrix::fromIntegers({{2, 4, 6}, {0, 1, 2}, {1, 1, 1}}));
    EXPECT_FALSE(model.faulted());
}

// Why a field of a row the command leaves alone takes nothing; nothing to say for a row it
// changes, or without a command that can be read.
TEST(GaussModel, SaysWhichRowsTheCommandChanges) {
    GaussModel model(1);
    model.placeExercise(rankExercise());
    // The row counts from 0 while the notice names rows from 1, so row 0 is Z1.
    struct Case {
        const char* command;
        int row;
        std::string notice;
    };
    // The notice gives the command in its normal form, not as typed: "III : 2" comes back as Z3 =
    // 1/2·Z3, with typographic minus, dot and arrow. An empty notice means the field may be edited
    // or no command could be read.
    const Case cases[] = {
        {"Z2 = Z2 - 3*Z1", 0,
         "Z1 bleibt, wie sie ist: die Umformung Z2 = Z2 \u2212 3\u00B7Z1 \u00E4ndert nur Z2."},
        {"III : 2", 1,
         "Z2 bleibt, wie sie ist: die Umformung Z3 = 1/2\u00B7Z3 \u00E4ndert nur Z3."},
        {"Z1 <-> Z3", 1,
         "Z2 bleibt, wie sie ist: die Umformung Z1 \u2194 Z3 \u00E4ndert nur Z1 und Z3."},
        {"Z2 = Z2 - 3*Z1", 1, ""},
        {"Z1 <-> Z3", 2, ""},
        {"", 0, ""},
        {"Z2 = Z", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model.untouchedRowNotice(c.command, c.row), c.notice)
            << c.command << ", " << c.row;
    }
}

TEST(GaussModel, ARejectedTryLeavesTheBoardAndMarksTheFault) {
    struct Case {
        const char* name;
        const char* command;
        std::vector<std::string> cells;
        Outcome outcome;
        // Wrong mathematics counts, such as a slip or scaling by zero. Input that cannot be read,
        // such as an empty cell or a mixed number, does not.
        bool counted;                 // against the exercise
        std::optional<CellMark> mark; // the first one
        bool commandFault = false;
    };
    // Marks count rows and columns from 0, so {1, 2} is the third cell of Z2. Without a command
    // (0, 1, 3) is still wrong: any combination of the rows that begins 0, 1 ends in 2. The two
    // command faults pass no cells, as the command alone settles the outcome.
    const Case cases[] = {
        {"a slip in a cell",
         "Z2 = Z2 - 1/2*Z1",
         {"", "", "", "0", "1", "3", "", "", ""},
         Outcome::StepRejected,
         true,
         CellMark{1, 2, false}},
        {"a slip without a command",
         "",
         {"2", "4", "6", "0", "1", "3", "1", "1", "1"},
         Outcome::StepRejected,
         true,
         CellMark{1, 2, true}},
        {"scaling by zero", "Z2 = 0*Z2", {}, Outcome::StepRejected, true, std::nullopt, true},
        {"an unreadable command", "Z2 = Z", {}, Outcome::InputError, false, std::nullopt, true},
        {"an empty cell",
         "Z2 = Z2 - 1/2*Z1",
         {"", "", "", "0", "", "2", "", "", ""},
         Outcome::InputError,
         false,
         CellMark{1, 1, false}},
        {"a mixed number",
         "",
         {"2", "4", "6", "1 1/2", "3", "5", "1", "1", "1"},
         Outcome::InputError,
         false,
         CellMark{1, 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, since a fault stays with the exercise and would spoil the
        // next check of faulted.
        GaussModel model(1);
        model.placeExercise(rankExercise());
        const Feedback& f = model.step(c.command, c.cells);
        EXPECT_EQ(f.outcome, c.outcome) << f.message;
        EXPECT_FALSE(f.message.empty());
        EXPECT_EQ(f.commandFault, c.commandFault);
        EXPECT_EQ(model.current(), rankExercise().start) << "a rejected step changes nothing";
        EXPECT_EQ(model.faulted(), c.counted);
        // Cases without a mark leave the marks unchecked. The ASSERT below protects the call to
        // front.
        if (c.mark) {
            ASSERT_FALSE(f.marks.empty());
            EXPECT_EQ(f.marks.front(), *c.mark);
        }
    }
}

TEST(GaussModel, TheMessageNamesTheWrongCellAndItsValue) {
    GaussModel model(1);
    model.placeExercise(rankExercise());
    const Feedback& f = model.step("Z2 = Z2 - 1/2*Z1", {"", "", "", "0", "1", "3", "", "", ""});
    // The value named is the right one, 5 - 1/2*6 = 2, not the 3 that was typed. Row and column
    // are counted from 1 here, unlike in the marks.
    EXPECT_EQ(f.message, "Rechenfehler in Zeile 2, Spalte 3: Z2 \u2212 1/2\u00B7Z1 ergibt 2");
}

TEST(GaussModel, FinishingKeepsTheExerciseAndPutsUpTheNext) {
    GaussModel model(5);
    model.placeExercise(rankExercise());
    ASSERT_EQ(model.step("Z2 = Z2 - 1/2*Z1", {"", "", "", "0", "1", "2", "", "", ""}).outcome,
              Outcome::StepAccepted);
    // The claimed rank is correct, yet the goal is refused because the matrix is not in
    // row-echelon form.
    EXPECT_FALSE(model.claimGoal("Rang = 2")); // row 3 still has 1 below the first step
    EXPECT_EQ(model.feedback().outcome, Outcome::GoalTooEarly);
    EXPECT_EQ(model.feedback().message, "In Spalte 1 steht unter der Stufe noch 1 (Zeile 3)");
    EXPECT_FALSE(model.faulted()) << "too early is no fault";
    ASSERT_EQ(model.step("Z3 = Z3 - 1/2*Z1", {"", "", "", "", "", "", "0", "-1", "-2"}).outcome,
              Outcome::StepAccepted);
    ASSERT_EQ(model.step("Z3 = Z3 + Z2", {"", "", "", "", "", "", "0", "0", "0"}).outcome,
              Outcome::StepAccepted);

    // The form is now reached, so the number itself is judged. A wrong one leaves the exercise
    // open for another claim.
    EXPECT_FALSE(model.claimGoal("Rang = 3"));
    EXPECT_EQ(model.feedback().outcome, Outcome::GoalWrong);
    EXPECT_TRUE(model.faulted()) << "a wrong result counts against the exercise";

    // The return value says that the exercise is finished, not that it counts as right: the
    // earlier wrong claim still makes it wrong below.
    EXPECT_TRUE(model.claimGoal("Rang = 2"));
    EXPECT_EQ(model.feedback().outcome, Outcome::GoalReached);
    ASSERT_TRUE(model.lastFinished());
    EXPECT_FALSE(model.lastFinished()->right);
    // The path holds the three steps; the two failed claims add nothing to it.
    EXPECT_EQ(model.lastFinished()->path.size(), 3U);
    EXPECT_EQ(model.lastFinished()->result,
              Matrix::fromIntegers({{2, 4, 6}, {0, 1, 2}, {0, 0, 0}}));
    EXPECT_NE(model.exercise(), rankExercise()) << "the next exercise is on the board";
    EXPECT_TRUE(model.path().empty());
    // The fault belongs to the finished exercise and must not carry over to the new one.
    EXPECT_FALSE(model.faulted());
}

TEST(GaussModel, AnExerciseFinishedWithoutAFaultIsRight) {
    GaussModel model(5);
    model.placeExercise(rankExercise());
    // The first step gives no command and changes Z2 and Z3 together; the second uses Roman
    // numerals, where III + II replaces row 3 and only that row's cells are filled in.
    for (const auto& [command, cells] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"", {"2", "4", "6", "0", "1", "2", "0", "-1", "-2"}}, // two rows at once
             {"III + II", {"", "", "", "", "", "", "0", "0", "0"}},
         }) {
        ASSERT_EQ(model.step(command, cells).outcome, Outcome::StepAccepted) << command;
    }
    EXPECT_TRUE(model.claimGoal("2"));
    EXPECT_TRUE(model.lastFinished()->right);
}

// Stopped at row-echelon form, the worked solution goes on to the reduced form from the
// learner's own last matrix, after the path with its rejected try.
TEST(GaussSolution, ShowsThePathThenTheWayOnThenTheResult) {
    GaussModel model(5);
    model.placeExercise(rankExercise());
    // This rejected try stays in the path and becomes step 1 of the worked solution.
    model.step("Z2 = Z2 - 1/2*Z1", {"", "", "", "0", "1", "3", "", "", ""});
    model.step("Z2 = Z2 - 1/2*Z1", {"", "", "", "0", "1", "2", "", "", ""});
    // Clears Z3 in one step without a command: (1, 1, 1) - 1/2*(2, 4, 6) + (0, 1, 2) = (0, 0, 0).
    model.step("", {"2", "4", "6", "0", "1", "2", "0", "0", "0"});
    ASSERT_TRUE(model.claimGoal("Rang = 2"));
    const worksteps::WorkedSolution s = gaussSolution(*model.lastFinished());
    EXPECT_EQ(s.page, Page::Gauss);
    EXPECT_EQ(s.heading, "Gau\u00DF-Verfahren: Rang");
    std::vector<std::string> captions;
    for (const worksteps::Step& step : s.steps) {
        captions.push_back(step.caption);
    }
    // Three steps of the learner, two that continue and the result. The continuation starts from
    // (2, 4, 6): halved it is (1, 2, 3), and minus 2*(0, 1, 2) it is (1, 0, -1), as the formula of
    // steps[4] shows.
    const std::vector<std::string> expected{
        "Dein Weg, Schritt 1: Z2 = Z2 \u2212 1/2\u00B7Z1 \u2013 abgelehnt: Rechenfehler in Zeile "
        "2, "
        "Spalte 3: Z2 \u2212 1/2\u00B7Z1 ergibt 2",
        "Dein Weg, Schritt 2: Z2 = Z2 \u2212 1/2\u00B7Z1",
        "Dein Weg, Schritt 3: ohne Umformung",
        "So geht es weiter: Z1 = 1/2\u00B7Z1",
        "So geht es weiter: Z1 = Z1 \u2212 2\u00B7Z2",
        "Ergebnis",
    };
    EXPECT_EQ(captions, expected);
    // A rejected step shows the row as the learner typed it, with the wrong cell marked, not the
    // board, which stayed unchanged.
    EXPECT_EQ(worksteps::plainText(s.steps[0].formula),
              "Z1: (2, 4, 6), Z2: (0, 1, 3 [falsch]), Z3: (1, 1, 1)");
    EXPECT_EQ(worksteps::plainText(s.steps[4].formula),
              "Z1: (1, 0, \u22121), Z2: (0, 1, 2), Z3: (0, 0, 0)");
    EXPECT_EQ(worksteps::plainText(s.steps.back().formula), "Rang = 2");
    EXPECT_FALSE(s.learner.right);
}

TEST(GaussModel, TheSequenceIsAFunctionOfTheSeed) {
    GaussModel a(42);
    GaussModel b(42);
    EXPECT_EQ(a.exercise(), b.exercise());
    a.newExercise();
    // Restarting takes b back to the first exercise of the seed, so one newExercise brings both
    // models to the second.
    b.restart(42);
    b.newExercise();
    EXPECT_EQ(a.exercise(), b.exercise());
    stufenwerk::SplitMix64 seeds(42);
    // Skips the number behind the first exercise. Each exercise takes one number from the seed's
    // sequence, so drawing another in between would shift all that follow.
    seeds.next();
    EXPECT_EQ(a.exercise(), stufenwerk::generateExercise(seeds.next()));
}

} // namespace
} // namespace gausspage
