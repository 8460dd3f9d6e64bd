#pragma once

#include "catalogue.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace bildwerk {

// Line signs of the bar buttons (hints, info, evaluation, quit, check, web, mail) and the tick,
// drawn into a square box in one colour.
void drawLineGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& colour);

// The small 3×3 matrix that shows the pattern an answer button names.
void drawMatrixGlyph(QPainter& painter, Glyph glyph, const QRectF& box);

bool isMatrixGlyph(Glyph glyph);

} // namespace bildwerk
