/*
 * Answers, from a button key and a page number, which painted buttons a page shows, how each is
 * named, placed, pressed and selected, and which events a change of page calls for. Keys run
 * through three consecutive ranges: picture buttons, determinant answers, special answers. The
 * first range reads its data from the picture button table, the other two from the answer button
 * tables. Sets of buttons travel as 32-bit masks with one bit per key, and Changes_Between
 * compares two snapshots of such a mask, the page and the board's words.
 */
#include "accessibility/accessiblebuttons.h"

#include "catalogue.h"
#include "exercise/exercise.h"
#include "textwerk.h"
#include "window/keyboard.h"

#include <string_view>

namespace accessiblebuttons {

namespace {

using picturebuttons::Button;

constexpr int Mode_Names = 98;

bool isPictureButton(int key) {
    return key >= First_Picture_Button && key < First_Determinant_Answer;
}

bool isColumnButton(int key) {
    return key >= keyOf(Button::Column_1) && key <= keyOf(Button::Column_7);
}

// Null for a key outside both answer ranges, which callers use to fall back to the picture button
// table. Each range is rebased to 0 before it indexes its own table.
const AnswerButton* answerButtonOf(int key) {
    if (key >= First_Determinant_Answer && key < First_Special_Answer) {
        return &Determinant_Answer_Buttons[static_cast<std::size_t>(key -
                                                                    First_Determinant_Answer)];
    }
    if (key >= First_Special_Answer && key < Key_Count) {
        return &Special_Answer_Buttons[static_cast<std::size_t>(key - First_Special_Answer)];
    }
    return nullptr;
}

// The key must lie in 0-31: a larger shift is undefined on a 32-bit value.
std::uint32_t bit(int key) {
    return 1U << key;
}

std::uint32_t bit(Button b) {
    return bit(keyOf(b));
}

// Sets count bits from first upwards: range(3, 2) sets bits 3 and 4, which is 24. A count of 0
// gives an empty mask.
std::uint32_t range(int first, int count) {
    std::uint32_t mask = 0;
    for (int key = first; key < first + count; ++key) {
        mask |= bit(key);
    }
    return mask;
}

// The hit rectangle of a picture button: the picture's, narrowed for the link buttons.
platform::Rect hitRect(int key) {
    platform::Rect r = Button_Place(key);
    r.w = picturebuttons::kPictureButtons[static_cast<std::size_t>(key)].hitWidth;
    return r;
}

} // namespace

std::uint32_t Shown_Buttons(int page, int detKind) {
    const std::uint32_t column = range(keyOf(Button::Column_1), picturebuttons::Column_Size);
    const std::uint32_t bottom =
        bit(Button::Hints) | bit(Button::Info) | bit(Button::Evaluation) | bit(Button::Quit);
    switch (page) {
    case Page_Main_Menu:
    case Page_Hints:
    case Page_Evaluation:
        return column | bottom;
    case Page_Info:
        return column | bottom | bit(Button::Web_Link) | bit(Button::Mail_Link);
    case Page_Transpose:
    case Page_Sum:
    case Page_Scalar:
    case Page_Product:
    case Page_Inverse:
        return column | bottom | bit(Button::Check);
    case Page_Determinant:
        // Only this page depends on detKind: it shows either the six answer buttons or Check,
        // never both.
        return column | bottom |
               (Is_Button_Exercise(detKind) ? range(First_Determinant_Answer, 6)
                                            : bit(Button::Check));
    case Page_Special:
        return column | bottom | range(First_Special_Answer, 8);
    default:
        // The error page reacts to no painted button.
        return 0;
    }
}

std::string Button_Name(int key) {
    if (isColumnButton(key)) {
        return Text(Mode_Names, key - keyOf(Button::Column_1) + 1);
    }
    // Every other button is named as its picture reads, from the picture catalogue.
    int picture = picturebuttons::No_Picture;
    if (const AnswerButton* answer = answerButtonOf(key)) {
        picture = answer->normalPicture;
    } else if (isPictureButton(key)) {
        picture = picturebuttons::kPictureButtons[static_cast<std::size_t>(key)].normal;
    }
    // A key without a picture, or a picture the catalogue doesn't list, ends in an empty name.
    const bildwerk::PictureEntry* entry = bildwerk::findPicture(picture);
    return entry ? std::string(entry->label) : std::string();
}

platform::Rect Button_Place(int key) {
    if (const AnswerButton* answer = answerButtonOf(key)) {
        return Button_Rect(*answer);
    }
    if (!isPictureButton(key)) {
        return {};
    }
    platform::Rect r = picturebuttons::kPictureButtons[static_cast<std::size_t>(key)].place;
    // The table gives a column button its x and size; its y comes from the text catalogue, which
    // counts the column from 0.
    if (isColumnButton(key)) {
        r.y = yButton_Position(key - keyOf(Button::Column_1));
    }
    return r;
}

// The centre of the area that takes the click, rounded down: x 10 and width 25 give 22. Picture
// buttons use their hit width, since the middle of the full picture could miss a narrowed link
// button.
platform::Point Press_Point(int key) {
    const platform::Rect r = isPictureButton(key) ? hitRect(key) : Button_Place(key);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

bool Is_Checkable(int key) {
    return isPictureButton(key) &&
           picturebuttons::kPictureButtons[static_cast<std::size_t>(key)].selected !=
               picturebuttons::No_Picture;
}

bool Is_Selected(int key, int page) {
    if (!isPictureButton(key)) {
        return false;
    }
    const int ownPage = picturebuttons::kPictureButtons[static_cast<std::size_t>(key)].ownPage;
    // A button marked Any_Page is never selected, whatever page is passed.
    return ownPage != picturebuttons::Any_Page && ownPage == page;
}

bool Board_Shown(int page) {
    // The range test relies on the exercise pages being numbered without a gap from Page_Transpose
    // to Page_Special.
    return (page >= Page_Transpose && page <= Page_Special) || page == Page_Hints ||
           page == Page_Evaluation;
}

std::vector<Change> Changes_Between(const TreeState& told, const TreeState& now) {
    std::vector<Change> changes;
    // The page is compared as well as the mask, because two exercise pages can show the same
    // buttons and still differ in which one is selected.
    if (told.page != now.page || told.buttons != now.buttons) {
        for (int key = 0; key < Key_Count; ++key) {
            const bool was = Is_Shown(told.buttons, key);
            const bool is = Is_Shown(now.buttons, key);
            if (was != is) {
                // A button that appears or goes gets this one change; selection is compared only
                // for buttons shown both before and after.
                changes.push_back({is ? Change::Kind::Shown : Change::Kind::Hidden, key});
            } else if (is && Is_Selected(key, told.page) != Is_Selected(key, now.page)) {
                changes.push_back({Change::Kind::Selection, key});
            }
        }
        if (Board_Shown(told.page) != Board_Shown(now.page)) {
            changes.push_back(
                {Board_Shown(now.page) ? Change::Kind::Shown : Change::Kind::Hidden, Board_Key});
        }
    }
    // Comes after the board's own Shown change, so a board that has just appeared is announced
    // before its words. A board that is now hidden gets no description change, although its text
    // has become empty.
    if (Board_Shown(now.page) && now.board != told.board) {
        changes.push_back({Change::Kind::Description, Board_Key});
    }
    return changes;
}

std::string Button_Shortcut(int key) {
    using keyboard::Action;
    keyboard::Command command;
    if (isColumnButton(key)) {
        // Pages count from 1 here, while the answer buttons below count from 0 within their own
        // range.
        command = {Action::OpenPage, key - keyOf(Button::Column_1) + 1};
    } else if (key >= First_Determinant_Answer && key < First_Special_Answer) {
        command = {Action::AnswerButton, key - First_Determinant_Answer};
    } else if (key >= First_Special_Answer && key < Key_Count) {
        command = {Action::AnswerButton, key - First_Special_Answer};
    } else if (key == keyOf(Button::Evaluation)) {
        command = {Action::OpenEvaluation, 0};
    } else if (key == keyOf(Button::Info)) {
        command = {Action::OpenInfo, 0};
    } else if (key == keyOf(Button::Hints)) {
        command = {Action::OpenHints, 0};
    } else if (key == keyOf(Button::Check)) {
        command = {Action::Check, 0};
    } else if (key == keyOf(Button::Quit)) {
        command = {Action::Quit, 0};
    }
    const auto text = keyboard::shortcutOf(command);
    return text ? std::string(*text) : std::string();
}

} // namespace accessiblebuttons
