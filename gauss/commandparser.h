#pragma once

// What the learner types: the row operation in the command field ("Z2 = Z2 − 3·Z1",
// "II − 3·I", "Z1 ↔ Z3", "Z3 : 2", "Z2 = 2·Z2 − 3·Z1", with ASCII "-", "*", "<->" and "3Z1" as
// well) and the cells of a matrix ("-3/4", "0,75", "7"). An empty or unreadable cell is an
// error, never 0. Every error comes with its German message. Without "Zi =" in front, the first
// row named is the one that changes: "II − 3·I" changes Z2, "Z3 : 2" changes Z3.

#include "rowmatrix.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stufenwerk {

enum class InputError {
    None,
    Empty,
    Unreadable,
    RowMissing,
    NotAllowed,
    DivisionByZero,
    MixedNumber,
    TooLarge,
};

struct CellReading {
    std::optional<Rational> value;
    InputError error = InputError::None;
};
CellReading parseCell(std::string_view text);

struct CommandReading {
    std::optional<RowOperation> operation;
    InputError error = InputError::None;
    std::string message;
};
// rows: the row count of the matrix the command is meant for.
CommandReading parseCommand(std::string_view text, int rows);

// The cells row by row; the first bad cell (rows and columns from 0) ends the reading.
struct MatrixReading {
    std::optional<Matrix> matrix;
    InputError error = InputError::None;
    int row = 0;
    int column = 0;
    std::string message;
};
MatrixReading readMatrix(int rows, int columns, const std::vector<std::string>& cells);

} // namespace stufenwerk
