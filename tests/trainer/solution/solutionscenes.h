/*
 * Supplies named exercises in page order, with the matrices, the learner's entries and the chosen
 * kinds written in as literals. make fills the fields that the pages share, and scenes then sets
 * the page-specific ones before push_back copies the value, so a field set after that would not
 * reach the list. The window tests look some scenes up by name and take the first and the last by
 * position.
 */
#pragma once

// One wrongly answered exercise per page (two where a page has two kinds of exercise), the
// heaviest of each kind: the window's renders and its benchmark show the same content.

#include "exercise/exercise.h"

#include <vector>

namespace solutionscenes {

struct Scene {
    const char* name;
    Exercise exercise;
};

// Cells run row by row with three to a row whatever the format, so the 2x2 matrix (3, -2; 0, 5) is
// written {3, -2, 0, 0, 5}, with a filler in third place.
inline Exercise make(int page, Cells a, int formatA, Cells b, int formatB, int form, Cells answer) {
    Exercise e;
    e.page = page;
    e.matrixA = a;
    e.formatA = formatA;
    e.matrixB = b;
    e.formatB = formatB;
    e.resultForm = form;
    e.answer = answer;
    return e;
}

inline std::vector<Scene> scenes() {
    std::vector<Scene> out;
    out.push_back({"page1-transpose", make(kPageTranspose, {1, -2, 0, 4, 5, -6}, 4, {}, 0, 6,
                                           {1, 4, 0, -2, 5, 0, 0, 6})});
    Exercise difference =
        make(kPageSum, {3, -2, 0, 0, 5}, 3, {-4, -2, 0, 7, 0}, 3, 3, {7, 0, 0, 7, 5});
    // With 1 the page subtracts: row 2, column 1 is 0 - 7 = -7, where the answer holds 7.
    difference.operatorCode = 1;
    out.push_back({"page2-difference", difference});
    out.push_back({"page2-undefined",
                   make(kPageSum, {3, -2, 0, 1, 5, 6}, 4, {1, 2, 3, 4}, 3, 4, {1, 2, 3, 4, 5, 6})});
    Exercise scalar = make(kPageScalar, {3, 0, -4, 1, 9, -7, 2, 2, 8}, 7, {}, 0, 7,
                           {-6, 0, 8, -2, -18, 14, -4, 4, -16});
    scalar.scalar = -2;
    out.push_back({"page3-scalar", scalar});
    out.push_back({"page4-product", make(kPageProduct, {1, 6, -2, 3, 0, 4}, 4,
                                         {9, 1, 0, -2, 5, 0, 3, -1}, 6, 3, {-3, 31, 0, 15, -1})});
    out.push_back({"page4-scalar", make(kPageProduct, {1, 6}, 0, {9, 0, 0, -2}, 2, 3, {-3})});
    Exercise value = make(kPageDeterminant, {1, 2, 3, 4, 5, 6, 7, 8, 10}, 7, {}, 0, kFormNone, {3});
    value.detKind = 8;
    out.push_back({"page5-sarrus", value});
    Exercise reason =
        make(kPageDeterminant, {1, 2, -4, 3, -1, 2, 5, 3, -6}, 7, {}, 0, kFormNone, {});
    reason.detKind = 5;
    reason.chosenKind = 4;
    out.push_back({"page5-reason", reason});
    Exercise inverse = make(kPageInverse, {1, 2, 3, 0, 1, 4, 5, 6, 0}, 7, {}, 0, 7,
                            {-24, 18, 5, 20, 15, -4, -5, 4, 1});
    // The determinant is 1, so -1 is wrong, and so is the 15 in the answer, where the adjugate has
    // -15.
    inverse.solution[0] = -1;
    out.push_back({"page6-inverse", inverse});
    Exercise singular =
        make(kPageInverse, {2, 0, 1, 1, 3, 2, 1, 1, 1}, 7, {}, 0, 7, {1, 1, -3, 1, 1, -3});
    singular.solution[0] = 1;
    out.push_back({"page6-singular", singular});
    Exercise special = make(kPageSpecial, {1, 2, 3, 2, 5, 6, 3, 6, 9}, 0, {}, 0, kFormNone, {});
    special.specialKind = 4;
    special.chosenKind = 5;
    out.push_back({"page7-special", special});
    return out;
}

} // namespace solutionscenes
