/*
 * Builds exercises by hand, without a dialog or a session. make() sets the fields that the pages
 * share, and scenes() adds what single pages need, such as an operator, a scalar or a determinant
 * kind. These additions must come before push_back, which stores a copy that later changes to the
 * local exercise would not reach. Each call of scenes() returns a new list.
 */
#pragma once

// One wrongly answered exercise per page (two where a page has two kinds of exercise), the
// heaviest of each kind: the window's renders and its benchmark show the same content.

#include "exercise/codes.h"
#include "exercise/exercise.h"

#include <vector>

namespace solutionscenes {

struct Scene {
    // Not owned: it points to a string literal, which lives as long as the program.
    const char* name;
    Exercise exercise;
};

// Formats and forms by their codes, as the cases are written down.
inline Exercise make(Page page, Cells a, int formatA, Cells b, int formatB, ResultForm form,
                     Cells answer) {
    // Fields not set below keep what Exercise starts with, so a page that needs more must set it
    // afterwards.
    Exercise e;
    e.page = page;
    e.matrixA = a;
    e.formatA = formatFromEngine(formatA);
    e.matrixB = b;
    e.formatB = formatFromEngine(formatB);
    e.resultForm = form;
    e.answer = answer;
    return e;
}

inline std::vector<Scene> scenes() {
    std::vector<Scene> out;
    out.push_back({"page1-transpose", make(Page::Transpose, {1, -2, 0, 4, 5, -6}, 4, {}, 0,
                                           ResultForm::Matrix3x2, {1, 4, 0, -2, 5, 0, 0, 6})});
    // The only slip is the sign of the lower-left entry: 0 − 7 is -7, not 7.
    Exercise difference = make(Page::Sum, {3, -2, 0, 0, 5}, 3, {-4, -2, 0, 7, 0}, 3,
                               ResultForm::Matrix2x2, {7, 0, 0, 7, 5});
    difference.operatorCode = 1;
    out.push_back({"page2-difference", difference});
    out.push_back({"page2-undefined", make(Page::Sum, {3, -2, 0, 1, 5, 6}, 4, {1, 2, 3, 4}, 3,
                                           ResultForm::Matrix2x3, {1, 2, 3, 4, 5, 6})});
    Exercise scalar = make(Page::Scalar, {3, 0, -4, 1, 9, -7, 2, 2, 8}, 7, {}, 0,
                           ResultForm::Matrix3x3, {-6, 0, 8, -2, -18, 14, -4, 4, -16});
    scalar.scalar = -2;
    out.push_back({"page3-scalar", scalar});
    // Only the last entry is right: 3 · 1 + 0 · 5 + 4 · (−1) = -1.
    out.push_back(
        {"page4-product", make(Page::Product, {1, 6, -2, 3, 0, 4}, 4, {9, 1, 0, -2, 5, 0, 3, -1}, 6,
                               ResultForm::Matrix2x2, {-3, 31, 0, 15, -1})});
    out.push_back({"page4-scalar",
                   make(Page::Product, {1, 6}, 0, {9, 0, 0, -2}, 2, ResultForm::Matrix2x2, {-3})});
    // The determinant is 2 + 4 − 9 = -3, so the answer 3 has the wrong sign.
    Exercise value =
        make(Page::Determinant, {1, 2, 3, 4, 5, 6, 7, 8, 10}, 7, {}, 0, ResultForm::None, {3});
    value.detKind = determinantKindFromEngine(8);
    out.push_back({"page5-sarrus", value});
    Exercise reason =
        make(Page::Determinant, {1, 2, -4, 3, -1, 2, 5, 3, -6}, 7, {}, 0, ResultForm::None, {});
    // The third column is -2 times the second: 2, -1, 3 become -4, 2, -6.
    reason.detKind = DeterminantKind::ProportionalColumns;
    reason.chosenKind = DeterminantKind::ProportionalRows;
    out.push_back({"page5-reason", reason});
    Exercise inverse = make(Page::Inverse, {1, 2, 3, 0, 1, 4, 5, 6, 0}, 7, {}, 0,
                            ResultForm::Matrix3x3, {-24, 18, 5, 20, 15, -4, -5, 4, 1});
    // The entered determinant; the correct one is -24 + 40 − 15 = 1.
    inverse.solution[0] = -1;
    out.push_back({"page6-inverse", inverse});
    Exercise singular = make(Page::Inverse, {2, 0, 1, 1, 3, 2, 1, 1, 1}, 7, {}, 0,
                             ResultForm::Matrix3x3, {1, 1, -3, 1, 1, -3});
    // The determinant is 2 − 2 = 0, so no inverse exists, whatever is entered.
    singular.solution[0] = 1;
    out.push_back({"page6-singular", singular});
    // The same inverse written with −det A and −adj A: wrong, with a note why.
    Exercise negated =
        make(Page::Inverse, {3, 4, 0, 1, 2}, 3, {}, 0, ResultForm::Matrix2x2, {-2, 4, 0, 1, -3});
    // Here det A is 3 · 2 − 4 · 1 = 2, and both signs cancel in the quotient.
    negated.solution[0] = -2;
    out.push_back({"page6-same-inverse", negated});
    Exercise special =
        make(Page::Special, {1, 2, 3, 2, 5, 6, 3, 6, 9}, 0, {}, 0, ResultForm::None, {});
    special.specialKind = SpecialKind::Symmetric;
    special.chosenKind = SpecialKind::SkewSymmetric;
    out.push_back({"page7-special", special});
    return out;
}

} // namespace solutionscenes
