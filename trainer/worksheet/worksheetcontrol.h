#pragma once

// The way from the main menu to the worksheet dialog: a button in the main menu's empty lower
// left corner, and Ctrl+P from any page. The dialog is made when first asked for.

#include "controls.h"
#include "geometry.h"

#include <memory>

namespace platform {
class DialogWindow;
}

namespace worksheet {

class WorksheetDialog;

// Below the mode buttons of the left column (the last ends at y 364) and left of the bottom row
// (which starts at x 245): the main menu draws nothing there.
inline constexpr platform::Rect kControlPlace{10, 545, 150, 26};

class WorksheetControl {
  public:
    WorksheetControl();
    ~WorksheetControl();
    WorksheetControl(const WorksheetControl&) = delete;
    WorksheetControl& operator=(const WorksheetControl&) = delete;

    void create(platform::DialogWindow& parent, int id);
    void setFont(const platform::Font& font);
    // Shown on the main menu only.
    void setShown(bool shown);
    bool isShown() const;

    void open();
    // Null until first opened.
    WorksheetDialog* dialog() const { return dialog_.get(); }
    const platform::PushButton& button() const { return button_; }

  private:
    platform::PushButton button_;
    platform::DialogWindow* parent_ = nullptr;
    std::unique_ptr<WorksheetDialog> dialog_;
};

} // namespace worksheet
