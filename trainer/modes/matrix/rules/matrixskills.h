#pragma once

// The skill codes of pages 1 to 4 and their labels (an operation and the format it yields, or
// that it is not defined), and what a recorded row says each page asked.

#include "exercise/exercise.h"

#include <optional>
#include <string>
#include <string_view>

namespace matrixskills {

std::string transposeSkill(const Exercise& exercise);
bool ownsTransposeSkill(std::string_view skill);
std::optional<std::string> transposeLabel(std::string_view skill);

// A difference has its own first word, as it trains apart from a sum.
std::string sumSkill(const Exercise& exercise);
bool ownsSumSkill(std::string_view skill);
std::optional<std::string> sumLabel(std::string_view skill);

std::string scalarSkill(const Exercise& exercise);
bool ownsScalarSkill(std::string_view skill);
std::optional<std::string> scalarLabel(std::string_view skill);

std::string productSkill(const Exercise& exercise);
bool ownsProductSkill(std::string_view skill);
std::optional<std::string> productLabel(std::string_view skill);

std::string transposeTask(const Exercise& exercise);
std::string sumTask(const Exercise& exercise);
std::string scalarTask(const Exercise& exercise);
std::string productTask(const Exercise& exercise);

} // namespace matrixskills
