/*
 * Builds skill codes out of two words and a dot, takes them apart again, and turns a format
 * variant such as "2x3" into the label a learner reads. The split is made at the first dot, so a
 * first word must not hold a dot itself.
 */
#include "exercise/skillcodes.h"

#include "exercise/codes.h"
#include "exercise/shapes.h"
#include "words.h"

using words::Word;

namespace skillcodes {

std::string formatWord(Format format) {
    if (!shapes::isFormat(format)) {
        return std::string(kUndefined);
    }
    const shapes::Shape shape = shapes::shapeOf(format);
    return std::to_string(shape.rows) + "x" + std::to_string(shape.columns);
}

std::optional<Format> formatOfWord(std::string_view word) {
    // Compares with the words formatWord itself writes, so the two cannot disagree; kUndefined
    // matches none of them and gives nullopt.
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

std::string_view firstWord(std::string_view skill) {
    return skill.substr(0, skill.find('.'));
}

std::string_view variantOf(std::string_view skill) {
    const std::size_t dot = skill.find('.');
    return dot == std::string_view::npos ? std::string_view{} : skill.substr(dot + 1);
}

std::string sizeText(Format format, std::string_view pattern) {
    // shapeOf reads a table by the code, so the format must be valid here; formatLabel makes sure
    // of that before it calls.
    const shapes::Shape shape = shapes::shapeOf(format);
    return words::fill(pattern, {words::fill(Word::Shape, {std::to_string(shape.rows),
                                                           std::to_string(shape.columns)})});
}

std::string label(std::string_view operation, std::string_view which) {
    return words::fill(Word::SkillLabel, {operation, which});
}

std::string_view operationOf(Page page) {
    // The table begins with the transpose page at index 0, so a page before that one must not be
    // passed.
    return words::word(words::kSkillOperations[tableIndex(page) - tableIndex(Page::Transpose)]);
}

std::optional<std::string> formatLabel(Page page, std::string_view variant) {
    const std::optional<Format> format = formatOfWord(variant);
    if (!format) {
        return std::nullopt;
    }
    return label(operationOf(page), sizeText(*format, words::word(Word::SizedMatrix)));
}

} // namespace skillcodes
