/*
 * Pins the worked solutions down to their wording and the order of their steps, kind by kind, on
 * the fallback exercises and on two exercises set up in the tests. An exercise that already
 * carries its answer goes in, and steps with captions, lines or row reductions and a closing
 * result come out. The last test turns to the formulas for printing, which show what is given and
 * the answer as matrices. Since whole strings are compared, a changed space, sign or decimal comma
 * fails as surely as a wrong number.
 */
#include "workedsolution.h"

#include "exercisemaker.h"
#include "prozessesteps.h"

#include <gtest/gtest.h>

namespace prozesse {
namespace {

// Looked up by kindIndex, which presumes that the list is in that order. The expected numbers
// below are those of these exercises and change with them.
const Exercise& fallback(Kind kind) {
    return fallbackExercises()[static_cast<std::size_t>(kindIndex(kind))];
}

std::vector<std::string> linesOf(const WorkedSolution& s, std::size_t step) {
    // A step that is not there gives an empty list, so comparing whole lists fails with a readable
    // message instead of reading past the end.
    return step < s.steps.size() ? s.steps[step].lines : std::vector<std::string>{};
}

TEST(ProzesseWorkedSolution, WritesEveryProductTermByTerm) {
    const WorkedSolution next = workedSolution(fallback(Kind::NextState));
    ASSERT_EQ(next.steps.size(), 1u);
    EXPECT_EQ(next.steps[0].caption, "x\u2081 = M \u00B7 x\u2080, Zeile f\u00FCr Zeile");
    // The products add up as 350 + 60 = 410 and 150 + 240 = 390.
    EXPECT_EQ(linesOf(next, 0),
              (std::vector<std::string>{"A: 0,7 \u00B7 500 + 0,2 \u00B7 300 = 410",
                                        "B: 0,3 \u00B7 500 + 0,8 \u00B7 300 = 390"}));
    EXPECT_EQ(next.result, "Ergebnis: x\u2081 = (410; 390)");

    // Two steps: x₂ from x₁, which the first step computed.
    const WorkedSolution later = workedSolution(fallback(Kind::AfterSteps));
    ASSERT_EQ(later.steps.size(), 2u);
    // The second step starts from the computed (410; 390): 287 + 78 = 365. The sum stays 800 in
    // both steps, as each column of M adds up to 1.
    EXPECT_EQ(linesOf(later, 1)[0], "A: 0,7 \u00B7 410 + 0,2 \u00B7 390 = 365");
    EXPECT_EQ(later.result, "Ergebnis: x\u2082 = (365; 435)");

    const WorkedSolution population = workedSolution(fallback(Kind::Population));
    // Terms with a zero factor are written out too, so every line has as many terms as the matrix
    // has columns.
    EXPECT_EQ(linesOf(population, 0)[0], "A: 0 \u00B7 100 + 1 \u00B7 50 + 2 \u00B7 30 = 110");
    EXPECT_EQ(population.steps[0].caption, "x\u2081 = L \u00B7 x\u2080, Zeile f\u00FCr Zeile");

    Exercise square = fallback(Kind::AfterSteps);
    square.asksPower = true;
    // The copied exercise still holds the answer for the state, so turning it into a question for
    // the power means setting the new answer as well.
    square.answer = *product(square.matrix, square.matrix);
    const WorkedSolution power = workedSolution(square);
    EXPECT_EQ(linesOf(power, 0)[1],
              "(M\u00B2)\u2081\u2082 = 0,7 \u00B7 0,2 + 0,2 \u00B7 0,8 = 0,3");
    EXPECT_EQ(power.result, "Ergebnis: M\u00B2 = (0,55 0,3 | 0,45 0,7)");
}

TEST(ProzesseWorkedSolution, TheFixedVectorBySystemAndRowReduction) {
    const std::string text = plainText(workedSolution(fallback(Kind::Stationary)));
    // The diagonal of M − E is 0,7 − 1 = −0,3 and 0,8 − 1 = −0,2. The first operation turns 0,2
    // into 0,2 · (−10/3) = −2/3, the second leaves 1 + 2/3 = 5/3, and from 1000 · 3/5 = 600
    // follows 2/3 · 600 = 400.
    EXPECT_EQ(text, "Fixvektor\n"
                    "M \u00B7 x = x, also (M \u2212 E) \u00B7 x = 0, dazu die Summe\n"
                    "  \u22120,3 \u00B7 a + 0,2 \u00B7 b = 0\n"
                    "  0,3 \u00B7 a \u2212 0,2 \u00B7 b = 0\n"
                    "  a + b = 1000\n"
                    "Die letzte Gleichung folgt aus den anderen (jede Spalte von M hat die Summe "
                    "1); an ihre Stelle tritt die Summe\n"
                    "    \u22120,3 0,2 | 0\n"
                    "    1 1 | 1000\n"
                    "  Z1 = \u221210/3\u00B7Z1\n"
                    "    1 \u22122/3 | 0\n"
                    "    1 1 | 1000\n"
                    "  Z2 = Z2 \u2212 Z1\n"
                    "    1 \u22122/3 | 0\n"
                    "    0 5/3 | 1000\n"
                    "  Z2 = 3/5\u00B7Z2\n"
                    "    1 \u22122/3 | 0\n"
                    "    0 1 | 600\n"
                    "  Z1 = Z1 + 2/3\u00B7Z2\n"
                    "    1 0 | 400\n"
                    "    0 1 | 600\n"
                    "Ergebnis: x = (400; 600)\n");
}

TEST(ProzesseWorkedSolution, RoundedSharesAfterTheExactOnes) {
    Exercise e;
    e.kind = Kind::Stationary;
    e.matrix = Table::zero(2, 2);
    e.matrix.at(0, 0) = *Rational::fraction(1, 2);
    e.matrix.at(1, 0) = *Rational::fraction(1, 2);
    e.matrix.at(0, 1) = *Rational::fraction(1, 5);
    e.matrix.at(1, 1) = *Rational::fraction(4, 5);
    // A total of 1 asks for shares. Here a/2 = b/5, so b is 5/2 of a and the exact shares are 2/7
    // and 5/7.
    e.total = stufenwerk::whole(1);
    e.roundTo = 2;
    e.answer = *stationaryDistribution(e.matrix, e.total);
    const WorkedSolution s = workedSolution(e);
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(s.steps[2].caption, "Gerundet auf 2 Nachkommastellen");
    // 2/7 = 0,2857… and 5/7 = 0,7142… round to these two. The rounding is a step of its own; the
    // result line keeps the fractions.
    EXPECT_EQ(linesOf(s, 2), (std::vector<std::string>{"x \u2248 (0,29; 0,71)"}));
    EXPECT_EQ(s.result, "Ergebnis: x = (2/7; 5/7)");
}

TEST(ProzesseWorkedSolution, TheStateBeforeSolvesAndChecks) {
    const WorkedSolution before = workedSolution(fallback(Kind::StateBefore));
    ASSERT_EQ(before.steps.size(), 3u);
    EXPECT_EQ(linesOf(before, 0), (std::vector<std::string>{"0,7 \u00B7 a + 0,2 \u00B7 b = 410",
                                                            "0,3 \u00B7 a + 0,8 \u00B7 b = 390"}));
    const auto& reduction = before.steps[1].reduction;
    // The first entry is the system as set up, without an operation, and the last is the solved
    // one. With fewer than two, both checks would look at the same matrix.
    ASSERT_GE(reduction.size(), 2u);
    EXPECT_TRUE(reduction.front().operation.empty());
    // Column 2 is the right-hand side; once the left part is reduced it holds the solution, a =
    // 500 and b = 300.
    EXPECT_EQ(reduction.back().matrix.at(0, 2), stufenwerk::whole(500));
    EXPECT_EQ(reduction.back().matrix.at(1, 2), stufenwerk::whole(300));
    // The last step puts the solution back into M and arrives at the given 410.
    EXPECT_EQ(linesOf(before, 2)[0], "A: 0,7 \u00B7 500 + 0,2 \u00B7 300 = 410");
    EXPECT_EQ(before.result, "Ergebnis: x\u2080 = (500; 300)");
}

TEST(ProzesseWorkedSolution, TheGraphColumnByColumn) {
    const WorkedSolution graph = workedSolution(fallback(Kind::GraphToMatrix));
    ASSERT_EQ(graph.steps.size(), 3u);
    EXPECT_EQ(graph.steps[1].caption, "Spalte B: die Pfeile, die von B ausgehen");
    // Steps are counted by column, so step 1 belongs to state B. Its last line adds up the arrows
    // that leave B, which must give 1.
    EXPECT_EQ(linesOf(graph, 1),
              (std::vector<std::string>{"Von B nach A: 0,2", "Von B nach B: 0,6",
                                        "Von B nach C: 0,2", "Summe: 0,2 + 0,6 + 0,2 = 1"}));
}

// A printed sheet sets what is given, and the key its answer, as bracketed matrices whose
// entries keep the page's decimal commas.
TEST(ProzessePrintedExercise, GivenAndAnswerAsMatricesInGermanNotation) {
    // Picks the matrices out of a formula in their order and passes over the text between them, so
    // their cells can be compared without the wording.
    const auto matrices = [](const worksteps::Formula& f) {
        std::vector<std::vector<std::string>> out;
        for (const worksteps::Item& item : f) {
            if (const auto* m = std::get_if<worksteps::WideMatrix>(&item)) {
                out.push_back(m->cellTexts);
            }
        }
        return out;
    };
    const Exercise& next = fallback(Kind::NextState);
    const worksteps::Formula given = processExerciseFormula(next);
    // The cells of a matrix lie row by row in one flat list; the plain text below shows the same
    // numbers grouped by rows.
    EXPECT_EQ(matrices(given), (std::vector<std::vector<std::string>>{{"0,7", "0,2", "0,3", "0,8"},
                                                                      {"500", "300"}}));
    EXPECT_EQ(worksteps::plainText(given),
              instruction(next) + " M = (0,7; 0,2), (0,3; 0,8), x\u2080 = (500; 300)");
    EXPECT_EQ(worksteps::plainText(processResultFormula(next)), "x\u2081 = (410; 390)");

    const Exercise& population = fallback(Kind::Population);
    EXPECT_EQ(worksteps::plainText(processExerciseFormula(population)),
              instruction(population) +
                  " L = (0; 1; 2), (0,5; 0; 0), (0; 0,4; 0), x\u2080 = (100; 50; 30)");
    const Exercise& before = fallback(Kind::StateBefore);
    // Here x₁ is what is given, since the state before it is the question.
    EXPECT_EQ(worksteps::plainText(processExerciseFormula(before)),
              instruction(before) + " M = (0,7; 0,2), (0,3; 0,8), x\u2081 = (410; 390)");
    // The graph is drawn below: the line is the instruction alone.
    EXPECT_EQ(worksteps::plainText(processExerciseFormula(fallback(Kind::GraphToMatrix))),
              instruction(fallback(Kind::GraphToMatrix)));
}

} // namespace
} // namespace prozesse
