#pragma once

// Watches the making of the QApplication. When Qt finds no display it would abort; instead the
// program writes one German line on the error stream and ends with status 1. Qt's notes made in
// the meantime are held back and written when the guard ends, so that a start without a display
// prints that one line only.
class DisplayGuard {
  public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};
