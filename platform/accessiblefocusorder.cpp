#include "accessiblefocusorder.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>

namespace platform {
namespace {

// The object of the last focus event that was passed on; null for an interface without one.
QPointer<QObject> toldFocus;
bool toldFocusIsSet = false;

bool waitsForFocus(const QAccessibleEvent& event) {
    const QAccessible::Event type = event.type();
    if (type != QAccessible::TextCaretMoved && type != QAccessible::TextSelectionChanged) {
        return false;
    }
    return !toldFocusIsSet || event.object() != toldFocus.data();
}

void passOn(QAccessibleEvent* event);

void filter(QAccessibleEvent* event) {
    if (waitsForFocus(*event)) {
        return;
    }
    if (event->type() == QAccessible::Focus) {
        toldFocus = event->object();
        toldFocusIsSet = true;
    }
    passOn(event);
}

// Qt keeps one handler and hands events to the platform only while none is installed.
void passOn(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&filter);
}

} // namespace

void tellFocusBeforeCaret() {
    QAccessible::installUpdateHandler(&filter);
}

} // namespace platform
