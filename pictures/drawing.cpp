/*
 * Supplies the fonts, text placement, shadows, parentheses and matrices from which the pictures
 * are built. Text runs through one path: drawText measures and aligns a string in a box, then
 * hands a baseline to drawTextAt, which snaps it to device pixels and paints. drawChalkMatrix
 * writes its entries through drawText and its brackets through drawParenthesis. The text functions
 * leave their font and pen set on the painter, so a caller that strokes afterwards has to set its
 * own pen.
 */
#include "drawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bildwerk {
namespace {

double deviceScale(const QPainter& painter) {
    return painter.deviceTransform().m22();
}

// Rounds in device units and converts back, so 10.3 becomes round(20.6) / 2 = 10.5 at scale 2 and
// 10 at scale 1. The scale must not be zero.
double snap(double value, double scale) {
    return std::round(value * scale) / scale;
}

} // namespace

QFont uiFont(double pixelSize, Weight weight, Width width) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setWeight(weight == Weight::Bold ? QFont::Bold : QFont::Normal);
    font.setStretch(width == Width::Condensed ? QFont::SemiCondensed : QFont::Unstretched);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

double textWidth(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

// A size above the minimum is tried at normal stretch, then condensed, before one pixel is taken
// off. From 14 with a minimum of 11 the steps are 14, 14 condensed, 13, 13 condensed, 12, 12
// condensed, 11. That last font is returned even when the text is still too wide.
QFont fittedFont(QFont font, const QString& text, double maxWidth, double minPixelSize) {
    while (textWidth(font, text) > maxWidth && font.pixelSize() > minPixelSize) {
        if (font.stretch() == QFont::Unstretched) {
            font.setStretch(QFont::SemiCondensed);
        } else {
            font.setStretch(QFont::Unstretched);
            font.setPixelSize(font.pixelSize() - 1);
        }
    }
    return font;
}

void drawTextAt(QPainter& painter, double x, double baseline, const QString& text,
                const QFont& font, const QColor& colour) {
    const double scale = deviceScale(painter);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(snap(x, scale), snap(baseline, scale)), text);
}

// Text is neither wrapped nor clipped: a string wider than the box runs past its edges.
void drawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              const QColor& colour, Qt::Alignment horizontal) {
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    double x = box.left();
    if (horizontal & Qt::AlignHCenter) {
        x = box.center().x() - width / 2.0;
    } else if (horizontal & Qt::AlignRight) {
        x = box.right() - width;
    }
    // Capitals centred on the box's middle read as centred for mixed-case labels.
    const double baseline = box.center().y() + metrics.capHeight() / 2.0;
    drawTextAt(painter, x, baseline, text, font, colour);
}

QRectF hairlineRect(const QRectF& outer) {
    return outer.adjusted(0.5, 0.5, -0.5, -0.5);
}

QPainterPath roundedPath(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The rings overlap, so the shadow deepens towards the shape: with a colour alpha of 60 out of 255
// one ring has about 0.039, and six stacked give about 0.21.
void drawSoftShadow(QPainter& painter, const QRectF& rect, double radius, double spread,
                    const QColor& colour, double dy) {
    constexpr int rings = 6;
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int ring = rings; ring >= 1; --ring) {
        const double grow = spread * ring / rings;
        QColor c = colour;
        c.setAlphaF(colour.alphaF() / rings);
        painter.setBrush(c);
        painter.drawPath(
            roundedPath(rect.adjusted(-grow, -grow + dy, grow, grow + dy), radius + grow));
    }
    painter.restore();
}

void drawParenthesis(QPainter& painter, const QRectF& box, bool opening, const QColor& colour,
                     double penWidth) {
    painter.save();
    QPen pen(colour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    const double inner = opening ? box.right() : box.left();
    const double outer = opening ? box.left() : box.right();
    path.moveTo(inner, box.top());
    // Both control points lie on the outer side, so the curve bulges three quarters of the way
    // there: in a box 12 wide its middle stays 3 short of that side.
    path.cubicTo(outer, box.top() + box.height() * 0.22, outer, box.bottom() - box.height() * 0.22,
                 inner, box.bottom());
    painter.drawPath(path);
    painter.restore();
}

double drawChalkMatrix(QPainter& painter, double x, double top, const ChalkMatrix& matrix,
                       const QFont& font, const QColor& colour, double columnWidth,
                       double rowHeight) {
    // The full width is two brackets, 2 pixels of gap and the columns. With rowHeight 32 and two
    // columns of 36 that is 2 * 12.24 + 2 + 72 = 98.48, a sum that drawMultiplicationExample in
    // pages.cpp repeats and that has to change with it.
    const double bracketWidth = rowHeight * 0.32 + 2.0;
    const double height = matrix.rows * rowHeight;
    const double pen = std::max(1.6, rowHeight / 13.0);
    drawParenthesis(painter, QRectF(x, top - 2.0, bracketWidth, height + 4.0), true, colour, pen);
    const double firstColumn = x + bracketWidth + 2.0;
    for (int row = 0; row < matrix.rows; ++row) {
        for (int column = 0; column < matrix.columns; ++column) {
            const QRectF cell(firstColumn + column * columnWidth, top + row * rowHeight,
                              columnWidth, rowHeight);
            const QString value = QString::number(matrix.entries[row * matrix.columns + column]);
            drawText(painter, cell.adjusted(0, 0, -columnWidth * 0.18, 0), value, font, colour,
                     Qt::AlignRight);
        }
    }
    const double closing = firstColumn + matrix.columns * columnWidth;
    drawParenthesis(painter, QRectF(closing, top - 2.0, bracketWidth, height + 4.0), false, colour,
                    pen);
    return closing + bracketWidth;
}

} // namespace bildwerk
