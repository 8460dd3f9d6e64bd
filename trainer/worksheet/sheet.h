#pragma once

// A worksheet as data: for each group the exercises, drawn from an engine of the sheet's own,
// and what the sheet prints for each of them (the exercise as the board shows it, the boxes to
// tick, the result of the key and its worked steps). Plain C++ without Qt.
//
// Group A draws from a generator seeded with the code, group B with code + 1, and so on; the
// modes come in ascending order, and each exercise is made with exactly the engine calls its page
// makes for a new exercise. The same code and options give the same sheet, and the same
// exercises as the trainer's pages from the same seed. The row reductions of page 8 come from
// the row-reduction library's own generator, seeded with the code (+ 1 per group) as well, so
// they never move the engine's sequence; they take the kinds in turn (system, rank, inverse).

#include "commandline/sheetoptions.h"
#include "exercise.h"
#include "exercise/exercise.h"
#include "exercise/worksteps.h"
#include "modes/prozesse/rules/processexercise.h"

#include <string>
#include <variant>
#include <vector>

namespace worksheet {

// An exercise of one of the engine's pages, a row reduction of page 8 or a process of page 9.
using SheetExercise = std::variant<Exercise, stufenwerk::Exercise, prozesse::Exercise>;

Page pageOf(const SheetExercise& exercise);

struct GroupSheet {
    int group = 0; // 0 for A
    std::vector<SheetExercise> exercises;
};

struct Sheet {
    SheetOptions options;
    std::vector<GroupSheet> groups;
};

Sheet makeSheet(const SheetOptions& options);

// "A" .. "D".
std::string groupLetter(int group);
// "Code 4711 · Gruppe B".
std::string codeLine(int code, int group);
// The chosen modes' names, "Transponierte Matrix · Inverse Matrix".
std::string modesLine(const std::vector<int>& modes);

// The exercise as the board asks it: "A = (…); Aᵀ = ?", "Warum ist det A = 0?", the inverse as
// "A⁻¹ = 1 / det A · adj A", a row reduction as "[A | b] = […]; x = ?".
worksteps::Formula exerciseFormula(const SheetExercise& exercise);

// The boxes to tick for an exercise answered by choice (a zero determinant's six reasons, the
// eight kinds of special matrix); empty for an exercise answered with numbers.
std::vector<std::string> tickLabels(const SheetExercise& exercise);

// What a row reduction's answer room asks for at its foot: "x =", "Rang A =", "A⁻¹ ="; empty for
// the other pages.
std::string answerLabel(const SheetExercise& exercise);

// The key's result: the matrix, "nicht definiert", the value, the reason or the kind; a row
// reduction's solution, rank or inverse.
worksteps::Formula resultFormula(const SheetExercise& exercise);

// The worked steps of the key, from the same model as the "Lösungsweg" window; for a row
// reduction the plain Gauß-Jordan way from its start, each command with the matrix after it.
std::vector<worksteps::Step> keySteps(const SheetExercise& exercise);

} // namespace worksheet
