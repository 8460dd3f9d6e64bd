// The row-reduction page's model: reading the stated result, a step with and without a
// command, what a rejected try leaves, and when a finished exercise counts as right.

#include "exercise/exercise.h"
#include "modes/gauss/rules/gaussmodel.h"
#include "modes/gauss/rules/gausssteps.h"
#include "words.h"

#include <gtest/gtest.h>

using words::Word;

namespace gausspage {
namespace {

using stufenwerk::ExerciseKind;
using stufenwerk::RowOperation;
using stufenwerk::whole;

// The result of fraction is dereferenced without a check, so callers must pass a fraction that
// exists, which rules out a denominator of zero. r(-3, 4) gives minus three quarters, and leaving
// out d gives a whole number.
stufenwerk::Rational r(int n, int d = 1) {
    return *stufenwerk::Rational::fraction(n, d);
}

// Each row of the table is one typed result, read under the kind of exercise it belongs to. The
// same text can be a claim for one kind and nothing for another, so the kind is part of the case.
TEST(ReadClaim, EachKindTakesItsForms) {
    using Type = GoalClaim::Type;
    struct Case {
        const char* name;
        const char* text;
        ExerciseKind kind;
        // nullopt means that reading has to fail and leave only a message.
        std::optional<Type> type;
        // Number of direction vectors behind the point: 0 for a single point, 1 for a line, 2 for
        // a plane. It is compared for every accepted case, so ranks and inverses must come back
        // with none.
        std::size_t directions = 0;
    };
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
        // The assertion comes before any use of reading.claim, because the lines below dereference
        // it. When it fails it leaves the whole test, not just this case.
        ASSERT_EQ(reading.claim.has_value(), c.type.has_value()) << reading.message;
        if (!c.type) {
            // A refusal has to quote what was typed, so that the learner sees which text was not
            // understood. The refused texts in the table are all non-empty, so the search cannot
            // succeed trivially.
            EXPECT_NE(reading.message.find(c.text), std::string::npos) << reading.message;
            continue;
        }
        EXPECT_EQ(reading.claim->type, *c.type);
        EXPECT_EQ(reading.claim->directions.size(), c.directions);
    }
    // The table checks only the type and the number of directions; here the values are checked
    // too. The decimal comma in 0,5 must give exactly 1/2, and the semicolons separate the
    // coordinates.
    const auto point = readClaim("x = (1; 0,5; -3/4)", ExerciseKind::System).claim;
    EXPECT_EQ(point->point, (stufenwerk::Vector3{whole(1), r(1, 2), r(-3, 4)}));
    EXPECT_EQ(readClaim("Rang = 2", ExerciseKind::Rank).claim->rank, 2);
}

// A fixed 3×3 rank exercise: [[2, 4, 6], [1, 3, 5], [1, 1, 1]] has rank 2.
Exercise rankExercise() {
    // Halving row 1 and subtracting it turns row 2 into (0, 1, 2) and row 3 into (0, -1, -2).
    // Adding those two gives a zero row, hence rank 2. The tests below use these same steps. All
    // three columns count as the left side, so there is no right-hand side, and reducedAsked keeps
    // its default.
    Exercise e;
    e.kind = ExerciseKind::Rank;
    e.start = Matrix::fromIntegers({{2, 4, 6}, {1, 3, 5}, {1, 1, 1}});
    e.leftColumns = 3;
    e.rank = 2;
    return e;
}

TEST(GaussModel, CommandChangesOnlyItsRowsAndTheOthersAreNotRead) {
    GaussModel model(1);
    model.placeExercise(rankExercise());
    // The set is indexed from 0 while the commands count rows from 1, so Z2 is the middle entry.
    // Reading row 1 does not make it a changed row.
    EXPECT_EQ(model.changedRows("Z2 = Z2 - 1/2*Z1"), (RowSet{false, true, false}));
    EXPECT_EQ(model.changedRows("Z1 <-> Z3"), (RowSet{true, false, true}));
    // Without a command, or with one that cannot be read, nothing is known about the rows, so all
    // of them count as changed and stay open for typing.
    EXPECT_EQ(model.changedRows(""), (RowSet{true, true, true}));
    EXPECT_EQ(model.changedRows("Z2 = Z"), (RowSet{true, true, true}));

    // Rows 1 and 3 hold nonsense: a command leaves them as they are, unread.
    std::vector<std::string> cells{"x", "x", "x", "0", "1", "2", "", "", ""};
    // The nine cells run row by row, so entries 3 to 5 are row 2. Expected there is (1, 3, 5)
    // minus half of (2, 4, 6), which is (0, 1, 2). If the x cells of row 1 were read, this would
    // end as an input error.
    const Feedback& f = model.step("Z2 = Z2 - 1/2*Z1", cells);
    EXPECT_EQ(f.outcome, Outcome::StepAccepted) << f.message;
    EXPECT_EQ(model.current(), Matrix::fromIntegers({{2, 4, 6}, {0, 1, 2}, {1, 1, 1}}));
    EXPECT_FALSE(model.faulted());
}

// Why a field of a row the command leaves alone takes nothing; nothing to say for a row it
// changes, or without a command that can be read.
TEST(GaussModel, SaysWhichRowsTheCommandChanges) {
    // The row in each case is an index from 0, while the notice names it from 1: row 0 is Z1. The
    // notice repeats the command in its normalised form, so "III : 2" comes back as Z3 = 1/2·Z3.
    GaussModel model(1);
    model.placeExercise(rankExercise());
    struct Case {
        const char* command;
        int row;
        std::string notice;
    };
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

// Two kinds of failure are kept apart here. A wrong calculation or a forbidden operation is
// rejected and counts against the exercise; input that cannot be read is an input error and does
// not count. In both, the board must stay as it was.
TEST(GaussModel, ARejectedTryLeavesTheBoardAndMarksTheFault) {
    struct Case {
        const char* name;
        const char* command;
        // Row by row, nine entries for the 3×3 board. The two cases with a faulty command pass no
        // cells at all, so their outcome has to come from the command alone.
        std::vector<std::string> cells;
        Outcome outcome;
        bool counted;                 // against the exercise
        std::optional<CellMark> mark; // the first one
        bool commandFault = false;
    };
    // Both slips type 3 where 5 - 1/2·6 = 2 belongs, and both are marked at row index 1, column
    // index 2. The last value of the mark differs: it is true for the try without a command and
    // false under a command.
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
        // A new model for every case, since a counted fault stays with the exercise and would show
        // up in the faulted check of the next case.
        GaussModel model(1);
        model.placeExercise(rankExercise());
        const Feedback& f = model.step(c.command, c.cells);
        EXPECT_EQ(f.outcome, c.outcome) << f.message;
        EXPECT_FALSE(f.message.empty());
        EXPECT_EQ(f.commandFault, c.commandFault);
        // The comparison uses a freshly built exercise, so a step that altered the stored exercise
        // together with the board would still be noticed.
        EXPECT_EQ(model.current(), rankExercise().start) << "a rejected step changes nothing";
        EXPECT_EQ(model.faulted(), c.counted);
        // Only the first mark is compared, and cases without an expected mark do not look at the
        // marks at all. The assertion protects the call to front.
        if (c.mark) {
            ASSERT_FALSE(f.marks.empty());
            EXPECT_EQ(f.marks.front(), *c.mark);
        }
    }
}

TEST(GaussModel, TheMessageNamesTheWrongCellAndItsValue) {
    GaussModel model(1);
    model.placeExercise(rankExercise());
    // Row 2 should end in 5 - 1/2·6 = 2, but 3 is typed. The message counts row and column from 1
    // and gives the correct value, not the typed one.
    const Feedback& f = model.step("Z2 = Z2 - 1/2*Z1", {"", "", "", "0", "1", "3", "", "", ""});
    EXPECT_EQ(f.message, "Rechenfehler in Zeile 2, Spalte 3: Z2 \u2212 1/2\u00B7Z1 ergibt 2");
}

// Follows one exercise through all the answers a stated result can get: too early, wrong, and
// reached. The steps build on each other, so their order matters, and each has to be accepted
// before the next makes sense.
TEST(GaussModel, FinishingKeepsTheExerciseAndPutsUpTheNext) {
    GaussModel model(5);
    model.placeExercise(rankExercise());
    ASSERT_EQ(model.step("Z2 = Z2 - 1/2*Z1", {"", "", "", "0", "1", "2", "", "", ""}).outcome,
              Outcome::StepAccepted);
    EXPECT_FALSE(model.claimGoal("Rang = 2")); // row 3 still has 1 below the first step
    EXPECT_EQ(model.feedback().outcome, Outcome::GoalTooEarly);
    EXPECT_EQ(model.feedback().message, "In Spalte 1 steht unter der Stufe noch 1 (Zeile 3)");
    EXPECT_FALSE(model.faulted()) << "too early is no fault";
    // Row 3 becomes (1, 1, 1) - 1/2·(2, 4, 6) = (0, -1, -2). Its cells are the last three of the
    // nine; the other six may stay empty because the command leaves their rows alone.
    ASSERT_EQ(model.step("Z3 = Z3 - 1/2*Z1", {"", "", "", "", "", "", "0", "-1", "-2"}).outcome,
              Outcome::StepAccepted);
    ASSERT_EQ(model.step("Z3 = Z3 + Z2", {"", "", "", "", "", "", "0", "0", "0"}).outcome,
              Outcome::StepAccepted);

    // The board now has echelon form with two non-zero rows, so the same kind of claim that was
    // too early before is judged on its value. A wrong one leaves the exercise on the board, to be
    // stated again.
    EXPECT_FALSE(model.claimGoal("Rang = 3"));
    EXPECT_EQ(model.feedback().outcome, Outcome::GoalWrong);
    EXPECT_TRUE(model.faulted()) << "a wrong result counts against the exercise";

    EXPECT_TRUE(model.claimGoal("Rang = 2"));
    EXPECT_EQ(model.feedback().outcome, Outcome::GoalReached);
    // claimGoal has already put up the next exercise, so everything about the finished one has to
    // be read from lastFinished. The assertion guards the dereferences that follow.
    ASSERT_TRUE(model.lastFinished());
    EXPECT_FALSE(model.lastFinished()->right);
    // Three accepted steps plus the wrong result make four. The early claim is not on the path,
    // and neither is the final correct one, which is why the wrong result is the last entry.
    ASSERT_EQ(model.lastFinished()->path.size(), 4U) << "the wrong result is on the path";
    EXPECT_EQ(model.lastFinished()->path.back().kind, TryKind::WrongResult);
    EXPECT_EQ(model.lastFinished()->faults, 1);
    // The final matrix is kept as the learner left it: echelon form is enough for this exercise,
    // so the leading 2 in row 1 has not been scaled to 1.
    EXPECT_EQ(model.lastFinished()->result,
              Matrix::fromIntegers({{2, 4, 6}, {0, 1, 2}, {0, 0, 0}}));
    EXPECT_NE(model.exercise(), rankExercise()) << "the next exercise is on the board";
    // Path and fault belong to one exercise and start afresh with the next; otherwise an old slip
    // would make the new exercise count as wrong.
    EXPECT_TRUE(model.path().empty());
    EXPECT_FALSE(model.faulted());
}

TEST(GaussModel, AnExerciseFinishedWithoutAFaultIsRight) {
    GaussModel model(5);
    model.placeExercise(rankExercise());
    // The first step has no command and changes rows 2 and 3 together, so all nine cells must be
    // filled in, including the unchanged row 1. The second names its rows in Roman numerals and
    // needs only row 3: (0, -1, -2) + (0, 1, 2) = (0, 0, 0).
    for (const auto& [command, cells] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"", {"2", "4", "6", "0", "1", "2", "0", "-1", "-2"}}, // two rows at once
             {"III + II", {"", "", "", "", "", "", "0", "0", "0"}},
         }) {
        ASSERT_EQ(model.step(command, cells).outcome, Outcome::StepAccepted) << command;
    }
    // The bare number is taken as a rank just like "Rang = 2".
    EXPECT_TRUE(model.claimGoal("2"));
    EXPECT_TRUE(model.lastFinished()->right);
}

// Stopped at row-echelon form, the worked solution goes on to the reduced form from the
// learner's own last matrix, after the path with its rejected try.
TEST(GaussSolution, ShowsThePathThenTheWayOnThenTheResult) {
    GaussModel model(5);
    model.placeExercise(rankExercise());
    model.step("Z2 = Z2 - 1/2*Z1", {"", "", "", "0", "1", "3", "", "", ""});
    model.step("Z2 = Z2 - 1/2*Z1", {"", "", "", "0", "1", "2", "", "", ""});
    // Row 3 goes to zero in one go: subtracting half of row 1 and adding the new row 2 would take
    // two commands, but a try without a command may combine them.
    model.step("", {"2", "4", "6", "0", "1", "2", "0", "0", "0"});
    ASSERT_TRUE(model.claimGoal("Rang = 2"));
    const worksteps::WorkedSolution s = gaussSolution(*model.lastFinished());
    EXPECT_EQ(s.page, Page::Gauss);
    EXPECT_EQ(s.heading, "Gau\u00DF-Verfahren: Rang");
    std::vector<std::string> captions;
    for (const worksteps::Step& step : s.steps) {
        captions.push_back(step.caption);
    }
    // A rejected try takes a step number of its own, so the accepted repeat is step 2. After the
    // path, row 1 is halved to (1, 2, 3), then twice row 2 is subtracted, giving (1, 0, -1). That
    // is the reduced form, and only the result follows.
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
    // The rejected matrix is shown as tried: the command's row with the typed 3 marked as wrong,
    // the other two rows filled in from the board although their cells were empty.
    EXPECT_EQ(worksteps::plainText(s.steps[0].formula),
              "Z1: (2, 4, 6), Z2: (0, 1, 3 [falsch]), Z3: (1, 1, 1)");
    // Index 4 is the second step of the way on: three path steps stand at 0 to 2, the halving at
    // 3.
    EXPECT_EQ(worksteps::plainText(s.steps[4].formula),
              "Z1: (1, 0, \u22121), Z2: (0, 1, 2), Z3: (0, 0, 0)");
    EXPECT_EQ(worksteps::plainText(s.steps.back().formula), "Rang = 2");
    // The stated rank was correct, but the slip in the first try still makes the exercise count as
    // wrong.
    EXPECT_FALSE(s.learner.right);
}

// Every try that counts against the exercise stands on its path, in order, with its message;
// what could not be read and a result stated too early are not on it.
TEST(GaussModel, ThePathHoldsEveryCountedTryInOrder) {
    struct Try {
        const char* command; // nullptr: "Ziel erreicht" with `cells[0]` as the result
        std::vector<std::string> cells;
        std::optional<TryKind> onPath; // nullopt: not on the path
        bool counted = false;
    };
    const std::vector<std::string> none;
    // The tries run in this order on one model, so the accepted steps prepare the board for those
    // after them. Refused commands, one slip and one wrong result make five counted tries; with
    // the three accepted steps the path reaches eight entries.
    const Try tries[] = {
        {"Z3 = 0*Z3", none, TryKind::RefusedCommand, true},
        {"Z2 = 3*Z1", none, TryKind::RefusedCommand, true},
        {"Z1 <-> Z1", none, TryKind::RefusedCommand, true},
        {"Z2 = Z", none, std::nullopt},                                 // a typing slip
        {"Z2 = Z2 - 1/2*Z1", {"", "", "", "0", "", "2"}, std::nullopt}, // an empty cell
        {"Z2 = Z2 - 1/2*Z1", {"", "", "", "0", "1", "3"}, TryKind::Step, true},
        {"Z2 = Z2 - 1/2*Z1", {"", "", "", "0", "1", "2"}, TryKind::Step, false},
        {nullptr, {"Rang = 2"}, std::nullopt}, // too early
        {"Z3 = Z3 - 1/2*Z1", {"", "", "", "", "", "", "0", "-1", "-2"}, TryKind::Step, false},
        {"Z3 = Z3 + Z2", {"", "", "", "", "", "", "0", "0", "0"}, TryKind::Step, false},
        {nullptr, {"Rang = 3"}, TryKind::WrongResult, true},
    };
    GaussModel model(1);
    model.placeExercise(rankExercise());
    std::vector<TryKind> kinds;
    int counted = 0;
    for (const Try& t : tries) {
        SCOPED_TRACE(t.command ? t.command : t.cells[0].c_str());
        const std::size_t before = model.path().size();
        if (t.command) {
            std::vector<std::string> cells = t.cells;
            // The table lists cells only as far as they matter; the rest are filled with empty
            // strings up to the nine of a 3×3 board.
            cells.resize(9);
            model.step(t.command, cells);
        } else {
            model.claimGoal(t.cells[0]);
        }
        // Comparing with the size before the try shows that it added exactly one entry or none, so
        // a try recorded twice would fail as well.
        ASSERT_EQ(model.path().size(), before + (t.onPath ? 1 : 0)) << model.feedback().message;
        if (!t.onPath) {
            continue;
        }
        const PathTry& last = model.path().back();
        EXPECT_EQ(last.kind, *t.onPath);
        EXPECT_EQ(last.counted(), t.counted);
        if (t.counted) {
            // A judged step carries its message in its verdict, while a refused command or a wrong
            // result carries its own. Either way it must be the message the learner was shown.
            EXPECT_EQ(model.feedback().message,
                      last.kind == TryKind::Step ? last.step.verdict.message : last.message);
            EXPECT_FALSE(model.feedback().message.empty());
        }
        counted += t.counted ? 1 : 0;
    }
    ASSERT_TRUE(model.claimGoal("Rang = 2"));
    // The number of faults has to equal what was added up try by try. The accepted result adds no
    // entry, so the path stays at eight.
    EXPECT_EQ(model.lastFinished()->faults, counted);
    EXPECT_EQ(model.lastFinished()->path.size(), 8U);
    EXPECT_FALSE(model.lastFinished()->right);
}

// After a wrong result and a right one, the path shows the wrong one marked wrong, and the
// accepted result is marked right although the exercise counts wrong.
TEST(GaussSolution, AWrongResultIsOnThePathAndTheAcceptedOneIsNeverMarkedWrong) {
    GaussModel model(5);
    model.placeExercise(rankExercise());
    model.step("Z2 = 0*Z2", std::vector<std::string>(9));
    model.step("", {"2", "4", "6", "0", "1", "2", "0", "-1", "-2"});
    model.step("III + II", {"", "", "", "", "", "", "0", "0", "0"});
    ASSERT_FALSE(model.claimGoal("Rang = 3"));
    ASSERT_TRUE(model.claimGoal("Rang = 2"));
    const worksteps::WorkedSolution s = gaussSolution(*model.lastFinished());
    // Steps 0 to 3 are indexed below: the refused command, two accepted steps and the wrong
    // result.
    ASSERT_GE(s.steps.size(), 4U);
    // The caption shows the command as typed, "0*Z2", while the reason after it uses the
    // normalised "0·Z2". No matrix was judged, so the formula stays empty.
    EXPECT_EQ(s.steps[0].caption, "Dein Weg, Schritt 1: Z2 = 0*Z2 \u2013 abgelehnt: Z2 = "
                                  "0\u00B7Z2 ist keine erlaubte Umformung");
    EXPECT_TRUE(s.steps[0].formula.empty()) << "nothing was judged";
    EXPECT_EQ(s.steps[3].caption, "Dein Weg, Schritt 4: Ergebnis \u2013 abgelehnt: "
                                  "\u201ERang = 3\u201C stimmt nicht");
    EXPECT_EQ(worksteps::plainText(s.steps[3].formula), "Rang = 3 [falsch]");
    EXPECT_FALSE(s.learner.right);
    EXPECT_EQ(worksteps::plainText(s.learner.answer).find("[falsch]"), std::string::npos)
        << worksteps::plainText(s.learner.answer);
    const std::string text = worksteps::plainText(s);
    // Both the refused command and the wrong result are counted in the closing text.
    EXPECT_NE(text.find("Abgelehnte Versuche: 2"), std::string::npos) << text;
}

TEST(GaussSolution, TheInverseIsWrittenWithASpaceAfterItsEqualsSign) {
    Exercise e;
    e.kind = ExerciseKind::Inverse;
    // The left half is already the identity, so the goal can be stated without any step, and the
    // right half is the inverse. The rank equals the number of left columns, which makes the
    // matrix invertible.
    e.start = Matrix::fromIntegers({{1, 0, 1, 0}, {0, 1, 0, 1}});
    e.leftColumns = 2;
    e.rank = 2;
    e.reducedAsked = true;
    GaussModel model(5);
    model.placeExercise(e);
    ASSERT_TRUE(model.claimGoal("invertierbar")) << model.feedback().message;
    const worksteps::WorkedSolution s = gaussSolution(*model.lastFinished());
    // rfind with start position 0 can match only at the very beginning, so this tests for a
    // prefix. The text itself is printed if the prefix is missing.
    EXPECT_EQ(worksteps::plainText(s.steps.back().formula).rfind("A\u207B\u00B9 = (", 0), 0U)
        << worksteps::plainText(s.steps.back().formula);
}

TEST(GaussModel, EnterStatesOnlyATypedResult) {
    struct Case {
        bool resultFocused;
        const char* result;
        bool states;
    };
    for (const Case c : {Case{true, "Rang = 2", true}, Case{true, "", false},
                         Case{true, "  \t", false}, Case{false, "Rang = 2", false}}) {
        // Enter states a result only if the result field has the focus and holds more than blanks;
        // spaces and a tab count as empty.
        EXPECT_EQ(enterStatesResult(c.resultFocused, c.result), c.states)
            << c.resultFocused << " \"" << c.result << "\"";
    }
}

TEST(GaussModel, PageKeysStepThroughTheKindsAndStopAtTheEnds) {
    using K = KindChoice;
    struct Case {
        K from;
        int step;
        std::optional<K> to;
    };
    // The order is Mixed, System, Rank, Inverse, and a step past either end gives nullopt instead
    // of wrapping round.
    for (const Case c : {Case{K::Mixed, 1, K::System}, Case{K::System, 1, K::Rank},
                         Case{K::Rank, 1, K::Inverse}, Case{K::Inverse, 1, std::nullopt},
                         Case{K::Inverse, -1, K::Rank}, Case{K::Mixed, -1, std::nullopt}}) {
        EXPECT_EQ(steppedKind(c.from, c.step), c.to) << static_cast<int>(c.from) << " " << c.step;
    }
    // The names are looked up with the choice as index, so both lists must have the same length.
    EXPECT_EQ(words::kGaussKindNames.size(), kKindChoices.size());
}

// A chosen kind brings an exercise of that kind now and after each finished one; "gemischt"
// keeps the one on the board; the review's wish still finds any kind.
TEST(GaussModel, TheChosenKindIsTheKindOfEveryNextExercise) {
    for (const KindChoice choice : {KindChoice::System, KindChoice::Rank, KindChoice::Inverse}) {
        GaussModel model(11);
        model.placeExercise(rankExercise());
        const bool changed = model.chooseKind(choice);
        // The return value tells whether the board got a new exercise. A rank exercise is already
        // there, so choosing Rank answers false and the other two answer true.
        EXPECT_EQ(changed, choice != KindChoice::Rank);
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(fitsChoice(model.exercise().kind, choice));
            model.newExercise();
        }
        const Exercise before = model.exercise();
        EXPECT_FALSE(model.chooseKind(KindChoice::Mixed));
        EXPECT_EQ(model.exercise(), before);
    }
    GaussModel model(11);
    model.chooseKind(KindChoice::Inverse);
    // The wish is a condition on the exercise, and it wins over the chosen kind: Inverse is set,
    // yet a rank exercise must come up.
    model.followWish([](const Exercise& e) { return e.kind == ExerciseKind::Rank; });
    EXPECT_EQ(model.exercise().kind, ExerciseKind::Rank);
}

// The kept text brings back the exercise and every try as typed, tabs and line breaks too;
// taking it up replays the same judgements onto the same board and path.
TEST(KeptExercise, ComesBackExactlyAndResumesTheSamePath) {
    GaussModel model(5);
    model.placeExercise(rankExercise());
    model.step("Z2 = Z2 - 1/2*Z1", {"", "", "", "0", "1", "3", "", "", ""});
    model.step("Z3 = 0*Z3", std::vector<std::string>(9));
    model.step("", {"2", "4", "6", "0", "1", "2", "0", "-1", "-2"});
    ASSERT_FALSE(model.claimGoal("Rang = 2")) << "too early";
    model.step("III + II", {"", "", "", "", "", "", "0", "0", "0"});
    ASSERT_FALSE(model.claimGoal("Rang = 3"));
    const KeptExercise kept = model.kept();
    // Slip, refused command, two accepted steps and the wrong result: five. The early claim is not
    // kept, as it is not on the path either.
    ASSERT_EQ(kept.tries.size(), 5U);

    const std::optional<KeptExercise> back = decodeKept(encodeKept(kept));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, kept);
    KeptExercise odd = kept;
    // Tabs and line breaks also separate the parts of the encoded text, and a backslash starts an
    // escape. Typed ones must be escaped, or decoding would split the try in the wrong place.
    odd.tries[1].typed = "Z3\t= 0*Z3\n\\";
    EXPECT_EQ(decodeKept(encodeKept(odd)), odd);

    // The model starts from another seed, so the exercise and board have to come from the kept
    // text and not from its own sequence.
    GaussModel later(99);
    ASSERT_TRUE(later.resume(*back));
    EXPECT_EQ(later.exercise(), model.exercise());
    EXPECT_EQ(later.current(), model.current());
    ASSERT_EQ(later.path().size(), model.path().size());
    for (std::size_t k = 0; k < later.path().size(); ++k) {
        EXPECT_EQ(later.path()[k].kind, model.path()[k].kind);
        EXPECT_EQ(later.path()[k].typed, model.path()[k].typed);
        EXPECT_EQ(later.path()[k].counted(), model.path()[k].counted());
    }
    EXPECT_TRUE(later.faulted());
    // After the replay the message says that the exercise was resumed; the judgement of the last
    // replayed try must not be left standing.
    EXPECT_EQ(later.feedback().message, words::word(Word::Resumed));

    // A try that is judged otherwise now leaves the board as it was.
    KeptExercise refusedNow = kept;
    // Try 1 is the refused "Z3 = 0*Z3", here kept as if it were a step. Try 0, the slip, is
    // changed below to one that did not count. Neither agrees with what the replay finds.
    refusedNow.tries[1].kind = TryKind::Step;
    refusedNow.tries[1].cells = std::vector<std::string>(9, "1");
    KeptExercise acceptedNow = kept;
    acceptedNow.tries[0].counted = false;
    for (const KeptExercise& changed : {refusedNow, acceptedNow}) {
        GaussModel other(99);
        const Exercise before = other.exercise();
        EXPECT_FALSE(other.resume(changed));
        EXPECT_EQ(other.exercise(), before);
        // With the first change, try 0 still replays as kept and only try 1 differs. The path must
        // be empty all the same, so resuming is all or nothing.
        EXPECT_TRUE(other.path().empty());
    }
}

TEST(KeptExercise, TextThatIsNoKeptExerciseIsRefused) {
    const std::string good = encodeKept(KeptExercise{rankExercise(), {}});
    // Each text spoils one thing: nothing at all, another first line, an end cut off at the last
    // tab, an S line with nothing after its command, an unknown letter, and an unknown escape.
    for (const std::string& text :
         {std::string(), std::string("korvina-gauss 2\n") + good.substr(good.find('\n') + 1),
          good.substr(0, good.rfind('\t')), good + "S\tZ1 <-> Z2\n", good + "X\t\n",
          good + "W\tRang\\q\n"}) {
        EXPECT_FALSE(decodeKept(text)) << text;
    }
    // The unchanged text must be accepted, otherwise the refusals above would prove nothing.
    EXPECT_TRUE(decodeKept(good));
    // A shape the kind never has: the bar of a rank inside the matrix, a rank above the rows.
    Exercise barInside = rankExercise();
    barInside.leftColumns = 2;
    Exercise rankTooHigh = rankExercise();
    rankTooHigh.rank = 4;
    for (const Exercise& e : {barInside, rankTooHigh}) {
        EXPECT_FALSE(decodeKept(encodeKept(KeptExercise{e, {}})));
    }
}

TEST(GaussModel, TheSequenceIsAFunctionOfTheSeed) {
    GaussModel a(42);
    GaussModel b(42);
    EXPECT_EQ(a.exercise(), b.exercise());
    a.newExercise();
    b.restart(42);
    b.newExercise();
    EXPECT_EQ(a.exercise(), b.exercise());
    // Each exercise takes one number from the generator as its own seed. The first number belongs
    // to the exercise the model starts with, so it is skipped, and the second must give the one
    // after newExercise.
    stufenwerk::SplitMix64 seeds(42);
    seeds.next();
    EXPECT_EQ(a.exercise(), stufenwerk::generateExercise(seeds.next()));
}

} // namespace
} // namespace gausspage
