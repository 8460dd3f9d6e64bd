#pragma once

// The picture buttons of the main window and the large pictures of its pages: which pictures
// show them, where, and on which pages they react.

#include "exercise/exercise.h"
#include "geometry.h"

#include <iterator>

namespace picturebuttons {

enum class Button {
    Column_1, // the left column: one button per exercise page, 1 .. 7
    Column_2,
    Column_3,
    Column_4,
    Column_5,
    Column_6,
    Column_7,
    Quit,
    Check,
    Hints,
    Evaluation,
    Info,
    Web_Link,
    Mail_Link,
};

inline constexpr int No_Picture = 0;
inline constexpr int Any_Page = -1;

struct PictureButton {
    Button button;
    int normal;
    int pressed;
    int selected;         // No_Picture: never shown selected
    platform::Rect place; // where its pictures go; the column's y comes from the text catalogue
    int hitWidth;         // hit rectangle from place.x to place.x + hitWidth, both included
    int ownPage;          // the page on which it is shown selected and does not react
    int onlyPage;         // the one page on which it reacts, or Any_Page
};

// In the order the press handler tests them.
inline constexpr PictureButton kPictureButtons[] = {
    {Button::Column_1, 110, 111, 129, {10, 0, 150, 25}, 150, Page_Transpose, Any_Page},
    {Button::Column_2, 101, 102, 116, {10, 0, 150, 25}, 150, Page_Sum, Any_Page},
    {Button::Column_3, 112, 113, 130, {10, 0, 150, 25}, 150, Page_Scalar, Any_Page},
    {Button::Column_4, 114, 115, 135, {10, 0, 150, 25}, 150, Page_Product, Any_Page},
    {Button::Column_5, 136, 137, 138, {10, 0, 150, 25}, 150, Page_Determinant, Any_Page},
    {Button::Column_6, 153, 154, 155, {10, 0, 150, 25}, 150, Page_Inverse, Any_Page},
    {Button::Column_7, 156, 157, 158, {10, 0, 150, 25}, 150, Page_Special, Any_Page},
    {Button::Quit, 103, 104, No_Picture, {755, 590, 150, 25}, 150, Any_Page, Any_Page},
    {Button::Check, 105, 106, No_Picture, {755, 500, 150, 25}, 150, Any_Page, Any_Page},
    {Button::Hints, 117, 118, 119, {585, 590, 150, 25}, 150, Page_Hints, Any_Page},
    {Button::Evaluation, 159, 160, 161, {245, 590, 150, 25}, 150, Page_Evaluation, Any_Page},
    {Button::Info, 121, 122, 123, {415, 590, 150, 25}, 150, Page_Info, Any_Page},
    // Their hit rectangles are narrower than their pictures.
    {Button::Web_Link, 125, 126, No_Picture, {638, 195, 150, 25}, 145, Any_Page, Page_Info},
    {Button::Mail_Link, 127, 128, No_Picture, {638, 141, 150, 25}, 145, Any_Page, Page_Info},
};

inline constexpr int Column_Size = 7;

constexpr bool tableFollowsButtons() {
    for (int i = 0; i < static_cast<int>(std::size(kPictureButtons)); ++i) {
        if (static_cast<int>(kPictureButtons[i].button) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableFollowsButtons(), "kPictureButtons is indexed by Button");

constexpr const PictureButton& pictureButton(Button b) {
    return kPictureButtons[static_cast<int>(b)];
}

constexpr Button columnButton(int page) {
    return static_cast<Button>(static_cast<int>(Button::Column_1) + page - 1);
}

struct Picture {
    int number;
    platform::Rect place;
};

// The check button's place, also cleared where a page shows no check button.
inline constexpr platform::Rect kCheckButtonPlace = pictureButton(Button::Check).place;

// The verdict below the board, and the picture for "not defined" on the board (placed by the
// solution line; its size is fixed).
inline constexpr Picture kRightPicture{107, {470, 500, 65, 66}};
inline constexpr Picture kWrongPicture{108, kRightPicture.place};
inline constexpr Picture kUndefinedPicture{134, {0, 0, 50, 50}};

inline constexpr Picture Header_Picture{140, {5, 5, 300, 43}};
inline constexpr Picture Main_Menu_Picture{139, {180, 60, 680, 481}};
inline constexpr Picture Info_Page_Picture{124, {180, 60, 681, 481}};

} // namespace picturebuttons
