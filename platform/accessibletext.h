#pragma once

// Text that a screen reader reads but nobody edits: no caret, no selection, and one run of
// attributes over the whole text. Orca splits what it speaks along the attribute runs, so a run
// that ends where it starts loses the text's last character.

#include <QAccessible>
#include <QRect>
#include <QString>

namespace platform {

class ReadOnlyText : public QAccessibleTextInterface {
  public:
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    // Every character is given the whole place of the text: enough for a review that goes by
    // lines, and no layout to keep in step with the painting.
    QRect characterRect(int offset) const override {
        return offset >= 0 && offset < characterCount() ? textPlace() : QRect();
    }
    int offsetAtPoint(const QPoint& point) const override {
        return textPlace().contains(point) && characterCount() > 0 ? 0 : -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  protected:
    virtual QString shownText() const = 0;
    // On the screen; empty where the characters have no place of their own to tell.
    virtual QRect textPlace() const = 0;
};

} // namespace platform
