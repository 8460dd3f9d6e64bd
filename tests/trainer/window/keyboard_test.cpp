// The key table without a window: which command each key stands for, the shortcut each painted
// button is announced with, and what Enter, the page keys and the buttons are on each page.

#include "core/accessiblebuttons.h"
#include "core/keyboard.h"
#include "exercise/resultforms.h"
#include "modes/pagerules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using keyboard::Action;
using keyboard::Command;
namespace ab = accessiblebuttons;

// The codes of the digit keys follow one another, so digit n is kKey1 + (n - 1): 3 is kKey1 + 2.
constexpr int kDigit3 = keyboard::kKey1 + 2;
constexpr int kDigit8 = keyboard::kKey1 + 7;
constexpr int kDigit9 = keyboard::kKey1 + 8;

// `modifiers` is a set of bits joined with |, and 0 means a plain key.
struct KeyCase {
    const char* name;
    int key;
    int modifiers;
    Command expected;
};

// The number in a command depends on its action. OpenPage carries the page number itself, so Alt+7
// gives 7, while AnswerButton carries an index from 0, so the key 3 gives 2.
TEST(KeyTable, EachKeyStandsForItsCommand) {
    using namespace keyboard;
    // Modifiers must match exactly: Shift added to Alt+A or Ctrl+L leaves no command at all. The
    // keypad bit is the exception, as keypad 3 and keypad Enter count like the main keys. An empty
    // command and Swallow differ: Enter and the page keys with a foreign modifier are still taken,
    // and nothing happens. Plain 9 is empty because the answer buttons end at eight, though Alt+9
    // opens a page.
    const KeyCase cases[] = {
        {"Alt+1 opens page 1", kKey1, kAlt, {Action::OpenPage, 1}},
        {"Alt+7 opens page 7", kKey1 + 6, kAlt, {Action::OpenPage, 7}},
        {"Alt+8 opens page 8", kDigit8, kAlt, {Action::OpenPage, 8}},
        {"Alt+9 opens page 9", kDigit9, kAlt, {Action::OpenPage, 9}},
        {"Alt+0 is no page", keyboard::kKey1 - 1, kAlt, {}},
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
    // The key and its modifiers together form the entry, so 3 and Alt+3 may both be bound.
    // insert() reports false in `second` when the same pair comes again.
    std::set<std::pair<int, int>> seen;
    for (const keyboard::Binding& b : keyboard::bindings()) {
        EXPECT_TRUE(seen.insert({b.key, b.modifiers}).second) << b.text;
    }
}

TEST(KeyTable, PaintedButtonsAnnounceTheirKeys) {
    using picturebuttons::Button;
    // The answer buttons are numbered on from the first of their group, so an offset of 5 is the
    // sixth button and is announced as "6". Both groups begin at "1", which is unambiguous as long
    // as no page shows both. The links have no key and must announce an empty text.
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

// Stands for the determinants answered by choosing a reason: on the determinant page it brings up
// the answer buttons and takes the check button away.
constexpr DeterminantKind kReason = DeterminantKind::EqualRows;
// Stands for the determinants whose value is worked out and then checked, so Enter checks and no
// answer buttons appear.
constexpr DeterminantKind kComputed = DeterminantKind::FirstComputed;

// One page in one state with all that the rules say of it. The determinant kind is part of the
// state because the determinant page changes its keys, line and buttons with it.
struct PageCase {
    Page page;
    DeterminantKind detKind;
    EnterKey enter;
    PageKeys pageKeys;
    int instructionLine;
    PageButtons buttons; // common, check, determinant answers, special answers, links
};

// Each page's Enter, Page Up / Page Down, instruction line and painted buttons, from the one rule
// the window, its keys and the screen readers' tree all ask.
TEST(PageRules, EachPageSaysWhatItsKeysDoAndWhatItShows) {
    // Flags left out at the end of a button list are false: {true} is a page with the common
    // buttons only, {} a page with none. Page::Determinant appears with both kinds and differs in
    // Enter, instruction line and buttons. Page::Inverse and Page::Special are given the reason
    // kind on purpose of the table's contrast: their own rules must hold regardless of it.
    constexpr PageCase kCases[] = {
        {Page::MainMenu, kComputed, EnterKey::Nothing, PageKeys::Nothing, 1, {true}},
        {Page::Transpose,
         kComputed,
         EnterKey::Check,
         PageKeys::ResultForm,
         1,
         {true, true, false, false, false}},
        {Page::Product,
         kComputed,
         EnterKey::Check,
         PageKeys::ResultForm,
         1,
         {true, true, false, false, false}},
        {Page::Determinant,
         kComputed,
         EnterKey::Check,
         PageKeys::Nothing,
         1,
         {true, true, false, false, false}},
        {Page::Determinant,
         kReason,
         EnterKey::Nothing,
         PageKeys::Nothing,
         2,
         {true, false, true, false, false}},
        {Page::Inverse,
         kReason,
         EnterKey::Check,
         PageKeys::Nothing,
         1,
         {true, true, false, false, false}},
        {Page::Special,
         kReason,
         EnterKey::Nothing,
         PageKeys::Nothing,
         1,
         {true, false, false, true, false}},
        {Page::Gauss,
         kComputed,
         EnterKey::RowReductionStep,
         PageKeys::RowReductionKind,
         1,
         {true, true, false, false, false}},
        {Page::Hints, kComputed, EnterKey::Nothing, PageKeys::Nothing, 1, {true}},
        {Page::Info,
         kComputed,
         EnterKey::Nothing,
         PageKeys::Nothing,
         1,
         {true, false, false, false, true}},
        {Page::Evaluation, kComputed, EnterKey::EndsDialog, PageKeys::Nothing, 1, {true}},
        {Page::ResourceError, kComputed, EnterKey::EndsDialog, PageKeys::Nothing, 1, {}},
    };
    for (const PageCase& c : kCases) {
        SCOPED_TRACE("page " + std::to_string(static_cast<int>(c.page)) + ", kind " +
                     std::to_string(static_cast<int>(c.detKind)));
        EXPECT_EQ(enterKeyOn(c.page, c.detKind), c.enter);
        EXPECT_EQ(pageKeysOn(c.page), c.pageKeys);
        EXPECT_EQ(instructionLine(c.page, c.detKind), c.instructionLine);
        EXPECT_EQ(pageButtons(c.page, c.detKind), c.buttons);
        // The screen readers' set is the painted one.
        const std::uint32_t told = ab::shownButtons(c.page, c.detKind);
        // One button speaks for its group in these checks: the check button, the first determinant
        // answer, the last special answer (index 7 of eight), a link and the quit button. Each
        // must agree with the flag that decides whether the group is painted.
        EXPECT_EQ(ab::isShown(told, ab::keyOf(picturebuttons::Button::Check)), c.buttons.check);
        EXPECT_EQ(ab::isShown(told, ab::kFirstDeterminantAnswer), c.buttons.determinantAnswers);
        EXPECT_EQ(ab::isShown(told, ab::kFirstSpecialAnswer + 7), c.buttons.specialAnswers);
        EXPECT_EQ(ab::isShown(told, ab::keyOf(picturebuttons::Button::MailLink)), c.buttons.links);
        EXPECT_EQ(ab::isShown(told, ab::keyOf(picturebuttons::Button::Quit)), c.buttons.common);
        // The determinant page has six reasons and the special page eight answers; a page with
        // neither must give an empty list rather than a hidden one.
        EXPECT_EQ(shownAnswerButtons(c.page, c.detKind).size(), c.buttons.determinantAnswers ? 6U
                                                                : c.buttons.specialAnswers   ? 8U
                                                                                             : 0U);
    }
}

// One press moves one item of the page's box and stops at either end; the product's box goes on
// to the scalar.
TEST(PageRules, PageKeysStepTheResultFormWithinItsBox) {
    // `step` is +1 for the next form and -1 for the one before. An empty `expected` means that
    // there is no form in that direction.
    struct Case {
        Page page;
        ResultForm form;
        int step;
        std::optional<ResultForm> expected;
    };
    // The forms are ordered by rows and then columns, starting at 1x2, so the one after 1x3 is
    // 2x1. After 3x3 comes NotDefined, where the box of Page::Scalar ends, while the product's box
    // has Scalar as one more entry.
    const Case cases[] = {
        {Page::Sum, ResultForm::Matrix1x3, 1, ResultForm::Matrix2x1},
        {Page::Sum, ResultForm::Matrix1x3, -1, ResultForm::Matrix1x2},
        {Page::Sum, ResultForm::Matrix1x2, -1, std::nullopt},
        {Page::Transpose, ResultForm::Matrix3x3, 1, ResultForm::NotDefined},
        {Page::Scalar, ResultForm::NotDefined, 1, std::nullopt},
        {Page::Product, ResultForm::NotDefined, 1, ResultForm::Scalar},
        {Page::Product, ResultForm::Scalar, 1, std::nullopt},
        {Page::Product, ResultForm::Scalar, -1, ResultForm::NotDefined},
    };
    for (const Case& c : cases) {
        // A step past the end yields an empty value, not the unchanged form, so a caller can tell
        // a refused step from one that moved.
        EXPECT_EQ(steppedResultForm(c.page, c.form, c.step), c.expected)
            << "page " << static_cast<int>(c.page) << ", form " << static_cast<int>(c.form)
            << ", step " << c.step;
    }
}

} // namespace
