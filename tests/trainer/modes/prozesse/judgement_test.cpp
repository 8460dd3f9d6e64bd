/*
 * Judges typed answers against known exercises and checks the outcome, the mark of each cell, the
 * message and the skill code. Most exercises come from the fallback list; one with rounded shares
 * is built by hand. Cells are passed as one flat list, row by row, and are compared by value,
 * except that a rounded share must also have the stated number of places. One unreadable cell
 * refuses the whole answer instead of making it wrong.
 */
#include "judgement.h"

#include "core/skill.h"
#include "exercisemaker.h"

#include <gtest/gtest.h>

#include <set>

namespace prozesse {
namespace {

using stufenwerk::whole;

// The numbers typed in the tests below, such as 410 and 390, belong to these fallbacks and have to
// change with them.
const Exercise& fallback(Kind kind) {
    return fallbackExercises()[static_cast<std::size_t>(kindIndex(kind))];
}

// M with the columns (0,5; 0,5) and (0,2; 0,8): shares 2/7 and 5/7, to be rounded to 2 places.
Exercise roundedStationary() {
    Exercise e;
    e.kind = Kind::Stationary;
    e.matrix = Table::zero(2, 2);
    e.matrix.at(0, 0) = *Rational::fraction(1, 2);
    e.matrix.at(1, 0) = *Rational::fraction(1, 2);
    e.matrix.at(0, 1) = *Rational::fraction(1, 5);
    e.matrix.at(1, 1) = *Rational::fraction(4, 5);
    e.total = whole(1);
    e.roundTo = 2;
    // Computed last, as it needs the matrix and the total. Row 0 gives 0.5a + 0.2b = a, so b =
    // 2.5a, and with a + b = 1 this makes a = 2/7.
    e.answer = *stationaryDistribution(e.matrix, e.total);
    return e;
}

TEST(ProzesseJudgement, MarksEachEntryAndGivesTheSolution) {
    const Exercise& next = fallback(Kind::NextState); // x₁ = (410; 390)
    struct Case {
        std::vector<std::string> cells;
        Outcome outcome;
        std::vector<EntryMark> marks;
    };
    using enum EntryMark;
    // "820/2" is right because its value is 410. The right numbers in swapped places are both
    // wrong, since each cell is compared with its own entry.
    for (const Case& c : {
             Case{{"410", "390"}, Outcome::Right, {Right, Right}},
             Case{{"820/2", " 390 "}, Outcome::Right, {Right, Right}},
             Case{{"410", "400"}, Outcome::Wrong, {Right, Wrong}},
             Case{{"390", "410"}, Outcome::Wrong, {Wrong, Wrong}},
             Case{{"409,9", "390"}, Outcome::Wrong, {Wrong, Right}},
         }) {
        const Judgement j = judge(next, c.cells);
        EXPECT_EQ(j.outcome, c.outcome) << c.cells[0] << " " << c.cells[1];
        EXPECT_EQ(j.marks, c.marks);
        EXPECT_EQ(j.solution, next.answer);
        EXPECT_EQ(j.message, c.outcome == Outcome::Right ? "Richtig!" : "Leider falsch.");
        EXPECT_EQ(j.skill, "prozesse.naechster-zustand");
    }
}

TEST(ProzesseJudgement, AMatrixAnswerIsReadRowByRow) {
    const Exercise& graph = fallback(Kind::GraphToMatrix);
    std::vector<std::string> cells{"0,5", "0,2", "0,1", "30 %", "3/5", "0,3", "0,2", "0,2", "0,6"};
    EXPECT_EQ(judge(graph, cells).outcome, Outcome::Right);
    // The learner wrote the rows as columns: "from" and "to" swapped.
    std::swap(cells[1], cells[3]);
    const Judgement swapped = judge(graph, cells);
    EXPECT_EQ(swapped.outcome, Outcome::Wrong);
    using enum EntryMark;
    // Only list positions 1 and 3 traded places, which are row 0, column 1 and row 1, column 0, so
    // exactly these two marks turn wrong.
    EXPECT_EQ(swapped.marks, (std::vector<EntryMark>{Right, Wrong, Right, Wrong, Right, Right,
                                                     Right, Right, Right}));
}

TEST(ProzesseJudgement, AnUnreadableCellRefusesTheAnswerAndSaysWhere) {
    const Judgement vector = judge(fallback(Kind::NextState), {"410", "drei"});
    EXPECT_EQ(vector.outcome, Outcome::Refused);
    // The readable cell keeps its mark even though the answer as a whole is refused.
    EXPECT_EQ(vector.marks, (std::vector<EntryMark>{EntryMark::Right, EntryMark::Unread}));
    EXPECT_EQ(vector.message, "Zeile 2: \u201Edrei\u201C ist keine Zahl wie 0,3, 3/10 oder 30 %");

    // Only four of nine cells are given, and a missing one counts as empty. The first gap is index
    // 4, so row 1, column 1 counted from 0, which the message counts from 1. A vector's message
    // names the row alone.
    const Judgement matrix = judge(fallback(Kind::GraphToMatrix), {"0,5", "0,2", "0,1", "0,3"});
    EXPECT_EQ(matrix.outcome, Outcome::Refused);
    EXPECT_EQ(matrix.message, "Zeile 2, Spalte 2: Das Feld ist leer");
}

TEST(ProzesseJudgement, RoundedSharesCountOnlyWithTheStatedPlaces) {
    const Exercise e = roundedStationary();
    struct Case {
        const char* a;
        const char* b;
        Outcome outcome;
    };
    // Either the exact fraction or the rounded value with exactly 2 places counts. 2/7 = 0.2857…
    // rounds to 0.29, and "29 %" is 0.29 with 2 places; "29/100" has the same value but no place
    // count, so it is wrong.
    for (const Case& c : {
             Case{"2/7", "5/7", Outcome::Right},
             Case{"0,29", "0,71", Outcome::Right},
             Case{"29 %", "71%", Outcome::Right},
             Case{"0,3", "0,7", Outcome::Wrong},     // one place
             Case{"0,286", "0,714", Outcome::Wrong}, // three places
             Case{"0,28", "0,72", Outcome::Wrong},   // cut off, not rounded
             Case{"29/100", "71/100", Outcome::Wrong},
         }) {
        EXPECT_EQ(judge(e, {c.a, c.b}).outcome, c.outcome) << c.a << " " << c.b;
    }
    // Where the exercise does not say to round, a rounded share is wrong.
    Exercise exact = e;
    exact.roundTo.reset();
    EXPECT_EQ(judge(exact, {"0,29", "0,71"}).outcome, Outcome::Wrong);
}

TEST(ProzesseJudgement, SkillCodesAreTheModesOwn) {
    std::set<std::string_view> codes;
    for (int k = 0; k < kKindCount; ++k) {
        const Kind kind = static_cast<Kind>(k);
        const std::string_view code = skillCode(kind);
        codes.insert(code);
        EXPECT_TRUE(code.starts_with("prozesse.")) << code;
        // The code must lead back to its kind, so two kinds cannot share one.
        EXPECT_EQ(kindOfSkill(code), kind);
        EXPECT_FALSE(skillLabel(code).empty());
        // The process page claims the code, and no other page does.
        EXPECT_EQ(progress::pageOfSkill(code), Page::Prozesse) << code;
        EXPECT_EQ(progress::skillLabel(code), skillLabel(code));
        EXPECT_EQ(skillOf(fallback(kind)), code);
    }
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(kKindCount));
    // Codes of other modes must give no kind and an empty label.
    EXPECT_FALSE(kindOfSkill("gauss.lgs-eindeutig"));
    EXPECT_TRUE(skillLabel("addieren.2x2").empty());
}

TEST(ProzesseJudgement, TheBoardAsksWhatTheExerciseWants) {
    // The sentence on rounding appears only when roundTo is set; the stationary fallback further
    // down has none.
    EXPECT_EQ(instruction(roundedStationary()),
              "Berechne die station\u00E4re Verteilung x mit M \u00B7 x = x und der Summe 1. "
              "Runde auf 2 Nachkommastellen.");
    EXPECT_EQ(instruction(fallback(Kind::AfterSteps)),
              "Berechne den Zustand x\u2082 nach 2 Schritten.");
    EXPECT_EQ(instruction(fallback(Kind::Stationary)),
              "Berechne die station\u00E4re Verteilung x mit M \u00B7 x = x und der Summe 1000.");
    // A matrix answer needs a column per state, while a state is a single column.
    EXPECT_EQ(answerShape(fallback(Kind::GraphToMatrix)).columns, 3);
    EXPECT_EQ(answerShape(fallback(Kind::Population)).columns, 1);
}

} // namespace
} // namespace prozesse
