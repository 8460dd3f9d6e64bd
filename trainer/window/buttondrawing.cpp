#include "window/buttondrawing.h"

#include "textwerk.h"
#include "window/trainerdlg.h"

using picturebuttons::Button;
using picturebuttons::pictureButton;
using picturebuttons::PictureButton;
using platform::Rect;

namespace buttondrawing {

Rect placeOf(const PictureButton& b) {
    Rect r = b.place;
    if (picturebuttons::isCataloguedColumnButton(b.button)) {
        r.y = yButton_Position(static_cast<int>(b.button) - static_cast<int>(Button::Column1));
    }
    return r;
}

void drawButton(CTrainerDlg& dialog, const PictureButton& b, Look look) {
    const int picture = look == Look::Pressed    ? b.pressed
                        : look == Look::Selected ? b.selected
                                                 : b.normal;
    const Rect r = placeOf(b);
    dialog.Draw_Bitmap(picture, r.x, r.y, r.w, r.h);
}

void drawButton(CTrainerDlg& dialog, Button b, Look look) {
    drawButton(dialog, pictureButton(b), look);
}

void drawPicture(CTrainerDlg& dialog, const picturebuttons::Picture& picture) {
    dialog.Draw_Bitmap(picture.number, picture.place.x, picture.place.y, picture.place.w,
                       picture.place.h);
}

} // namespace buttondrawing

using buttondrawing::drawButton;
using buttondrawing::Look;

void CTrainerDlg::Draw_Button_Column(int selectedPage) {
    for (int page = kPageTranspose; page <= kLastExercisePage; ++page) {
        drawButton(*this, picturebuttons::columnButton(page),
                   page == selectedPage ? Look::Selected : Look::Normal);
    }
}

void CTrainerDlg::Draw_Bottom_Row(int selectedPage) {
    for (Button b : {Button::Hints, Button::Info, Button::Evaluation}) {
        drawButton(*this, b,
                   pictureButton(b).ownPage == selectedPage ? Look::Selected : Look::Normal);
    }
}
