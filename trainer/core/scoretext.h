#pragma once

// The texts of the score box and the evaluation page, from the per-page counts.

#include <string>

namespace scoretext {

// A count as a whole number.
std::string countText(int count);

// Right answers in percent of all answers, rounded to the nearest whole number with a half
// rounded up (1 of 8 gives 13); 0 before any answer.
int roundedPercentage(int right, int wrong);

// "    <percent> Prozent richtig    ", four blanks on either side.
std::string percentageText(int right, int wrong);

} // namespace scoretext
