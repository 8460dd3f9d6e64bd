#pragma once

#include "squarepages/sketch.h"

class CTrainerDlg;

// Paints a sketch on the dialog's canvas at once, in the order of its items: text with a
// transparent background in the dialog's board fonts, pictures through Draw_Bitmap.
void paintSketch(CTrainerDlg& dialog, const Sketch& sketch);
