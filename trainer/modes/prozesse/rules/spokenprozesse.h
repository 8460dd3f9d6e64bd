#pragma once

// The page in words for a screen reader: the instruction, the graph ("Von A nach B: 0,3") or
// the matrices and vectors given, and after a try its verdict with the correct solution.

#include "prozessemodel.h"

#include <string>
#include <vector>

namespace prozesse {

// "M", "x₁", "M²", "x₀", "x", "L": what the answer's fields hold.
std::string answerName(const Exercise& exercise);
// A matrix or vector the board gives beside the answer, with its name.
struct GivenTable {
    std::string name;
    Table table;
};
// What the board gives, in the order it stands there: L or M, then x₀ or x₁ (nothing for a graph,
// which is drawn instead).
std::vector<GivenTable> givenTables(const Exercise& exercise);
// The name of the answer's field at (row, column), as a screen reader says it.
std::string fieldName(const Exercise& exercise, int row, int column);
// "M lautet: Zeile 1: 0,7; 0,2. Zeile 2: 0,3; 0,8"
std::string spokenTable(const std::string& name, const Table& table);
// The instruction and what the board gives.
std::string spokenExercise(const Exercise& exercise);
// The verdict of the last try with the correct solution; empty while nothing was tried.
std::string spokenVerdict(const ProzesseModel& model);
// The exercise, then the verdict of a try on it.
std::string spokenPage(const ProzesseModel& model);

} // namespace prozesse
