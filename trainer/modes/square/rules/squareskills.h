#pragma once

// The skill codes of pages 5 to 7 and their labels: the format of A, the reason of a zero
// determinant, the kind of special matrix; and what a recorded row says each page asked and the
// learner answered.

#include "exercise/exercise.h"

#include <optional>
#include <string>
#include <string_view>

namespace squareskills {

std::string determinantSkill(const Exercise& exercise);
bool ownsDeterminantSkill(std::string_view skill);
std::optional<std::string> determinantLabel(std::string_view skill);

std::string inverseSkill(const Exercise& exercise);
bool ownsInverseSkill(std::string_view skill);
std::optional<std::string> inverseLabel(std::string_view skill);

std::string specialSkill(const Exercise& exercise);
bool ownsSpecialSkill(std::string_view skill);
std::optional<std::string> specialLabel(std::string_view skill);

std::string determinantTask(const Exercise& exercise);
std::string determinantAnswer(const Exercise& exercise);
std::string inverseTask(const Exercise& exercise);
std::string inverseAnswer(const Exercise& exercise);
std::string specialTask(const Exercise& exercise);
std::string specialAnswer(const Exercise& exercise);

} // namespace squareskills
