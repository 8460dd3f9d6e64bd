#pragma once

// Pages 5 to 7: square matrices, answered in fields or with the answer buttons, without a form.

#include "modes/enginemode.h"

namespace modes::square {

constexpr ModeFacts squareFacts(Page page) {
    return {.page = page, .fromEngine = true, .enter = EnterKey::Check};
}

inline constexpr EngineMode kDeterminant{squareFacts(Page::Determinant)};
inline constexpr EngineMode kInverse{squareFacts(Page::Inverse)};
inline constexpr EngineMode kSpecial{squareFacts(Page::Special)};

} // namespace modes::square
