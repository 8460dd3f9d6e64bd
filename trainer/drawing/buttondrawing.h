#pragma once

// Drawing the picture buttons and the large pictures: one button in a given look, the left
// column and the bottom row. Navigation and the paint dispatcher both draw with these; they call
// no page.

#include "core/picturebuttons.h"

#include "drawing/painting.h"

namespace buttondrawing {

enum class Look { Normal, Pressed, Selected };

void drawButton(const Painting& paint, const picturebuttons::PictureButton& b, Look look);
void drawButton(const Painting& paint, picturebuttons::Button b, Look look);
void drawPicture(const Painting& paint, const picturebuttons::Picture& picture);

} // namespace buttondrawing
