/*
 * Builds a sentence in one pass over the pattern, so a "%1" inside an inserted value is never
 * itself replaced.
 */
#include "words.h"

namespace words {

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    // One allocation for the whole sentence.
    std::size_t size = pattern.size();
    for (const std::string_view value : values) {
        size += value.size();
    }
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
            const auto n = static_cast<std::size_t>(next - '1');
            // With two values, "%3" gives n = 2 and fails here, so both characters are copied.
            if (n < values.size()) {
                out += *(values.begin() + n);
                // Moves onto the digit; the loop's own increment then passes it.
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace words
