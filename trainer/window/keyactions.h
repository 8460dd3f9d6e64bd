#pragma once

// What the main window's keys do beyond typing: each key of the key table acts through the same
// press and release a click makes, so it does exactly what the click does and nothing where the
// click does nothing.

#include "dialogwindow.h"

class CTrainerDlg;

namespace keyactions {

// True when the key was taken here; false leaves it to the window's own Enter and Page Up /
// Page Down handling and the standard dialog keys.
bool handleKey(CTrainerDlg& dialog, const platform::KeyMessage& message);

// Opens the worked solution of the last answer while its feedback is on screen.
void openSolution(CTrainerDlg& dialog);

} // namespace keyactions
