#pragma once

// The worked solution of an exercise as data: each step a caption and its lines, every product
// written term by term in German notation ("0,7 · 500 + 0,2 · 300 = 410"), and for a system its
// row reduction, matrix by matrix, for the page to typeset and the screen reader to read as
// plain text.

#include "processexercise.h"
#include "systems.h"

#include <string>
#include <vector>

namespace prozesse {

struct WorkStep {
    std::string caption;
    std::vector<std::string> lines;
    // A system's matrix first (without an operation), then each step of its reduction.
    std::vector<ReductionStep> reduction;
};

struct WorkedSolution {
    std::string heading;
    std::vector<WorkStep> steps;
    std::string result;
};

WorkedSolution workedSolution(const Exercise& exercise);

// "(410; 390)" for a vector, "(0,5 0,2 | 0,5 0,8)" for a matrix, row by row.
std::string tableText(const Table& table);
// Captions, lines, matrices row by row and the result, one per line.
std::string plainText(const WorkedSolution& solution);

} // namespace prozesse
