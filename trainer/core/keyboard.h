#pragma once

// The keys of the main window and what each one does, as a plain table: the dialog's key hook
// asks it which action a key stands for, the accessibility tree reads each button's shortcut
// from it, and the README's key table lists the same rows. Key and modifier codes are Qt's
// values, repeated here so that the table needs no Qt.

#include <optional>
#include <span>
#include <string_view>

namespace keyboard {

inline constexpr int kKey1 = 0x31; // '1'; the digits follow in order
inline constexpr int kKeyA = 0x41;
inline constexpr int kKeyH = 0x48;
inline constexpr int kKeyI = 0x49;
inline constexpr int kKeyL = 0x4c;
inline constexpr int kKeyP = 0x50;
inline constexpr int kKeyW = 0x57;
inline constexpr int kKeyZ = 0x5a;
inline constexpr int kKeyEscape = 0x01000000;
inline constexpr int kKeyTab = 0x01000001;
inline constexpr int kKeyReturn = 0x01000004;
inline constexpr int kKeyEnter = 0x01000005; // on the keypad
inline constexpr int kKeyPageUp = 0x01000016;
inline constexpr int kKeyPageDown = 0x01000017;

inline constexpr int kShift = 0x02000000;
inline constexpr int kControl = 0x04000000;
inline constexpr int kAlt = 0x08000000;
inline constexpr int kMeta = 0x10000000;
// Set on keypad keys; it does not make Enter or a digit another key.
inline constexpr int kKeypad = 0x20000000;

enum class Action {
    None,
    OpenPage,       // argument: the exercise page, from 1
    OpenEvaluation, // as a click on the evaluation button
    OpenInfo,
    OpenHints,
    AnswerButton, // argument: the answer button's place in its table, from 0
    OpenSolution, // the worked solution of the last answer
    OpenWorksheet,
    OpenProgress, // the progress window "Lernstand"
    Review,       // starts a review, or goes on with it
    Check,        // the plain Enter: checks the answer
    ClaimGoal,    // "Ziel erreicht" on the row-reduction page
    PreviousForm, // the plain Page Up / Page Down: the result form before or after
    NextForm,
    Quit, // Escape; in a window of its own it closes that window
    // A modified Enter, Page Up or Page Down: not the plain key, so it does nothing.
    Swallow,
};

struct Binding {
    int key;
    int modifiers; // exactly these, keypad aside
    Action action;
    int argument;
    std::string_view text; // as a key sequence is written ("Alt+1")
};

struct Command {
    Action action = Action::None;
    int argument = 0;
    friend bool operator==(const Command&, const Command&) = default;
};

// Every bound key.
std::span<const Binding> bindings();

// What a key pressed with modifiers stands for; Action::None for a key the window leaves to
// its fields and the standard dialog handling.
Command commandFor(int key, int modifiers);

// The shortcut of a command as a key sequence text ("Alt+A"); nothing where none is bound.
std::optional<std::string_view> shortcutOf(Command command);

} // namespace keyboard
