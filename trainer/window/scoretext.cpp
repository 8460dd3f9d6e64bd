#include "window/scoretext.h"

#include <cstdint>
#include <cstdio>

namespace scoretext {

std::string countText(double count) {
    char buffer[320]; // room for any double
    std::snprintf(buffer, sizeof buffer, "%.0f", count);
    return buffer;
}

int roundedPercentage(double right, double wrong) {
    const double total = right + wrong;
    if (!(total > 0.0) || !(right >= 0.0)) {
        return 0;
    }
    // The counts are whole numbers, so integer arithmetic rounds a half up exactly; printf's
    // "%.0f" would round 12.5 to even and binary fractions like 2.5 either way.
    const auto r = static_cast<std::int64_t>(right);
    const auto t = static_cast<std::int64_t>(total);
    return static_cast<int>((200 * r + t) / (2 * t));
}

std::string percentageText(double right, double wrong) {
    return "    " + std::to_string(roundedPercentage(right, wrong)) + " Prozent richtig    ";
}

} // namespace scoretext
