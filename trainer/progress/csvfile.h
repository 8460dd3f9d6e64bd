#pragma once

// The teacher's table as a file: the table (`csvTable`) written whole or not at all.

#include "core/recordedanswer.h"

#include <string>
#include <vector>

namespace progress {

// Writes the teacher's table to `target` ("-": standard output) through a temporary file that
// replaces the target only when complete. False with `error` set when it cannot be written.
bool writeCsv(const std::vector<RecordedAnswer>& answers, const std::string& target,
              std::string& error);

} // namespace progress
