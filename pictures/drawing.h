#pragma once

// Small drawing helpers shared by all pictures. Everything works in logical pixels; the painter
// carries the scale of the rendering (1 or 2).

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace bildwerk {

enum class Weight { Regular, Bold };
enum class Width { Normal, Condensed };

QFont uiFont(double pixelSize, Weight weight = Weight::Regular, Width width = Width::Normal);

// The largest size from pixelSize down to minPixelSize at which text fits maxWidth; below that
// the condensed face is tried before giving up at the minimum.
QFont fittedFont(QFont font, const QString& text, double maxWidth, double minPixelSize);

double textWidth(const QFont& font, const QString& text);

// Text whose visual middle lies on the middle of box, horizontally aligned as asked. The baseline
// is snapped to the device pixel grid so that small labels stay crisp.
void drawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              const QColor& colour, Qt::Alignment horizontal = Qt::AlignHCenter);

// Text with its baseline at (x, baseline).
void drawTextAt(QPainter& painter, double x, double baseline, const QString& text,
                const QFont& font, const QColor& colour);

// A rectangle whose 1-pixel outline falls on whole device pixels.
QRectF hairlineRect(const QRectF& outer);

QPainterPath roundedPath(const QRectF& rect, double radius);

// Soft shadow of a rounded shape, spread outwards in a few translucent rings.
void drawSoftShadow(QPainter& painter, const QRectF& rect, double radius, double spread,
                    const QColor& colour, double dy);

// A matrix written in chalk: entries right-aligned in columns, with drawn parentheses.
struct ChalkMatrix {
    int rows;
    int columns;
    const int* entries; // row-major, rows * columns values
};
// Returns the right edge of the closing parenthesis.
double drawChalkMatrix(QPainter& painter, double x, double top, const ChalkMatrix& matrix,
                       const QFont& font, const QColor& colour, double columnWidth,
                       double rowHeight);

// A parenthesis as a stroked arc, taller and cleaner than a font glyph.
void drawParenthesis(QPainter& painter, const QRectF& box, bool opening, const QColor& colour,
                     double penWidth);

} // namespace bildwerk
