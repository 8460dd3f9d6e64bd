#pragma once

#include "catalogue.h"

class QPainter;

namespace bildwerk {

// Draws a picture button of any role (mode, bar, check, answer) in its look, filling the whole
// picture including the background its corners blend into.
void drawButton(QPainter& painter, const PictureEntry& entry);

} // namespace bildwerk
