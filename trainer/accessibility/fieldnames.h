#pragma once

// The names a screen reader gives the window's fields. The fields themselves show only values
// (a number, a page title), so without these the learner would not know where the caret is.

#include "exercise/exercise.h"
#include "exercise/trainertexts.h"

#include <string>
#include <string_view>

namespace fieldnames {

inline constexpr std::string_view kTitle = trainertexts::kTitleField;
inline constexpr std::string_view kInstruction = trainertexts::kInstructionField;
inline constexpr std::string_view kFormBox = trainertexts::kFormBoxField;
inline constexpr std::string_view kDeterminant = trainertexts::kDeterminantField;
// The one field of a scalar result or of "nicht definiert".
inline constexpr std::string_view kSingleResult = trainertexts::kSingleResultField;
// The value of an answer field that holds nothing yet.
inline constexpr std::string_view kEmptyValue = trainertexts::kEmptyFieldValue;

// The name of answer field Grid_Cell[index] on a page with the given result form: "Zeile 2,
// Spalte 3" for a matrix cell, "det A" for the determinant on pages 5 and 6.
std::string gridCellName(Page page, ResultForm resultForm, int index);

} // namespace fieldnames
