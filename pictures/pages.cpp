/*
 * Paints two full pages, the start page and the information page, from fixed offsets in logical
 * pixels measured from the edges of the given rectangle. Both entry points save the painter, fill
 * the background, paint from back to front and restore the painter at the end. In between, pen and
 * brush are shared state that most helpers change and leave changed, so each step sets what it
 * needs before drawing. The formula tables at the top serve the paper notes of one page and the
 * mode tiles of the other.
 */
#include "pages.h"

#include "drawing.h"
#include "emblems.h"
#include "glyphs.h"
#include "palette.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <span>

namespace bildwerk {
namespace {

// A formula of plain and raised pieces, such as A with a raised T.
struct Piece {
    // UTF-8, decoded with QString::fromUtf8 both when measured and when drawn. The pointer is not
    // owned; the pieces here point at string literals.
    const char* text;
    // Set in the smaller raisedFont() and lifted above the baseline.
    bool raised;
};
using Formula = std::span<const Piece>;

// The formulas live at namespace scope because Formula is a span that owns nothing: a ModeTile or
// a drawing call may hold on to one without the pieces going away.
constexpr std::array kTranspose{Piece{"A", false}, Piece{"T", true}};
constexpr std::array kSum{Piece{"A \u00b1 B", false}};
constexpr std::array kScalar{Piece{"\u03bb \u00b7 A", false}};
constexpr std::array kProduct{Piece{"A \u00b7 B", false}};
constexpr std::array kDeterminant{Piece{"det A", false}};
constexpr std::array kInverse{Piece{"A", false}, Piece{"\u22121", true}};
constexpr std::array kGauss{Piece{"[A | b]", false}};

// Integer arithmetic rounds down and 8 pixels is the floor: 22 gives 13, 19 gives 11, and 12 would
// give 7 but becomes 8. The font must be sized in pixels; one sized in points reports a
// pixelSize() of -1 and would end at 8 whatever its real size.
QFont raisedFont(const QFont& font) {
    QFont raised = font;
    raised.setPixelSize(std::max(8, font.pixelSize() * 62 / 100));
    return raised;
}

// Has to choose the font of each piece just as drawFormula() does, or the formula would no longer
// sit centred. An empty formula has width 0.
double formulaWidth(Formula formula, const QFont& font) {
    double width = 0;
    for (const Piece& piece : formula) {
        width += textWidth(piece.raised ? raisedFont(font) : font, QString::fromUtf8(piece.text));
    }
    return width;
}

// Draws the formula centred on centre.x with its baseline at centre.y.
void drawFormula(QPainter& painter, QPointF centre, Formula formula, const QFont& font,
                 const QColor& colour) {
    // Half the total width to the left of the centre: a formula 40 wide centred on 100 starts at
    // 80. From there x moves on by the width of each piece.
    double x = centre.x() - formulaWidth(formula, font) / 2.0;
    // Taken from the base font, not the smaller one: at 22 pixels a raised piece goes up by 9.24.
    // It is subtracted below because y grows downwards.
    const double lift = font.pixelSize() * 0.42;
    for (const Piece& piece : formula) {
        const QFont pieceFont = piece.raised ? raisedFont(font) : font;
        const QString text = QString::fromUtf8(piece.text);
        drawTextAt(painter, x, centre.y() - (piece.raised ? lift : 0.0), text, pieceFont, colour);
        x += textWidth(pieceFont, text);
    }
}

// The trainer's board in small: black edges, a wooden frame and the green field.
QRectF drawSmallBoard(QPainter& painter, const QRectF& outer) {
    // The board is built from filled shapes laid over one another, each smaller than the last, so
    // the order of the fills makes the borders. The insets of 2.5, 8 and 2 add up to 12.5 on every
    // side; an outer rectangle of 450 by 236 leaves a field of 425 by 211, which is returned for
    // the caller to write on.
    constexpr double radius = 9.0;
    drawSoftShadow(painter, outer, radius, 6.0, QColor(0, 0, 0, 70), 4.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kBoardEdge);
    painter.drawRoundedRect(outer, radius, radius);
    const QRectF wood = outer.adjusted(2.5, 2.5, -2.5, -2.5);
    QLinearGradient grain(wood.topLeft(), wood.bottomRight());
    grain.setColorAt(0.0, palette::kBoardWood.lighter(135));
    grain.setColorAt(1.0, palette::kBoardWood);
    painter.setBrush(grain);
    painter.drawRoundedRect(wood, radius - 2, radius - 2);
    const QRectF edge = wood.adjusted(8, 8, -8, -8);
    painter.setBrush(palette::kBoardEdge);
    painter.drawRoundedRect(edge, 3, 3);
    const QRectF field = edge.adjusted(2, 2, -2, -2);
    QLinearGradient green(field.topLeft(), field.bottomLeft());
    green.setColorAt(0.0, QColor(10, 104, 42));
    green.setColorAt(1.0, palette::kBoard);
    painter.setBrush(green);
    painter.drawRoundedRect(field, 2, 2);
    // The faint haze of wiped chalk.
    QRadialGradient haze(field.center() + QPointF(-field.width() * 0.2, -field.height() * 0.25),
                         field.width() * 0.6);
    // Both stops are white and differ in alpha alone, so the haze fades without a change of hue.
    // Its circle reaches beyond the field; filling just the field's rectangle cuts it off there.
    haze.setColorAt(0.0, QColor(255, 255, 255, 26));
    haze.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(haze);
    painter.drawRect(field);
    return field;
}

// A paper note with a formula, turned a little, pinned around the board.
void drawNote(QPainter& painter, QPointF centre, double angle, const QColor& paper,
              const QColor& ink, Formula formula) {
    // The origin moves to the note's centre before the turn, so the note rotates about its own
    // middle and everything below uses coordinates around (0, 0). Positive angles turn clockwise.
    // restore() is needed so that the next drawing is not shifted and tilted too.
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF note(-42, -27, 84, 54);
    drawSoftShadow(painter, note, 4, 4.0, QColor(0, 0, 0, 55), 3.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paper);
    painter.drawRoundedRect(note, 4, 4);
    // A strip of tape holds it.
    painter.setBrush(QColor(255, 255, 255, 150));
    // The tape runs from -31 to -21 while the paper begins at -27, so it sticks out 4 pixels above
    // the edge.
    painter.drawRect(QRectF(-14, -31, 28, 10));
    drawFormula(painter, QPointF(0, 8), formula, uiFont(22, Weight::Bold), ink);
    painter.restore();
}

QColor tint(const QColor& colour, double strength) {
    return QColor::fromRgbF(1.0 - (1.0 - colour.redF()) * strength,
                            1.0 - (1.0 - colour.greenF()) * strength,
                            1.0 - (1.0 - colour.blueF()) * strength);
}

// The entries are fixed and c is not computed, so a, b, c and the hint text below have to be
// changed together. Row by row the product is 1*2+2*1 = 4, 1*0+2*3 = 6, 3*2+4*1 = 10 and 3*0+4*3 =
// 12.
void drawMultiplicationExample(QPainter& painter, const QRectF& field) {
    constexpr std::array a{1, 2, 3, 4};
    constexpr std::array b{2, 0, 1, 3};
    constexpr std::array c{4, 6, 10, 12};
    constexpr double columnWidth = 36.0;
    constexpr double rowHeight = 32.0;
    const QFont font = uiFont(23);
    const double top = field.top() + 50.0;

    // Measured once so that the equation can be centred on the field.
    constexpr double matrixWidth = 2 * columnWidth + 2 * (rowHeight * 0.32 + 2.0) + 2.0;
    // The product's two columns are drawn 7 pixels wider each, hence 14 more.
    constexpr double wideMatrix = matrixWidth + 14.0;
    constexpr double sign = 38.0;
    // Two matrices of 98.48, one of 112.48 and two signs of 38 make 385.44, which fits the 425
    // pixels of the start page's field.
    const double total = 2 * matrixWidth + wideMatrix + 2 * sign;
    double x = field.center().x() - total / 2.0;

    // The estimated room for one parenthesis, the same term as in matrixWidth. The highlights are
    // placed with it, so it has to keep in step with what drawChalkMatrix() draws.
    const double bracket = rowHeight * 0.32 + 2.0;
    // The translucent marks are painted before the matrices so that the chalk figures stand on top
    // of them.
    QColor glow = palette::kAmber;
    glow.setAlpha(70);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    // Row 1 of A and column 1 of B give entry 1,1 of the product.
    painter.drawRoundedRect(QRectF(x + bracket - 2, top - 1, 2 * columnWidth + 6, rowHeight), 8, 8);
    // B is not drawn yet, so its left edge is predicted from the measured widths.
    const double bLeft = x + matrixWidth + sign;
    painter.drawRoundedRect(QRectF(bLeft + bracket - 2, top - 1, columnWidth + 4, 2 * rowHeight), 8,
                            8);

    // From here x follows the right edge that drawChalkMatrix() returns, and each sign is centred
    // in the 38 pixels after it.
    x = drawChalkMatrix(painter, x, top, {2, 2, a.data()}, font, palette::kChalk, columnWidth,
                        rowHeight);
    drawText(painter, QRectF(x, top, sign, 2 * rowHeight), QStringLiteral("\u00b7"), font,
             palette::kChalk);
    x = drawChalkMatrix(painter, x + sign, top, {2, 2, b.data()}, font, palette::kChalk,
                        columnWidth, rowHeight);
    drawText(painter, QRectF(x, top, sign, 2 * rowHeight), QStringLiteral("="), font,
             palette::kChalk);
    const double cLeft = x + sign;
    // Rings the 4, the entry that the highlighted row and column produce. The adjustment moves the
    // left edge alone, making the ring 42 wide instead of 40.
    painter.setPen(QPen(palette::kAmber, 2.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(
        QRectF(cLeft + bracket + 6, top - 2, columnWidth + 4, rowHeight + 2).adjusted(-2, 0, 0, 0));
    drawChalkMatrix(painter, cLeft, top, {2, 2, c.data()}, font, palette::kChalk, columnWidth + 7.0,
                    rowHeight);

    const QFont hintFont = uiFont(15);
    const QString hint = QStringLiteral("Zeile mal Spalte:  1 \u00b7 2 + 2 \u00b7 1 = 4");
    drawText(painter, QRectF(field.left(), top + 2 * rowHeight + 30, field.width(), 20), hint,
             hintFont, palette::kAmber);
}

// The outermost stop is the page colour, so the rim of the disc vanishes only on a background
// already filled with kWindow.
void drawGlow(QPainter& painter, QPointF centre, double radius) {
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, palette::kAccentTint);
    glow.setColorAt(0.55, palette::kAccentMist);
    glow.setColorAt(1.0, palette::kWindow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

struct Feature {
    Glyph glyph;
    const char* text;
};

// Badge, gap and text are measured as one group and centred together, so a longer text moves the
// badge further left.
void drawFeature(QPainter& painter, QPointF centre, const Feature& feature) {
    const QFont font = uiFont(13);
    const QString text = QString::fromUtf8(feature.text);
    constexpr double badge = 30.0;
    const double width = badge + 9.0 + textWidth(font, text);
    const double left = centre.x() - width / 2.0;
    const QRectF circle(left, centre.y() - badge / 2.0, badge, badge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kAccentTint);
    painter.drawEllipse(circle);
    if (isMatrixGlyph(feature.glyph)) {
        drawMatrixGlyph(painter, feature.glyph, circle.adjusted(8, 8, -8, -8));
    } else {
        drawLineGlyph(painter, feature.glyph, circle.adjusted(8, 8, -8, -8), palette::kAccent);
    }
    // The box is wider than the text needs; with left alignment only its left edge matters.
    drawText(painter, QRectF(circle.right() + 9.0, circle.top(), width, badge), text, font,
             palette::kInk, Qt::AlignLeft);
}

} // namespace

// The order of the calls decides what covers what: background, glows, heading and pill, the two
// upper notes, the board, the two lower notes, then the writing.
void drawMainMenu(QPainter& painter, const QRectF& picture, const ProductDetails& product) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(picture, palette::kWindow);

    // Two soft glows give the page depth; they fade out before the edges, where the window's
    // white goes on.
    drawGlow(painter, QPointF(picture.right() - 150, picture.top() + 190), 150);
    drawGlow(painter, QPointF(picture.left() + 150, picture.bottom() - 150), 140);

    const QString welcome = QStringLiteral("Willkommen zu '%1'!").arg(product.name);
    drawText(painter, QRectF(picture.left(), picture.top() + 20, picture.width(), 40), welcome,
             uiFont(30, Weight::Bold), palette::kAccentDeep);

    // The instruction sits in a pill whose arrow points at the buttons on the left.
    const QString instruction = QStringLiteral(
        "Bitte links auf einen Button klicken, um den entsprechenden Modus zu starten!");
    // On a page 680 wide the text may take 600 pixels, which keeps the pill within 658.
    const QFont instructionFont = fittedFont(uiFont(14), instruction, picture.width() - 80, 11);
    // The 58 pixels are 14 before the arrow, 24 from its tip to the text and 20 after the text.
    const double pillWidth = textWidth(instructionFont, instruction) + 58.0;
    const QRectF pill(picture.center().x() - pillWidth / 2.0, picture.top() + 72, pillWidth, 30);
    painter.setPen(QPen(tint(palette::kAccent, 0.35), 1.0));
    painter.setBrush(palette::kAccentTint);
    painter.drawRoundedRect(hairlineRect(pill), 15, 15);
    QPainterPath arrow;
    const double ay = pill.center().y();
    const double ax = pill.left() + 14;
    arrow.moveTo(ax + 14, ay);
    arrow.lineTo(ax, ay);
    arrow.moveTo(ax + 6, ay - 6);
    arrow.lineTo(ax, ay);
    arrow.lineTo(ax + 6, ay + 6);
    painter.setPen(QPen(palette::kAccent, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this the open arrowhead would be filled, since a painter closes open subpaths when
    // filling.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    drawText(painter, QRectF(ax + 24, pill.top(), pillWidth, pill.height()), instruction,
             instructionFont, palette::kAccentDeep, Qt::AlignLeft);

    const QRectF boardRect(picture.center().x() - 225, picture.top() + 130, 450, 236);
    // This note and the next are drawn before the board, so the board hides their inner edges and
    // they seem to be tucked behind it.
    drawNote(painter, QPointF(boardRect.left() - 20, boardRect.top() + 40), -8,
             tint(palette::kAmber, 0.22), palette::kInk, kTranspose);
    drawNote(painter, QPointF(boardRect.right() + 22, boardRect.top() + 58), 7,
             tint(palette::kSky, 0.2), palette::kInk, kInverse);
    const QRectF field = drawSmallBoard(painter, boardRect);
    // Drawn after the board, so this note and the next lie on top of its frame.
    drawNote(painter, QPointF(boardRect.left() - 8, boardRect.bottom() - 30), 6,
             tint(palette::kCoral, 0.2), palette::kInk, kDeterminant);
    drawNote(painter, QPointF(boardRect.right() + 10, boardRect.bottom() - 40), -5,
             palette::kAccentTint, palette::kInk, kScalar);
    drawMultiplicationExample(painter, field);

    constexpr std::array features{
        Feature{Glyph::Diagonal, "Neun \u00dcbungsmodi"},
        Feature{Glyph::Tick, "Sofortige R\u00fcckmeldung"},
        Feature{Glyph::Evaluation, "Auswertung je Modus"},
    };
    const double rowY = picture.bottom() - 48;
    for (std::size_t i = 0; i < features.size(); ++i) {
        // Centres of three equal columns: 113.3, 340 and 566.7 on a page 680 wide. The divisor is
        // twice the number of features, so a fourth one would need 8.
        const double cx = picture.left() + picture.width() * (2.0 * i + 1.0) / 6.0;
        drawFeature(painter, QPointF(cx, rowY), features[i]);
    }
    painter.restore();
}

namespace {

// The formula is ignored when a glyph is set. That glyph has to be one of the matrix patterns,
// because drawModeTile() hands it to drawMatrixGlyph() without asking isMatrixGlyph().
struct ModeTile {
    Formula formula;
    Glyph glyph; // drawn instead of a formula when set
    const char* name;
};

// A quiet tile: the mode's sign above its name.
void drawModeTile(QPainter& painter, const QRectF& tile, const ModeTile& mode) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kAccentMist);
    painter.drawRoundedRect(tile, measure::kRadius, measure::kRadius);
    const QPointF symbol(tile.center().x(), tile.top() + 27);
    if (mode.glyph != Glyph::None) {
        drawMatrixGlyph(painter, mode.glyph, QRectF(symbol - QPointF(11, 13), QSizeF(22, 22)));
    } else {
        drawFormula(painter, symbol + QPointF(0, 5), mode.formula, uiFont(19, Weight::Bold),
                    palette::kAccentDark);
    }
    const QString name = QString::fromUtf8(mode.name);
    const QRectF text(tile.left() + 6, tile.bottom() - 26, tile.width() - 12, 18);
    drawText(painter, text, name,
             fittedFont(uiFont(12, Weight::Regular, Width::Condensed), name, text.width(), 9),
             palette::kInk);
}

// Places everything relative to the button's rectangle, so the row moves with it: the caption
// stands to its left and the address just below it.
void drawContactRow(QPainter& painter, const QRectF& button, double left, Glyph glyph,
                    const QString& caption, const QString& address) {
    const QRectF row(left, button.top(), button.left() - left - 12, button.height());
    drawLineGlyph(painter, glyph, QRectF(row.left(), row.center().y() - 7, 14, 14),
                  palette::kAccent);
    drawText(painter, row.adjusted(22, 0, 0, 0), caption, uiFont(13, Weight::Bold), palette::kInk,
             Qt::AlignLeft);
    // Fitted to end under the button's right edge; the 400 pixels of the box below are merely room
    // for left-aligned text.
    const QFont addressFont = fittedFont(uiFont(12), address, button.right() - row.left() - 22, 9);
    drawText(painter, QRectF(row.left() + 22, button.bottom() + 3, 400, 16), address, addressFont,
             palette::kInkMuted, Qt::AlignLeft);
}

} // namespace

void drawInformation(QPainter& painter, const QRectF& picture, const ProductDetails& product) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(picture, palette::kWindow);

    // Product block, left.
    const QRectF emblem(picture.left() + 28, picture.top() + 26, 76, 76);
    drawAppEmblem(painter, emblem);
    drawTextAt(painter, picture.left() + 28, picture.top() + 140, product.name,
               uiFont(34, Weight::Bold), palette::kAccentDeep);
    drawTextAt(painter, picture.left() + 30, picture.top() + 163,
               QStringLiteral("Matrizen-Trainer"), uiFont(15), palette::kInkMuted);
    const QString version = QStringLiteral("Version %1").arg(product.version);
    const QFont small = uiFont(12);
    // The drawn text is centred in the badge, so the extra 18 pixels become 9 on either side.
    const QRectF badge(picture.left() + 30, picture.top() + 174, textWidth(small, version) + 18,
                       20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kAccentTint);
    painter.drawRoundedRect(badge, 10, 10);
    drawText(painter, badge, version, small, palette::kAccentDark);

    // Contact card, right: the window lays the two link buttons into it.
    const QRectF card(picture.left() + 250, picture.top() + 22, picture.width() - 278, 176);
    drawSoftShadow(painter, card, measure::kPanelRadius, 5.0, QColor(0, 40, 20, 40), 2.0);
    painter.setPen(QPen(palette::kFaceBorder, 1.0));
    painter.setBrush(palette::kWindow);
    painter.drawRoundedRect(hairlineRect(card), measure::kPanelRadius, measure::kPanelRadius);
    const double left = card.left() + 20;
    drawTextAt(painter, left, card.top() + 34, QStringLiteral("Kontakt und Bestellung"),
               uiFont(16, Weight::Bold), palette::kAccentDeep);
    // The button rectangles are relative to the picture's corner and have to be shifted for a
    // picture that does not start at (0, 0).
    drawContactRow(painter, kInfoMailButton.translated(picture.topLeft()), left, Glyph::Mail,
                   QStringLiteral("Schreiben Sie uns"), product.mailAddress);
    drawContactRow(painter, kInfoWebButton.translated(picture.topLeft()), left, Glyph::Web,
                   QStringLiteral("Besuchen Sie uns"), product.webAddress);

    // What the program offers.
    const double sectionTop = picture.top() + 226;
    painter.setPen(QPen(palette::kFaceBorder, 1.0));
    // The half pixel puts the 1-pixel line on the middle of a pixel row, which keeps it sharp
    // under antialiasing.
    painter.drawLine(QPointF(picture.left() + 28, sectionTop - 0.5),
                     QPointF(picture.right() - 28, sectionTop - 0.5));
    drawTextAt(painter, picture.left() + 28, sectionTop + 32,
               QStringLiteral("Rechnen mit kleinen Matrizen \u00fcben \u2013 mit sofortiger "
                              "R\u00fcckmeldung und Auswertung."),
               uiFont(14), palette::kInk);

    // Listed in reading order, so the fifth entry opens the second row. The entry with an empty
    // formula relies on its glyph instead.
    const std::array<ModeTile, 8> modes{{
        {kTranspose, Glyph::None, "Transponierte Matrix"},
        {kSum, Glyph::None, "Addition / Subtraktion"},
        {kScalar, Glyph::None, "Multiplikation mit Skalar"},
        {kProduct, Glyph::None, "Matrizen - Multiplikation"},
        {kDeterminant, Glyph::None, "Determinanten"},
        {kInverse, Glyph::None, "Inverse Matrix"},
        {{}, Glyph::Diagonal, "Spezielle Matrizen"},
        {kGauss, Glyph::None, "Gau\u00DF-Verfahren"},
    }};
    // Two rows of four tiles.
    constexpr std::size_t perRow = 4;
    constexpr double gap = 10;
    // The 56 are the two side margins of 28. A page 681 wide gives (681 - 56 - 30) / 4 = 148.75
    // per tile.
    const double tileWidth = (picture.width() - 56 - 3 * gap) / 4.0;
    constexpr double tileHeight = 68;
    const double gridTop = sectionTop + 52;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        // Index 5 gives column 1 and row 1, so that tile starts at 28 + 158.75 = 186.75 from the
        // left and 78 below the top of the grid.
        const auto column = static_cast<double>(i % perRow);
        const auto row = static_cast<double>(i / perRow);
        drawModeTile(painter,
                     QRectF(picture.left() + 28 + column * (tileWidth + gap),
                            gridTop + row * (tileHeight + gap), tileWidth, tileHeight),
                     modes[i]);
    }

    drawTextAt(painter, picture.left() + 28, picture.bottom() - 16,
               QStringLiteral("\u00a9 %1").arg(product.maker), uiFont(12), palette::kInkMuted);
    painter.restore();
}

} // namespace bildwerk
