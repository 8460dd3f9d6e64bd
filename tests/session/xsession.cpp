/*
 * Drives another process's X11 window by running xdotool and xwininfo, and reads its pixels
 * through Qt. The tool calls all pass through run, which blocks until the tool ends or times out.
 * Searches yield window ids, and geometryOf turns an id into a screen origin and size. A Window is
 * a snapshot: click and popupNow calculate with its stored origin, which moveWindow refreshes, so
 * a window moved by other means must be looked up again. The waiting functions poll until their
 * deadline.
 */
#include "xsession.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

namespace xsession {

namespace {

constexpr int kPollMs = 100;

struct Geometry {
    QPoint origin;
    QSize size;
};

std::optional<Geometry> geometryOf(const QString& id) {
    const std::optional<QString> info = run(QStringLiteral("xwininfo"), {"-id", id});
    if (!info) {
        return std::nullopt;
    }
    // Takes the first signed integer after the label and a colon. A missing label gives -1, which
    // as a width or height fails any non-negative minimum.
    const auto field = [&](const char* name) {
        const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        const QRegularExpressionMatch m = re.match(*info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    return Geometry{{field("Absolute upper-left X"), field("Absolute upper-left Y")},
                    {field("Width"), field("Height")}};
}

QStringList visibleWindows(const QStringList& query) {
    const std::optional<QString> out =
        run(QStringLiteral("xdotool"), QStringList{"search", "--onlyvisible"} + query);
    return out ? out->split('\n', Qt::SkipEmptyParts) : QStringList{};
}

std::optional<QRect> popupNow(const Window& main) {
    // The worked-solution window may stand open beside the main window; it is no list.
    const QStringList solution = visibleWindows({"--name", "^Lösungsweg$"});
    for (const QString& id : visibleWindows({"--class", "Korvina"})) {
        if (id.toULongLong() == main.id || solution.contains(id)) {
            continue;
        }
        const std::optional<Geometry> g = geometryOf(id);
        // The limit is exclusive: a window 40 pixels high is passed over, one of 41 counts.
        if (g && g->size.height() > 40) {
            // Screen position becomes client position, the form click takes: a popup at (130, 250)
            // over a main origin of (100, 200) gives (30, 50).
            return QRect(g->origin - main.origin, g->size);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> run(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.start(program, arguments);
    // Also false when the program cannot be started. After a kill, the second wait lets the
    // process end before QProcess is destroyed, so a call can outlast timeoutMs by up to a second.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

std::optional<Window> findWindow(QSize atLeast, int timeoutMs) {
    return findNamedWindow(QStringLiteral("^Korvina$"), atLeast, timeoutMs);
}

void moveWindow(Window& w, QPoint screen) {
    run(QStringLiteral("xdotool"), {"windowmove", QString::number(w.id),
                                    QString::number(screen.x()), QString::number(screen.y())});
    // windowmove runs without --sync, so the move may still be pending when the tool returns. The
    // origin is then read back rather than assumed, because a window manager may place the window
    // elsewhere; if the query fails, the old origin stays.
    QThread::msleep(kPollMs);
    if (const std::optional<Geometry> g = geometryOf(QString::number(w.id))) {
        w.origin = g->origin;
    }
}

std::optional<Window> findNamedWindow(const QString& namePattern, QSize atLeast, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // The deadline is checked only between passes, so a timeout of 0 returns without searching and
    // a slow tool call can overrun it.
    while (clock.elapsed() < timeoutMs) {
        for (const QString& id : visibleWindows({"--name", namePattern})) {
            const std::optional<Geometry> g = geometryOf(id);
            if (g && g->size.width() >= atLeast.width() && g->size.height() >= atLeast.height()) {
                return Window{id.toULongLong(), g->origin, g->size};
            }
        }
        QThread::msleep(kPollMs);
    }
    return std::nullopt;
}

std::optional<QRect> findPopup(const Window& main, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (std::optional<QRect> popup = popupNow(main)) {
            return popup;
        }
        QThread::msleep(kPollMs);
    }
    return std::nullopt;
}

bool popupGone(const Window& main, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (!popupNow(main)) {
            return true;
        }
        QThread::msleep(kPollMs);
    }
    return false;
}

void focus(const Window& w) {
    run(QStringLiteral("xdotool"), {"windowfocus", "--sync", QString::number(w.id)});
}

void click(const Window& w, QPoint client) {
    const QPoint at = w.origin + client;
    run(QStringLiteral("xdotool"),
        {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void keys(const QStringList& names) {
    // No window is named here, so the keys go to whichever window has the focus; call focus first.
    run(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + names);
}

void typeNumber(int value) {
    QStringList names;
    for (const QChar c : QString::number(value)) {
        // xdotool expects key names, not characters: -12 is sent as minus, 1, 2.
        names << (c == '-' ? QStringLiteral("minus") : QString(c));
    }
    keys(names);
}

void typeText(const QString& text) {
    static const std::pair<QChar, const char*> kNames[] = {
        {' ', "space"},    {'=', "equal"},     {'-', "minus"},      {'/', "slash"},
        {'*', "asterisk"}, {'<', "less"},      {'>', "greater"},    {';', "semicolon"},
        {'+', "plus"},     {'(', "parenleft"}, {')', "parenright"}, {',', "comma"},
    };
    QStringList names;
    for (const QChar c : text) {
        // Letters and digits are their own key names, so only the characters in the table are
        // replaced: "Z2 = 3" becomes Z, 2, space, equal, space, 3.
        QString name(c);
        for (const auto& [character, keysym] : kNames) {
            if (c == character) {
                name = QString::fromLatin1(keysym);
            }
        }
        names << name;
    }
    if (!names.isEmpty()) {
        keys(names);
    }
}

QImage grab(const Window& w) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    // One fixed pixel format lets callers read pixels the same way whatever the screen's depth.
    return screen->grabWindow(w.id).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace xsession
