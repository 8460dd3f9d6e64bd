// The key table without a window: which command each key stands for, and the shortcut each
// painted button is announced with.

#include "accessibility/accessiblebuttons.h"
#include "window/keyboard.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using keyboard::Action;
using keyboard::Command;
namespace ab = accessiblebuttons;

constexpr int kDigit3 = keyboard::kKey1 + 2;
constexpr int kDigit8 = keyboard::kKey1 + 7;
constexpr int kDigit9 = keyboard::kKey1 + 8;

struct KeyCase {
    const char* name;
    int key;
    int modifiers;
    Command expected;
};

TEST(KeyTable, EachKeyStandsForItsCommand) {
    using namespace keyboard;
    const KeyCase cases[] = {
        {"Alt+1 opens page 1", kKey1, kAlt, {Action::OpenPage, 1}},
        {"Alt+7 opens page 7", kKey1 + 6, kAlt, {Action::OpenPage, 7}},
        {"Alt+8 opens page 8", kDigit8, kAlt, {Action::OpenPage, 8}},
        {"Alt+9 is no page", kDigit9, kAlt, {}},
        {"Alt+Z reaches the goal", kKeyZ, kAlt, {Action::ClaimGoal, 0}},
        {"Alt+A the evaluation", kKeyA, kAlt, {Action::OpenEvaluation, 0}},
        {"Alt+I the information", kKeyI, kAlt, {Action::OpenInfo, 0}},
        {"Alt+H the hints", kKeyH, kAlt, {Action::OpenHints, 0}},
        {"Alt+Shift+A is not Alt+A", kKeyA, kAlt | kShift, {}},
        {"plain A is typed", kKeyA, 0, {}},
        {"3 the third answer button", kDigit3, 0, {Action::AnswerButton, 2}},
        {"keypad 3 the same", kDigit3, kKeypad, {Action::AnswerButton, 2}},
        {"8 the eighth", kDigit8, 0, {Action::AnswerButton, 7}},
        {"9 no button", kDigit9, 0, {}},
        {"Ctrl+3 no button", kDigit3, kControl, {}},
        {"Ctrl+L the worked solution", kKeyL, kControl, {Action::OpenSolution, 0}},
        {"Ctrl+Shift+L is not Ctrl+L", kKeyL, kControl | kShift, {}},
        {"Return checks", kKeyReturn, 0, {Action::Check, 0}},
        {"keypad Enter checks", kKeyEnter, kKeypad, {Action::Check, 0}},
        {"Alt+Return does nothing", kKeyReturn, kAlt, {Action::Swallow, 0}},
        {"Ctrl+Return does nothing", kKeyReturn, kControl, {Action::Swallow, 0}},
        {"Shift+keypad Enter does nothing", kKeyEnter, kShift | kKeypad, {Action::Swallow, 0}},
        {"Page Up the previous form", kKeyPageUp, 0, {Action::PreviousForm, 0}},
        {"Page Down the next form", kKeyPageDown, 0, {Action::NextForm, 0}},
        {"Alt+Page Down does nothing", kKeyPageDown, kAlt, {Action::Swallow, 0}},
        {"Shift+Page Up does nothing", kKeyPageUp, kShift, {Action::Swallow, 0}},
        {"Meta+Page Up does nothing", kKeyPageUp, kMeta, {Action::Swallow, 0}},
        {"Escape quits", kKeyEscape, 0, {Action::Quit, 0}},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(commandFor(c.key, c.modifiers), c.expected) << c.name;
    }
}

TEST(KeyTable, NoKeyIsBoundTwice) {
    std::set<std::pair<int, int>> seen;
    for (const keyboard::Binding& b : keyboard::bindings()) {
        EXPECT_TRUE(seen.insert({b.key, b.modifiers}).second) << b.text;
    }
}

TEST(KeyTable, PaintedButtonsAnnounceTheirKeys) {
    using picturebuttons::Button;
    const std::pair<int, std::string> cases[] = {
        {ab::keyOf(Button::Column1), "Alt+1"},    {ab::keyOf(Button::Column7), "Alt+7"},
        {ab::keyOf(Button::Evaluation), "Alt+A"}, {ab::keyOf(Button::Info), "Alt+I"},
        {ab::keyOf(Button::Hints), "Alt+H"},      {ab::keyOf(Button::Check), "Return"},
        {ab::keyOf(Button::Quit), "Esc"},         {ab::keyOf(Button::WebLink), ""},
        {ab::keyOf(Button::MailLink), ""},        {ab::kFirstDeterminantAnswer, "1"},
        {ab::kFirstDeterminantAnswer + 5, "6"},   {ab::kFirstSpecialAnswer, "1"},
        {ab::kFirstSpecialAnswer + 7, "8"},
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(ab::buttonShortcut(key), text) << ab::buttonName(key);
    }
}

} // namespace
