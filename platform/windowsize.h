#pragma once

// The windows of their own (the worked solution, the progress "Lernstand") open within this share
// of the screen's available width and height, so that on a small school laptop (1366 × 768) the
// frame and the main window's edge stay in sight, and beside the main window, not over its board.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <algorithm>

namespace windowsize {

inline constexpr double kScreenShare = 0.9;

// The size a window opens with for content of the `natural` size on a screen whose available
// area is `available`: never more than its share of either side.
inline QSize openingSize(QSize natural, QSize available) {
    const auto share = [](int length) { return static_cast<int>(length * kScreenShare); };
    return natural.boundedTo(QSize(share(available.width()), share(available.height())));
}

// Between the main window's frame and a window placed beside it, room for that window's own
// frame, which it has only once it is shown.
inline constexpr int kGapBesideMain = 12;

// The room beside the main window's frame `main` on the screen area `available`: right of it
// and left of it, each less the gap.
struct RoomBeside {
    int right = 0;
    int left = 0;
};

inline RoomBeside roomBeside(const QRect& main, const QRect& available) {
    return {std::max(0, available.right() - main.right() - kGapBesideMain),
            std::max(0, main.left() - available.left() - kGapBesideMain)};
}

// Where a window of `size` opens so that it covers nothing of the main window (`main`, its
// frame) that fits beside it: right of it, else left of it. Where neither side has the room, it
// stands at the screen's left edge, over the main window's column of mode buttons, which a
// learner reading it needs least, rather than over the board, its answer fields and the check
// button further right. Its top is the main window's, moved up as far as the screen's bottom
// asks, and it always starts on the screen's available area.
inline QPoint placeBeside(const QRect& main, QSize size, const QRect& available) {
    const RoomBeside room = roomBeside(main, available);
    int x = available.left();
    if (size.width() <= room.right) {
        x = main.right() + 1 + kGapBesideMain;
    } else if (size.width() <= room.left) {
        x = main.left() - kGapBesideMain - size.width();
    }
    const int lastX = std::max(available.left(), available.right() + 1 - size.width());
    const int lastY = std::max(available.top(), available.bottom() + 1 - size.height());
    return {std::clamp(x, available.left(), lastX), std::clamp(main.top(), available.top(), lastY)};
}

// The frame a window of `size` will have once shown, guessed from the main window's own frame:
// before it shows, a window has none, and its title bar would push it below the screen.
inline QSize framedLike(const QWidget& main, QSize size) {
    return size + (main.frameGeometry().size() - main.geometry().size());
}

// A window of its own closes or hands over to the main window: the main window comes to the
// front with the field the learner was in, so that neither the window manager nor a screen
// reader stays with the other window.
inline void returnToMain(QWidget& main) {
    main.raise();
    main.activateWindow();
    if (QWidget* field = main.focusWidget()) {
        field->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace windowsize
