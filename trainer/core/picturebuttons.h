#pragma once

// The picture buttons of the main window and the large pictures of its pages: which pictures
// show them, where, and on which pages they react.

#include "exercise/codes.h"
#include "exercise/exercise.h"
#include "exercise/fixedpictures.h"
#include "geometry.h"
#include "modes/pagerules.h"
#include "picturenumbers.h"
#include "textwerk.h"

#include <iterator>
#include <optional>

namespace picturebuttons {

namespace pn = bildwerk::number;

enum class Button {
    Column1, // the left column: one button per exercise page, from page 1
    Column2,
    Column3,
    Column4,
    Column5,
    Column6,
    Column7,
    Column8,
    Column9,
    Quit,
    Check,
    Hints,
    Evaluation,
    Info,
    WebLink,
    MailLink,
};

inline constexpr int kNoPicture = 0;
inline constexpr std::optional<Page> kAnyPage = std::nullopt;

struct PictureButton {
    Button button;
    int normal;
    int pressed;
    int selected; // kNoPicture: never shown selected
    // Where its pictures go; the y of the catalogued column buttons comes from the text catalogue.
    platform::Rect place;
    int hitWidth;                 // hit rectangle from place.x to place.x + hitWidth, both included
    std::optional<Page> ownPage;  // the page on which it is shown selected and does not react
    std::optional<Page> onlyPage; // the one page on which it reacts, or kAnyPage
};

// In the order the press handler tests them.
inline constexpr PictureButton kPictureButtons[] = {
    {Button::Column1,
     pn::kTransposeNormal,
     pn::kTransposePressed,
     pn::kTransposeSelected,
     {10, 0, 150, 25},
     150,
     Page::Transpose,
     kAnyPage},
    {Button::Column2,
     pn::kSumNormal,
     pn::kSumPressed,
     pn::kSumSelected,
     {10, 0, 150, 25},
     150,
     Page::Sum,
     kAnyPage},
    {Button::Column3,
     pn::kScalarNormal,
     pn::kScalarPressed,
     pn::kScalarSelected,
     {10, 0, 150, 25},
     150,
     Page::Scalar,
     kAnyPage},
    {Button::Column4,
     pn::kProductNormal,
     pn::kProductPressed,
     pn::kProductSelected,
     {10, 0, 150, 25},
     150,
     Page::Product,
     kAnyPage},
    {Button::Column5,
     pn::kDeterminantNormal,
     pn::kDeterminantPressed,
     pn::kDeterminantSelected,
     {10, 0, 150, 25},
     150,
     Page::Determinant,
     kAnyPage},
    {Button::Column6,
     pn::kInverseNormal,
     pn::kInversePressed,
     pn::kInverseSelected,
     {10, 0, 150, 25},
     150,
     Page::Inverse,
     kAnyPage},
    {Button::Column7,
     pn::kSpecialNormal,
     pn::kSpecialPressed,
     pn::kSpecialSelected,
     {10, 0, 150, 25},
     150,
     Page::Special,
     kAnyPage},
    // Below the seven the text catalogue places, on the same pitch.
    {Button::Column8,
     pn::kGaussNormal,
     pn::kGaussPressed,
     pn::kGaussSelected,
     {10, 380, 150, 25},
     150,
     Page::Gauss,
     kAnyPage},
    {Button::Column9,
     pn::kProzesseNormal,
     pn::kProzessePressed,
     pn::kProzesseSelected,
     {10, 420, 150, 25},
     150,
     Page::Prozesse,
     kAnyPage},
    {Button::Quit,
     pn::kQuitNormal,
     pn::kQuitPressed,
     kNoPicture,
     {755, 590, 150, 25},
     150,
     kAnyPage,
     kAnyPage},
    {Button::Check, kCheckButtonPicture, pn::kCheckPressed, kNoPicture, kCheckButtonPlace, 150,
     kAnyPage, kAnyPage},
    {Button::Hints,
     pn::kHintsNormal,
     pn::kHintsPressed,
     pn::kHintsSelected,
     {585, 590, 150, 25},
     150,
     Page::Hints,
     kAnyPage},
    {Button::Evaluation,
     pn::kEvaluationNormal,
     pn::kEvaluationPressed,
     pn::kEvaluationSelected,
     {245, 590, 150, 25},
     150,
     Page::Evaluation,
     kAnyPage},
    {Button::Info,
     pn::kInfoNormal,
     pn::kInfoPressed,
     pn::kInfoSelected,
     {415, 590, 150, 25},
     150,
     Page::Info,
     kAnyPage},
    // Their hit rectangles are narrower than their pictures.
    {Button::WebLink,
     pn::kWebNormal,
     pn::kWebPressed,
     kNoPicture,
     {638, 195, 150, 25},
     145,
     kAnyPage,
     Page::Info},
    {Button::MailLink,
     pn::kMailNormal,
     pn::kMailPressed,
     kNoPicture,
     {638, 141, 150, 25},
     145,
     kAnyPage,
     Page::Info},
};

inline constexpr int kColumnSize = static_cast<int>(kExercisePages.size());
// The column buttons whose y the text catalogue gives (yButton_Position of their index).
inline constexpr int kCataloguedColumnSize = static_cast<int>(kEnginePages.size());

constexpr bool isColumnButton(Button b) {
    return b >= Button::Column1 &&
           static_cast<int>(b) < static_cast<int>(Button::Column1) + kColumnSize;
}
constexpr bool isCataloguedColumnButton(Button b) {
    return b >= Button::Column1 &&
           static_cast<int>(b) < static_cast<int>(Button::Column1) + kCataloguedColumnSize;
}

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

// Where a button's pictures go; a catalogued column button's y comes from the text catalogue.
inline platform::Rect placeOf(const PictureButton& b) {
    platform::Rect r = b.place;
    if (isCataloguedColumnButton(b.button)) {
        r.y = yButton_Position(static_cast<int>(b.button) - static_cast<int>(Button::Column1));
    }
    return r;
}

// Where a press lands on it: from the picture's left edge, hitWidth wide.
inline platform::Rect hitRectOf(const PictureButton& b) {
    platform::Rect r = placeOf(b);
    r.w = b.hitWidth;
    return r;
}

// The column button of an exercise page.
constexpr Button columnButton(Page page) {
    return static_cast<Button>(static_cast<std::size_t>(Button::Column1) + tableIndex(page) -
                               tableIndex(Page::Transpose));
}

// The exercise page of a column button.
constexpr Page columnPage(Button b) {
    return kExercisePages[static_cast<std::size_t>(b) - static_cast<std::size_t>(Button::Column1)];
}

// Whether a click on the button acts on `page`: not on its own page, only on its one page where
// it has one, and the check button only where the page shows it.
constexpr bool reactsOn(const PictureButton& b, Page page, DeterminantKind detKind) {
    if (b.ownPage == page) {
        return false;
    }
    if (b.onlyPage != kAnyPage && b.onlyPage != page) {
        return false;
    }
    return b.button != Button::Check || pageButtons(page, detKind).check;
}

// The picture for "not defined" on the board (placed by the solution line; its size is fixed).
inline constexpr Picture kUndefinedPicture{pn::kUndefined, {0, 0, 50, 50}};

inline constexpr Picture Header_Picture{pn::kHeader, {5, 5, 300, 43}};
inline constexpr Picture kMainMenuPicture{pn::kMainMenu, {180, 60, 680, 481}};
inline constexpr Picture kInfoPagePicture{pn::kInformation, {180, 60, 681, 481}};

} // namespace picturebuttons
