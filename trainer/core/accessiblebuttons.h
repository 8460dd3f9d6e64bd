#pragma once

// The painted buttons as a screen reader is told of them: which of them a page shows, their
// German names, where they are and where a press on them lands. Plain values built from the
// button tables, so the set of every page can be checked without a window.

#include "core/picturebuttons.h"
#include "geometry.h"
#include "modes/pagerules.h"
#include "modes/square/rules/answerbuttons.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace accessiblebuttons {

// Every painted button once: the picture buttons by their picturebuttons::Button value, then the
// six determinant and the eight special answer buttons in the order of their tables.
enum Key : int {
    kFirstPictureButton = 0,
    kFirstDeterminantAnswer = static_cast<int>(picturebuttons::Button::MailLink) + 1,
    kFirstSpecialAnswer = kFirstDeterminantAnswer + 6,
    kKeyCount = kFirstSpecialAnswer + 8,
};
static_assert(kDeterminantAnswerButtons.size() == 6 && kSpecialAnswerButtons.size() == 8);
static_assert(kKeyCount <= 32, "a page's set is a 32-bit mask");

constexpr int keyOf(picturebuttons::Button b) {
    return static_cast<int>(b);
}

// The order in which a screen reader walks them: the column top down, the answer buttons row by
// row, the link buttons, the check button, then the bottom row from left to right.
inline constexpr std::array<int, kKeyCount> kReadingOrder = [] {
    using picturebuttons::Button;
    std::array<int, kKeyCount> order{};
    int n = 0;
    for (const Page page : kExercisePages) {
        order[n++] = keyOf(picturebuttons::columnButton(page));
    }
    for (int i = 0; i < 6; ++i) {
        order[n++] = kFirstDeterminantAnswer + i;
    }
    for (int i = 0; i < 8; ++i) {
        order[n++] = kFirstSpecialAnswer + i;
    }
    for (Button b : {Button::MailLink, Button::WebLink, Button::Check, Button::Evaluation,
                     Button::Info, Button::Hints, Button::Quit}) {
        order[n++] = keyOf(b);
    }
    return order;
}();

// The buttons `pageButtons` shows on the page, one bit per key.
std::uint32_t shownButtons(Page page, DeterminantKind detKind);

constexpr bool isShown(std::uint32_t shown, int key) {
    return key >= 0 && key < kKeyCount && (shown >> key & 1U) != 0;
}

// The German name, as its picture reads.
std::string buttonName(int key);

// Its key sequence as the key table writes it ("Alt+1", "Return"); empty for the link buttons,
// which have none.
std::string buttonShortcut(int key);

// Where its picture is, in client pixels.
platform::Rect buttonPlace(int key);

// The centre of its hit rectangle: a press and release there click it.
platform::Point Press_Point(int key);

// It has a selected look: the column and the bottom row's page buttons.
bool isCheckable(int key);

// Shown selected on page, where it does not react.
bool isSelected(int key, Page page);

// Pages whose board carries text a screen reader can read out.
bool boardShown(Page page);

// The board's outer frame.
inline constexpr platform::Rect kBoardPlace{175, 100, 730, 380};

// What a screen reader has been told of the page, so that only changes are told again.
struct TreeState {
    std::optional<Page> page;
    std::uint32_t buttons = 0;
    std::string board; // the board's description; empty where the page has no board
};

// Stands for the board where a change names a key.
inline constexpr int kBoardKey = kKeyCount;

struct Change {
    enum class Kind { Shown, Hidden, Selection, Description };
    Kind kind;
    int key;
    friend bool operator==(const Change&, const Change&) = default;
};

// Buttons and board that appeared or went, buttons whose selected look changed, and a new board
// text; in key order, the board last.
std::vector<Change> changesBetween(const TreeState& told, const TreeState& now);

} // namespace accessiblebuttons
