/*
 * Draws the page buttons in the column and the bottom row, showing the one whose page equals
 * selectedPage as selected.
 */
#include "drawing/buttondrawing.h"

#include "modes/pagerules.h"
#include "window/trainerdlg.h"

using picturebuttons::Button;
using picturebuttons::pictureButton;

using buttondrawing::drawButton;
using buttondrawing::Look;

void CTrainerDlg::Draw_Button_Column(std::optional<Page> selectedPage) {
    for (const Page page : kExercisePages) {
        // An empty selectedPage equals no page, so the whole column is then drawn in the normal
        // look.
        drawButton(painting(), picturebuttons::columnButton(page),
                   page == selectedPage ? Look::Selected : Look::Normal);
    }
}

void CTrainerDlg::Draw_Bottom_Row(std::optional<Page> selectedPage) {
    for (Button b : {Button::Hints, Button::Info, Button::Evaluation}) {
        drawButton(painting(), b,
                   pictureButton(b).ownPage == selectedPage ? Look::Selected : Look::Normal);
    }
}
