// What a screen reader is told after a page changes: the buttons that came and went, the page
// buttons whose selected look moved, and the board's new text; nothing after a plain repaint.

#include "codenumbers.h"
#include "core/accessiblebuttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace ab = accessiblebuttons;
using Button = picturebuttons::Button;
using Kind = ab::Change::Kind;

// Compares two states of the accessible tree, the one last told to the reader and the one now
// shown, and expects an exact list of changes from ab::changesBetween. state() derives the buttons
// from page and reason through ab::shownButtons, so a row gives just page, reason and board text.
// range() and join() put the longer expected lists together. Whole vectors are compared, so a
// change in the wrong place fails just as a missing one does.
constexpr int keyOfButton(Button b) {
    return ab::keyOf(b);
}

ab::TreeState state(int page, int detKind, std::string board) {
    return {asPage(page), ab::shownButtons(asPage(page), asReason(detKind)), std::move(board)};
}

// Counts keys upwards from first, so it fits only buttons whose keys are consecutive: first = 20
// and count = 3 gives 20, 21 and 22.
std::vector<ab::Change> range(Kind kind, int first, int count) {
    std::vector<ab::Change> changes;
    for (int key = first; key < first + count; ++key) {
        changes.push_back({kind, key});
    }
    return changes;
}

// Keeps the order of the parts, which is the order the changes are expected in.
std::vector<ab::Change> join(std::initializer_list<std::vector<ab::Change>> parts) {
    std::vector<ab::Change> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

struct ChangeCase {
    const char* name;
    ab::TreeState told;
    ab::TreeState now;
    std::vector<ab::Change> expected;
};

class TreeChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(TreeChanges, TellOnlyWhatChanged) {
    const ChangeCase& c = GetParam();
    EXPECT_EQ(ab::changesBetween(c.told, c.now), c.expected);
}

// The board is reported under a key of its own, in the same list as the buttons.
const ab::Change kBoardShown{Kind::Shown, ab::kBoardKey};
const ab::Change kBoardHidden{Kind::Hidden, ab::kBoardKey};
const ab::Change kNewBoardText{Kind::Description, ab::kBoardKey};

// A button that loses the selected look and one that gains it both give Selection, so a page
// switch names two columns. The kinds are not grouped: Hidden for the check button stands between
// two Selections in exercise_to_information. A board that appears is reported as shown and then by
// its text, one that goes just as hidden.
INSTANTIATE_TEST_SUITE_P(
    Pages, TreeChanges,
    ::testing::Values(
        ChangeCase{"repaint", state(1, 0, "a"), state(1, 0, "a"), {}},
        ChangeCase{"new_exercise", state(2, 0, "a"), state(2, 0, "b"), {kNewBoardText}},
        ChangeCase{"main_menu_to_transpose",
                   state(0, 0, ""),
                   state(1, 0, "a"),
                   {{Kind::Selection, keyOfButton(Button::Column1)},
                    {Kind::Shown, keyOfButton(Button::Check)},
                    kBoardShown,
                    kNewBoardText}},
        ChangeCase{"transpose_to_special", state(1, 0, "a"), state(7, 0, "b"),
                   join({{{Kind::Selection, keyOfButton(Button::Column1)},
                          {Kind::Selection, keyOfButton(Button::Column7)},
                          {Kind::Hidden, keyOfButton(Button::Check)}},
                         range(Kind::Shown, ab::kFirstSpecialAnswer, 8),
                         {kNewBoardText}})},
        // Page 5 swaps its answer buttons for the check button when a value is asked next.
        ChangeCase{"determinant_reason_to_value", state(5, 2, "a"), state(5, 7, "b"),
                   join({{{Kind::Shown, keyOfButton(Button::Check)}},
                         range(Kind::Hidden, ab::kFirstDeterminantAnswer, 6),
                         {kNewBoardText}})},
        ChangeCase{"exercise_to_information",
                   state(3, 0, "a"),
                   state(102, 0, ""),
                   {{Kind::Selection, keyOfButton(Button::Column3)},
                    {Kind::Hidden, keyOfButton(Button::Check)},
                    {Kind::Selection, keyOfButton(Button::Info)},
                    {Kind::Shown, keyOfButton(Button::WebLink)},
                    {Kind::Shown, keyOfButton(Button::MailLink)},
                    kBoardHidden}},
        ChangeCase{"hints_to_evaluation",
                   state(101, 0, "hints"),
                   state(103, 0, "scores"),
                   {{Kind::Selection, keyOfButton(Button::Hints)},
                    {Kind::Selection, keyOfButton(Button::Evaluation)},
                    kNewBoardText}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
