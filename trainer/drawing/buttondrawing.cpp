/*
 * Turns a button and its look into a picture number and a place and hands both to the painting;
 * whether the picture was drawn is not passed on.
 */
#include "drawing/buttondrawing.h"

using picturebuttons::Button;
using picturebuttons::pictureButton;
using picturebuttons::PictureButton;
using platform::Rect;

namespace buttondrawing {

void drawButton(const Painting& paint, const PictureButton& b, Look look) {
    // Any look other than Pressed and Selected takes the normal picture.
    const int picture = look == Look::Pressed    ? b.pressed
                        : look == Look::Selected ? b.selected
                                                 : b.normal;
    const Rect r = picturebuttons::placeOf(b);
    paint.drawBitmap(picture, r.x, r.y, r.w, r.h);
}

void drawButton(const Painting& paint, Button b, Look look) {
    drawButton(paint, pictureButton(b), look);
}

void drawPicture(const Painting& paint, const picturebuttons::Picture& picture) {
    paint.drawBitmap(picture.number, picture.place.x, picture.place.y, picture.place.w,
                     picture.place.h);
}

} // namespace buttondrawing
