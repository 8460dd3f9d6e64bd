// What a screen reader reads of the worked solution, as a whole: rows of a matrix read apart from
// the clauses between formulas, marks outside fractions, short lines, one spelling of sizes and
// punctuation that does not run together.

#include "solutionscenes.h"
#include "workstepscases.h"

#include <regex>
#include <string>

namespace {

using namespace workstepscases;
using worksteps::Fraction;
using worksteps::Mark;
using worksteps::Number;

// The depth of parentheses and bars before each "; ": rows are inside a matrix, clauses outside.
bool semicolonOnlyBetweenClauses(const std::string& text) {
    int depth = 0;
    bool inBars = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        inBars = c == '|' ? !inBars : inBars;
        if (c == ';' && (depth > 0 || inBars)) {
            return false;
        }
    }
    return true;
}

std::size_t longestLine(const std::string& text) {
    std::size_t longest = 0;
    std::size_t count = 0;
    for (const char c : text) {
        if (c == '\n') {
            count = 0;
            continue;
        }
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        longest = std::max(longest, count);
    }
    return longest;
}

TEST(PlainText, ReadsCleanlyOnEveryPage) {
    // Each page's heaviest solution, with a wrong answer and its notes.
    // ".)", ". ⇒", "..", a sentence running into a formula, and sizes written with "x".
    const std::regex runTogether(R"(\.\)|\. ⇒|\.\.|\. [a-z]|\dx\d)");
    const std::regex markInFraction(R"(/\([^)]*\[)");
    for (const solutionscenes::Scene& scene : solutionscenes::scenes()) {
        SCOPED_TRACE(scene.name);
        const std::string text = plainText(workedSolution(scene.exercise));
        EXPECT_TRUE(semicolonOnlyBetweenClauses(text)) << text;
        // The longest line is the learner's 3×3 answer with a word after each entry; a step is
        // never one line of all its equations.
        EXPECT_LE(longestLine(text), 200U) << text;
        EXPECT_FALSE(std::regex_search(text, runTogether)) << text;
        EXPECT_FALSE(std::regex_search(text, markInFraction)) << text;
    }
}

TEST(PlainText, MatrixRowsAndMarks) {
    worksteps::Matrix m;
    m.rows = 3;
    m.columns = 1;
    m.cells = {6, 0, 0, -8, 0, 0, -8};
    m.marks[3] = Mark::Wrong;
    EXPECT_EQ(plainText(worksteps::Formula{m}), "((6), (−8 [falsch]), (−8))");
    m.rows = 1;
    m.columns = 3;
    m.cells = {6, -8, -8};
    m.marks = {};
    EXPECT_EQ(plainText(worksteps::Formula{m}), "(6, −8, −8)") << "one row needs no inner pair";

    Fraction f;
    f.numerator = {Number{1}};
    f.denominator = {Number{-241, false, Mark::Right}};
    EXPECT_EQ(plainText(worksteps::Formula{f}), "1/(−241) [richtig]");
}

} // namespace
