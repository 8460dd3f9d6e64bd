/*
 * Binds the four matrix pages to their functions as compile-time constants. An EngineMode holds
 * the page's facts and a set of function pointers, through which an exercise is made, judged,
 * explained and recorded without the caller knowing the page. The facts start from one shared
 * base, receive their page in matrixFacts and, for sum and product, pass through twoOperands.
 */
#pragma once

// Pages 1 to 4: an operation on matrices, answered in the grid after the result's form.

#include "exercise/enginemode.h"
#include "exercise/pagesteps.h"
#include "exercise/recordedtext.h"
#include "modes/matrix/rules/matrixexercises.h"
#include "modes/matrix/rules/matrixskills.h"

namespace modes::matrix {

// The base names no page, so a mode should take its facts from matrixFacts and not from here
// directly. A setting changed here reaches all four modes.
inline constexpr ModeFacts kMatrixFacts{.fromEngine = true,
                                        .formBox = true,
                                        .enter = EnterKey::Check,
                                        .pageKeys = PageKeys::ResultForm};

// Works on a copy, and is constexpr because the mode constants below are initialised with it.
constexpr ModeFacts matrixFacts(Page page) {
    ModeFacts facts = kMatrixFacts;
    facts.page = page;
    return facts;
}

// A sum and a product name B beside A.
constexpr ModeFacts twoOperands(ModeFacts facts) {
    // Changes its own copy and keeps the rest: twoOperands(matrixFacts(Page::Sum)) still carries
    // the page Sum.
    facts.twoOperands = true;
    return facts;
}

// Designated initialisers have to follow the order in which the members are declared, so a new
// entry cannot go just anywhere. The judge function also clears unused cells of the exercise.
inline constexpr EngineMode kTranspose{matrixFacts(Page::Transpose),
                                       {.make = &matrixexercises::makeTranspose,
                                        .judge = &matrixexercises::judgeTranspose,
                                        .steps = &worksteps::detail::transposeSteps,
                                        .skill = &matrixskills::transposeSkill,
                                        .ownsSkill = &matrixskills::ownsTransposeSkill,
                                        .skillLabel = &matrixskills::transposeLabel,
                                        .recordedTask = &matrixskills::transposeTask,
                                        .recordedAnswer = &recordedtext::fieldsAnswer}};
// The result of make tells whether both operands share a format, and thus whether a sum exists.
inline constexpr EngineMode kSum{twoOperands(matrixFacts(Page::Sum)),
                                 {.make = &matrixexercises::makeSum,
                                  .judge = &matrixexercises::judgeSum,
                                  .steps = &worksteps::detail::sumSteps,
                                  .skill = &matrixskills::sumSkill,
                                  .ownsSkill = &matrixskills::ownsSumSkill,
                                  .skillLabel = &matrixskills::sumLabel,
                                  .recordedTask = &matrixskills::sumTask,
                                  .recordedAnswer = &recordedtext::fieldsAnswer}};
// Not marked as having two operands, although makeScalar also writes into matrixB: the second
// factor is the exercise's scalar.
inline constexpr EngineMode kScalar{matrixFacts(Page::Scalar),
                                    {.make = &matrixexercises::makeScalar,
                                     .judge = &matrixexercises::judgeScalar,
                                     .steps = &worksteps::detail::scalarSteps,
                                     .skill = &matrixskills::scalarSkill,
                                     .ownsSkill = &matrixskills::ownsScalarSkill,
                                     .skillLabel = &matrixskills::scalarLabel,
                                     .recordedTask = &matrixskills::scalarTask,
                                     .recordedAnswer = &recordedtext::fieldsAnswer}};
// Judging has a second effect here: it fills the exercise's solution when the product is defined,
// even for a wrong answer.
inline constexpr EngineMode kProduct{twoOperands(matrixFacts(Page::Product)),
                                     {.make = &matrixexercises::makeProduct,
                                      .judge = &matrixexercises::judgeProduct,
                                      .steps = &worksteps::detail::productSteps,
                                      .skill = &matrixskills::productSkill,
                                      .ownsSkill = &matrixskills::ownsProductSkill,
                                      .skillLabel = &matrixskills::productLabel,
                                      .recordedTask = &matrixskills::productTask,
                                      .recordedAnswer = &recordedtext::fieldsAnswer}};

} // namespace modes::matrix
