#include "accessibility/accessiblebuttons.h"

#include "textwerk.h"

#include <string_view>

namespace accessiblebuttons {

namespace {

using picturebuttons::Button;

constexpr int Mode_Names = 98;

// By reason 0 .. 5 and by special kind 0 .. 7, the words on their pictures.
constexpr std::array<std::string_view, 6> Reason_Names{
    "Nullzeile",
    "Nullspalte",
    "Zwei Zeilen gleich",
    "Zwei Spalten gleich",
    "Zwei Zeilen proportional",
    "Zwei Spalten proportional",
};
constexpr std::array<std::string_view, 8> Special_Names{
    "Nullmatrix",     "Einheitsmatrix",      "Diagonalmatrix",
    "Dreiecksmatrix", "Symmetrische Matrix", "Schiefsymmetrische Matrix",
    "Spaltenmatrix",  "Zeilenmatrix",
};

struct NamedButton {
    Button button;
    std::string_view name;
};
constexpr std::array<NamedButton, 7> Picture_Button_Names{{
    {Button::Quit, "Beenden"},
    {Button::Check, "Berechnen"},
    {Button::Hints, "Hinweise"},
    {Button::Evaluation, "Auswertung"},
    {Button::Info, "Info"},
    {Button::Web_Link, "Web-Seite"},
    {Button::Mail_Link, "E-Mail"},
}};

bool isPictureButton(int key) {
    return key >= First_Picture_Button && key < First_Determinant_Answer;
}

bool isColumnButton(int key) {
    return key >= keyOf(Button::Column_1) && key <= keyOf(Button::Column_7);
}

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

std::uint32_t bit(int key) {
    return 1U << key;
}

std::uint32_t bit(Button b) {
    return bit(keyOf(b));
}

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
    case 0:
    case 101:
    case 103:
        return column | bottom;
    case 102:
        return column | bottom | bit(Button::Web_Link) | bit(Button::Mail_Link);
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
        return column | bottom | bit(Button::Check);
    case 5:
        return column | bottom |
               (Is_Button_Exercise(detKind) ? range(First_Determinant_Answer, 6)
                                            : bit(Button::Check));
    case 7:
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
    if (const AnswerButton* answer = answerButtonOf(key)) {
        const auto kind = static_cast<std::size_t>(answer->kind);
        return std::string(key < First_Special_Answer ? Reason_Names[kind] : Special_Names[kind]);
    }
    for (const NamedButton& named : Picture_Button_Names) {
        if (keyOf(named.button) == key) {
            return std::string(named.name);
        }
    }
    return {};
}

platform::Rect Button_Place(int key) {
    if (const AnswerButton* answer = answerButtonOf(key)) {
        return Button_Rect(*answer);
    }
    if (!isPictureButton(key)) {
        return {};
    }
    platform::Rect r = picturebuttons::kPictureButtons[static_cast<std::size_t>(key)].place;
    if (isColumnButton(key)) {
        r.y = yButton_Position(key - keyOf(Button::Column_1));
    }
    return r;
}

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
    return ownPage != picturebuttons::Any_Page && ownPage == page;
}

bool Board_Shown(int page) {
    return (page >= 1 && page <= 7) || page == 101 || page == 103;
}

std::vector<Change> Changes_Between(const TreeState& told, const TreeState& now) {
    std::vector<Change> changes;
    if (told.page != now.page || told.buttons != now.buttons) {
        for (int key = 0; key < Key_Count; ++key) {
            const bool was = Is_Shown(told.buttons, key);
            const bool is = Is_Shown(now.buttons, key);
            if (was != is) {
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
    if (Board_Shown(now.page) && now.board != told.board) {
        changes.push_back({Change::Kind::Description, Board_Key});
    }
    return changes;
}

} // namespace accessiblebuttons
