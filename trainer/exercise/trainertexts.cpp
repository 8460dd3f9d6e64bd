/*
 * Replaces the marks in one pass from left to right, so a "%1" inside an inserted value stays
 * plain text.
 */
#include "exercise/trainertexts.h"

namespace trainertexts {

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        if (pattern[k] == '%' && next >= '1' && next <= '9') {
            const auto index = static_cast<std::size_t>(next - '1');
            // A mark without a value vanishes: "%3" with two values adds nothing.
            if (index < values.size()) {
                out += *(values.begin() + index);
            }
            ++k;
            continue;
        }
        out += pattern[k];
    }
    return out;
}

} // namespace trainertexts
