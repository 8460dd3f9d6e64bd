/*
 * Turns answer counts into display text, with the percentage worked out in integers.
 */
#include "core/scoretext.h"

#include "words.h"

#include <cstdint>

namespace scoretext {

std::string countText(int count) {
    return std::to_string(count);
}

int roundedPercentage(int right, int wrong) {
    const std::int64_t r = right;
    // Widened to 64 bits first, so neither the sum nor 200 * r overflows.
    const std::int64_t t = r + wrong;
    if (t <= 0 || r < 0) {
        return 0;
    }
    // Integer arithmetic rounds a half up exactly.
    return static_cast<int>((200 * r + t) / (2 * t));
}

std::string percentageText(int right, int wrong) {
    return words::fill(words::Word::ScorePercent,
                       {std::to_string(roundedPercentage(right, wrong))});
}

} // namespace scoretext
