#pragma once

// The worked solution of a finished row-reduction exercise, in the worked-steps model: the
// learner's path ("Dein Weg", every try, the rejected ones with their marked cells), the way on
// from the learner's last matrix by plain Gauß-Jordan, and the result.

#include "exercise/worksteps.h"
#include "modes/gauss/rules/gaussmodel.h"
#include "words.h"

#include <optional>
#include <string>
#include <string_view>

namespace gausspage {

// The matrix in the model's terms; rows labelled Z1, Z2, …; `marks` set on their cells.
worksteps::WideMatrix wideMatrix(const Matrix& matrix, int leftColumns,
                                 const std::vector<CellMark>& marks = {});

// The stated result as the solution shows it: "x = (1; 2; 0) + t·(1; 1; 0)", "Rang = 2", …
std::string claimText(const GoalClaim& claim);
// A step's command as the learner wrote it, or "ohne Umformung" for a matrix typed whole.
std::string commandText(const stufenwerk::StepRecord& record);
// The instruction, result hint and heading of a kind.
const words::KindWords& wordsOf(stufenwerk::ExerciseKind kind);

worksteps::WorkedSolution gaussSolution(const FinishedExercise& finished);

// Plain Gauß-Jordan from an exercise's start, as a worksheet's key shows it: every operation with
// the matrix after it, the matrix it ends with (reduced over the columns the goal check reads)
// and the result read off that matrix.
struct GaussJordanWay {
    struct Move {
        stufenwerk::RowOperation operation;
        Matrix after;
    };
    std::vector<Move> moves;
    Matrix end;
    GoalClaim claim;
};
GaussJordanWay gaussJordanWay(const Exercise& exercise);

// The result of a way as the key prints it: x as column vectors with the fractions stacked,
// "keine Lösung", "Rang = 2", A⁻¹ as a matrix or "nicht invertierbar".
worksteps::Formula resultFormula(const Exercise& exercise, const GaussJordanWay& way);
// The key's worked steps: the start, each operation with its matrix, the result.
std::vector<worksteps::Step> gaussJordanSteps(const Exercise& exercise, const GaussJordanWay& way);

} // namespace gausspage
