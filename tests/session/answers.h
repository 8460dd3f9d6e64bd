#pragma once

// What a learner who knows the exercise enters, right or deliberately wrong.

#include "reference.h"

#include <optional>
#include <vector>

namespace answers {

struct Answer {
    int form = -1;           // result form to choose on pages 1-4; -1 where there is no box
    reference::Cells grid{}; // values for the grid cells of the form (page 6: of the adjugate)
    int value = 0;           // page 5's value field, page 6's determinant field
    int button = -1;         // the kind named by the answer button of pages 5 and 7
};

// Empty where the right answer is the implementer's choice: page 4 products that are defined
// although B lacks the transposed shape of A.
std::optional<Answer> rightAnswer(const reference::Exercise& e);
// Wrong under every reading of the judging rules.
Answer wrongAnswer(const reference::Exercise& e);

bool determinantButtonAccepted(int button, int kind, int format);
bool specialButtonAccepted(int button, int kind);

// Grid cells that a form has, in the order they are created (and so in the order Tab visits).
std::vector<int> cellsOfForm(int form);

} // namespace answers
