#pragma once

// The windows of their own (the worked solution, the progress "Lernstand") open within this share
// of the screen's available width and height, so that on a small school laptop (1366 × 768) the
// frame and the main window's edge stay in sight.

#include <QSize>

namespace windowsize {

inline constexpr double kScreenShare = 0.9;

// The size a window opens with for content of the `natural` size on a screen whose available
// area is `available`: never more than its share of either side.
inline QSize openingSize(QSize natural, QSize available) {
    const auto share = [](int length) { return static_cast<int>(length * kScreenShare); };
    return natural.boundedTo(QSize(share(available.width()), share(available.height())));
}

} // namespace windowsize
