#pragma once

// A notice that only screen readers meet: an object with the notification role and one line of
// text inside it. Qt 6.4 has no announcement event, and its description and name changes carry
// no text for the screen reader to speak; a notification that is shown is read out from the
// tree by Orca wherever the learner is, so the keyboard focus never moves for it.

#include <QAccessible>
#include <QRect>
#include <QString>

#include <array>

namespace platform {

class AccessibleNotice {
  public:
    // parent: the window's interface, which lists interface() among its children while shown.
    explicit AccessibleNotice(QAccessibleInterface& parent);
    ~AccessibleNotice();
    AccessibleNotice(const AccessibleNotice&) = delete;
    AccessibleNotice& operator=(const AccessibleNotice&) = delete;

    QAccessibleInterface* interface() const;
    bool isShown() const { return shown_; }
    const QString& text() const { return text_; }

    // Puts up the text at a place on the screen and tells the screen reader, which reads it out.
    void show(const QString& text, const QRect& screenRect);
    // Out of the tree without an event: a hide event would be read out as well.
    void withdraw() { shown_ = false; }

  private:
    class Notification;
    class Line;

    QAccessibleInterface& parent_;
    QAccessibleInterface* notification_ = nullptr;
    QAccessibleInterface* line_ = nullptr;
    // By id, not pointer: when the cache is torn down at exit it may have deleted them first.
    std::array<QAccessible::Id, 2> ids_{};
    QString text_;
    QRect rect_;
    bool shown_ = false;
};

} // namespace platform
