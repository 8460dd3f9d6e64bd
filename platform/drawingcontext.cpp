/*
 * Draws rectangles, lines, text and pictures through the one painter that a window lends to its
 * drawing contexts. The constructor begins canvas painting and the destructor ends it, so the
 * window must outlive the context. The setters only store values, which the two text routines read
 * when they draw; the other routines take their colours and sizes as arguments. Nested contexts
 * share the painter but not these values. Since the painter may carry settings from earlier
 * drawing, a routine resets the transform before it paints.
 */
#include "drawingcontext.h"

#include "dialogwindow.h"

#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QTextLayout>

#include <algorithm>

namespace platform {
namespace {

QColor toColour(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Measuring lays a text out once more before it is drawn, and the board shows the same numbers
// and words again and again; so each font keeps the widths it has measured.
double textWidth(const QFont& font, const QFontMetricsF& metrics, const QString& text) {
    constexpr qsizetype kMostKeptPerFont = 4096;
    // Static and unguarded, so text may only be measured on one thread.
    static QHash<QFont, QHash<QString, double>> widths;
    QHash<QString, double>& known = widths[font];
    if (const auto it = known.constFind(text); it != known.constEnd()) {
        return it.value();
    }
    // A full table is emptied at once instead of tracking which texts are old: the 4097th
    // different text clears it and is then stored alone.
    if (known.size() >= kMostKeptPerFont) {
        known.clear();
    }
    const double width = metrics.horizontalAdvance(text);
    known.insert(text, width);
    return width;
}

} // namespace

DrawingContext::DrawingContext(DialogWindow& window)
    : window_(window), painter_(window.beginCanvasPainting()) {}

DrawingContext::~DrawingContext() {
    // Pairs with beginCanvasPainting() in the constructor; copying is deleted, so one begin gets
    // exactly one end.
    window_.endCanvasPainting();
}

void DrawingContext::fillRect(const Rect& r, Rgb colour) {
    painter_.resetTransform();
    // The right and bottom edges are left out: x = 10 with w = 5 fills columns 10 to 14, while
    // hits() also accepts 15.
    painter_.fillRect(QRect(r.x, r.y, r.w, r.h), toColour(colour));
}

void DrawingContext::selectFont(const Font& font) {
    // A font of height 0, such as a default-made one, makes the text routines fall back to the
    // window's font.
    font_ = font;
}

void DrawingContext::setTextColour(Rgb colour) {
    textColour_ = colour;
}

void DrawingContext::setTextAlign(TextAlign align) {
    align_ = align;
}

void DrawingContext::setBackgroundTransparent(bool transparent) {
    transparent_ = transparent;
}

void DrawingContext::setBackgroundColour(Rgb colour) {
    backgroundColour_ = colour;
}

void DrawingContext::drawText(int x, int y, std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFont qfont = font_.isValid() ? font_.qfont() : window_.font();
    const QFontMetricsF metrics(qfont);
    // For a substituted face this follows the original's proportions, not the metrics of qfont:
    // Verdana at height 20 gives 20 * 2059 / 2489, about 16.5.
    const double baseline = font_.isValid() ? font_.baseline() : metrics.ascent();
    const double cellHeight =
        font_.isValid() ? font_.spec().height : metrics.ascent() + metrics.descent();
    const double scale = font_.isValid() ? font_.horizontalScale() : 1.0;
    const double escapement = font_.isValid() ? font_.spec().escapement : 0;

    // Everything below is in the text's own frame: origin at the reference point on the
    // baseline, turned by the escapement and stretched to the requested character width.
    // Measuring lays the text out once more, so it is left out where nothing needs the width.
    const bool needsWidth = align_ != TextAlign::Left || !transparent_;
    const double advance = needsWidth ? textWidth(qfont, metrics, text) : 0.0;
    double start = 0.0;
    if (align_ == TextAlign::Centre) {
        start = -advance / 2.0;
    } else if (align_ == TextAlign::Right) {
        start = -advance;
    }

    painter_.resetTransform();
    // The painter applies the last transform first: text is stretched along its own direction,
    // then turned, then moved. Scaling before rotating would slant it.
    painter_.translate(x, y + baseline);
    if (escapement != 0) {
        // Escapement is in tenths of a degree and counts anticlockwise, while the painter turns
        // clockwise: 900 becomes -90, text running upwards.
        painter_.rotate(-escapement / 10.0);
    }
    painter_.scale(scale, 1.0);
    if (!transparent_) {
        // Filled under the same transform, so the cell turns and stretches with the text; advance
        // is therefore left unscaled.
        painter_.fillRect(QRectF(start, -baseline, advance, cellHeight),
                          toColour(backgroundColour_));
    }
    painter_.setFont(qfont);
    painter_.setPen(toColour(textColour_));
    painter_.drawText(QPointF(start, 0.0), text);
    painter_.resetTransform();
}

void DrawingContext::drawTextInRect(const Rect& area, std::string_view utf8) {
    const QRect box(area.x, area.y, area.w, area.h);
    painter_.resetTransform();
    if (!transparent_) {
        painter_.fillRect(box, toColour(backgroundColour_));
    }
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFont qfont = font_.isValid() ? font_.qfont() : window_.font();
    const QFontMetricsF metrics(qfont);
    const double lineHeight = metrics.lineSpacing();
    // Rounded down but at least 1: height 50 with spacing 15 gives 3 lines, height 10 still gives
    // one, which the clip then cuts.
    const auto fitting = std::max<qsizetype>(1, static_cast<qsizetype>(area.h / lineHeight));

    QTextLayout layout(text, qfont);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<QString> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's length is read, because setting it decides where
        // the line breaks.
        line.setLineWidth(area.w);
        if (lines.size() + 1 == fitting) {
            // The rest goes into the last line that fits, shortened there if need be.
            lines.append(
                metrics.elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight, area.w));
            break;
        }
        // Trimming drops the space at the break, which would otherwise shift centred and
        // right-aligned lines.
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();

    // Saved so that the clip does not outlast this call on the shared painter.
    painter_.save();
    painter_.setClipRect(box);
    painter_.setFont(qfont);
    painter_.setPen(toColour(textColour_));
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const double width = metrics.horizontalAdvance(lines[k]);
        double x = area.x;
        if (align_ == TextAlign::Centre) {
            x += (area.w - width) / 2.0;
        } else if (align_ == TextAlign::Right) {
            x += area.w - width;
        }
        painter_.drawText(
            QPointF(x, area.y + static_cast<double>(k) * lineHeight + metrics.ascent()), lines[k]);
    }
    painter_.restore();
}

void DrawingContext::drawLine(Point from, Point to, Rgb colour, int width) {
    painter_.resetTransform();
    const int w = std::max(1, width);
    // Axis-parallel lines are filled as rectangles, so their pixels are exact: the end point is
    // left out and a wide line lies centred on the given row or column.
    if (from.y == to.y || from.x == to.x) {
        const int lo = w / 2;
        QRect r;
        if (from.y == to.y) {
            // From (10, 5) to (20, 5) with width 3 this fills columns 10 to 19 of rows 4 to 6.
            // Swapped ends give the same pixels, so the larger coordinate is the one left out.
            r = QRect(std::min(from.x, to.x), from.y - lo, std::abs(to.x - from.x), w);
        } else {
            r = QRect(from.x - lo, std::min(from.y, to.y), w, std::abs(to.y - from.y));
        }
        painter_.fillRect(r, toColour(colour));
        return;
    }
    QPen pen(toColour(colour));
    pen.setWidth(w);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(pen);
    painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void DrawingContext::drawPicture(const QImage& picture, int x, int y, int w, int h) {
    if (picture.isNull() || w <= 0 || h <= 0) {
        return;
    }
    const qreal ratio = picture.devicePixelRatio();
    const QSizeF logical = picture.deviceIndependentSize();
    // Limited to the picture's own logical size, so a larger request does not stretch it.
    const qreal cw = std::min<qreal>(w, logical.width());
    const qreal ch = std::min<qreal>(h, logical.height());
    painter_.resetTransform();
    painter_.save();
    // Source mode replaces the canvas pixels, alpha included, instead of blending with them.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    // The target is in logical units, the source in the picture's pixels: at ratio 2, a width of
    // 60 reads 120 pixels.
    painter_.drawImage(QRectF(x, y, cw, ch), picture, QRectF(0, 0, cw * ratio, ch * ratio));
    painter_.restore();
}

} // namespace platform
