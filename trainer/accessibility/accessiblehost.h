#pragma once

// The window as its screen readers' tree reads it and presses in it. The window implements this,
// so the tree never needs the window's own header.

#include "geometry.h"

class Session;

namespace platform {
class DialogWindow;
class DropDownList;
class EditField;
} // namespace platform

namespace accessibility {

class AccessibleHost {
  public:
    virtual platform::DialogWindow& dialogWindow() = 0;
    virtual const Session& shownSession() const = 0;
    // The title and instruction lines above the board.
    virtual const platform::EditField& titleField() const = 0;
    virtual const platform::EditField& instructionField() const = 0;
    // The result-form boxes: the product page's and every other page's.
    virtual const platform::DropDownList& formBox() const = 0;
    virtual const platform::DropDownList& productFormBox() const = 0;
    // A press and release of the left button, as the learner's click.
    virtual void press(platform::Point p) = 0;

  protected:
    ~AccessibleHost() = default;
};

} // namespace accessibility
