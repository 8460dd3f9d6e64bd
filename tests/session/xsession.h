#pragma once

// The program's window as another X client sees it: found by name, driven with xdotool (real
// pointer and key events through the XTEST extension), read back with a screen grab.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWindow>

#include <optional>

namespace xsession {

struct Window {
    WId id = 0;
    QPoint origin; // the client area's top left on the screen
    QSize size;
};

// Standard output of a tool, or nothing when it fails or outlives the timeout.
std::optional<QString> run(const QString& program, const QStringList& arguments,
                           int timeoutMs = 5000);

// The visible top-level window named "Korvina" of at least the given size; the program also
// owns tiny helper windows of the same name.
std::optional<Window> findWindow(QSize atLeast, int timeoutMs);
// Another visible window of the program, such as an open drop-down list, relative to the client.
// A visible window whose name matches the pattern, at least of the size.
std::optional<Window> findNamedWindow(const QString& namePattern, QSize atLeast, int timeoutMs);
void moveWindow(Window& w, QPoint screen);
std::optional<QRect> findPopup(const Window& main, int timeoutMs);
bool popupGone(const Window& main, int timeoutMs);

void focus(const Window& w);
void click(const Window& w, QPoint client);
void keys(const QStringList& names);
void typeNumber(int value);
// Plain ASCII text, key by key ("Z2 = Z2 - 3/2*Z1").
void typeText(const QString& text);

QImage grab(const Window& w);

} // namespace xsession
