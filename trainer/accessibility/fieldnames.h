#pragma once

// The names a screen reader gives the window's fields. The fields themselves show only values
// (a number, a page title), so without these the learner would not know where the caret is.

#include <string>
#include <string_view>

namespace fieldnames {

inline constexpr std::string_view kTitle = "Seitentitel";
inline constexpr std::string_view kInstruction = "Arbeitsanweisung";
inline constexpr std::string_view kFormBox = "Form der Ergebnismatrix";
inline constexpr std::string_view kDeterminant = "det A";
// The one field of a scalar result or of "nicht definiert".
inline constexpr std::string_view kSingleResult = "Ergebnis";
// The value of an answer field that holds nothing yet.
inline constexpr std::string_view kEmptyValue = "leer";

// The name of answer field Grid_Cell[index] on a page with the given result form: "Zeile 2,
// Spalte 3" for a matrix cell, "det A" for the determinant on pages 5 and 6.
std::string gridCellName(int page, int resultForm, int index);

} // namespace fieldnames
