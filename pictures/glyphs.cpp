/*
 * Draws the small signs beside labels in two independent ways. Matrix signs are data: kPatterns
 * maps a Glyph to nine letter codes, findPattern looks it up, and drawCell turns one letter into
 * one square. Line signs are code: drawLineGlyph scales a 14-unit design to the box and strokes or
 * fills the shapes of its switch case. isMatrixGlyph tells a caller which of the two functions to
 * use, since either one draws nothing for a glyph that belongs to the other.
 */
#include "glyphs.h"

#include "palette.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <string_view>

namespace bildwerk {
namespace {

// Line signs are designed on a 14-unit square.
constexpr double kDesign = 14.0;

// Every string needs three characters, because drawMatrixGlyph indexes columns 0 to 2 in it
// directly.
struct MatrixPattern {
    Glyph glyph;
    // Three rows of three cells: x entry, o zero, z the zero that matters, a/b/c highlighted
    // entries, A/B/C their proportional or negated partners, . no cell.
    std::array<std::string_view, 3> rows;
};

// An entry here is what makes a glyph a matrix sign for isMatrixGlyph. The strings read from the
// top row down: in Symmetric, a stands at row 0, column 1 and again at row 1, column 0, so
// mirrored entries share a colour.
constexpr std::array kPatterns = std::to_array<MatrixPattern>({
    {Glyph::ZeroRow, {"xxx", "zzz", "xxx"}},
    {Glyph::ZeroColumn, {"xzx", "xzx", "xzx"}},
    {Glyph::EqualRows, {"aaa", "xxx", "aaa"}},
    {Glyph::EqualColumns, {"axa", "axa", "axa"}},
    {Glyph::ProportionalRows, {"aaa", "xxx", "AAA"}},
    {Glyph::ProportionalColumns, {"axA", "axA", "axA"}},
    {Glyph::ZeroMatrix, {"zzz", "zzz", "zzz"}},
    {Glyph::Identity, {"aoo", "oao", "ooa"}},
    {Glyph::Diagonal, {"aoo", "obo", "ooc"}},
    {Glyph::Triangular, {"xxx", "oxx", "oox"}},
    {Glyph::Symmetric, {"xab", "axc", "bcx"}},
    {Glyph::SkewSymmetric, {"oab", "AoC", "BCo"}},
    {Glyph::ColumnMatrix, {".x.", ".x.", ".x."}},
    {Glyph::RowMatrix, {"...", "xxx", "..."}},
});

// The result points into the static table and stays valid; nullptr marks a line sign or None.
const MatrixPattern* findPattern(Glyph glyph) {
    for (const auto& pattern : kPatterns) {
        if (pattern.glyph == glyph) {
            return &pattern;
        }
    }
    return nullptr;
}

// Small and capital letter share a hue, which ties an entry to its partner; c and C arrive through
// the default.
QColor highlight(char code) {
    switch (code) {
    case 'a':
    case 'A':
        return palette::kAmber;
    case 'b':
    case 'B':
        return palette::kSky;
    default:
        return palette::kCoral;
    }
}

void drawCell(QPainter& painter, const QRectF& cell, char code) {
    const double r = cell.width() * 0.22;
    // A pen is centred on its path, so outlined cells are drawn 0.6 further in, half of the 1.2
    // pen. That makes them look as large as the filled ones.
    const QRectF inner = cell.adjusted(0.6, 0.6, -0.6, -0.6);
    switch (code) {
    case 'x':
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::kCell);
        painter.drawRoundedRect(cell, r, r);
        break;
    case 'o':
        painter.setPen(QPen(palette::kCell, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(inner, r, r);
        break;
    case 'z':
        painter.setPen(QPen(palette::kCoral, 1.3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(inner, r, r);
        break;
    case 'a':
    case 'b':
    case 'c':
        painter.setPen(Qt::NoPen);
        painter.setBrush(highlight(code));
        painter.drawRoundedRect(cell, r, r);
        break;
    case 'A':
    case 'B':
    case 'C': {
        QColor pale = highlight(code);
        pale.setAlphaF(0.45);
        painter.setPen(QPen(highlight(code), 1.2));
        painter.setBrush(pale);
        painter.drawRoundedRect(inner, r, r);
        break;
    }
    default:
        break;
    }
}

} // namespace

bool isMatrixGlyph(Glyph glyph) {
    return findPattern(glyph) != nullptr;
}

void drawMatrixGlyph(QPainter& painter, Glyph glyph, const QRectF& box) {
    const MatrixPattern* pattern = findPattern(glyph);
    if (pattern == nullptr) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Two gaps and three cells fill the width: a box of 22 gives gaps of 2.2 and cells of about
    // 5.87. The height is not consulted, so the box should be square.
    const double gap = box.width() * 0.1;
    const double cell = (box.width() - 2 * gap) / 3.0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF rect(box.left() + column * (cell + gap), box.top() + row * (cell + gap),
                              cell, cell);
            drawCell(painter, rect, pattern->rows[row][column]);
        }
    }
    painter.restore();
}

void drawLineGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    // Scaling the painter scales the pen too, so strokes keep their weight relative to the sign. A
    // box of 14 shows the design at its own size.
    painter.scale(box.width() / kDesign, box.height() / kDesign);
    QPen pen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    switch (glyph) {
    case Glyph::Hints:
        // A light bulb: the idea behind a hint.
        path.moveTo(5.0, 9.6);
        path.cubicTo(5.0, 8.0, 2.6, 7.2, 2.6, 5.0);
        path.cubicTo(2.6, 2.5, 4.6, 0.9, 7.0, 0.9);
        path.cubicTo(9.4, 0.9, 11.4, 2.5, 11.4, 5.0);
        path.cubicTo(11.4, 7.2, 9.0, 8.0, 9.0, 9.6);
        path.closeSubpath();
        painter.drawPath(path);
        painter.drawLine(QPointF(5.2, 11.6), QPointF(8.8, 11.6));
        painter.drawLine(QPointF(5.9, 13.3), QPointF(8.1, 13.3));
        break;
    case Glyph::Info:
        painter.drawEllipse(QPointF(7.0, 7.0), 6.0, 6.0);
        painter.drawLine(QPointF(7.0, 6.3), QPointF(7.0, 10.3));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(7.0, 3.9), 1.0, 1.0);
        break;
    case Glyph::Evaluation:
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // The three bars stand on one base line: 7.5 + 5.5, 4.0 + 9.0 and 1.0 + 12.0 are all 13.
        painter.drawRoundedRect(QRectF(1.5, 7.5, 3.0, 5.5), 0.8, 0.8);
        painter.drawRoundedRect(QRectF(5.5, 4.0, 3.0, 9.0), 0.8, 0.8);
        painter.drawRoundedRect(QRectF(9.5, 1.0, 3.0, 12.0), 0.8, 0.8);
        break;
    case Glyph::Quit:
        path.arcMoveTo(QRectF(1.6, 2.2, 10.8, 10.8), 58.0);
        // Qt counts angles counter-clockwise from three o'clock. Starting at 58 and sweeping 296
        // degrees clockwise ends at 122, which leaves a 64-degree gap around the top for the
        // stroke at x = 7.
        path.arcTo(QRectF(1.6, 2.2, 10.8, 10.8), 58.0, -296.0);
        painter.drawPath(path);
        painter.drawLine(QPointF(7.0, 0.9), QPointF(7.0, 6.6));
        break;
    case Glyph::Check:
        // The Enter key's arrow: the check also runs from the keyboard.
        path.moveTo(12.0, 2.0);
        path.lineTo(12.0, 7.0);
        path.quadTo(12.0, 9.0, 10.0, 9.0);
        path.lineTo(2.2, 9.0);
        painter.drawPath(path);
        // The arrowhead gets a fresh path; without the reset the shaft would be stroked a second
        // time.
        path.clear();
        path.moveTo(5.4, 5.8);
        path.lineTo(2.2, 9.0);
        path.lineTo(5.4, 12.2);
        painter.drawPath(path);
        break;
    case Glyph::Tick:
        path.moveTo(2.0, 7.6);
        path.lineTo(5.6, 11.2);
        path.lineTo(12.2, 3.4);
        painter.drawPath(path);
        break;
    case Glyph::Web:
        painter.drawEllipse(QPointF(7.0, 7.0), 6.0, 6.0);
        painter.drawEllipse(QPointF(7.0, 7.0), 2.6, 6.0);
        painter.drawLine(QPointF(1.0, 7.0), QPointF(13.0, 7.0));
        break;
    case Glyph::Mail:
        painter.drawRoundedRect(QRectF(1.0, 2.8, 12.0, 8.6), 1.4, 1.4);
        path.moveTo(1.6, 3.6);
        path.lineTo(7.0, 7.8);
        path.lineTo(12.4, 3.6);
        painter.drawPath(path);
        break;
    default:
        break;
    }
    painter.restore();
}

} // namespace bildwerk
