#pragma once

// The skill codes of pages 5 to 7 and their labels: the format of A, the reason of a zero
// determinant, the kind of special matrix.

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

} // namespace squareskills
