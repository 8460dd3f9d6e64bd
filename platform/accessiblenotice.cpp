/*
 * Presents a notice to screen readers as two linked accessibility objects, neither with a widget
 * behind it: a notification and, as its single child, a line of static text. Both keep only a
 * reference to the AccessibleNotice and read text, rectangle and visibility from it when asked, so
 * show() and withdraw() need only change those fields. The notice in turn holds a reference to the
 * parent interface, which must outlive it. Validity and window come from that parent.
 */
#include "accessiblenotice.h"

namespace platform {

// Both parts exist only as interfaces; they ask the notice for what they show.
class AccessibleNotice::Notification final : public QAccessibleInterface {
  public:
    explicit Notification(AccessibleNotice& notice) : notice_(notice) {}

    bool isValid() const override { return notice_.parent_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return notice_.parent_.window(); }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Both objects cover the same rectangle, so a hit anywhere in it goes to the line.
        return rect().contains(x, y) ? child(0) : nullptr;
    }
    QAccessibleInterface* parent() const override { return &notice_.parent_; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? notice_.line_ : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == notice_.line_ ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return notice_.rect_; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = !isValid();
        // withdraw() works through this flag: it sends no event, and the next query finds the
        // object invisible.
        s.invisible = s.invalid || !notice_.shown_;
        return s;
    }

  private:
    AccessibleNotice& notice_;
};

class AccessibleNotice::Line final : public QAccessibleInterface {
  public:
    explicit Line(AccessibleNotice& notice) : notice_(notice) {}

    bool isValid() const override { return notice_.parent_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return notice_.parent_.window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return notice_.notification_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // The text is the line's name; description, value and the other kinds stay empty.
        return t == QAccessible::Name ? notice_.text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return notice_.rect_; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = !isValid();
        s.readOnly = true;
        s.invisible = s.invalid || !notice_.shown_;
        return s;
    }

  private:
    AccessibleNotice& notice_;
};

AccessibleNotice::AccessibleNotice(QAccessibleInterface& parent) : parent_(parent) {
    // The cache owns interfaces without an object once they are registered.
    notification_ = new Notification(*this);
    ids_[0] = QAccessible::registerAccessibleInterface(notification_);
    line_ = new Line(*this);
    ids_[1] = QAccessible::registerAccessibleInterface(line_);
}

AccessibleNotice::~AccessibleNotice() {
    // Neither object deletes the other, so each is deleted by its own id and the order does not
    // matter.
    for (QAccessible::Id id : ids_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface* AccessibleNotice::interface() const {
    return notification_;
}

void AccessibleNotice::show(const QString& text, const QRect& screenRect) {
    // All three fields are set before the events go out, because a listener may ask both objects
    // at once for the text, place and state.
    text_ = text;
    rect_ = screenRect;
    shown_ = true;
    // Shown again each time, also when it already was: the show is what gets read out.
    QAccessibleEvent line(line_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&line);
    // The name change goes first, so the line's new text is known by the time the notification
    // that holds it is shown.
    QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace platform
