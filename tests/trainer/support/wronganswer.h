#pragma once

// Answers the exercise on the current page wrongly, the way that draws the most: the verdict, its
// picture and the whole solution beside the learner's answer. Shared by the benchmarks that time
// or count an answer cycle. Pages 1-4 need a form chosen first (the largest, 3x3, fills the most
// fields).

#include "dialogdriver.h"
#include "squarepages/answerbuttons.h"

#include <cstddef>

inline platform::Point Centre_Of(const AnswerButton& b) {
    return {b.origin.x + Answer_Button_Width / 2, b.origin.y + Answer_Button_Height / 2};
}

// Every field of the grid that takes input gets a value no answer can have.
inline void Type_Wrong_Answer(DialogDriver& d) {
    for (auto& cell : d->controls.Grid_Cell) {
        if (cell.exists() && !cell.isReadOnly()) {
            DialogDriver::setText(cell, "-88");
        }
    }
}

// Pages 1-4: the largest answer grid, so that a wrong answer has the longest solution line.
inline void Choose_Largest_Form(DialogDriver& d) {
    d.choose(d->Current_Page == Page_Product ? d->controls.Product_Form_Box : d->controls.Form_Box,
             Format_3x3);
}

// One wrong answer on any exercise page, confirmed. Long values give the inverse page its widest
// second line.
inline void Answer_Wrongly(DialogDriver& d) {
    switch (d->Current_Page) {
    case Page_Determinant:
        if (d->exercise.detKind >= First_Computed_Det_Kind) {
            DialogDriver::setText(d->controls.Grid_Cell[0], "-123456");
            d.enter();
        } else {
            const int button = (d->exercise.detKind + 1) % 6;
            d.click(Centre_Of(Determinant_Answer_Buttons[static_cast<std::size_t>(button)]));
        }
        break;
    case Page_Inverse:
        for (auto& cell : d->controls.Grid_Cell) {
            if (cell.exists()) {
                DialogDriver::setText(cell, "-1234567");
            }
        }
        d.enter();
        break;
    case Page_Special:
        d.click(Centre_Of(
            Special_Answer_Buttons[static_cast<std::size_t>((d->exercise.specialKind + 3) % 8)]));
        break;
    default:
        Type_Wrong_Answer(d);
        d.enter();
        break;
    }
}
