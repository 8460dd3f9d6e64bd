/*
 * Builds a skill code from an exercise by joining an operation word and a variant, and reads such
 * a code back into a label. The variant is a format word, kUndefined or, for products, a word for
 * a scalar. The owns functions compare only the first word; the label functions then work from the
 * variant, so a code should pass the matching owns check before its label is asked for. The task
 * functions stand apart from the codes and word the question itself.
 */
#include "modes/matrix/rules/matrixskills.h"

#include "exercise/resultforms.h"
#include "exercise/shapes.h"
#include "exercise/skillcodes.h"
#include "modes/matrix/rules/judging.h"
#include "words.h"

using namespace skillcodes;
using words::Word;

namespace matrixskills {

namespace {

// These words are written into codes and compared when codes are read, so changing one means codes
// already written with the old word are no longer recognised.
constexpr std::string_view kTransposeWord = "transponieren";
constexpr std::string_view kSumWord = "addieren";
constexpr std::string_view kSubtractionWord = "subtrahieren";
constexpr std::string_view kScalarWord = "vervielfachen";
constexpr std::string_view kProductWord = "multiplizieren";
constexpr std::string_view kScalarResult = "skalar";

} // namespace

std::string transposeSkill(const Exercise& exercise) {
    return joined(kTransposeWord, formatWord(exercise.formatA));
}

bool ownsTransposeSkill(std::string_view skill) {
    return firstWord(skill) == kTransposeWord;
}

std::optional<std::string> transposeLabel(std::string_view skill) {
    return formatLabel(Page::Transpose, variantOf(skill));
}

std::string sumSkill(const Exercise& exercise) {
    // Zero means a sum and any other operator code a difference, the same reading sumSteps uses.
    const std::string_view operation = exercise.operatorCode == 0 ? kSumWord : kSubtractionWord;
    return joined(operation, exercise.formatA == exercise.formatB ? formatWord(exercise.formatA)
                                                                  : std::string(kUndefined));
}

bool ownsSumSkill(std::string_view skill) {
    const std::string_view first = firstWord(skill);
    return first == kSumWord || first == kSubtractionWord;
}

std::optional<std::string> sumLabel(std::string_view skill) {
    // Only the subtraction word is tested, so any other first word gets the sum's label;
    // ownsSumSkill has to rule out foreign codes beforehand.
    const std::string_view operation = firstWord(skill) == kSubtractionWord
                                           ? words::word(Word::SkillSubtraction)
                                           : operationOf(Page::Sum);
    const std::string_view variant = variantOf(skill);
    if (variant == kUndefined) {
        return label(operation, resultFormLabel(ResultForm::NotDefined));
    }
    const std::optional<Format> format = formatOfWord(variant);
    return format ? std::optional(
                        label(operation, sizeText(*format, words::word(Word::SkillSizedMatrices))))
                  : std::nullopt;
}

std::string scalarSkill(const Exercise& exercise) {
    return joined(kScalarWord, formatWord(exercise.formatA));
}

bool ownsScalarSkill(std::string_view skill) {
    return firstWord(skill) == kScalarWord;
}

std::optional<std::string> scalarLabel(std::string_view skill) {
    return formatLabel(Page::Scalar, variantOf(skill));
}

std::string productSkill(const Exercise& exercise) {
    const ResultForm form = shapes::productForm(exercise.formatA, exercise.formatB);
    // A scalar gets its word before formatOf is asked, because below this point a form without a
    // format is written as kUndefined.
    if (form == ResultForm::Scalar) {
        return joined(kProductWord, kScalarResult);
    }
    const std::optional<Format> format = formatOf(form);
    return joined(kProductWord, format ? formatWord(*format) : std::string(kUndefined));
}

bool ownsProductSkill(std::string_view skill) {
    return firstWord(skill) == kProductWord;
}

std::optional<std::string> productLabel(std::string_view skill) {
    const std::string_view operation = operationOf(Page::Product);
    const std::string_view variant = variantOf(skill);
    if (variant == kUndefined) {
        return label(operation, resultFormLabel(ResultForm::NotDefined));
    }
    // The two special variants are settled before the format lookup, mirroring the three outcomes
    // of productSkill.
    if (variant == kScalarResult) {
        return label(operation,
                     words::fill(Word::SkillProductResult, {resultFormLabel(ResultForm::Scalar)}));
    }
    const std::optional<Format> format = formatOfWord(variant);
    // A variant that is no format word yields no label instead of a misleading one.
    if (!format) {
        return std::nullopt;
    }
    return label(operation, words::fill(Word::SkillProductResult,
                                        {sizeText(*format, words::word(Word::SizedMatrix))}));
}

std::string transposeTask(const Exercise&) {
    return std::string(words::word(Word::AskTranspose));
}

std::string sumTask(const Exercise& exercise) {
    return std::string(exercise.operatorCode == judging::kAddition
                           ? words::word(Word::AskSum)
                           : words::word(Word::AskDifference));
}

std::string scalarTask(const Exercise& exercise) {
    return words::fill(Word::AskScalar, {std::to_string(exercise.scalar)});
}

std::string productTask(const Exercise&) {
    return std::string(words::word(Word::AskProduct));
}

} // namespace matrixskills
