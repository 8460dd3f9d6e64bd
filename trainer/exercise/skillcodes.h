#pragma once

// The pieces every mode builds its skill codes and their labels from: a code is its first word,
// a dot and its variant, and a variant is often the format of a matrix.

#include "exercise/exercise.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skillcodes {

inline constexpr std::string_view kUndefined = "undefiniert";

// "2x3", or kUndefined for a code that is no format.
std::string formatWord(Format format);
std::optional<Format> formatOfWord(std::string_view word);
std::string joined(std::string_view first, std::string_view second);
// The part before the dot; the whole code where there is none.
std::string_view firstWord(std::string_view skill);
// The part after the dot; empty where there is none.
std::string_view variantOf(std::string_view skill);
// `pattern` filled with the shape of `format` ("2×2-Matrizen").
std::string sizeText(Format format, std::string_view pattern);
// "<operation>, <which>" as the learner reads a skill.
std::string label(std::string_view operation, std::string_view which);
// The operation an engine page trains, as the learner reads it.
std::string_view operationOf(Page page);
// A skill whose variant is the format of A ("Transponieren, 2×3-Matrix").
std::optional<std::string> formatLabel(Page page, std::string_view variant);

template <std::size_t N, class Code>
std::string_view wordAt(const std::array<std::string_view, N>& words, Code code) {
    return code >= Code{} && tableIndex(code) < N ? words[tableIndex(code)] : std::string_view{};
}

template <std::size_t N>
std::optional<int> indexOf(const std::array<std::string_view, N>& words, std::string_view word) {
    for (std::size_t k = 0; k < N; ++k) {
        if (!words[k].empty() && words[k] == word) {
            return static_cast<int>(k);
        }
    }
    return std::nullopt;
}

} // namespace skillcodes
