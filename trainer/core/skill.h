#pragma once

// The skill an exercise trains: a stable code for its page and its variant (the operand formats,
// defined or not, 2x2 or 3x3, a value or a reason, the special kind). Every recorded answer
// carries one, and the review schedules by them. The codes live on in learners' files, so a code
// is never renamed or reused for another variant.

#include "exercise.h"
#include "exercise/exercise.h"

#include <string>
#include <string_view>

namespace progress {

// The skill of an exercise as it stands on the board of its page; empty off the engine's pages.
std::string skillOf(const Exercise& exercise);

// The skill of a row-reduction exercise: the kind of system, the size of the rank's matrix, the
// size of the inverse and whether it exists.
std::string rowReductionSkill(const stufenwerk::Exercise& exercise);

// The page a skill code belongs to; Page::MainMenu for a code this version does not know.
Page pageOfSkill(std::string_view skill);

// The skill as the learner reads it ("Addition, 2×2-Matrizen"); a code this version does not
// know, say from a newer one, as the code itself.
std::string skillLabel(std::string_view skill);

} // namespace progress
