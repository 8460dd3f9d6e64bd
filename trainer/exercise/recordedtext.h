#pragma once

// The pieces of a recorded row's texts that every engine page uses: matrices as "(1, 2; 3, 4)"
// with the ASCII minus, so a spreadsheet reads them, and the words of an answer button.

#include "exercise/exercise.h"
#include "exercise/shapes.h"
#include "words.h"

#include <array>
#include <optional>
#include <string>

namespace recordedtext {

// Rows apart by "; ".
std::string matrixText(const Cells& cells, shapes::Shape shape);
// Nothing for a value that is no format.
std::string matrixText(const Cells& cells, Format format);
// The answer in the grid in the chosen result form, a number or "nicht definiert".
std::string fieldsAnswer(const Exercise& e);

template <class Kind, std::size_t N>
std::string wordOrNoAnswer(const std::array<words::Word, N>& names, const Exercise& e) {
    const std::optional<Kind> kind = chosenKindAs<Kind>(e);
    return std::string(kind && *kind >= Kind{} && tableIndex(*kind) < N
                           ? words::word(names[tableIndex(*kind)])
                           : words::word(words::Word::NoAnswer));
}

} // namespace recordedtext
