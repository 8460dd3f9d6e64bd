#pragma once

// Answers the exercise on the current page wrongly, the way that draws the most: the verdict, its
// picture and the whole solution beside the learner's answer. Shared by the benchmarks that time
// or count an answer cycle. Pages 1-4 need a form chosen first (the largest, 3x3, fills the most
// fields).

#include "codenumbers.h"
#include "dialogdriver.h"
#include "modes/pagerules.h"
#include "modes/square/rules/answerbuttons.h"

#include <cstddef>

inline platform::Point centreOf(const AnswerButton& b) {
    return {b.origin.x + kAnswerButtonWidth / 2, b.origin.y + kAnswerButtonHeight / 2};
}

// Every field of the grid that takes input gets a value no answer can have.
inline void typeWrongAnswer(DialogDriver& d) {
    for (auto& cell : d->controls.Grid_Cell) {
        if (cell.exists() && !cell.isReadOnly()) {
            DialogDriver::setText(cell, "-88");
        }
    }
}

// Pages 1-4: the largest answer grid, so that a wrong answer has the longest solution line.
inline void chooseLargestForm(DialogDriver& d) {
    d.choose(d->session.page() == Page::Product ? d->controls.Product_Form_Box
                                                : d->controls.Form_Box,
             boxIndexOf(ResultForm::Matrix3x3));
}

// One wrong answer on any exercise page, confirmed. Long values give the inverse page its widest
// second line.
inline void answerWrongly(DialogDriver& d) {
    switch (d->session.page()) {
    case Page::Determinant:
        if (!isZeroReason(d->session.exercise().detKind)) {
            DialogDriver::setText(d->controls.Grid_Cell[0], "-123456");
            d.enter();
        } else {
            const int button = (number(d->session.exercise().detKind) + 1) % 6;
            d.click(centreOf(kDeterminantAnswerButtons[static_cast<std::size_t>(button)]));
        }
        break;
    case Page::Inverse:
        for (auto& cell : d->controls.Grid_Cell) {
            if (cell.exists()) {
                DialogDriver::setText(cell, "-1234567");
            }
        }
        d.enter();
        break;
    case Page::Special:
        d.click(centreOf(kSpecialAnswerButtons[static_cast<std::size_t>(
            (number(d->session.exercise().specialKind) + 3) % 8)]));
        break;
    default:
        typeWrongAnswer(d);
        d.enter();
        break;
    }
}
