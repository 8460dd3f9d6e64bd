#pragma once

// A worksheet as data: for each group the exercises, drawn from an engine of the sheet's own,
// and what the sheet prints for each of them (the exercise as the board shows it, the boxes to
// tick, the result of the key and its worked steps). Plain C++ without Qt.
//
// Group A draws from a generator seeded with the code, group B with code + 1, and so on; the
// modes come in ascending order, and each exercise is made with exactly the engine calls its page
// makes for a new exercise. The same code and options give the same sheet, and the same
// exercises as the trainer's pages from the same seed.

#include "exercise/exercise.h"
#include "solution/worksteps.h"
#include "worksheet/sheetoptions.h"

#include <string>
#include <vector>

namespace worksheet {

struct GroupSheet {
    int group = 0; // 0 for A
    std::vector<Exercise> exercises;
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
// "A⁻¹ = 1 / det A · adj A".
worksteps::Formula exerciseFormula(const Exercise& exercise);

// The boxes to tick for an exercise answered by choice (a zero determinant's six reasons, the
// eight kinds of special matrix); empty for an exercise answered with numbers.
std::vector<std::string> tickLabels(const Exercise& exercise);

// The key's result: the matrix, "nicht definiert", the value, the reason or the kind.
worksteps::Formula resultFormula(const Exercise& exercise);

// The worked steps of the key, from the same model as the "Lösungsweg" window.
std::vector<worksteps::Step> keySteps(const Exercise& exercise);

} // namespace worksheet
