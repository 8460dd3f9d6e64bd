#pragma once

// The worksheet's fonts, shared by the layout, which measures the exercise numbers with them, and
// the painter. Sizes are in points.

#include <QFont>
#include <QFontMetricsF>

namespace worksheet {

enum FontRole : int { kTitleFont, kHeaderFont, kSmallFont, kNumberFont, kLabelFont, kFontCount };

// Fonts are set in pixels, which no device's resolution changes, at this many pixels a point;
// text is painted under the inverse scale. Whole pixels at that size give sizes in 1/8 points.
inline constexpr qreal kFontPixelsPerPoint = 8;

QFont font(FontRole role);
// In the font's pixels: points() turns them into points.
QFontMetricsF metrics(FontRole role);

inline qreal points(qreal fontPixels) {
    return fontPixels / kFontPixelsPerPoint;
}

} // namespace worksheet
