/*
 * Gives a marked combo box an accessibility interface that also offers its chosen item as
 * read-only text. makeChoiceReadable() installs a factory and marks the box; when Qt asks for an
 * interface, the factory builds one for marked boxes and returns null for other objects, which
 * leaves those to Qt. The interface keeps no copy of the item: the text and its length are read
 * from the box on each call, so they follow the choice.
 */
#include "accessibledropdown.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QVariant>

namespace platform {
namespace {

constexpr const char* kReadableChoice = "platformReadableChoice";

class DropDownAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit DropDownAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The caller gets a bare void* and casts it back to the text interface, so the pointer
        // must be converted to that second base class first.
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        // As Qt has it on Linux: the box's label names it by a relation, the name is the item.
        if (t == QAccessible::Name || t == QAccessible::Value) {
            return choice();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        return s;
    }

    // The chosen item as text that cannot be edited and holds no caret or selection.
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
        // The end offset is exclusive: 2 and 5 give three characters from index 2, and an end past
        // the text is cut off there.
        return choice().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(choice().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString choice() const { return box()->currentText(); }
};

QAccessibleInterface* dropDownFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    if (box && box->property(kReadableChoice).toBool()) {
        return new DropDownAccessible(box);
    }
    return nullptr;
}

} // namespace

void makeChoiceReadable(QComboBox& box) {
    QAccessible::installFactory(&dropDownFactory);
    // Qt keeps the interface it has made for an object, so the mark must be set before anything
    // first asks for the box's interface.
    box.setProperty(kReadableChoice, true);
}

} // namespace platform
