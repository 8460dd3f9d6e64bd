#pragma once

// Shared by the fuzz entry points: a check that stops the run with a message (libFuzzer and the
// replay driver both treat the abort as a finding), and the C library's own conversion as the
// reference for a grid cell's text.

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n  ", __FILE__, __LINE__, #condition);   \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fprintf(stderr, "\n");                                                            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzzing {

// What atoi reads from the text, with numbers beyond 32 bits clamped to the range: strtol
// already saturates at the range of long, which is wider.
inline int referenceCellValue(std::string_view text) {
    const std::string terminated(text);
    const long value = std::strtol(terminated.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

} // namespace fuzzing
