#pragma once

// Tables of cases write the codes of pages, formats, forms and kinds as the numbers the engine and
// the form boxes use; these turn them into the trainer's types and back, and print the types in
// the failure messages.

#include "exercise/codes.h"
#include "exercise/exercise.h"

#include <ostream>
#include <type_traits>
#include <variant>

constexpr Page asPage(int code) {
    return static_cast<Page>(code);
}
constexpr Format asFormat(int code) {
    return formatFromEngine(code);
}
constexpr ResultForm asForm(int code) {
    return formOfBoxIndex(code);
}
constexpr DeterminantKind asReason(int code) {
    return determinantKindFromEngine(code);
}
constexpr SpecialKind asKind(int code) {
    return specialKindFromEngine(code);
}

// A value that is typed already stays as it is, so a case may give either.
constexpr Page asPage(Page page) {
    return page;
}
constexpr Format asFormat(Format format) {
    return format;
}
constexpr ResultForm asForm(ResultForm form) {
    return form;
}
constexpr ResultForm asForm(Format format) {
    return resultFormOf(format);
}
constexpr DeterminantKind asReason(DeterminantKind kind) {
    return kind;
}
constexpr SpecialKind asKind(SpecialKind kind) {
    return kind;
}

template <class Code>
requires std::is_enum_v<Code>
constexpr int number(Code code) {
    return static_cast<int>(code);
}

inline int number(const AnswerKind& kind) {
    return std::visit([](auto code) { return number(code); }, kind);
}

inline std::ostream& operator<<(std::ostream& os, Page page) {
    return os << number(page);
}
inline std::ostream& operator<<(std::ostream& os, Format format) {
    return os << number(format);
}
inline std::ostream& operator<<(std::ostream& os, ResultForm form) {
    return os << number(form);
}
inline std::ostream& operator<<(std::ostream& os, DeterminantKind kind) {
    return os << number(kind);
}
inline std::ostream& operator<<(std::ostream& os, SpecialKind kind) {
    return os << number(kind);
}
