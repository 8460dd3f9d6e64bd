/*
 * Writes worked solutions as plain text for reading aloud or on a braille line. A visitor appends
 * each atom of a formula to one output string, with right or wrong marks as bracketed words after
 * it. A step joins its formulas with link signs on one line, or gives each its own line when the
 * text grows too long. A solution then strings together heading, exercise, steps, answer and
 * notes. The functions share no state beyond the string being built.
 */
#include "exercise/worksteps.h"

#include "words.h"

#include <array>
#include <optional>
#include <string_view>

using words::Word;

namespace worksteps {

namespace {

// The stride is 3 whatever the matrix's own width, so entry (1, 0) of a 2x2 matrix is at index 3,
// not 2.
constexpr int at(int row, int column) {
    return row * 3 + column;
}

// Writes the true minus instead of the hyphen that std::to_string gives. With a 32-bit int,
// −2147483648 becomes 0u − 2147483648u = 2147483648, where negating the int would overflow.
std::string numberText(int value) {
    if (value >= 0) {
        return std::to_string(value);
    }
    // The magnitude as unsigned, so that the most negative value has one too.
    return "−" + std::to_string(0u - static_cast<unsigned>(value));
}

// The spaces around an operator are part of its text, so callers add none. A plus or minus that is
// a sign must not come through here, which is why plainText tests isSign first.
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
    return "";
}

// Superscript and subscript forms of the characters scripts use; nullopt where one is missing.
std::optional<std::string> scriptChars(std::string_view text, bool raised) {
    struct Pair {
        std::string_view plain;
        std::string_view up;
        std::string_view down;
    };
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
    // It is all or nothing: a single character without a form gives up the whole text, so a script
    // is never half raised. Raised "−1" gives "⁻¹", while lowered "T" finds an empty form and
    // gives nullopt.
    while (pos < text.size()) {
        bool found = false;
        for (const Pair& p : kChars) {
            const std::string_view target = raised ? p.up : p.down;
            // The comparison takes as many bytes as the table's character has, since "−" is
            // several bytes in UTF-8. Stepping on by the same length keeps `pos` at the start of a
            // character.
            if (!target.empty() && text.substr(pos, p.plain.size()) == p.plain) {
                out += target;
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

// Marks without a word, None and Highlight, leave no trace in the text.
std::string markSuffix(Mark mark) {
    const std::string word = markWord(mark);
    return word.empty() ? "" : " [" + word + "]";
}

// "−7/2", "3": the true minus.
std::string rationalText(const Rational& r) {
    // The sign is looked for in the numerator alone, so the denominator is expected to be
    // positive.
    std::string out = r.numerator < 0 ? "−" : "";
    out += std::to_string(r.numerator < 0 ? -r.numerator : r.numerator);
    if (r.denominator != 1) {
        out += "/" + std::to_string(r.denominator);
    }
    return out;
}

// Holds a reference to the output, so the string must outlive the visitor. The operators can be
// const and still append, as the reference itself does not change.
struct PlainVisitor {
    std::string& out;

    void operator()(const Text& t) const { out += t.text + markSuffix(t.mark); }
    void operator()(const Number& n) const {
        // Only a negative value gets its brackets: a bracketed −3 reads "(−3)", a bracketed 3 just
        // "3".
        const bool parens = n.bracketed && n.value < 0;
        out += (parens ? "(" : "") + numberText(n.value) + (parens ? ")" : "") + markSuffix(n.mark);
    }
    void operator()(Symbol s) const { out += symbolText(s); }
    void operator()(const Script& s) const {
        // Where a character has no script form the text is spelled out, so a lowered "T" becomes
        // "_(T)".
        if (const std::optional<std::string> chars = scriptChars(s.text, s.raised)) {
            out += *chars;
        } else {
            out += (s.raised ? "^(" : "_(") + s.text + ")";
        }
    }
    // Each row of a matrix with several rows in parentheses of its own, "((1, 2), (3, 4))", so
    // that rows read apart from the "; " between clauses.
    void operator()(const Matrix& m) const {
        const bool bars = m.delimiter == Delimiter::Bars;
        // A single row needs no inner parentheses and reads "(1, 2)"; a 2x2 determinant reads
        // "|(1, 2), (3, 4)|".
        const bool rowsApart = m.rows > 1;
        out += bars ? "|" : "(";
        for (int i = 0; i < m.rows; ++i) {
            if (i > 0) {
                out += ", ";
            }
            out += rowsApart ? "(" : "";
            for (int j = 0; j < m.columns; ++j) {
                if (j > 0) {
                    out += ", ";
                }
                out += numberText(m.cells[at(i, j)]) + markSuffix(m.marks[at(i, j)]);
            }
            out += rowsApart ? ")" : "";
        }
        out += bars ? "|" : ")";
    }
    void operator()(const Rational& r) const { out += rationalText(r) + markSuffix(r.mark); }
    // "Z1: (1, −3/4 | 2), Z2: (…)": the bar where the matrix has one.
    void operator()(const WideMatrix& m) const {
        // A written text takes precedence over the rational at the same index, but its mark still
        // comes from `cells`, which must therefore reach at least as far as `cellTexts`. An index
        // beyond both writes nothing.
        const auto cell = [&](std::size_t k) {
            if (k < m.cellTexts.size()) {
                out += m.cellTexts[k] + markSuffix(m.cells[k].mark);
            } else if (k < m.cells.size()) {
                (*this)(m.cells[k]);
            }
        };
        // Row labels or a lack of written texts send even a single column to the general form
        // below, where each row has its own parentheses.
        if (m.columns == 1 && m.rowLabels.empty() && !m.cellTexts.empty()) {
            // A column vector of written numbers reads as one: "(500; 300)".
            out += "(";
            for (int i = 0; i < m.rows; ++i) {
                out += i > 0 ? "; " : "";
                cell(static_cast<std::size_t>(i));
            }
            out += ")";
            return;
        }
        for (int i = 0; i < m.rows; ++i) {
            out += i > 0 ? ", " : "";
            if (static_cast<std::size_t>(i) < m.rowLabels.size()) {
                out += m.rowLabels[static_cast<std::size_t>(i)] + ": ";
            }
            out += "(";
            for (int j = 0; j < m.columns; ++j) {
                if (j > 0) {
                    // Entries in decimal commas are set apart by semicolons.
                    out += j == m.leftColumns ? " | " : m.cellTexts.empty() ? ", " : "; ";
                }
                // Unlike Matrix, the cells lie row by row at the matrix's own width: with 4
                // columns, entry (1, 2) is at index 6.
                cell(static_cast<std::size_t>(i * m.columns + j));
            }
            out += ")";
        }
    }
    // A mark on a part of a fraction follows the whole fraction: "1/(−241) [richtig]".
    void operator()(const Fraction& f) const {
        Mark mark = Mark::None;
        // The atoms are taken by value because their marks are cleared here, and the formula
        // itself must stay as it is. Each mark found moves to the shared `mark`, so that it is not
        // written inside the fraction.
        const auto part = [&](std::vector<Atom> atoms) {
            for (Atom& atom : atoms) {
                std::visit(
                    [&](auto& a) {
                        // Some atoms, such as Symbol, have no mark field; this test lets the same
                        // lambda compile for them.
                        if constexpr (requires { a.mark; }) {
                            if (a.mark != Mark::None) {
                                mark = a.mark;
                                a.mark = Mark::None;
                            }
                        }
                    },
                    atom);
            }
            std::string text;
            PlainVisitor inner{text};
            for (const Atom& atom : atoms) {
                std::visit(inner, atom);
            }
            // Only a lone number that is not negative goes without parentheses. A sum such as 2 +
            // 3 over 4 needs them, or "2 + 3/4" would read as another value.
            const bool simple = atoms.size() == 1 && std::holds_alternative<Number>(atoms[0]) &&
                                std::get<Number>(atoms[0]).value >= 0;
            return simple ? text : "(" + text + ")";
        };
        out += part(f.numerator) + "/" + part(f.denominator);
        // The suffix has to wait for both calls of `part`, as they are what sets `mark`.
        out += markSuffix(mark);
    }
};

// Longer steps are read one equation a line: about what a braille line or a listener takes in at
// once.
constexpr std::size_t kPlainLineLimit = 100;

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). "−3" has four
// bytes but counts as 2, so the line limit fits what is read.
std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// The sign of a link at the start of a line: "= ", "⇒ ".
std::string trimmedFront(const std::string& text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// Even None gives a separator, "; ", because parts on one line must stay apart.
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

std::string markWord(Mark mark) {
    switch (mark) {
    case Mark::Right:
        return std::string(words::word(Word::RightWord));
    case Mark::Wrong:
        return std::string(words::word(Word::WrongWord));
    case Mark::NotCounted:
        return std::string(words::word(Word::NotCountedWord));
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
        // A sign is written without spaces: a leading minus before 3 reads "−3", while between two
        // numbers the visitor writes " − ".
        if (isSign(formula, k)) {
            out += std::get<Symbol>(formula[k]) == Symbol::Minus ? "−" : "+";
            continue;
        }
        std::visit(visitor, formula[k]);
    }
    return out;
}

// A plus or minus is a sign when it opens the formula or follows another symbol, as in "= −3".
// After a closing parenthesis it is an operator again, as in "(1 + 2) − 3". An index past the end
// throws from `at`.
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

// The parts are gathered before anything is laid out, because only the length of the whole decides
// between one line and several. A formula "a + b", the values "1 + 2" and the result "3", both
// linked by Equals, give "a + b = 1 + 2 = 3".
std::string plainText(const Step& step) {
    // The rule, its values and the outcome, each with the sign that joins it to what is before.
    struct Part {
        std::optional<Link> link;
        std::string text;
    };
    std::vector<Part> parts;
    if (!step.formula.empty()) {
        parts.push_back({std::nullopt, plainText(step.formula)});
    }
    const auto add = [&](Link link, const Formula& formula) {
        // The first part drops its link, so a step without a formula does not begin with "=".
        parts.push_back({parts.empty() ? std::nullopt : std::optional(link), plainText(formula)});
    };
    for (const Formula& line : step.values) {
        add(step.valueLink, line);
    }
    if (!step.result.empty()) {
        add(step.resultLink, step.result);
    }
    std::string body;
    for (const Part& part : parts) {
        body += (part.link ? linkText(*part.link) : "") + part.text;
    }
    const bool sentence = !step.caption.empty() && step.caption.back() == '.';
    // A sentence caption stands on its own line and so takes no room from the equations; any other
    // caption counts towards the limit. The links are already counted, as they are in `body`.
    const std::size_t captionLength = sentence ? 0 : characterCount(step.caption);
    const bool isLong = captionLength + characterCount(body) > kPlainLineLimit;
    std::string out;
    if (!step.caption.empty()) {
        // A caption that is a sentence of its own, or heads a long step, has a line of its own.
        // A caption alone (a refused try, with nothing judged) takes no colon.
        out += step.caption + (sentence ? "\n" : isLong ? ":\n" : body.empty() ? "" : ": ");
    }
    if (!isLong) {
        return out + body;
    }
    // A long step is read one equation a line, each starting with the sign that joins it.
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const Part& part = parts[k];
        if (k > 0) {
            out += "\n";
        }
        // A None link writes nothing here, since the line break already does the work of its "; ".
        if (part.link && *part.link != Link::None) {
            out += trimmedFront(linkText(*part.link));
        }
        out += part.text;
    }
    return out;
}

std::string plainText(const WorkedSolution& solution) {
    std::string out = words::fill(Word::SolutionHeading, {solution.heading}) + "\n";
    if (!solution.exercise.empty()) {
        out += std::string(words::word(Word::ExerciseLabel)) + ": " + plainText(solution.exercise) +
               "\n";
    }
    for (const Step& step : solution.steps) {
        out += plainText(step) + "\n";
    }
    // Without an answer the verdict is left out too, but the notes below are still written.
    if (!solution.learner.answer.empty()) {
        out +=
            words::fill(Word::PlainAnswer, {solution.learner.right ? words::word(Word::RightWord)
                                                                   : words::word(Word::WrongWord),
                                            plainText(solution.learner.answer)}) +
            "\n";
    }
    for (const Formula& note : solution.learner.notes) {
        out += plainText(note) + "\n";
    }
    return out;
}

} // namespace worksteps
