/*
 * Ties each of three pages to its rules through compile-time tables: an EngineMode pairs the facts
 * of a page with pointers to the functions that make an exercise, judge it, write its steps and
 * name its skill. The tables hold addresses and constants only, so the pages share no state here.
 * A page's skill and ownsSkill have to stay a pair, because the second recognises the codes that
 * the first writes.
 */
#pragma once

// Pages 5 to 7: square matrices, answered in fields or with the answer buttons, without a form.

#include "exercise/enginemode.h"
#include "exercise/pagesteps.h"
#include "modes/square/rules/squareexercises.h"
#include "modes/square/rules/squareskills.h"

namespace modes::square {

// The engine flag and the Enter key's meaning are the same for the three pages, so only the page
// and its set of buttons are passed in.
constexpr ModeFacts squareFacts(Page page, AnswerButtons buttons) {
    return {.page = page, .fromEngine = true, .enter = EnterKey::Check, .answerButtons = buttons};
}

// Needs both judge and judgeButton, because an exercise asks either for the value or for the
// reason of a zero determinant.
inline constexpr EngineMode kDeterminant{squareFacts(Page::Determinant, AnswerButtons::ZeroReasons),
                                         {.make = &squareexercises::makeDeterminant,
                                          .judge = &squareexercises::judgeDeterminant,
                                          .judgeButton = &squareexercises::judgeReasonButton,
                                          .steps = &worksteps::detail::determinantSteps,
                                          .skill = &squareskills::determinantSkill,
                                          .ownsSkill = &squareskills::ownsDeterminantSkill,
                                          .skillLabel = &squareskills::determinantLabel,
                                          .recordedTask = &squareskills::determinantTask,
                                          .recordedAnswer = &squareskills::determinantAnswer}};
// Without answer buttons there is nothing for judgeButton to judge, so the member is left out and
// keeps its default. The named members have to stay in the order of their declaration.
inline constexpr EngineMode kInverse{squareFacts(Page::Inverse, AnswerButtons::None),
                                     {.make = &squareexercises::makeInverse,
                                      .judge = &squareexercises::judgeInverse,
                                      .steps = &worksteps::detail::inverseSteps,
                                      .skill = &squareskills::inverseSkill,
                                      .ownsSkill = &squareskills::ownsInverseSkill,
                                      .skillLabel = &squareskills::inverseLabel,
                                      .recordedTask = &squareskills::inverseTask,
                                      .recordedAnswer = &squareskills::inverseAnswer}};
// The skill follows the kind the matrix was built as, while the recorded answer names the
// learner's choice.
inline constexpr EngineMode kSpecial{squareFacts(Page::Special, AnswerButtons::SpecialKinds),
                                     {.make = &squareexercises::makeSpecial,
                                      .judge = &squareexercises::judgeSpecial,
                                      .judgeButton = &squareexercises::judgeKindButton,
                                      .steps = &worksteps::detail::specialSteps,
                                      .skill = &squareskills::specialSkill,
                                      .ownsSkill = &squareskills::ownsSpecialSkill,
                                      .skillLabel = &squareskills::specialLabel,
                                      .recordedTask = &squareskills::specialTask,
                                      .recordedAnswer = &squareskills::specialAnswer}};

} // namespace modes::square
