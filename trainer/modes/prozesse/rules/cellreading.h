#pragma once

// What the learner types into a cell: "0,3" (or "0.3"), "3/10", "30 %" (or "30%"), whole
// numbers, a sign "-", "−" or "+", and spaces anywhere but inside a number. An empty or
// unreadable cell is refused with its German reason, never read as 0. A decimal remembers its
// places (a percentage counts two more), since a rounded answer counts only with the places the
// exercise asks for.

#include "rational.h"

#include <optional>
#include <string>
#include <string_view>

namespace prozesse {

// ThousandsPoint: "4.500" may mean 4500 (the German thousands point) or 4,5; neither is guessed.
enum class CellError {
    None,
    Empty,
    Unreadable,
    DivisionByZero,
    MixedNumber,
    TooLarge,
    ThousandsPoint
};

struct CellReading {
    std::optional<stufenwerk::Rational> value;
    CellError error = CellError::None;
    // Places of a decimal as written ("0,30" 2, "30 %" 2, "4" 0); empty for a fraction.
    std::optional<int> decimalPlaces;
    // The German reason of a refusal; empty when read.
    std::string reason;
};

CellReading readCell(std::string_view text);

} // namespace prozesse
