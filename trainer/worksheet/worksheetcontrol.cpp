/*
 * Puts the worksheet button on its parent window and opens one dialog from it, made on the first
 * request and kept for later ones. create() has to run first, since the dialog takes its parent
 * from there.
 */
#include "worksheet/worksheetcontrol.h"

#include "dialogwindow.h"
#include "words.h"
#include "worksheet/worksheetdialog.h"

using words::Word;

namespace worksheet {

WorksheetControl::WorksheetControl() = default;
WorksheetControl::~WorksheetControl() = default;

void WorksheetControl::create(platform::DialogWindow& parent, int id) {
    parent_ = &parent;
    button_.create(parent, kControlPlace, id, words::word(Word::WorksheetButton));
    button_.setAccessibleName(words::word(Word::WorksheetButtonName));
    button_.setTakesFocus(false);
    button_.onClicked([this] { open(); });
}

void WorksheetControl::setFont(const platform::Font& font) {
    button_.setFont(font);
}

void WorksheetControl::setShown(bool shown) {
    button_.setVisible(shown);
}

bool WorksheetControl::isShown() const {
    return button_.isVisible();
}

void WorksheetControl::open() {
    if (!dialog_) {
        dialog_ = std::make_unique<WorksheetDialog>(parent_);
    }
    dialog_->open();
    // Brings forward a dialog that is already open behind other windows.
    dialog_->raise();
    dialog_->activateWindow();
}

} // namespace worksheet
