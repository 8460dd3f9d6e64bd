#pragma once

// "Ziel erreicht": the learner says the work is done and states the result. Accepted when the
// matrix has the form the kind asks for and the stated result is right; too early, the verdict
// says what is left and marks that cell.

#include "exercise.h"
#include "stepcheck.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace stufenwerk {

using Vector3 = std::array<Rational, kUnknowns>;

struct GoalClaim {
    enum class Type { Solution, NoSolution, Rank, Inverse, NotInvertible };
    Type type = Type::Solution;
    // Solution: x = point + Σ t_k·directions[k]; no directions for a unique x.
    Vector3 point{};
    std::vector<Vector3> directions;
    int rank = 0;

    static GoalClaim unique(const Vector3& x) { return GoalClaim{Type::Solution, x, {}, 0}; }
    static GoalClaim line(const Vector3& p, const Vector3& v) {
        return GoalClaim{Type::Solution, p, {v}, 0};
    }
    static GoalClaim noSolution() { return GoalClaim{Type::NoSolution, {}, {}, 0}; }
    static GoalClaim rankIs(int r) { return GoalClaim{Type::Rank, {}, {}, r}; }
    static GoalClaim inverse() { return GoalClaim{Type::Inverse, {}, {}, 0}; }
    static GoalClaim notInvertible() { return GoalClaim{Type::NotInvertible, {}, {}, 0}; }
};

enum class GoalOutcome { Reached, TooEarly, Wrong };

struct GoalVerdict {
    GoalOutcome outcome = GoalOutcome::Reached;
    std::string message;
    std::optional<CellMark> mark;
};

// current: the matrix the learner's accepted steps have led to from exercise.start.
GoalVerdict checkGoal(const Exercise& exercise, const Matrix& current, const GoalClaim& claim);

} // namespace stufenwerk
