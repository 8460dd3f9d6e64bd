#pragma once

// The skill codes of row reduction: the kind of system, the size of the rank's matrix, the size
// of the inverse and whether it exists.

#include "exercise.h"

#include <optional>
#include <string>
#include <string_view>

namespace gaussskills {

std::string skillOf(const stufenwerk::Exercise& exercise);
bool ownsSkill(std::string_view skill);
std::optional<std::string> skillLabel(std::string_view skill);

} // namespace gaussskills
