// What a screen reader is told after a page changes: the buttons that came and went, the page
// buttons whose selected look moved, and the board's new text; nothing after a plain repaint.

#include "accessibility/accessiblebuttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace ab = accessiblebuttons;
using Button = picturebuttons::Button;
using Kind = ab::Change::Kind;

constexpr int Key(Button b) {
    return ab::keyOf(b);
}

ab::TreeState State(int page, int detKind, std::string board) {
    return {page, ab::Shown_Buttons(page, detKind), std::move(board)};
}

std::vector<ab::Change> Range(Kind kind, int first, int count) {
    std::vector<ab::Change> changes;
    for (int key = first; key < first + count; ++key) {
        changes.push_back({kind, key});
    }
    return changes;
}

std::vector<ab::Change> Join(std::initializer_list<std::vector<ab::Change>> parts) {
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
    EXPECT_EQ(ab::Changes_Between(c.told, c.now), c.expected);
}

const ab::Change Board_Shown{Kind::Shown, ab::Board_Key};
const ab::Change Board_Hidden{Kind::Hidden, ab::Board_Key};
const ab::Change New_Board_Text{Kind::Description, ab::Board_Key};

INSTANTIATE_TEST_SUITE_P(
    Pages, TreeChanges,
    ::testing::Values(
        ChangeCase{"repaint", State(1, 0, "a"), State(1, 0, "a"), {}},
        ChangeCase{"new_exercise", State(2, 0, "a"), State(2, 0, "b"), {New_Board_Text}},
        ChangeCase{"main_menu_to_transpose",
                   State(0, 0, ""),
                   State(1, 0, "a"),
                   {{Kind::Selection, Key(Button::Column_1)},
                    {Kind::Shown, Key(Button::Check)},
                    Board_Shown,
                    New_Board_Text}},
        ChangeCase{"transpose_to_special", State(1, 0, "a"), State(7, 0, "b"),
                   Join({{{Kind::Selection, Key(Button::Column_1)},
                          {Kind::Selection, Key(Button::Column_7)},
                          {Kind::Hidden, Key(Button::Check)}},
                         Range(Kind::Shown, ab::First_Special_Answer, 8),
                         {New_Board_Text}})},
        // Page 5 swaps its answer buttons for the check button when a value is asked next.
        ChangeCase{"determinant_reason_to_value", State(5, 2, "a"), State(5, 7, "b"),
                   Join({{{Kind::Shown, Key(Button::Check)}},
                         Range(Kind::Hidden, ab::First_Determinant_Answer, 6),
                         {New_Board_Text}})},
        ChangeCase{"exercise_to_information",
                   State(3, 0, "a"),
                   State(102, 0, ""),
                   {{Kind::Selection, Key(Button::Column_3)},
                    {Kind::Hidden, Key(Button::Check)},
                    {Kind::Selection, Key(Button::Info)},
                    {Kind::Shown, Key(Button::Web_Link)},
                    {Kind::Shown, Key(Button::Mail_Link)},
                    Board_Hidden}},
        ChangeCase{"hints_to_evaluation",
                   State(101, 0, "hints"),
                   State(103, 0, "scores"),
                   {{Kind::Selection, Key(Button::Hints)},
                    {Kind::Selection, Key(Button::Evaluation)},
                    New_Board_Text}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
