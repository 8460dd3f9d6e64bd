#pragma once

// Pages 1 to 4: an operation on matrices, answered in the grid after the result's form.

#include "modes/enginemode.h"

namespace modes::matrix {

inline constexpr ModeFacts kMatrixFacts{.fromEngine = true,
                                        .formBox = true,
                                        .enter = EnterKey::Check,
                                        .pageKeys = PageKeys::ResultForm};

constexpr ModeFacts matrixFacts(Page page) {
    ModeFacts facts = kMatrixFacts;
    facts.page = page;
    return facts;
}

inline constexpr EngineMode kTranspose{matrixFacts(Page::Transpose)};
inline constexpr EngineMode kSum{matrixFacts(Page::Sum)};
inline constexpr EngineMode kScalar{matrixFacts(Page::Scalar)};
inline constexpr EngineMode kProduct{matrixFacts(Page::Product)};

} // namespace modes::matrix
