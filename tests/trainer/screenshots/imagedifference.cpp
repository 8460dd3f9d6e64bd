#include "imagedifference.h"

#include <QPainter>

#include <algorithm>

namespace {

// Magenta appears nowhere on the board or in the controls, so a marked pixel is never mistaken
// for the picture underneath.
constexpr QRgb kChanged = qRgb(255, 0, 255);
// The approved picture keeps a third of its contrast: enough to see where things are.
constexpr int kDimDivisor = 3;
// A frame this far outside the changed area finds a lone changed pixel in a full window.
constexpr int kFrameMargin = 3;

QRgb dimmed(QRgb c) {
    const auto dim = [](int v) { return 255 - (255 - v) / kDimDivisor; };
    return qRgb(dim(qRed(c)), dim(qGreen(c)), dim(qBlue(c)));
}

} // namespace

ImageDifference compareImages(const QImage& approvedImage, const QImage& renderedImage) {
    const QImage approved = approvedImage.convertToFormat(QImage::Format_ARGB32);
    const QImage rendered = renderedImage.convertToFormat(QImage::Format_ARGB32);
    const QSize size = approved.size().expandedTo(rendered.size());
    const QRect common = QRect(QPoint(0, 0), approved.size().boundedTo(rendered.size()));

    ImageDifference result;
    QImage marked(size, QImage::Format_RGB32);
    marked.fill(Qt::white);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool inApproved = x < approved.width() && y < approved.height();
            const bool changed =
                !common.contains(x, y) || approved.pixel(x, y) != rendered.pixel(x, y);
            if (changed) {
                ++result.changedPixels;
                result.changedArea |= QRect(x, y, 1, 1);
                marked.setPixel(x, y, kChanged);
            } else if (inApproved) {
                marked.setPixel(x, y, dimmed(approved.pixel(x, y)));
            }
        }
    }
    if (result.changedPixels == 0) {
        return result;
    }
    QPainter painter(&marked);
    painter.setPen(QColor::fromRgb(kChanged));
    painter.drawRect(result.changedArea.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin - 1,
                                                 kFrameMargin - 1));
    painter.end();
    result.picture = marked;
    return result;
}
