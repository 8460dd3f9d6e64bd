#pragma once

// What the main window's keys do beyond typing. The key table (window/keyboard.h) names each
// key's action; here each action runs what its button runs, by the button, never by a click's
// place, so a key does exactly what the click does and nothing where the click does nothing.

#include "core/picturebuttons.h"
#include "dialogwindow.h"

class Session;
namespace solution {
class SolutionControl;
}

namespace keyactions {

// What the keys need of the window, and no more: the session to read, the actions of the buttons
// they stand for, and the controls a key opens. The main window implements it.
class KeyHost {
  public:
    virtual ~KeyHost() = default;

    virtual const Session& keySession() const = 0;
    // What a click on the picture button runs, where a click on it acts.
    virtual void clickButton(picturebuttons::Button button) = 0;
    // The answer button at `index` of the page's shown ones, pressed and let go: counted when
    // the window's press is still on it, as the mouse's release counts.
    virtual void pressAnswerButton(int index) = 0;
    virtual void releaseAnswerButton(int index) = 0;
    // The check button's action.
    virtual void check() = 0;
    // Page 8's Enter: the step, or the goal from the result field.
    virtual void enterRowReduction() = 0;
    // The result form (pages 1 to 4) or page 8's kind one item on (+1) or back (-1); false past
    // either end.
    virtual bool stepResultForm(int step) = 0;
    virtual bool stepRowReductionKind(int step) = 0;
    virtual bool stepProcessKind(int step) = 0;
    // "Lösungsweg" and its window.
    virtual solution::SolutionControl& solutionButton() = 0;
    // Page 8's "Ziel erreicht".
    virtual void claimGoal() = 0;
    virtual void openWorksheet() = 0;
    virtual void openProgress() = 0;
    virtual void review() = 0;
};

// True when the key was taken here; false leaves it to the focused field and the standard dialog
// keys (Escape, and Enter where the dialog ends on it).
bool handleKey(KeyHost& host, const platform::KeyMessage& message);

// Opens the worked solution of the last answer while its feedback is on screen.
void openSolution(KeyHost& host);

} // namespace keyactions
