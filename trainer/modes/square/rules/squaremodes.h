#pragma once

// Pages 5 to 7: square matrices, answered in fields or with the answer buttons, without a form.

#include "modes/enginemode.h"
#include "modes/pagesteps.h"
#include "modes/square/rules/squareexercises.h"

namespace modes::square {

constexpr ModeFacts squareFacts(Page page, AnswerButtons buttons) {
    return {.page = page, .fromEngine = true, .enter = EnterKey::Check, .answerButtons = buttons};
}

inline constexpr EngineMode kDeterminant{
    squareFacts(Page::Determinant, AnswerButtons::ZeroReasons), &squareexercises::makeDeterminant,
    &squareexercises::judgeDeterminant, &worksteps::detail::determinantSteps};
inline constexpr EngineMode kInverse{squareFacts(Page::Inverse, AnswerButtons::None),
                                     &squareexercises::makeInverse, &squareexercises::judgeInverse,
                                     &worksteps::detail::inverseSteps};
inline constexpr EngineMode kSpecial{squareFacts(Page::Special, AnswerButtons::SpecialKinds),
                                     &squareexercises::makeSpecial, &squareexercises::judgeSpecial,
                                     &worksteps::detail::specialSteps};

} // namespace modes::square
