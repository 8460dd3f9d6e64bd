#pragma once

// What the learner reads for each result form: the items of the form boxes and the forms that
// the worked solution names. One table, indexed by the result-form code.

#include "exercise/exercise.h"

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, kFormScalar + 1> kResultFormLabels{
    "1x2-Matrix", "1x3-Matrix", "2x1-Matrix", "2x2-Matrix",      "2x3-Matrix",
    "3x1-Matrix", "3x2-Matrix", "3x3-Matrix", "nicht definiert", "Skalar",
};

// The form boxes list the formats and then "nicht definiert" in code order.
static_assert(kFormNotDefined == kFormat3x3 + 1);

// The label of a format code, kFormNotDefined or kFormScalar; empty for any other code.
constexpr std::string_view resultFormLabel(int form) {
    return form >= 0 && form < static_cast<int>(kResultFormLabels.size())
               ? kResultFormLabels[static_cast<std::size_t>(form)]
               : std::string_view{};
}
