/*
 * Turns an already placed sheet into ink without deciding where a row stands. paintPage() goes
 * through a page's rows in their order, and paintRow() fetches the exercise's material by group
 * and exercise index and hands it to the function for the row's kind. These work in points; text
 * alone is measured and drawn in font pixels and converted on the way. writePdf(), printSheet()
 * and renderPage() differ in the device and in the scale they set before they call paintPage().
 */
#include "worksheet/sheetpainter.h"

#include "exercise/worksteps.h"
#include "modes/prozesse/drawing/graphpainter.h"
#include "rowmatrix.h"
#include "words.h"
#include "worksheet/sheetfonts.h"

#include <QFontMetricsF>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QPrinter>

#include <algorithm>
#include <array>

using words::Word;

namespace worksheet {

namespace {

// A qreal, so that divisions by it are not cut to whole numbers: 1200 / 72 gives 16.67 device
// units per point, where two ints would give 16.
constexpr qreal kPointsPerInch = 72;
constexpr int kPdfResolution = 1200;

constexpr QRgb kInk = qRgb(20, 20, 20);
constexpr QRgb kFaintInk = qRgb(110, 110, 110);
constexpr QRgb kRoomLine = qRgb(185, 185, 185);
constexpr QRgb kPaper = qRgb(255, 255, 255);

// Where the header's parts stand, in points from its top left.
struct HeaderGeometry {
    qreal titleBaseline = 15;
    qreal modesTop = 22;
    qreal modesHeight = 22;  // two lines of the small font
    qreal rightColumn = 150; // code and page number, right-aligned
    qreal nameBaseline = 58;
    qreal nameLineX = 36; // after the word "Name"
    qreal nameLineLength = 190;
    qreal dateX = 250;
    qreal dateLineX = 288; // after the word "Datum"
    qreal dateLineLength = 110;
    qreal ruleWidth = 0.8;
};
constexpr HeaderGeometry kHeader{};

// The answer room: a light frame, and for a value or an inverse the labels with lines to write
// on, in points from the room's top left (a value's line from its bottom).
struct RoomGeometry {
    qreal inset = 0.5;
    qreal radius = 4;
    qreal frameWidth = 0.7;
    qreal labelX = 10;
    qreal lineX = 50; // after "det A ="
    qreal lineLength = 110;
    qreal lineBelowBaseline = 2;
    qreal lineWidth = 0.6;
    qreal valueBaselineAboveBottom = 10;
    qreal inverseDetBaseline = 18;
    qreal inverseAdjBaseline = 48;
};
constexpr RoomGeometry kRoom{};

// A row reduction's room, in points: blank matrices of handwriting's size, two rows of them
// for 3-row matrices, and the result's line below.
struct ReductionRoomGeometry {
    qreal cellWidth = 20;
    qreal rowPitch = 16;
    int matrixRows = 2;
    qreal topInset = 8;
    qreal sideInset = 14;
    qreal lineGap = 8;
    qreal matrixGap = 24;
    qreal bracketTick = 4;
    qreal bracketWidth = 0.8;
    qreal barInset = 2;
    qreal tildeHalfWidth = 3.5;
    qreal resultLineGap = 6;
    qreal resultLineLength = 300;
};
constexpr ReductionRoomGeometry kReduction{};

// The floor for wrappedText(): at this size the text is painted even if it still needs more height
// than the box has.
constexpr qreal kSmallestWrappedSize = 6.5; // points

constexpr qreal kTickBox = 8.5;
constexpr qreal kTickGap = 6;
constexpr qreal kTickLineWidth = 0.7;

// Paints under a transform whose units are the font's pixels, with the origin at `at`.
template <typename Paint>
void inFontUnits(QPainter& p, FontRole role, QRgb ink, QPointF at, Paint paint) {
    p.save();
    // Translating before scaling keeps `at` in points; the other way round it would be read as
    // font pixels.
    p.translate(at);
    p.scale(1 / kFontPixelsPerPoint, 1 / kFontPixelsPerPoint);
    p.setFont(font(role));
    p.setPen(QColor(ink));
    paint();
    p.restore();
}

// Text at a baseline; `rightAligned` puts its end at x.
void text(QPainter& p, FontRole role, qreal x, qreal baseline, const QString& s,
          bool rightAligned = false, QRgb ink = kInk) {
    // The advance comes in font pixels and x is in points, hence the division before they are
    // subtracted.
    const qreal width = rightAligned ? metrics(role).horizontalAdvance(s) / kFontPixelsPerPoint : 0;
    inFontUnits(p, role, ink, QPointF(x - width, baseline), [&] { p.drawText(QPointF(), s); });
}

// Text broken into lines within `box`, set smaller where the role's size would need more lines
// than the box holds (the names of all eight modes), down to kSmallestWrappedSize.
void wrappedText(QPainter& p, FontRole role, const QRectF& box, const QString& s, QRgb ink) {
    const QRectF area(QPointF(), box.size() * kFontPixelsPerPoint);
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    QFont fitted = font(role);
    const int smallest = qRound(kSmallestWrappedSize * kFontPixelsPerPoint);
    // Shrinks one pixel at a time until the wrapped text is no higher than the box. Only the
    // height is compared. A role whose font is already at or below the floor keeps its size.
    while (fitted.pixelSize() > smallest &&
           QFontMetricsF(fitted).boundingRect(area, flags, s).height() > area.height()) {
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    inFontUnits(p, role, ink, box.topLeft(), [&] {
        p.setFont(fitted);
        p.drawText(area, flags, s);
    });
}

// A line to write on, under a baseline.
void writeLine(QPainter& p, qreal x, qreal baseline, qreal length) {
    // The pen set below stays on the painter afterwards, unlike after text(), so whoever draws
    // next has to set its own.
    const qreal y = baseline + kRoom.lineBelowBaseline;
    p.setPen(QPen(QColor(kInk), kRoom.lineWidth));
    p.drawLine(QPointF(x, y), QPointF(x + length, y));
}

QString pageTitle(bool key) {
    return QString::fromUtf8(key ? words::word(Word::KeyTitle) : words::word(Word::SheetTitle));
}

void paintHeader(QPainter& p, const SheetLayout& layout, const SheetPage& page, const QRectF& r,
                 int number) {
    text(p, kTitleFont, r.left(), r.top() + kHeader.titleBaseline, pageTitle(page.key));
    text(p, kHeaderFont, r.right(), r.top() + kHeader.titleBaseline,
         QString::fromStdString(codeLine(layout.sheet.options.code, page.group)), true);

    // The box leaves the right 150 points to the page count, so a long list of modes wraps before
    // it reaches it.
    wrappedText(p, kSmallFont,
                QRectF(r.left(), r.top() + kHeader.modesTop, r.width() - kHeader.rightColumn,
                       kHeader.modesHeight),
                QString::fromStdString(modesLine(layout.sheet.options.modes)), kFaintInk);
    text(p, kSmallFont, r.right(), r.top() + kHeader.modesTop + kHeader.modesHeight / 2,
         QString::fromStdString(
             words::fill(words::word(Word::PageOf),
                         {std::to_string(number), std::to_string(layout.pages.size())})),
         true, kFaintInk);

    const qreal baseline = r.top() + kHeader.nameBaseline;
    text(p, kHeaderFont, r.left(), baseline, QString::fromUtf8(words::word(Word::NameField)));
    writeLine(p, r.left() + kHeader.nameLineX, baseline, kHeader.nameLineLength);
    text(p, kHeaderFont, r.left() + kHeader.dateX, baseline,
         QString::fromUtf8(words::word(Word::DateField)));
    writeLine(p, r.left() + kHeader.dateLineX, baseline, kHeader.dateLineLength);

    p.setPen(QPen(QColor(kInk), kHeader.ruleWidth));
    p.drawLine(r.bottomLeft(), r.bottomRight());
}

void paintTypeset(QPainter& p, const Typeset& t, QPointF topLeft) {
    p.save();
    // The block paints from its own origin in unscaled units; moving first and scaling second puts
    // that origin at topLeft and gives the size that Typeset::size() reports.
    p.translate(topLeft);
    p.scale(t.scale, t.scale);
    t.block.paint(p, QPointF());
    p.restore();
}

// The number and the formula start from different points: the number on a baseline level with the
// row's middle, the formula at the row's top. numberWidth is one value for the whole sheet, so
// formulas line up under each other whether their number is 9 or 12.
void paintNumbered(QPainter& p, const Typeset& t, const QRectF& r, int index, qreal numberWidth) {
    const QPointF origin = numberOrigin(r);
    text(p, kNumberFont, origin.x(), origin.y(), exerciseNumber(index));
    paintTypeset(p, t, r.topLeft() + QPointF(numberWidth, 0));
}

// Blank matrices of the exercise's shape in rows, "∼" between them, to write the steps in.
void paintBlankMatrices(QPainter& p, const RoomShape& shape, const QRectF& r) {
    const qreal matrixWidth = shape.columns * kReduction.cellWidth;
    const qreal height = shape.rows * kReduction.rowPitch;
    const qreal pitch = matrixWidth + kReduction.matrixGap;
    // n matrices need n widths and n - 1 gaps, so one gap is added to the free width before
    // dividing by the pitch. For 4 columns and a room 450 wide: (450 - 28 + 24) / 104 = 4.3, so 4
    // matrices, filling 4 * 80 + 3 * 24 = 392 of 422. A shape wider than the room still gets one.
    const int perRow = std::max(
        1, static_cast<int>((r.width() - 2 * kReduction.sideInset + kReduction.matrixGap) / pitch));
    const qreal capHeight = points(metrics(kLabelFont).capHeight());
    p.setPen(QPen(QColor(kRoomLine), kReduction.bracketWidth));
    p.setBrush(Qt::NoBrush);
    for (int line = 0; line < kReduction.matrixRows; ++line) {
        // Each line of matrices is as high as kMaxRows rows, and a matrix with fewer is centred in
        // it. With kMaxRows at 3 a line is 48 high, and a 2-row matrix of 32 starts 8 lower.
        const qreal top = r.top() + kReduction.topInset +
                          line * (kReduction.rowPitch * stufenwerk::kMaxRows + kReduction.lineGap) +
                          (kReduction.rowPitch * stufenwerk::kMaxRows - height) / 2;
        for (int k = 0; k < perRow; ++k) {
            const qreal left = r.left() + kReduction.sideInset + k * pitch;
            const qreal right = left + matrixWidth;
            const qreal bottom = top + height;
            const qreal tick = kReduction.bracketTick;
            p.drawPolyline(QPolygonF{QPointF(left + tick, top), QPointF(left, top),
                                     QPointF(left, bottom), QPointF(left + tick, bottom)});
            p.drawPolyline(QPolygonF{QPointF(right - tick, top), QPointF(right, top),
                                     QPointF(right, bottom), QPointF(right - tick, bottom)});
            // The bar separates columns, so a split at 0 or at the column count draws none. With 3
            // of 4 columns on the left it stands 60 points from the left bracket.
            if (shape.leftColumns > 0 && shape.leftColumns < shape.columns) {
                const qreal bar = left + shape.leftColumns * kReduction.cellWidth;
                p.drawLine(QPointF(bar, top + kReduction.barInset),
                           QPointF(bar, bottom - kReduction.barInset));
            }
            if (k + 1 < perRow) {
                // Centred in the 24 point gap, with no tilde after the last matrix of a line.
                // text() restores the painter, so the bracket pen set before the loops is still
                // there for the next matrix.
                text(p, kLabelFont, right + kReduction.matrixGap / 2 - kReduction.tildeHalfWidth,
                     top + height / 2 + capHeight / 2, QStringLiteral("\u223C"), false, kFaintInk);
            }
        }
    }
}

// The frame comes first and is the same for each kind; the switch then adds labels, lines or blank
// matrices. A Matrix room stays empty inside.
void paintRoom(QPainter& p, const ExerciseMaterial& m, const QRectF& r) {
    const AnswerRoom room = m.room;
    p.setPen(QPen(QColor(kRoomLine), kRoom.frameWidth));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(kRoom.inset, kRoom.inset, -kRoom.inset, -kRoom.inset),
                      kRoom.radius, kRoom.radius);
    const qreal labelX = r.left() + kRoom.labelX;
    const qreal lineX = r.left() + kRoom.lineX;
    switch (room) {
    case AnswerRoom::Value: {
        // Counted from the bottom, so extra height in the row becomes writing space above the
        // line.
        const qreal baseline = r.bottom() - kRoom.valueBaselineAboveBottom;
        text(p, kLabelFont, labelX, baseline, QStringLiteral("det A ="));
        writeLine(p, lineX, baseline, kRoom.lineLength);
        break;
    }
    case AnswerRoom::Inverse:
        text(p, kLabelFont, labelX, r.top() + kRoom.inverseDetBaseline, QStringLiteral("det A ="));
        writeLine(p, lineX, r.top() + kRoom.inverseDetBaseline, kRoom.lineLength);
        text(p, kLabelFont, labelX, r.top() + kRoom.inverseAdjBaseline, QStringLiteral("adj A ="));
        break;
    case AnswerRoom::RowReduction: {
        paintBlankMatrices(p, m.shape, r);
        const qreal baseline = r.bottom() - kRoom.valueBaselineAboveBottom;
        const QString label = QString::fromStdString(m.answerLabel);
        text(p, kLabelFont, labelX, baseline, label);
        // This label comes from the exercise's material, so the line starts behind its measured
        // width instead of at the fixed lineX.
        const qreal after = labelX + points(metrics(kLabelFont).horizontalAdvance(label)) +
                            kReduction.resultLineGap;
        writeLine(p, after, baseline, kReduction.resultLineLength);
        break;
    }
    case AnswerRoom::Matrix:
        break;
    }
}

void paintTicks(QPainter& p, const std::vector<std::string>& labels, const QRectF& r) {
    const qreal columnWidth = r.width() / kTickColumns;
    const qreal capHeight = metrics(kLabelFont).capHeight() / kFontPixelsPerPoint;
    for (std::size_t k = 0; k < labels.size(); ++k) {
        // Divides as integers before the cast: label 3 goes to row 1, column 1, so labels fill a
        // row from left to right before the next one starts. Casting first would give row 1.5.
        const auto row = static_cast<qreal>(k / kTickColumns);
        const auto column = static_cast<qreal>(k % kTickColumns);
        const qreal x = r.left() + column * columnWidth;
        const qreal top = r.top() + row * kTickPitch + (kTickPitch - kTickBox) / 2;
        p.setPen(QPen(QColor(kInk), kTickLineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x, top, kTickBox, kTickBox));
        const qreal baseline = top + kTickBox / 2 + capHeight / 2;
        text(p, kLabelFont, x + kTickBox + kTickGap, baseline, QString::fromStdString(labels[k]));
    }
}

void paintRow(QPainter& p, const SheetLayout& layout, const SheetPage& page,
              const PlacedRow& placed, int number) {
    const Row& row = placed.row;
    // A header belongs to no exercise, so it has to leave before the lookup below, which would
    // index a group's material even where that is empty.
    if (row.kind == RowKind::Header) {
        paintHeader(p, layout, page, placed.rect, number);
        return;
    }
    const ExerciseMaterial& m =
        layout
            .material[static_cast<std::size_t>(page.group)][static_cast<std::size_t>(row.exercise)];
    switch (row.kind) {
    case RowKind::Exercise:
        paintNumbered(p, m.exercise, placed.rect, row.exercise, layout.numberWidth);
        break;
    case RowKind::AnswerRoom:
        paintRoom(p, m, placed.rect);
        break;
    case RowKind::Ticks:
        paintTicks(p, m.ticks, placed.rect);
        break;
    case RowKind::Graph:
        if (m.graph) {
            prozesse::drawGraph(p, placed.rect, prozesse::graphOf(*m.graph),
                                prozesse::GraphLook::Sheet);
        }
        break;
    case RowKind::KeyResult:
        paintNumbered(p, m.result, placed.rect, row.exercise, layout.numberWidth);
        break;
    case RowKind::KeyStep:
        // Steps carry no number, so nothing is added for the number column; an indent has to be in
        // the placed rectangle already.
        paintTypeset(p, m.steps[static_cast<std::size_t>(row.step)], placed.rect.topLeft());
        break;
    case RowKind::Header:
        break;
    }
}

} // namespace

void paintPage(QPainter& painter, const SheetLayout& layout, int page) {
    // An index outside the layout paints nothing, which also covers a layout with no pages.
    if (page < 0 || page >= static_cast<int>(layout.pages.size())) {
        return;
    }
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const SheetPage& sheetPage = layout.pages[static_cast<std::size_t>(page)];
    for (const PlacedRow& row : sheetPage.rows) {
        paintRow(painter, layout, sheetPage, row, page + 1);
    }
    painter.restore();
}

bool writePdf(const SheetLayout& layout, QIODevice& device) {
    QPdfWriter writer(&device);
    writer.setResolution(kPdfResolution);
    // The writer adds no margins: the layout's coordinates count from the paper's corner and
    // already include the 20 mm.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QString::fromStdString(
        words::fill(Word::SheetDocumentTitle, {std::to_string(layout.sheet.options.code)})));
    writer.setCreator(QStringLiteral("Korvina"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    painter.scale(kPdfResolution / kPointsPerInch, kPdfResolution / kPointsPerInch);
    for (int page = 0; page < static_cast<int>(layout.pages.size()); ++page) {
        // begin() has already opened the first page; a new page before it would leave a blank one
        // in front.
        if (page > 0) {
            writer.newPage();
        }
        paintPage(painter, layout, page);
    }
    return painter.end();
}

void printSheet(const SheetLayout& layout, QPrinter& printer) {
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&printer)) {
        return;
    }
    // The device decides its resolution: at 600 dpi a point becomes 8.33 units.
    const qreal scale = printer.resolution() / kPointsPerInch;
    painter.scale(scale, scale);
    for (int page = 0; page < static_cast<int>(layout.pages.size()); ++page) {
        if (page > 0) {
            printer.newPage();
        }
        paintPage(painter, layout, page);
    }
    painter.end();
}

QImage renderPage(const SheetLayout& layout, int page, qreal dotsPerInch) {
    const qreal scale = dotsPerInch / kPointsPerInch;
    QImage image(QSize(qRound(kA4.width * scale), qRound(kA4.height * scale)),
                 QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and paintPage() fills no background.
    image.fill(QColor(kPaper));
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPage(painter, layout, page);
    return image;
}

} // namespace worksheet
