#pragma once

// What the board shows, in words a screen reader can speak: the exercise on it and, after an
// answer, the verdict with the correct solution. Plain functions of the exercise's values.

#include "core/session.h"
#include "exercise/exercise.h"

#include <array>
#include <optional>
#include <string>

namespace spokenboard {

// "(1, 2; 3, 4)": rows split by semicolons, a column as "(1; 2; 3)"; empty for no format.
std::string matrixInWords(const Cells& cells, Format format);

// The exercise of page 1 .. 7, for example "A = (1, 2; 3, 4). Gesucht: die Transponierte von A."
std::string exerciseInWords(Page page, const Exercise& exercise);

// The verdict; after a wrong answer followed by the correct solution of the judged exercise
// (its solution cells as the evaluation left them: the product, the determinant in s11).
std::string feedbackInWords(Page page, const Exercise& judged);

// The verdict first, since that is what the learner waits for, then the next exercise.
// judged: the last answered exercise while its feedback is shown.
std::string boardInWords(Page page, const Exercise& exercise,
                         const std::optional<Exercise>& judged);

// The hints page's body as running text.
std::string hintsInWords();

// The evaluation page: counts and percentage per mode (slots 1 .. 7).
std::string scoresInWords(const Scores& scores);

} // namespace spokenboard
