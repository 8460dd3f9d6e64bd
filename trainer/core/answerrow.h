#pragma once

// One recorded answer as the progress statistics and the review read it, without Qt, so that
// they can be tested and measured on plain tables of rows.

#include <cstdint>
#include <string>

namespace progress {

struct AnswerRow {
    // Seconds since 1970-01-01 00:00 UTC.
    std::int64_t timeUtc = 0;
    // Names its page as well (pageOfSkill).
    std::string skill;
    bool right = false;
};

} // namespace progress
