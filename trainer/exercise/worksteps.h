#pragma once

// The worked solution of an answered exercise as data: the exercise's own numbers run through
// the rule of its page step by step, and the learner's answer beside it with every wrong entry
// marked. A small math-layout model (text, numbers, operators, scripts, matrices, fractions)
// lets a window typeset it like a textbook and a screen reader read it as plain text. Nothing
// here knows of Qt; every value is computed from the exercise's matrices alone.

#include "exercise/exercise.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace worksteps {

// How an entry of the learner's answer, or a part of the exercise, is marked. The window shows
// a mark by a symbol as well as a colour.
enum class Mark {
    None,
    Right,
    Wrong,
    NotCounted, // entered, but outside the result: the verdict does not read it
    Highlight,  // the rows or columns a step is about
};

// Words, names and labels, set upright.
struct Text {
    std::string text;
    Mark mark = Mark::None;
};

// An integer, written with a true minus sign. In a product or after an operator a negative
// value is set in parentheses, which `bracketed` asks for.
struct Number {
    int value = 0;
    bool bracketed = false;
    Mark mark = Mark::None;
};

enum class Symbol {
    Plus,
    Minus,
    Times,
    Equals,
    NotEquals,
    Implies,
    OpenParen,
    CloseParen,
    Comma,
    Semicolon,
};

// A superscript (Aᵀ, A⁻¹, (−1)¹⁺²) or subscript (a₁₂) of whatever stands before it.
struct Script {
    std::string text;
    bool raised = true;
};

enum class Delimiter { Parentheses, Bars };

// Up to 3 x 3 entries in the upper-left block of the nine cells; bars make it a determinant.
struct Matrix {
    int rows = 0;
    int columns = 0;
    Cells cells{};
    Delimiter delimiter = Delimiter::Parentheses;
    std::array<Mark, 9> marks{};
};

// What may stand above or below a fraction bar.
using Atom = std::variant<Text, Number, Symbol, Script>;

struct Fraction {
    std::vector<Atom> numerator;
    std::vector<Atom> denominator;
};

// An exact fraction, set stacked unless it is whole (the row-reduction mode's entries).
struct Rational {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    Mark mark = Mark::None;
};

// Up to 3 × 6 fractions in square brackets, a bar before column `leftColumns` (none where it is
// 0 or the column count), and a label before each row ("Z1"), as row reduction writes [A | b].
struct WideMatrix {
    int rows = 0;
    int columns = 0;
    int leftColumns = 0;
    std::vector<Rational> cells; // row by row
    std::vector<std::string> rowLabels;
    // Where given, one per cell: the entries as their page writes numbers ("0,4", "1/3"), set
    // as text in place of the stacked fractions of `cells`.
    std::vector<std::string> cellTexts;
};

using Item = std::variant<Text, Number, Symbol, Script, Matrix, Fraction, Rational, WideMatrix>;
using Formula = std::vector<Item>;

// How a line of a step follows from the one before: "= …", "⇒ …", or simply below it.
enum class Link { Equals, Implies, None };

// One step: the rule in symbols from its left-hand side on ("c₁₁ = a₁₁ · b₁₁ + a₁₂ · b₂₁"),
// the same with the exercise's numbers and any partial results, and the outcome. Any part may
// be empty.
struct Step {
    std::string caption;
    Formula formula;
    std::vector<Formula> values;
    Formula result;
    Link valueLink = Link::Equals;
    Link resultLink = Link::Equals;
};

// The learner's answer as entered, each entry marked, and sentences for what a mark cannot say:
// a wrong or missing result form, a wrong choice and why it does not fit.
struct LearnerAnswer {
    bool right = false;
    Formula answer;
    std::vector<Formula> notes;
};

struct WorkedSolution {
    Page page = Page::MainMenu;
    std::string heading;
    Formula exercise;
    std::vector<Step> steps;
    LearnerAnswer learner;
};

// Pages 1 .. 7; any other page, or an exercise whose formats do not fit its page, gives a
// solution without steps.
WorkedSolution workedSolution(const Exercise& exercise);

// Plain-text renderings, for screen readers and tests: matrices row by row, marks in words.
std::string plainText(const Formula& formula);
std::string plainText(const Step& step);
std::string plainText(const WorkedSolution& solution);

// Whether the plus or minus at `index` is a sign rather than an operator: first in its formula,
// or right after another symbol ("= −A", "−(1 · 6 − 2 · 5)"). Signs are set without spaces.
bool isSign(const Formula& formula, std::size_t index);

// The words of a mark in the plain text and beside a marked entry ("falsch", ...); empty for
// None and Highlight.
std::string markWord(Mark mark);

} // namespace worksteps
