/*
 * Answers a screen reader's questions about a marked line edit by reading the widget afresh on
 * each call; the interface keeps no text of its own. makeValueReadable marks the field and
 * registers the factory, which then builds the interface when Qt asks for one. Reading goes
 * through shownText(), so an entry with hidden echo yields empty text and a count of zero. Changes
 * go back through the line edit's own setters, so its signals fire as for any other change from
 * code.
 */
#include "accessibleedit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

namespace platform {
namespace {

// Dynamic property that links the two ends: makeValueReadable sets it, editFactory looks for it.
// Fields without it keep Qt's interface.
constexpr const char* kReadableValue = "platformReadableValue";

class EditAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
  public:
    explicit EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The caller casts the void pointer straight back to the interface type, and each base lies at
    // its own address in the object. Each branch must therefore cast to exactly the type that was
    // asked for.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (t == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        // An empty or hidden entry falls through to Qt's own answer, as do the name and the other
        // kinds.
        if (t == QAccessible::Value && !shownText().isEmpty()) {
            return shownText();
        }
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
        } else if (!edit()->isReadOnly()) {
            edit()->setText(text);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !s.readOnly;
        // Every echo mode but Normal counts as a password, the same test by which shownText()
        // withholds the text.
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }

    // --- text
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // The guard matters because selectionStart() is -1 without a selection; the offsets then
        // stay 0 and 0. With "12" selected in "-12" they become 1 and 3, the end being exclusive.
        if (index == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0) {
            edit()->deselect();
        }
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            // QLineEdit takes a length, not an end: offsets 1 and 3 select two characters.
            edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // Reversed offsets need their own answer: 4 and 3 would give mid() a length of -1, which
        // means the whole rest of the text.
        return startOffset > endOffset ? QString()
                                       : shownText().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), type, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), type, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), type, startOffset,
                                                      endOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    // Where the line edit paints the character, from its font, margins and alignment; the
    // layout it paints with is not public.
    QRect characterRect(int offset) const override {
        // Measured on shownText(), so a hidden entry has no valid offset and gets a null
        // rectangle.
        const QString all = shownText();
        if (offset < 0 || offset >= all.size()) {
            return {};
        }
        const QFontMetrics metrics(edit()->font());
        const QRect area = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        const int width = metrics.horizontalAdvance(all);
        int left = area.left();
        if (edit()->alignment() & Qt::AlignHCenter) {
            // Half of the spare width goes to the left: text 24 wide in an area of 100 starts 38
            // in.
            left += (area.width() - width) / 2;
        } else if (edit()->alignment() & Qt::AlignRight) {
            left = area.right() - width;
        }
        const QPoint topLeft(left + metrics.horizontalAdvance(all.left(offset)),
                             area.top() + (area.height() - metrics.height()) / 2);
        return {edit()->mapToGlobal(topLeft),
                QSize(metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The end first, then the start, so that the start is in view last. The caret stays there.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    // A line edit has no attributes: one run over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        // For "-12" the run goes from 0 to 3, for an empty or hidden entry from 0 to 0.
        return {};
    }

    // --- editable text
    void deleteText(int startOffset, int endOffset) override {
        // Offsets 1 and 3 on "1234" remove two characters and leave "14". setText() puts the caret
        // at the end and clears the undo history, here and in the two methods below.
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

  private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // What a screen reader may read: nothing of a hidden entry.
    QString shownText() const {
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
    }
    // -2 asks for the caret's place.
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

QAccessibleInterface* editFactory(const QString&, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit && edit->property(kReadableValue).toBool()) {
        return new EditAccessible(edit);
    }
    // Null lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

void makeValueReadable(QLineEdit& edit) {
    // Qt ignores a factory it already has, so this may run for each field. It caches an interface
    // once made, so mark the field before anything asks for its interface.
    QAccessible::installFactory(&editFactory);
    edit.setProperty(kReadableValue, true);
}

} // namespace platform
