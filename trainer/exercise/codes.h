#pragma once

// The one place where the trainer's typed codes meet plain numbers: the engine's format and kind
// codes, the text library's sections and lines, the page codes of the learner's answer file, and
// the places in the trainer's tables. The values are the same numbers; only these functions cross
// between them.

#include "exercise/exercise.h"
#include "exercise/textlines.h"

#include <cstddef>

// The engine's format code of a format, and back. The engine draws 0 .. 7; a code outside that
// range stays out of range, so the checks of an invalid format still see it.
constexpr int engineCode(Format format) {
    return static_cast<int>(format);
}
constexpr Format formatFromEngine(int code) {
    return static_cast<Format>(code);
}

// The engine's determinant kind: 0 .. 5 a reason why the value is zero, 6 .. 9 a value to compute.
constexpr int engineCode(DeterminantKind kind) {
    return static_cast<int>(kind);
}
constexpr DeterminantKind determinantKindFromEngine(int code) {
    return static_cast<DeterminantKind>(code);
}

// The engine's special kind 0 .. 7.
constexpr int engineCode(SpecialKind kind) {
    return static_cast<int>(kind);
}
constexpr SpecialKind specialKindFromEngine(int code) {
    return static_cast<SpecialKind>(code);
}

// A page's texts are the section of its page code; the mode names have a line per engine page.
// The row-reduction page has neither: its words are in words/de.words.
constexpr int textSection(Page page) {
    return static_cast<int>(page);
}
constexpr int modeNameLine(Page page) {
    return static_cast<int>(page);
}
// The exercise page of a mode number from 1, as a worksheet's modes, the mode names and the
// Alt+digit keys count.
constexpr Page pageOfMode(int mode) {
    return static_cast<Page>(mode);
}
constexpr int modeNumber(Page page) {
    return static_cast<int>(page);
}
// Page 7's sentence of a special kind ("ist eine Nullmatrix!").
constexpr int specialKindLine(SpecialKind kind) {
    return kFirstKindLine + static_cast<int>(kind);
}
// The reason of a zero determinant as Text_nicht reads it.
constexpr int zeroReasonCode(DeterminantKind kind) {
    return static_cast<int>(kind);
}

// The page code as the learner's answer file keeps it, and back.
constexpr int storedCode(Page page) {
    return static_cast<int>(page);
}
constexpr Page pageFromStored(int code) {
    return static_cast<Page>(code);
}

// The item index of the form boxes, which count in result-form codes (-1: no item chosen).
constexpr int boxIndexOf(ResultForm form) {
    return static_cast<int>(form);
}
constexpr ResultForm formOfBoxIndex(int index) {
    return static_cast<ResultForm>(index);
}

// The place of a code in the trainer's own tables, which list the codes in order.
constexpr std::size_t tableIndex(Format format) {
    return static_cast<std::size_t>(format);
}
constexpr std::size_t tableIndex(ResultForm form) {
    return static_cast<std::size_t>(form);
}
constexpr std::size_t tableIndex(DeterminantKind kind) {
    return static_cast<std::size_t>(kind);
}
constexpr std::size_t tableIndex(SpecialKind kind) {
    return static_cast<std::size_t>(kind);
}
constexpr std::size_t tableIndex(Page page) {
    return static_cast<std::size_t>(page);
}

// How many codes of each kind the engine makes, the sizes of the tables indexed by them.
inline constexpr std::size_t kZeroReasonCount = tableIndex(DeterminantKind::FirstComputed);
inline constexpr std::size_t kSpecialKindCount = tableIndex(SpecialKind::Row) + 1;

constexpr bool isSpecialKind(SpecialKind kind) {
    return kind >= SpecialKind::Zero && kind <= SpecialKind::Row;
}
