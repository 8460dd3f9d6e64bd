/*
 * Derives a skill code from an exercise and finds the page again from such a code. A code is a
 * page word, a dot and a detail, which is a format, a result form, a zero reason or a special
 * kind. skillOf and pageOfSkill share the same page words, so a changed word no longer matches
 * codes made with the old one.
 */
#include "progress/skill.h"

#include "exercise/codes.h"
#include "exercise/pagerules.h"
#include "matrixpages/judging.h"

#include <array>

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
constexpr std::array<std::string_view, kZeroReasonCount> kReasonWords{
    "grund-nullzeile",       "grund-nullspalte",           "grund-gleiche-zeilen",
    "grund-gleiche-spalten", "grund-proportionale-zeilen", "grund-proportionale-spalten"};

// By SpecialKind 0 .. 7.
constexpr std::array<std::string_view, kSpecialKindCount> kSpecialWords{
    "nullmatrix",  "einheitsmatrix",    "diagonalmatrix", "dreiecksmatrix",
    "symmetrisch", "schiefsymmetrisch", "spaltenvektor",  "zeilenvektor"};

// The code is checked before shapeOf sees it; a shape of 2 rows and 3 columns gives 2x3.
std::string formatWord(Format format) {
    if (!judging::isFormat(format)) {
        return std::string(kUndefined);
    }
    const judging::Shape shape = judging::shapeOf(format);
    return std::to_string(shape.rows) + "x" + std::to_string(shape.columns);
}

// A code outside the table gives an empty word, so the joined skill then ends in its dot.
template <std::size_t N, class Code>
std::string_view wordAt(const std::array<std::string_view, N>& words, Code code) {
    return code >= Code{} && tableIndex(code) < N ? words[tableIndex(code)] : std::string_view{};
}

std::string joined(std::string_view first, std::string_view second) {
    std::string code(first);
    code += '.';
    code += second;
    return code;
}

} // namespace

std::string skillOf(const Exercise& e) {
    // This check comes before the page indexes kPageWords; other pages get an empty code.
    if (!isExercisePage(e.page)) {
        return {};
    }
    const std::string_view page = kPageWords[tableIndex(e.page)];
    switch (e.page) {
    case Page::Sum: {
        // Both operations share one page, so operatorCode picks the word: 0 keeps addieren, any
        // other value gives subtrahieren. Unequal formats make the detail undefiniert.
        const std::string_view operation = e.operatorCode == 0 ? page : kSubtractionWord;
        return joined(operation,
                      e.formatA == e.formatB ? formatWord(e.formatA) : std::string(kUndefined));
    }
    // A product is filed by the format of its result, not of its factors. A scalar result has its
    // own word, and a form without a format counts as undefiniert.
    case Page::Product: {
        const ResultForm form = judging::productForm(e.formatA, e.formatB);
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

Page pageOfSkill(std::string_view skill) {
    // Without a dot, find returns npos and substr takes the whole text, so a bare page word is
    // recognised too.
    const std::string_view first = skill.substr(0, skill.find('.'));
    // The subtraction word is not in kPageWords, so the loop below would miss it.
    if (first == kSubtractionWord) {
        return Page::Sum;
    }
    for (const Page page : kEnginePages) {
        if (first == kPageWords[tableIndex(page)]) {
            return page;
        }
    }
    return Page::MainMenu;
}

} // namespace progress
