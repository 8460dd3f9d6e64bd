#include "accessibledropdown.h"

#include "accessibletext.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QVariant>

namespace platform {
namespace {

constexpr const char* kReadableChoice = "platformReadableChoice";

class DropDownAccessible final : public QAccessibleWidget, public ReadOnlyText {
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

    // The text interface's text(start, end) stays in reach beside the widget's text(kind).
    using ReadOnlyText::text;
    QString text(QAccessible::Text t) const override {
        // As Qt has it on Linux: the box's label names it by a relation, the name is the item.
        if (t == QAccessible::Name || t == QAccessible::Value) {
            return shownText();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        return s;
    }

    // The list lives in a popup window of its own, which a widget's children leave out; its
    // interface names the box as its parent, so the box lists it as its one child.
    int childCount() const override { return box()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && box()->view() && child->object() == box()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* list = child(0);
        return list && !list->state().invisible && list->rect().contains(x, y) ? list : nullptr;
    }

  protected:
    QString shownText() const override { return box()->currentText(); }
    QRect textPlace() const override { return {}; }

  private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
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
