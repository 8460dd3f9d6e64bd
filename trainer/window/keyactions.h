#pragma once

// What the main window's keys do beyond typing: each key of the key table acts through the same
// press and release a click makes, so it does exactly what the click does and nothing where the
// click does nothing.

#include "dialogwindow.h"
#include "geometry.h"

class Session;
namespace solution {
class SolutionControl;
}

namespace keyactions {

// What the keys need of the window, and no more: the session to read, the mouse's press and
// release, and the controls a key opens. The main window implements it.
class KeyHost {
  public:
    virtual ~KeyHost() = default;

    virtual const Session& keySession() const = 0;
    // The left mouse button pressed and let go at `p`, as the window handles a click.
    virtual void pressAt(platform::Point p) = 0;
    virtual void releaseAt(platform::Point p) = 0;
    // "Lösungsweg" and its window.
    virtual solution::SolutionControl& solutionButton() = 0;
    // Page 8's "Ziel erreicht".
    virtual void claimGoal() = 0;
    virtual void openWorksheet() = 0;
    virtual void openProgress() = 0;
    virtual void review() = 0;
};

// True when the key was taken here; false leaves it to the window's own Enter and Page Up /
// Page Down handling and the standard dialog keys.
bool handleKey(KeyHost& host, const platform::KeyMessage& message);

// Opens the worked solution of the last answer while its feedback is on screen.
void openSolution(KeyHost& host);

} // namespace keyactions
