/*
 * Turns a worked solution into plain text, one line for each part that is present. A solution is
 * written step by step, a step formula by formula, and a formula atom by atom through a visitor
 * that appends to one string. What typesetting shows by position or colour becomes characters
 * here: rows are split by semicolons, fractions get a slash, and marks become words in square
 * brackets. No state is kept between calls, so the same solution gives the same text each time.
 */
#include "solution/worksteps.h"

#include "exercise/trainertexts.h"

#include <array>
#include <optional>
#include <string_view>

namespace worksteps {

namespace {

namespace words = trainertexts;

// The cells lie three to a row whatever the matrix's own size: in a 2 by 2 matrix the cell at row
// 1, column 0 is still index 3, not 2. Indexing by `columns` would read the wrong cells.
constexpr int at(int row, int column) {
    return row * 3 + column;
}

// Negative values get the typographic minus, the same character the symbols use, so one line never
// mixes two kinds of minus.
std::string numberText(int value) {
    if (value >= 0) {
        return std::to_string(value);
    }
    // The magnitude as unsigned, so that the most negative value has one too.
    return "−" + std::to_string(0u - static_cast<unsigned>(value));
}

std::string symbolText(Symbol s) {
    switch (s) {
    case Symbol::Plus:
        return " + ";
    case Symbol::Minus:
        return " − ";
    case Symbol::Times:
        return " · ";
    case Symbol::Equals:
        return " = ";
    case Symbol::NotEquals:
        return " ≠ ";
    case Symbol::Implies:
        return " ⇒ ";
    case Symbol::OpenParen:
        return "(";
    case Symbol::CloseParen:
        return ")";
    case Symbol::Comma:
        return ", ";
    case Symbol::Semicolon:
        return "; ";
    }
    // Reached only by a value outside the enumeration. There is no default case, so a compiler can
    // warn when a new symbol is left out above.
    return "";
}

// Superscript and subscript forms of the characters scripts use; nullopt where one is missing.
std::optional<std::string> scriptChars(std::string_view text, bool raised) {
    struct Pair {
        std::string_view plain;
        std::string_view up;
        std::string_view down;
    };
    // An empty form means that the character does not exist in that position, as for a lowered T.
    // Both the typographic minus and the ASCII hyphen are listed, and they give the same result.
    static constexpr std::array<Pair, 16> kChars{{
        {"0", "⁰", "₀"},
        {"1", "¹", "₁"},
        {"2", "²", "₂"},
        {"3", "³", "₃"},
        {"4", "⁴", "₄"},
        {"5", "⁵", "₅"},
        {"6", "⁶", "₆"},
        {"7", "⁷", "₇"},
        {"8", "⁸", "₈"},
        {"9", "⁹", "₉"},
        {"+", "⁺", "₊"},
        {"−", "⁻", "₋"},
        {"T", "ᵀ", ""},
        {"i", "ⁱ", "ᵢ"},
        {"j", "ʲ", "ⱼ"},
        {"-", "⁻", "₋"},
    }};
    std::string out;
    std::size_t pos = 0;
    // All or nothing: one character without a form gives up the whole text, so a script is never
    // half raised. Raised "−1" becomes "⁻¹", while a lowered "T" gives nullopt and the caller
    // writes "_(T)". Empty text yields an empty string, not nullopt.
    while (pos < text.size()) {
        bool found = false;
        for (const Pair& p : kChars) {
            const std::string_view target = raised ? p.up : p.down;
            if (!target.empty() && text.substr(pos, p.plain.size()) == p.plain) {
                out += target;
                // Advances by the entry's length in bytes, since the typographic minus takes
                // several bytes in UTF-8; stepping by one would land inside it.
                pos += p.plain.size();
                found = true;
                break;
            }
        }
        if (!found) {
            return std::nullopt;
        }
    }
    return out;
}

std::string markSuffix(Mark mark) {
    const std::string word = markWord(mark);
    return word.empty() ? "" : " [" + word + "]";
}

struct PlainVisitor {
    std::string& out;

    void operator()(const Text& t) const { out += t.text + markSuffix(t.mark); }
    void operator()(const Number& n) const {
        // Brackets appear only around a negative value: −3 becomes "(−3)", but 3 stays "3" even
        // when `bracketed` is set. The mark follows the closing bracket.
        const bool parens = n.bracketed && n.value < 0;
        out += (parens ? "(" : "") + numberText(n.value) + (parens ? ")" : "") + markSuffix(n.mark);
    }
    void operator()(Symbol s) const { out += symbolText(s); }
    void operator()(const Script& s) const {
        if (const std::optional<std::string> chars = scriptChars(s.text, s.raised)) {
            out += *chars;
        } else {
            out += (s.raised ? "^(" : "_(") + s.text + ")";
        }
    }
    void operator()(const Matrix& m) const {
        const bool bars = m.delimiter == Delimiter::Bars;
        out += bars ? "|" : "(";
        for (int i = 0; i < m.rows; ++i) {
            if (i > 0) {
                out += "; ";
            }
            for (int j = 0; j < m.columns; ++j) {
                if (j > 0) {
                    out += ", ";
                }
                // Values and marks are parallel arrays under the same index. A 2 by 2 determinant
                // reads "|1, 2; 3, 4|", with a cell's mark straight after its value.
                out += numberText(m.cells[at(i, j)]) + markSuffix(m.marks[at(i, j)]);
            }
        }
        out += bars ? "|" : ")";
    }
    void operator()(const Fraction& f) const {
        const auto part = [&](const std::vector<Atom>& atoms) {
            std::string text;
            // A second visitor writes into a string of its own, because the brackets depend on the
            // whole part; a fraction inside a fraction recurses through here.
            PlainVisitor inner{text};
            for (const Atom& atom : atoms) {
                std::visit(inner, atom);
            }
            // Only a single non-negative number goes without brackets: 3 over 4 is "3/4", −3 over
            // 4 is "(−3)/4". Without them a sum in the denominator would read as if only its first
            // term were divided by. The size test comes first, so `atoms[0]` is not touched when
            // the part is empty.
            const bool simple = atoms.size() == 1 && std::holds_alternative<Number>(atoms[0]) &&
                                std::get<Number>(atoms[0]).value >= 0;
            return simple ? text : "(" + text + ")";
        };
        out += part(f.numerator) + "/" + part(f.denominator);
    }
};

std::string linkText(Link link) {
    switch (link) {
    case Link::Equals:
        return " = ";
    case Link::Implies:
        return " ⇒ ";
    case Link::None:
        return "; ";
    }
    return "";
}

} // namespace

// Empty for an unmarked or merely highlighted item, which `markSuffix` relies on to leave out the
// square brackets.
std::string markWord(Mark mark) {
    switch (mark) {
    case Mark::Right:
        return std::string(words::kRightWord);
    case Mark::Wrong:
        return std::string(words::kWrongWord);
    case Mark::NotCounted:
        return std::string(words::kNotCountedWord);
    case Mark::None:
    case Mark::Highlight:
        break;
    }
    return "";
}

std::string plainText(const Formula& formula) {
    std::string out;
    const PlainVisitor visitor{out};
    for (std::size_t k = 0; k < formula.size(); ++k) {
        // A sign is written tight and an operator with spaces, so minus, x, plus, y reads "−x +
        // y". `isSign` is true only for a Symbol, which keeps the `std::get` below from throwing.
        if (isSign(formula, k)) {
            out += std::get<Symbol>(formula[k]) == Symbol::Minus ? "−" : "+";
            continue;
        }
        std::visit(visitor, formula[k]);
    }
    return out;
}

// Tells a sign from an operator by what stands before it: nothing, or a symbol other than a
// closing bracket, makes it a sign. In "(−3) − 2" the first minus is a sign and the second an
// operator. An index past the end throws, through `at`.
bool isSign(const Formula& formula, std::size_t index) {
    const auto* symbol = std::get_if<Symbol>(&formula.at(index));
    if (symbol == nullptr || (*symbol != Symbol::Plus && *symbol != Symbol::Minus)) {
        return false;
    }
    if (index == 0) {
        return true;
    }
    const auto* before = std::get_if<Symbol>(&formula[index - 1]);
    return before != nullptr && *before != Symbol::CloseParen;
}

std::string plainText(const Step& step) {
    std::string out;
    if (!step.caption.empty()) {
        // A caption that is a sentence of its own ends in a full stop.
        out += step.caption + (step.caption.back() == '.' ? " " : ": ");
    }
    out += plainText(step.formula);
    for (const Formula& line : step.values) {
        // The link is left out only when nothing has been written yet. Formula a, values b and c
        // linked by Equals, and result d linked by Implies give "a = b = c ⇒ d".
        out += (out.empty() ? "" : linkText(step.valueLink)) + plainText(line);
    }
    if (!step.result.empty()) {
        out += linkText(step.resultLink) + plainText(step.result);
    }
    return out;
}

std::string plainText(const WorkedSolution& solution) {
    std::string out = words::fill(words::kSolutionHeading, {solution.heading}) + "\n";
    if (!solution.exercise.empty()) {
        out += std::string(words::kExerciseLabel) + ": " + plainText(solution.exercise) + "\n";
    }
    for (const Step& step : solution.steps) {
        out += plainText(step) + "\n";
    }
    // Without a learner's answer the verdict line is dropped as well; the notes below do not
    // depend on it.
    if (!solution.learner.answer.empty()) {
        out += words::fill(words::kPlainAnswer,
                           {solution.learner.right ? words::kRightWord : words::kWrongWord,
                            plainText(solution.learner.answer)}) +
               "\n";
    }
    for (const Formula& note : solution.learner.notes) {
        out += plainText(note) + "\n";
    }
    return out;
}

} // namespace worksteps
