#pragma once

// What the steps of every page are made of: wrapping arithmetic on cells, a builder for
// formulas, sums of products written out factor by factor, and the learner's answer against a
// matrix result with every entry marked. Only the units of the worked steps include this.

#include "exercise/worksteps.h"

#include "exercise/cellmath.h"
#include "exercise/codes.h"
#include "exercise/shapes.h"
#include "words.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace worksteps::detail {

using cellmath::wrapAdd;
using cellmath::wrapMul;
using cellmath::wrapNeg;
using cellmath::wrapSub;

using shapes::Shape;

using shapes::isFormat;
using shapes::shapeOf;
using shapes::transposed;
constexpr int at(int row, int column) {
    return row * 3 + column;
}

// ---- Building formulas.

std::string indexText(int row, int column);
std::string shapeText(Shape shape);
// The labels of the result-form boxes, as the learner saw them.
std::string formLabel(ResultForm form);
std::string quoted(std::string_view text);

class Build {
  public:
    Build& text(std::string_view s, Mark mark = Mark::None) {
        items_.emplace_back(std::in_place_type<Text>, Text{std::string(s), mark});
        return *this;
    }
    Build& number(int value, bool bracketed = false, Mark mark = Mark::None) {
        items_.emplace_back(std::in_place_type<Number>, Number{value, bracketed, mark});
        return *this;
    }
    Build& symbol(Symbol s) {
        items_.emplace_back(std::in_place_type<Symbol>, s);
        return *this;
    }
    Build& equals() { return symbol(Symbol::Equals); }
    Build& sup(std::string s) {
        items_.emplace_back(std::in_place_type<Script>, Script{std::move(s), true});
        return *this;
    }
    Build& sub(std::string s) {
        items_.emplace_back(std::in_place_type<Script>, Script{std::move(s), false});
        return *this;
    }
    // a₁₂ and its kin, by zero-based row and column.
    Build& entry(std::string_view letter, int row, int column) {
        return text(std::string(letter)).sub(indexText(row, column));
    }
    Build& matrix(Matrix m) {
        items_.emplace_back(std::in_place_type<Matrix>, std::move(m));
        return *this;
    }
    Build& fraction(Fraction f) {
        items_.emplace_back(std::in_place_type<Fraction>, std::move(f));
        return *this;
    }
    Build& append(const Formula& more) {
        items_.insert(items_.end(), more.begin(), more.end());
        return *this;
    }
    Formula done() { return std::move(items_); }
    operator Formula() { return done(); }

  private:
    Formula items_;
};

Matrix matrixOf(const Cells& cells, Shape shape, Delimiter delimiter = Delimiter::Parentheses);

// One term of a sum of products, with its sign.
struct Term {
    bool negative = false;
    std::vector<int> factors;
};

int termValue(const Term& term);
int sumValue(const std::vector<Term>& terms);
// "1 · 9 + 6 · (−2)": negative factors of a product, and negative terms after an operator, in
// parentheses.
Formula factorLine(const std::vector<Term>& terms);
// The values of a sum of products: the factors, then the products when there is more than one
// and they are not single numbers already.
std::vector<Formula> sumValues(const std::vector<Term>& terms);

// ---- The learner's answer against a matrix result.

struct Expected {
    bool defined = true;
    bool scalar = false;
    Shape shape;
    Cells cells{};
    int scalarValue = 0;
    // Pages 1 and 4 ask for exactly the result's form; pages 2 and 3 take any matrix form whose
    // grid holds the result.
    bool exactForm = true;
};

Mark compare(int entered, int correct);
LearnerAnswer matrixAnswer(const Exercise& e, const Expected& x, Formula lhs);

// The exercise's matrix operand as "A = (…)".
Formula named(std::string_view name, const Matrix& m);
Formula transposeName();
Step resultStep(Formula lhs, Matrix result);

} // namespace worksteps::detail
