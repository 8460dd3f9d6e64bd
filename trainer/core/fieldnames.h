#pragma once

// The names a screen reader gives the window's fields. The fields themselves show only values
// (a number, a page title), so without these the learner would not know where the caret is.

#include "exercise/exercise.h"
#include "words.h"

#include <string>
#include <string_view>

namespace fieldnames {

inline constexpr std::string_view kTitle = words::word(words::Word::TitleField);
inline constexpr std::string_view kInstruction = words::word(words::Word::InstructionField);
inline constexpr std::string_view kFormBox = words::word(words::Word::FormBoxField);
inline constexpr std::string_view kDeterminant = words::word(words::Word::DeterminantField);
// The one field of a scalar result or of "nicht definiert".
inline constexpr std::string_view kSingleResult = words::word(words::Word::ResultWord);
// The value of an answer field that holds nothing yet.
inline constexpr std::string_view kEmptyValue = words::word(words::Word::EmptyFieldValue);

// The name of answer field Grid_Cell[index] on a page with the given result form: "Zeile 2,
// Spalte 3" for a matrix cell, "det A" for the determinant on pages 5 and 6.
std::string gridCellName(Page page, ResultForm resultForm, int index);

} // namespace fieldnames
