#pragma once

#include "modes/square/rules/sketch.h"

#include "drawing/painting.h"

// Paints a sketch on the dialog's canvas at once, in the order of its items: text with a
// transparent background in the dialog's board fonts, pictures through Painting::drawBitmap.
void paintSketch(const Painting& paint, const Sketch& sketch);
