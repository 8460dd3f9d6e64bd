#include "progress/skill.h"

#include "exercise/pagerules.h"
#include "exercise/resultforms.h"
#include "exercise/trainertexts.h"
#include "matrixpages/judging.h"

#include <array>
#include <optional>

namespace progress {

namespace {

// The first part of every code, by page 1 .. 7.
constexpr std::array<std::string_view, 8> kPageWords{
    "",        "transponieren", "addieren", "vervielfachen", "multiplizieren", "determinante",
    "inverse", "speziell"};
constexpr std::string_view kSubtractionWord = "subtrahieren";
constexpr std::string_view kUndefined = "undefiniert";
constexpr std::string_view kScalarResult = "skalar";

// By DeterminantKind 0 .. 5.
constexpr std::array<std::string_view, kFirstComputedDetKind> kReasonWords{
    "grund-nullzeile",       "grund-nullspalte",           "grund-gleiche-zeilen",
    "grund-gleiche-spalten", "grund-proportionale-zeilen", "grund-proportionale-spalten"};

// By SpecialKind 0 .. 7.
constexpr std::array<std::string_view, 8> kSpecialWords{
    "nullmatrix",  "einheitsmatrix",    "diagonalmatrix", "dreiecksmatrix",
    "symmetrisch", "schiefsymmetrisch", "spaltenvektor",  "zeilenvektor"};

std::string formatWord(int format) {
    if (!judging::isFormat(format)) {
        return std::string(kUndefined);
    }
    const judging::Shape shape = judging::kFormatShapes[format];
    return std::to_string(shape.rows) + "x" + std::to_string(shape.columns);
}

template <std::size_t N>
std::string_view wordAt(const std::array<std::string_view, N>& words, int index) {
    return index >= 0 && index < static_cast<int>(N) ? words[index] : std::string_view{};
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

std::optional<int> formatOfWord(std::string_view word) {
    for (int format = 0; format < judging::kFormatCount; ++format) {
        if (formatWord(format) == word) {
            return format;
        }
    }
    return std::nullopt;
}

std::string joined(std::string_view first, std::string_view second) {
    std::string code(first);
    code += '.';
    code += second;
    return code;
}

namespace words = trainertexts;

// The learner's words stand by the same kinds as the codes' words.
static_assert(words::kReasonNames.size() == kReasonWords.size());
static_assert(words::kKindNames.size() == kSpecialWords.size());
static_assert(words::kSkillOperations.size() == kPageSpecial - kPageTranspose + 1);

std::string sizeText(int format, std::string_view pattern) {
    const judging::Shape shape = judging::kFormatShapes[format];
    return words::fill(pattern, {words::fill(words::kShape, {std::to_string(shape.rows),
                                                             std::to_string(shape.columns)})});
}

// The label of a code whose first word names `page`; nullopt for a variant this version lacks.
std::optional<std::string> labelOf(int page, bool subtraction, std::string_view variant) {
    const std::string_view operation =
        subtraction ? words::kSkillSubtraction : words::kSkillOperations[page - kPageTranspose];
    auto label = [operation](std::string_view which) {
        return std::optional(words::fill(words::kSkillLabel, {operation, which}));
    };
    const std::optional<int> format = formatOfWord(variant);
    switch (page) {
    case kPageSum:
        if (variant == kUndefined) {
            return label(resultFormLabel(kFormNotDefined));
        }
        return format ? label(sizeText(*format, words::kSkillSizedMatrices)) : std::nullopt;
    case kPageProduct:
        if (variant == kUndefined) {
            return label(resultFormLabel(kFormNotDefined));
        }
        if (variant == kScalarResult) {
            return label(words::fill(words::kSkillProductResult, {resultFormLabel(kFormScalar)}));
        }
        if (!format) {
            return std::nullopt;
        }
        return label(
            words::fill(words::kSkillProductResult, {sizeText(*format, words::kSizedMatrix)}));
    case kPageDeterminant:
        if (const std::optional<int> reason = indexOf(kReasonWords, variant)) {
            return words::fill(words::kSkillKindLabel,
                               {words::kSkillZeroDeterminant, words::kReasonNames[*reason]});
        }
        break;
    case kPageSpecial:
        if (const std::optional<int> kind = indexOf(kSpecialWords, variant)) {
            return words::fill(words::kSkillKindLabel, {operation, words::kKindNames[*kind]});
        }
        return std::nullopt;
    default:
        break;
    }
    // Transpose, scalar multiple, inverse and a determinant's value: the format of A.
    return format ? label(sizeText(*format, words::kSizedMatrix)) : std::nullopt;
}

} // namespace

std::string skillOf(const Exercise& e) {
    if (!isExercisePage(e.page)) {
        return {};
    }
    const std::string_view page = kPageWords[e.page];
    switch (e.page) {
    case kPageSum: {
        const std::string_view operation = e.operatorCode == 0 ? page : kSubtractionWord;
        return joined(operation,
                      e.formatA == e.formatB ? formatWord(e.formatA) : std::string(kUndefined));
    }
    case kPageProduct: {
        const int form = judging::productForm(e.formatA, e.formatB);
        if (form == kFormScalar) {
            return joined(page, kScalarResult);
        }
        return joined(page, form == kFormNotDefined ? std::string(kUndefined) : formatWord(form));
    }
    case kPageDeterminant:
        return joined(page, isZeroReason(e.detKind) ? std::string(wordAt(kReasonWords, e.detKind))
                                                    : formatWord(e.formatA));
    case kPageSpecial:
        return joined(page, wordAt(kSpecialWords, e.specialKind));
    default: // transpose, scalar multiple, inverse: the format of A
        return joined(page, formatWord(e.formatA));
    }
}

int pageOfSkill(std::string_view skill) {
    const std::string_view first = skill.substr(0, skill.find('.'));
    if (first == kSubtractionWord) {
        return kPageSum;
    }
    for (int page = kPageTranspose; page <= kPageSpecial; ++page) {
        if (first == kPageWords[page]) {
            return page;
        }
    }
    return kPageMainMenu;
}

std::string skillLabel(std::string_view skill) {
    const std::size_t dot = skill.find('.');
    const int page = pageOfSkill(skill);
    if (dot == std::string_view::npos || page == kPageMainMenu) {
        return std::string(skill);
    }
    const bool subtraction = skill.substr(0, dot) == kSubtractionWord;
    return labelOf(page, subtraction, skill.substr(dot + 1)).value_or(std::string(skill));
}

} // namespace progress
