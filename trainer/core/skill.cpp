#include "core/skill.h"

#include "exercise/codes.h"
#include "exercise/resultforms.h"
#include "exercise/shapes.h"
#include "modes/pagerules.h"
#include "modes/prozesse/rules/judgement.h"
#include "words.h"

#include <array>
#include <optional>

using words::Word;

namespace progress {

namespace {

// The first part of every code, by page 1 .. 7.
constexpr std::array<std::string_view, 8> kPageWords{
    "",        "transponieren", "addieren", "vervielfachen", "multiplizieren", "determinante",
    "inverse", "speziell"};
constexpr std::string_view kSubtractionWord = "subtrahieren";
constexpr std::string_view kGaussWord = "gauss";

// Page 8's variants, by the kind: a system by its solutions, a rank by its columns, an inverse by
// its size, the singular ones last.
constexpr std::array<std::string_view, 9> kGaussWords{"lgs-eindeutig",
                                                      "lgs-keine",
                                                      "lgs-unendlich",
                                                      "rang-3x3",
                                                      "rang-3x4",
                                                      "inverse-2x2",
                                                      "inverse-3x3",
                                                      "inverse-2x2-singulaer",
                                                      "inverse-3x3-singulaer"};
constexpr std::size_t kFirstRankWord = 3;
constexpr std::size_t kFirstInverseWord = 5;
constexpr std::size_t kFirstSingularWord = 7;
constexpr std::string_view kUndefined = "undefiniert";
constexpr std::string_view kScalarResult = "skalar";

// By DeterminantKind 0 .. 5.
constexpr std::array<std::string_view, kZeroReasonCount> kReasonWords{
    "grund-nullzeile",       "grund-nullspalte",           "grund-gleiche-zeilen",
    "grund-gleiche-spalten", "grund-proportionale-zeilen", "grund-proportionale-spalten"};

// By SpecialKind 0 .. 7.
constexpr std::array<std::string_view, kSpecialKindCount> kSpecialWords{
    "nullmatrix",  "einheitsmatrix",    "diagonalmatrix", "dreiecksmatrix",
    "symmetrisch", "schiefsymmetrisch", "spaltenvektor",  "zeilenvektor"};

std::string formatWord(Format format) {
    if (!shapes::isFormat(format)) {
        return std::string(kUndefined);
    }
    const shapes::Shape shape = shapes::shapeOf(format);
    return std::to_string(shape.rows) + "x" + std::to_string(shape.columns);
}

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

std::optional<Format> formatOfWord(std::string_view word) {
    for (int code = 0; code < shapes::kFormatCount; ++code) {
        if (formatWord(formatFromEngine(code)) == word) {
            return formatFromEngine(code);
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

// The learner's words stand by the same kinds as the codes' words.
static_assert(words::kReasonNames.size() == kReasonWords.size());
static_assert(words::kKindNames.size() == kSpecialWords.size());
static_assert(words::kSkillOperations.size() == kEnginePages.size());
static_assert(words::kGaussSkillLabels.size() == kGaussWords.size());

std::size_t gaussWordIndex(const stufenwerk::Exercise& e) {
    using stufenwerk::ExerciseKind;
    using stufenwerk::SolutionSet;
    switch (e.kind) {
    case ExerciseKind::System:
        return e.solutions == SolutionSet::Unique ? 0 : (e.solutions == SolutionSet::Empty ? 1 : 2);
    case ExerciseKind::Rank:
        return kFirstRankWord + (e.start.columns() == stufenwerk::kRankFewestColumns ? 0 : 1);
    case ExerciseKind::Inverse:
        break;
    }
    const std::size_t size = e.leftColumns == stufenwerk::kInverseSmallest ? 0 : 1;
    return (e.rank < e.leftColumns ? kFirstSingularWord : kFirstInverseWord) + size;
}

std::string sizeText(Format format, std::string_view pattern) {
    const shapes::Shape shape = shapes::shapeOf(format);
    return words::fill(pattern, {words::fill(Word::Shape, {std::to_string(shape.rows),
                                                           std::to_string(shape.columns)})});
}

// The label of a code whose first word names `page`; nullopt for a variant this version lacks.
std::optional<std::string> labelOf(Page page, bool subtraction, std::string_view variant) {
    const std::string_view operation =
        subtraction
            ? words::word(Word::SkillSubtraction)
            : words::word(words::kSkillOperations[tableIndex(page) - tableIndex(Page::Transpose)]);
    auto label = [operation](std::string_view which) {
        return std::optional(words::fill(Word::SkillLabel, {operation, which}));
    };
    const std::optional<Format> format = formatOfWord(variant);
    switch (page) {
    case Page::Sum:
        if (variant == kUndefined) {
            return label(resultFormLabel(ResultForm::NotDefined));
        }
        return format ? label(sizeText(*format, words::word(Word::SkillSizedMatrices)))
                      : std::nullopt;
    case Page::Product:
        if (variant == kUndefined) {
            return label(resultFormLabel(ResultForm::NotDefined));
        }
        if (variant == kScalarResult) {
            return label(
                words::fill(Word::SkillProductResult, {resultFormLabel(ResultForm::Scalar)}));
        }
        if (!format) {
            return std::nullopt;
        }
        return label(words::fill(Word::SkillProductResult,
                                 {sizeText(*format, words::word(Word::SizedMatrix))}));
    case Page::Determinant:
        if (const std::optional<int> reason = indexOf(kReasonWords, variant)) {
            return words::fill(Word::SkillKindLabel, {words::word(Word::SkillZeroDeterminant),
                                                      words::word(words::kReasonNames[*reason])});
        }
        break;
    case Page::Special:
        if (const std::optional<int> kind = indexOf(kSpecialWords, variant)) {
            return words::fill(Word::SkillKindLabel,
                               {operation, words::word(words::kKindNames[*kind])});
        }
        return std::nullopt;
    default:
        break;
    }
    // Transpose, scalar multiple, inverse and a determinant's value: the format of A.
    return format ? label(sizeText(*format, words::word(Word::SizedMatrix))) : std::nullopt;
}

} // namespace

std::string skillOf(const Exercise& e) {
    // The row-reduction page's exercises are not this value: rowReductionSkill names them.
    if (!isEnginePage(e.page)) {
        return {};
    }
    const std::string_view page = kPageWords[tableIndex(e.page)];
    switch (e.page) {
    case Page::Sum: {
        const std::string_view operation = e.operatorCode == 0 ? page : kSubtractionWord;
        return joined(operation,
                      e.formatA == e.formatB ? formatWord(e.formatA) : std::string(kUndefined));
    }
    case Page::Product: {
        const ResultForm form = shapes::productForm(e.formatA, e.formatB);
        if (form == ResultForm::Scalar) {
            return joined(page, kScalarResult);
        }
        const std::optional<Format> format = formatOf(form);
        return joined(page, format ? formatWord(*format) : std::string(kUndefined));
    }
    case Page::Determinant:
        return joined(page, isZeroReason(e.detKind) ? std::string(wordAt(kReasonWords, e.detKind))
                                                    : formatWord(e.formatA));
    case Page::Special:
        return joined(page, wordAt(kSpecialWords, e.specialKind));
    default: // transpose, scalar multiple, inverse: the format of A
        return joined(page, formatWord(e.formatA));
    }
}

std::string rowReductionSkill(const stufenwerk::Exercise& exercise) {
    return joined(kGaussWord, kGaussWords[gaussWordIndex(exercise)]);
}

Page pageOfSkill(std::string_view skill) {
    const std::string_view first = skill.substr(0, skill.find('.'));
    if (first == kSubtractionWord) {
        return Page::Sum;
    }
    if (first == kGaussWord) {
        return Page::Gauss;
    }
    if (prozesse::kindOfSkill(skill)) {
        return Page::Prozesse;
    }
    for (const Page page : kEnginePages) {
        if (first == kPageWords[tableIndex(page)]) {
            return page;
        }
    }
    return Page::MainMenu;
}

std::string skillLabel(std::string_view skill) {
    const std::size_t dot = skill.find('.');
    const Page page = pageOfSkill(skill);
    if (dot == std::string_view::npos || page == Page::MainMenu) {
        return std::string(skill);
    }
    if (page == Page::Prozesse) {
        return std::string(prozesse::skillLabel(skill));
    }
    if (page == Page::Gauss) {
        const std::optional<int> variant = indexOf(kGaussWords, skill.substr(dot + 1));
        return std::string(
            variant ? words::word(words::kGaussSkillLabels[static_cast<std::size_t>(*variant)])
                    : skill);
    }
    const bool subtraction = skill.substr(0, dot) == kSubtractionWord;
    return labelOf(page, subtraction, skill.substr(dot + 1)).value_or(std::string(skill));
}

} // namespace progress
