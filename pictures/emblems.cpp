/*
 * Paints the program's sign and the pictures around it: the header, the right or wrong verdict and
 * the mark for an undefined result. Each drawing function saves the painter, turns on antialiasing
 * and restores the painter at the end, so its pens and brushes do not reach the next picture.
 * Layers go from back to front, background and shadow first, chalk, tick or cross last.
 * drawAppEmblem scales with its box and leaves the corners unpainted, whereas the other three
 * first fill their whole picture.
 */
#include "emblems.h"

#include "drawing.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace bildwerk {
namespace {

constexpr QColor kWoodLight{150, 92, 40};
constexpr QColor kWoodDark{92, 48, 10};
constexpr QColor kBoardLight{18, 122, 58};

} // namespace

void drawAppEmblem(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = box.width();
    // The insets, radii and pens derive from the width, so the box has to be square. At width 100
    // the frame spans 3 to 97 and the field 10.5 to 89.5.
    const QRectF frame = box.adjusted(s * 0.03, s * 0.03, -s * 0.03, -s * 0.03);
    const double frameRadius = s * 0.21;

    QLinearGradient wood(frame.topLeft(), frame.bottomRight());
    wood.setColorAt(0.0, kWoodLight);
    wood.setColorAt(1.0, kWoodDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wood);
    painter.drawRoundedRect(frame, frameRadius, frameRadius);

    const QRectF field = frame.adjusted(s * 0.075, s * 0.075, -s * 0.075, -s * 0.075);
    const double fieldRadius = frameRadius * 0.6;
    QLinearGradient green(field.topLeft(), field.bottomLeft());
    green.setColorAt(0.0, kBoardLight);
    green.setColorAt(1.0, palette::kBoard);
    painter.setBrush(green);
    painter.drawRoundedRect(field, fieldRadius, fieldRadius);

    // A faint sheen, as on a wiped board.
    QLinearGradient sheen(field.topLeft(), field.bottomRight());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    painter.setBrush(sheen);
    painter.drawRoundedRect(field, fieldRadius, fieldRadius);

    const double pen = std::max(1.4, s * 0.045);
    // The brackets mirror each other: the closing one starts at 0.14 + 0.59 = 0.73 of the field's
    // width and ends at 0.86, which leaves the same 0.14 as on the left.
    const QRectF bracketBox(field.left() + field.width() * 0.14,
                            field.top() + field.height() * 0.17, field.width() * 0.13,
                            field.height() * 0.66);
    drawParenthesis(painter, bracketBox, true, palette::kChalk, pen);
    drawParenthesis(painter, bracketBox.translated(field.width() * 0.59, 0), false, palette::kChalk,
                    pen);

    // Small signs show a 2×2 matrix with larger dots, which stays legible.
    const int order = s < 64 ? 2 : 3;
    const double step = field.width() * (order == 2 ? 0.2 : 0.16);
    const double dot = std::max(1.2, s * (order == 2 ? 0.06 : 0.042));
    // Steps back by half the grid's extent, which centres the dots on the field: one step for
    // three dots a side, half a step for two.
    const QPointF first = field.center() - QPointF(step, step) * ((order - 1) / 2.0);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < order; ++row) {
        for (int column = 0; column < order; ++column) {
            painter.setBrush(row == column ? palette::kAmber : palette::kChalk);
            painter.drawEllipse(first + QPointF(column * step, row * step), dot, dot);
        }
    }
    painter.restore();
}

void drawHeader(QPainter& painter, const QRectF& picture, const QString& productName) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(picture, palette::kWindow);
    const double emblem = picture.height() - 6.0;
    drawAppEmblem(painter, QRectF(picture.left() + 3.0, picture.top() + 3.0, emblem, emblem));

    const QFont nameFont = uiFont(25, Weight::Bold);
    const double nameLeft = picture.left() + emblem + 13.0;
    const double baseline = picture.center().y() + 9.0;
    drawTextAt(painter, nameLeft, baseline, productName, nameFont, palette::kAccentDeep);

    // The rule follows the measured end of the name and the subtitle follows the rule, so a longer
    // product name moves both to the right.
    const double ruleX = nameLeft + textWidth(nameFont, productName) + 11.5;
    painter.setPen(QPen(palette::kFaceBorder, 1.0));
    painter.drawLine(QPointF(ruleX, picture.top() + 11.0), QPointF(ruleX, picture.bottom() - 10.0));
    drawTextAt(painter, ruleX + 11.0, baseline - 1.0, QStringLiteral("Matrizen-Trainer"),
               uiFont(13), palette::kInkMuted);
    painter.restore();
}

void drawVerdict(QPainter& painter, const QRectF& picture, bool right) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(picture, palette::kWindow);
    // Raised by 1 to offset the shadow, which drops by 1.5: with its 3-pixel spread the whole sign
    // reaches 29.5 above the picture's middle and 30.5 below it.
    const QPointF centre(picture.center().x(), picture.center().y() - 1.0);
    const double radius = 27.0;
    const QRectF disc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    drawSoftShadow(painter, disc, radius, 3.0, QColor(0, 0, 0, 60), 1.5);

    const QColor light = right ? palette::kRight : palette::kWrong;
    const QColor dark = right ? palette::kRightDark : palette::kWrongDark;
    // Light falls from the upper left. The gradient's centre lies 15.4 from the disc's centre, so
    // the far rim is 42.4 away, just inside the 43.2 where the dark colour is reached.
    QRadialGradient fill(centre - QPointF(radius * 0.35, radius * 0.45), radius * 1.6);
    fill.setColorAt(0.0, light.lighter(118));
    fill.setColorAt(0.6, light);
    fill.setColorAt(1.0, dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(disc);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1.5));
    // Has to stay off for the mark as well: drawPath would otherwise fill the open tick as a
    // triangle.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc.adjusted(3, 3, -3, -3));

    QPen mark(palette::kWindow, 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(mark);
    if (right) {
        QPainterPath tick;
        tick.moveTo(centre + QPointF(-12.5, 1.0));
        tick.lineTo(centre + QPointF(-3.5, 10.0));
        tick.lineTo(centre + QPointF(13.0, -9.5));
        painter.drawPath(tick);
    } else {
        const double arm = 10.5;
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(arm, -arm), centre + QPointF(-arm, arm));
    }
    painter.restore();
}

void drawUndefinedSign(QPainter& painter, const QRectF& picture) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(picture, palette::kBoard);
    const QPointF centre = picture.center();
    const double radius = 17.5;
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 55));
    // The ring's pen reaches 2.25 beyond its outline, so this shadow shows 2.75 below, 1.25 at the
    // sides and nothing at the top.
    painter.drawEllipse(ring.adjusted(-3.5, -2.0, 3.5, 5.0));
    painter.setBrush(QColor(255, 255, 255, 24));
    painter.drawEllipse(ring);

    QPen pen(palette::kAmber, 4.5, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    // The cosine of 45 degrees puts the ends of the bar on the ring itself, about 12.4 from the
    // centre along both axes.
    const double d = radius * 0.7071;
    painter.drawLine(centre + QPointF(-d, d), centre + QPointF(d, -d));
    painter.restore();
}

} // namespace bildwerk
