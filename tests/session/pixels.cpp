/*
 * Counts green and red pixels inside a rectangle of a screenshot and turns the two counts into a
 * verdict. The text and picture readers differ in their colour tests and in how many pixels they
 * demand, but share the same decision.
 */
#include "pixels.h"

#include <functional>

namespace pixels {

namespace {

// Enough pixels of one colour to be a word or a picture, not a stray edge.
constexpr int kTextEvidence = 15;
constexpr int kPictureEvidence = 600;

// The area is clipped to the image first, so a rectangle wholly outside it, or a null image,
// counts 0.
int count(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& wanted) {
    const QRect inside = area.intersected(image.rect());
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            n += wanted(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// Decides between two colour counts; a little of the other colour is tolerated at edges.
Verdict judge(int right, int wrong, int evidence) {
    if (right < evidence && wrong < evidence) {
        return Verdict::None;
    }
    // The winner needs more than ten times the other count: 200 against 19 is Right, 200 against
    // 20 is Unclear.
    if (right >= evidence && wrong * 10 < right) {
        return Verdict::Right;
    }
    if (wrong >= evidence && right * 10 < wrong) {
        return Verdict::Wrong;
    }
    return Verdict::Unclear;
}

} // namespace

QString nameOf(Verdict v) {
    switch (v) {
    case Verdict::None:
        return QStringLiteral("none");
    case Verdict::Right:
        return QStringLiteral("right");
    case Verdict::Wrong:
        return QStringLiteral("wrong");
    default:
        return QStringLiteral("unclear");
    }
}

Verdict verdictText(const QImage& window, const QRect& band) {
    const int green = count(
        window, band, [](QRgb p) { return qGreen(p) >= 200 && qRed(p) <= 60 && qBlue(p) <= 60; });
    const int red = count(
        window, band, [](QRgb p) { return qRed(p) >= 200 && qGreen(p) <= 60 && qBlue(p) <= 60; });
    return judge(green, red, kTextEvidence);
}

Verdict verdictPicture(const QImage& window, const QRect& place) {
    // Channels are compared with each other, not with fixed limits, so light and dark shades of
    // green count while white and grey do not.
    const int green = count(window, place, [](QRgb p) {
        return qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 30;
    });
    const int red = count(
        window, place, [](QRgb p) { return qRed(p) > qGreen(p) + 80 && qRed(p) > qBlue(p) + 80; });
    return judge(green, red, kPictureEvidence);
}

bool sameCrop(const QImage& a, const QImage& b, const QRect& area) {
    return a.copy(area) == b.copy(area);
}

} // namespace pixels
