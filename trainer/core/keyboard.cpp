/*
 * Holds one table of key bindings and searches it in both directions: commandFor goes from a
 * pressed key to its command, shortcutOf from a command to the text of its key. Both take the
 * first row that fits, so the order of rows matters where two rows share a command. A key without
 * a row yields an empty command, except for the modified keys that are swallowed.
 */
#include "core/keyboard.h"

#include <array>

namespace keyboard {
namespace {

constexpr int kPlain = 0;
constexpr int kExerciseDigits = 8; // the most answer buttons a page shows

// The size is written out and has to grow with the rows. Too many rows fail to compile, but too
// few leave zeroed ones at the end, which bindings() would hand out with an empty text.
constexpr std::array<Binding, 34> kBindings{{
    {kKey1 + 0, kAlt, Action::OpenPage, 1, "Alt+1"},
    {kKey1 + 1, kAlt, Action::OpenPage, 2, "Alt+2"},
    {kKey1 + 2, kAlt, Action::OpenPage, 3, "Alt+3"},
    {kKey1 + 3, kAlt, Action::OpenPage, 4, "Alt+4"},
    {kKey1 + 4, kAlt, Action::OpenPage, 5, "Alt+5"},
    {kKey1 + 5, kAlt, Action::OpenPage, 6, "Alt+6"},
    {kKey1 + 6, kAlt, Action::OpenPage, 7, "Alt+7"},
    {kKey1 + 7, kAlt, Action::OpenPage, 8, "Alt+8"},
    {kKey1 + 8, kAlt, Action::OpenPage, 9, "Alt+9"},
    {kKeyZ, kAlt, Action::ClaimGoal, 0, "Alt+Z"},
    {kKeyA, kAlt, Action::OpenEvaluation, 0, "Alt+A"},
    {kKeyI, kAlt, Action::OpenInfo, 0, "Alt+I"},
    {kKeyH, kAlt, Action::OpenHints, 0, "Alt+H"},
    {kKey1 + 0, kPlain, Action::AnswerButton, 0, "1"},
    {kKey1 + 1, kPlain, Action::AnswerButton, 1, "2"},
    {kKey1 + 2, kPlain, Action::AnswerButton, 2, "3"},
    {kKey1 + 3, kPlain, Action::AnswerButton, 3, "4"},
    {kKey1 + 4, kPlain, Action::AnswerButton, 4, "5"},
    {kKey1 + 5, kPlain, Action::AnswerButton, 5, "6"},
    {kKey1 + 6, kPlain, Action::AnswerButton, 6, "7"},
    {kKey1 + 7, kPlain, Action::AnswerButton, 7, "8"},
    {kKeyL, kControl, Action::OpenSolution, 0, "Ctrl+L"},
    {kKeyP, kControl, Action::OpenWorksheet, 0, "Ctrl+P"},
    {kKeyL, kAlt, Action::OpenProgress, 0, "Alt+L"},
    {kKeyW, kAlt, Action::Review, 0, "Alt+W"},
    {kKeyReturn, kPlain, Action::Check, 0, "Return"},
    {kKeyEnter, kPlain, Action::Check, 0, "Enter"},
    {kKeyPageUp, kPlain, Action::PreviousForm, 0, "PgUp"},
    {kKeyPageDown, kPlain, Action::NextForm, 0, "PgDown"},
    {kKeyEscape, kPlain, Action::Quit, 0, "Esc"},
    // Any other modifiers on these keys: the lookup below turns them into Swallow. These rows
    // name the common ones for the key table.
    {kKeyReturn, kAlt, Action::Swallow, 0, "Alt+Return"},
    {kKeyEnter, kAlt, Action::Swallow, 0, "Alt+Enter"},
    {kKeyPageUp, kAlt, Action::Swallow, 0, "Alt+PgUp"},
    {kKeyPageDown, kAlt, Action::Swallow, 0, "Alt+PgDown"},
}};
// 0x31 + 8 - 1 = 0x38. This ties the constants together only; the eight answer rows above are
// written by hand and must be kept in step with them.
static_assert(kKey1 + kExerciseDigits - 1 == 0x38, "the digit keys run from 1 to 8");

bool isPlainKeyWithWork(int key) {
    return key == kKeyReturn || key == kKeyEnter || key == kKeyPageUp || key == kKeyPageDown;
}

} // namespace

std::span<const Binding> bindings() {
    return kBindings;
}

Command commandFor(int key, int modifiers) {
    // Dropping the keypad bit lets a keypad 1 match the plain "1" row. The other modifiers must
    // match exactly, so Ctrl+Alt+A does not open the evaluation.
    const int pressed = modifiers & ~kKeypad;
    for (const Binding& b : kBindings) {
        if (b.key == key && b.modifiers == pressed) {
            return {b.action, b.argument};
        }
    }
    // Reached only when no row fits. Ctrl+Return, for instance, has no row and becomes Swallow, so
    // it neither checks the answer nor passes as an unbound key. Shift+Esc is not among these keys
    // and yields Action::None.
    if (pressed != kPlain && isPlainKeyWithWork(key)) {
        return {Action::Swallow, 0};
    }
    return {};
}

std::optional<std::string_view> shortcutOf(Command command) {
    for (const Binding& b : kBindings) {
        // Check is bound to both Return and Enter; the earlier row wins, so its shortcut reads
        // "Return". Swallow rows are skipped because they stand for keys that do nothing.
        if (b.action == command.action && b.argument == command.argument &&
            b.action != Action::Swallow && b.action != Action::None) {
            return b.text;
        }
    }
    return std::nullopt;
}

} // namespace keyboard
