/*
 * Paints a numbered picture into a window rectangle; the drawing context is made inside the
 * callback, so it lasts for that one picture.
 */
#include "drawing/painting.h"

#include "drawingcontext.h"

#include <QImage>

platform::PictureLibrary::Shown Painting::drawBitmap(int number, int x, int y, int width,
                                                     int height) const {
    return pictures.tryShowPicture(number, window.canvasPixelRatio(), [&](const QImage& picture) {
        platform::DrawingContext ctx(window);
        ctx.drawPicture(picture, x, y, width, height);
    });
}
