#pragma once

// Judging the learner's answer, the cells of a vector or a matrix row by row: each entry is right
// when it equals the result exactly; where the exercise says to round, a decimal with exactly
// the stated places that equals the rounded result counts as well. A cell that cannot be read
// refuses the whole answer with its reason and where it stands, and nothing is counted.

#include "processexercise.h"

#include <string>
#include <string_view>
#include <vector>

namespace prozesse {

enum class Outcome { Right, Wrong, Refused };
enum class EntryMark { Right, Wrong, Unread };

struct Judgement {
    Outcome outcome = Outcome::Refused;
    // Row by row, one per entry of the answer.
    std::vector<EntryMark> marks;
    Table solution;
    // The verdict, or the first refused cell's reason with its place.
    std::string message;
    std::string skill;
};

// The rows and columns of the answer the exercise asks for.
struct Shape {
    int rows = 0;
    int columns = 0;
};
Shape answerShape(const Exercise& exercise);

// cells: the learner's texts row by row; missing cells count as empty.
Judgement judge(const Exercise& exercise, const std::vector<std::string>& cells);

// The skill of an exercise: one code per kind, "prozesse.<kind>", apart from every code of the
// other pages. The codes live on in learners' files and are never renamed.
std::string skillOf(const Exercise& exercise);
std::string_view skillCode(Kind kind);
// The kind of a code; empty for a code of another page or an unknown one.
std::optional<Kind> kindOfSkill(std::string_view skill);
// The skill as the learner reads it; empty for a code of another page.
std::string_view skillLabel(std::string_view skill);

// What the board asks, in German.
std::string instruction(const Exercise& exercise);

} // namespace prozesse
