/*
 * Describes the window's painted buttons by integer keys, from which their names, places, press
 * points, shortcuts and states are derived. The keys form consecutive ranges: picture buttons,
 * then determinant answers, then special answers, and most functions first find out which range a
 * key is in. shownButtons packs the keys visible on a page into a bit mask. changesBetween
 * compares two such masks, with their pages and board texts, and lists what has to be reported.
 */
#include "core/accessiblebuttons.h"
#include "exercise/modename.h"
#include "modes/pagerules.h"

#include "catalogue.h"
#include "core/keyboard.h"
#include "exercise/exercise.h"

#include <string_view>

namespace accessiblebuttons {

namespace {

using picturebuttons::Button;

bool isPictureButton(int key) {
    return key >= kFirstPictureButton && key < kFirstDeterminantAnswer;
}

// The range is checked first because only keys of picture buttons may be cast to Button.
bool isColumnButton(int key) {
    return isPictureButton(key) && picturebuttons::isColumnButton(static_cast<Button>(key));
}

// The position within a group is the key minus the group's first key. Keys outside both groups
// give a null pointer, which callers use to tell answer buttons from others.
const AnswerButton* answerButtonOf(int key) {
    if (key >= kFirstDeterminantAnswer && key < kFirstSpecialAnswer) {
        return &kDeterminantAnswerButtons[static_cast<std::size_t>(key - kFirstDeterminantAnswer)];
    }
    if (key >= kFirstSpecialAnswer && key < kKeyCount) {
        return &kSpecialAnswerButtons[static_cast<std::size_t>(key - kFirstSpecialAnswer)];
    }
    return nullptr;
}

// Each key is one bit of a 32-bit mask, so keys must stay below 32; a shift by more would be
// undefined.
std::uint32_t bit(int key) {
    return 1U << key;
}

std::uint32_t bit(Button b) {
    return bit(keyOf(b));
}

// Sets count neighbouring bits from first on: range(3, 2) gives 8 + 16 = 24. A count of 0 gives an
// empty mask.
std::uint32_t range(int first, int count) {
    std::uint32_t mask = 0;
    for (int key = first; key < first + count; ++key) {
        mask |= bit(key);
    }
    return mask;
}

// The key is used directly as the table index, so the table must be in key order and callers must
// check isPictureButton first.
const picturebuttons::PictureButton& pictureButtonOf(int key) {
    return picturebuttons::kPictureButtons[static_cast<std::size_t>(key)];
}

} // namespace

std::uint32_t shownButtons(Page page, DeterminantKind detKind) {
    const PageButtons shown = pageButtons(page, detKind);
    if (!shown.common) {
        // The error page reacts to no painted button.
        return 0;
    }
    // These buttons belong to every page that has any; the page's own rules add the others below.
    std::uint32_t mask = range(keyOf(Button::Column1), picturebuttons::kColumnSize) |
                         bit(Button::Hints) | bit(Button::Info) | bit(Button::Evaluation) |
                         bit(Button::Quit);
    if (shown.check) {
        mask |= bit(Button::Check);
    }
    if (shown.determinantAnswers) {
        mask |= range(kFirstDeterminantAnswer, static_cast<int>(kDeterminantAnswerButtons.size()));
    }
    if (shown.specialAnswers) {
        mask |= range(kFirstSpecialAnswer, static_cast<int>(kSpecialAnswerButtons.size()));
    }
    if (shown.links) {
        mask |= bit(Button::WebLink) | bit(Button::MailLink);
    }
    return mask;
}

// A column button is named after the exercise page it opens, its distance from the first column
// button being the index into kExercisePages.
std::string buttonName(int key) {
    if (isColumnButton(key)) {
        return modeName(kExercisePages[static_cast<std::size_t>(key - keyOf(Button::Column1))]);
    }
    // Every other button is named as its picture reads, from the picture catalogue.
    int picture = picturebuttons::kNoPicture;
    if (const AnswerButton* answer = answerButtonOf(key)) {
        picture = answer->normalPicture;
    } else if (isPictureButton(key)) {
        picture = pictureButtonOf(key).normal;
    }
    // A key that belongs to no button still holds kNoPicture here. When the catalogue has no
    // entry, the name is empty.
    const bildwerk::PictureEntry* entry = bildwerk::findPicture(picture);
    return entry ? std::string(entry->label) : std::string();
}

// A key that belongs to no button gets an empty rectangle.
platform::Rect buttonPlace(int key) {
    if (const AnswerButton* answer = answerButtonOf(key)) {
        return buttonRect(*answer);
    }
    if (!isPictureButton(key)) {
        return {};
    }
    return picturebuttons::placeOf(pictureButtonOf(key));
}

// The centre of the area that reacts to the mouse, which for picture buttons is asked for
// separately from the place where they are drawn. Halves are cut off: x 10 and width 5 give 12.
platform::Point Press_Point(int key) {
    const platform::Rect r =
        isPictureButton(key) ? picturebuttons::hitRectOf(pictureButtonOf(key)) : buttonPlace(key);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// A button can be checked exactly when the table gives it a picture for the selected state.
bool isCheckable(int key) {
    return isPictureButton(key) && pictureButtonOf(key).selected != picturebuttons::kNoPicture;
}

bool isSelected(int key, Page page) {
    if (!isPictureButton(key)) {
        return false;
    }
    return pictureButtonOf(key).ownPage == page;
}

bool boardShown(Page page) {
    return isExercisePage(page) || page == Page::Hints || page == Page::Evaluation;
}

// Lists buttons in key order, then the board. Two equal states give an empty list.
std::vector<Change> changesBetween(const TreeState& told, const TreeState& now) {
    // Before anything was told there is no page: nothing selected, no board.
    const auto isSelectedOn = [](int key, std::optional<Page> page) {
        return page && isSelected(key, *page);
    };
    const auto boardShownOn = [](std::optional<Page> page) { return page && boardShown(*page); };
    std::vector<Change> changes;
    // With the same page and the same mask no button can have changed, so the loop is skipped and
    // only the board's text is compared.
    if (told.page != now.page || told.buttons != now.buttons) {
        for (int key = 0; key < kKeyCount; ++key) {
            const bool was = isShown(told.buttons, key);
            const bool is = isShown(now.buttons, key);
            // Appearing or vanishing takes precedence: a button that becomes visible already
            // selected is reported as Shown only, without a Selection change.
            if (was != is) {
                changes.push_back({is ? Change::Kind::Shown : Change::Kind::Hidden, key});
            } else if (is && isSelectedOn(key, told.page) != isSelectedOn(key, now.page)) {
                changes.push_back({Change::Kind::Selection, key});
            }
        }
        if (boardShownOn(told.page) != boardShownOn(now.page)) {
            changes.push_back(
                {boardShownOn(now.page) ? Change::Kind::Shown : Change::Kind::Hidden, kBoardKey});
        }
    }
    // A board that has just appeared with a new text gets both changes, Shown before Description.
    // A text that changes while no board is shown is not reported.
    if (boardShownOn(now.page) && now.board != told.board) {
        changes.push_back({Change::Kind::Description, kBoardKey});
    }
    return changes;
}

// Builds the command that pressing the button stands for and asks the keyboard table for its
// shortcut, so both use one source.
std::string buttonShortcut(int key) {
    using keyboard::Action;
    keyboard::Command command;
    if (isColumnButton(key)) {
        // Page numbers start at 1, so the first column button opens page 1.
        command = {Action::OpenPage, key - keyOf(Button::Column1) + 1};
    } else if (key >= kFirstDeterminantAnswer && key < kFirstSpecialAnswer) {
        // Answers count from 0 within their own group, so the first determinant answer and the
        // first special answer share a command and with it a shortcut.
        command = {Action::AnswerButton, key - kFirstDeterminantAnswer};
    } else if (key >= kFirstSpecialAnswer && key < kKeyCount) {
        command = {Action::AnswerButton, key - kFirstSpecialAnswer};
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
    // A key that matched no branch asks with the default command; without a shortcut the result is
    // an empty string.
    const auto text = keyboard::shortcutOf(command);
    return text ? std::string(*text) : std::string();
}

} // namespace accessiblebuttons
