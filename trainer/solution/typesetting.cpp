/*
 * Turns worked solutions, steps and formulas into positioned drawing pieces and paints them. The
 * typesetter measures text and builds each formula item as a box on its own baseline, then joins
 * the boxes into lines that fit a width. A layout stacks those lines downward on one page box,
 * moving its pieces to page coordinates and tracking the next free height and the widest line. The
 * finished page is held behind a shared pointer to const, so painting only walks the pieces that
 * touch the exposed area. One process-wide typesetter serves both layout and painting, so the
 * fonts that were measured are the fonts that get drawn.
 */
#include "solution/typesetting.h"

#include "words.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using words::Word;

namespace solution {

namespace {

using worksteps::Item;
using worksteps::Link;
using worksteps::Mark;
using worksteps::Symbol;

// ---- Look.

enum FontRole : int {
    // Each role is an index into kFontSpecs and into the typesetter's fonts, metrics and caches,
    // so the order here must match the rows of kFontSpecs and kFontRoleCount must stay last.
    kBodyFont,
    kItalicFont,
    kScriptFont,
    kCaptionFont,
    kHeadingFont,
    kLabelFont,
    kMarkFont,
    kFontRoleCount,
};

// Sizes are in pixels, the same unit as the lengths in Geometry, so text and spacing keep their
// proportions whatever the screen's dots per inch.
struct FontSpec {
    const char* family;
    int pixelSize;
    bool italic;
    bool bold;
};

// Serif for the mathematics, as in a textbook; sans-serif for the words around it.
constexpr std::array<FontSpec, kFontRoleCount> kFontSpecs{{
    {"DejaVu Serif", 16, false, false},
    {"DejaVu Serif", 16, true, false},
    {"DejaVu Serif", 11, false, false},
    {"DejaVu Sans", 13, false, false},
    {"DejaVu Sans", 18, false, true},
    {"DejaVu Sans", 14, false, true},
    {"DejaVu Sans", 11, false, true},
}};

constexpr QRgb kInk = qRgb(20, 20, 20);
constexpr QRgb kCaptionInk = qRgb(60, 90, 70);
constexpr QRgb kWrongInk = qRgb(190, 0, 0);
constexpr QRgb kRightInk = qRgb(0, 120, 40);
constexpr QRgb kNotCountedInk = qRgb(125, 125, 125);
constexpr QRgb kHighlightFill = qRgb(255, 236, 160);
constexpr QRgb kPaper = qRgb(255, 255, 255);
constexpr QRgb kRule = qRgb(200, 200, 200);

// Lengths are in painter units. The exceptions are rowPitchFactor, scriptRaise, scriptDrop and
// maxAlignShare, which are multiplied by a font height, an ascent or the wrap width.
struct Geometry {
    qreal margin = 18;
    qreal measure = 860; // the longest line a window that has the room opens with
    qreal lineGap = 6;   // between the lines of one step
    qreal stepGap = 8;   // between steps
    qreal captionedStepGap = 14;
    qreal sectionGap = 22;
    qreal operatorSpace = 5;     // on each side of + − · = ≠ ⇒
    qreal columnGap = 14;        // between matrix columns
    qreal rowPitchFactor = 1.15; // matrix rows, in body line heights
    qreal delimiterWidth = 7;
    qreal delimiterGap = 4;
    // How far brackets, bars and parentheses reach above the first matrix row and below the last.
    qreal delimiterOverhang = 3;
    qreal parenThickness = 2.2;
    qreal barThickness = 1.2;
    // The fraction bar is wider than the wider of its two parts by this much at each end.
    qreal fractionPad = 3;
    qreal fractionGap = 3;
    qreal scriptRaise = 0.45; // of the body ascent
    qreal scriptDrop = 0.22;
    qreal markGap = 1;
    qreal stackIndent = 32;     // stacked lines without an "=" to align under
    qreal maxAlignShare = 0.55; // an "=" further right than this share of the width is not used
    qreal rowLabelGap = 10;     // between a wide matrix's row labels and its bracket
    qreal bracketSerif = 4;     // the arms of a square bracket
};
constexpr Geometry kGeometry{};

// ---- Laid-out pieces: text at a baseline point, a filled rectangle or path, or a line.

// Where a piece paints: its text box, fill, path or line. Pieces outside the exposed part of the
// canvas are skipped.
struct Piece {
    // Text uses `at`, `text` and `font`; Path uses `path`; Line uses `line` and `width`; Fill
    // needs only `rect`. `rect` must be set for every kind, because the painter skips a piece
    // whose `rect` misses the exposed area.
    enum class Kind { Text, Fill, Path, Line };
    Kind kind = Kind::Text;
    // The left end of the text's baseline, relative to the box that holds the piece until place()
    // moves it into another.
    QPointF at;
    QString text;
    int font = kBodyFont;
    QRgb colour = kInk;
    QRectF rect; // the bounds of every kind, and what a fill fills
    QPainterPath path;
    QLineF line;
    qreal width = 1;
};

// A horizontal or vertical line spans a rectangle with no height or no width, which
// QRectF::intersects treats as empty, so without the widening the painter would skip it.
// Normalizing comes first because a line may run leftward, as the arms of a right bracket do. A
// bar from 0 to 50 at y = -5 with width 1.2 gets x from -1.2 to 51.2 and y from -6.2 to -3.8.
QRectF lineBounds(const QLineF& line, qreal width) {
    return QRectF(line.p1(), line.p2()).normalized().adjusted(-width, -width, width, width);
}

// A box on a baseline at y = 0, x from 0 to width.
struct Box {
    // Painted in order, so anything that belongs behind the text has to come earlier in the
    // vector.
    std::vector<Piece> pieces;
    qreal width = 0;
    // Ascent and descent are distances up and down from the baseline, while piece coordinates grow
    // downward; the top of the box is therefore at y = -ascent.
    qreal ascent = 0;
    qreal descent = 0;
    bool breakBefore = false; // a line may end before this box
    qreal trailing = 0;       // the space after a word, which may hang past the line's end
    // Set for an "=" used as an operator. Line breaking keeps such a box with the name before it,
    // and stacked lines are aligned under the first one.
    bool isEquals = false;
};

// Copies the pieces of `box` into `into`, shifted by x and y. The width, ascent and descent of
// `into` stay as they were, so a caller that builds a box this way has to set them itself.
void place(Box& into, const Box& box, qreal x, qreal y) {
    for (Piece piece : box.pieces) {
        const QPointF shift(x, y);
        piece.at += shift;
        piece.rect.translate(shift);
        piece.path.translate(shift);
        piece.line.translate(shift);
        into.pieces.push_back(std::move(piece));
    }
}

// Appends `box` on the same baseline.
void append(Box& line, const Box& box) {
    // The old width is the x position of the new box, so the pieces must be placed before the
    // width grows. Only the last box's trailing space can hang past the end, which is why
    // `trailing` is replaced and not summed. `breakBefore` and `isEquals` are not carried over.
    place(line, box, line.width, 0);
    line.width += box.width;
    line.ascent = std::max(line.ascent, box.ascent);
    line.descent = std::max(line.descent, box.descent);
    line.trailing = box.trailing;
}

// A highlight keeps the plain colour because it is shown by a fill behind the entry.
QRgb markInk(Mark mark, QRgb plain) {
    switch (mark) {
    case Mark::Wrong:
        return kWrongInk;
    case Mark::Right:
        return kRightInk;
    case Mark::NotCounted:
        return kNotCountedInk;
    case Mark::None:
    case Mark::Highlight:
        break;
    }
    return plain;
}

// The symbol beside a marked entry, so that no mark rests on colour alone.
QString markSymbol(Mark mark) {
    switch (mark) {
    case Mark::Wrong:
        return QStringLiteral("✗");
    case Mark::Right:
        return QStringLiteral("✓");
    case Mark::NotCounted:
        return QStringLiteral("–");
    case Mark::None:
    case Mark::Highlight:
        break;
    }
    return {};
}

// Swaps the ASCII hyphen for the true minus sign U+2212. With `bracketed` set, -3 becomes (−3)
// while 3 stays 3, since only negative values get the parentheses.
QString numberString(int value, bool bracketed) {
    QString digits = QString::number(static_cast<qint64>(value));
    if (value < 0) {
        digits.replace(0, 1, QChar(0x2212));
        if (bracketed) {
            return QLatin1Char('(') + digits + QLatin1Char(')');
        }
    }
    return digits;
}

// The comma and semicolon carry their own spaces in the string; the operators get theirs as box
// width in Typesetter::symbol().
QString symbolString(Symbol s) {
    switch (s) {
    case Symbol::Plus:
        return QStringLiteral("+");
    case Symbol::Minus:
        return QStringLiteral("−");
    case Symbol::Times:
        return QStringLiteral("·");
    case Symbol::Equals:
        return QStringLiteral("=");
    case Symbol::NotEquals:
        return QStringLiteral("≠");
    case Symbol::Implies:
        return QStringLiteral("⇒");
    case Symbol::OpenParen:
        return QStringLiteral("(");
    case Symbol::CloseParen:
        return QStringLiteral(")");
    case Symbol::Comma:
        return QStringLiteral(", ");
    case Symbol::Semicolon:
        return QStringLiteral(";  ");
    }
    return {};
}

bool isBinary(Symbol s) {
    return s == Symbol::Plus || s == Symbol::Minus || s == Symbol::Times || s == Symbol::Equals ||
           s == Symbol::NotEquals || s == Symbol::Implies;
}

// A single letter names a matrix, an entry or an index and is set in italics.
bool isVariable(const QString& word) {
    return word.size() == 1 && word.at(0).isLetter() && word.at(0).unicode() < 0x80;
}

// Builds boxes from formula items and breaks them into lines. Its const methods fill the mutable
// caches without a lock, so calls from different threads must not overlap.
class Typesetter {
  public:
    Typesetter() {
        // Fonts and metrics are appended in role order, which is what lets every other method
        // index them by role.
        for (int role = 0; role < kFontRoleCount; ++role) {
            const FontSpec& spec = kFontSpecs[role];
            QFont font(QString::fromLatin1(spec.family));
            font.setPixelSize(spec.pixelSize);
            font.setItalic(spec.italic);
            font.setBold(spec.bold);
            // Hinting can round glyph advances to whole pixels. Without it the measured widths
            // stay fractional and hold better when the painter is scaled.
            font.setHintingPreference(QFont::PreferNoHinting);
            fonts_.push_back(font);
            metrics_.emplace_back(font);
        }
    }

    const QFont& font(int role) const { return fonts_[role]; }

    // Words, numbers and signs repeat from step to step and from one exercise to the next, so
    // their widths and prepared glyphs are kept.
    qreal advance(const QString& s, int role) const {
        auto& cache = widths_[role];
        const auto found = cache.constFind(s);
        if (found != cache.constEnd()) {
            return *found;
        }
        const qreal width = metrics_[role].horizontalAdvance(s);
        cache.insert(s, width);
        return width;
    }

    // The returned reference points into the hash and may dangle after the next insertion for the
    // same role, so use it at once, as paintPieces() does.
    const QStaticText& prepared(const QString& s, int role) const {
        auto& cache = glyphs_[role];
        auto found = cache.find(s);
        if (found == cache.end()) {
            QStaticText text(s);
            // QStaticText otherwise guesses the format and could read text such as "<b>" as
            // markup.
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), fonts_[role]);
            found = cache.insert(s, text);
        }
        return *found;
    }

    qreal ascent(int role) const { return metrics_[role].ascent(); }

    // The height comes from the font, not from the glyphs, so all words in one role have the same
    // ascent and descent and line up in a row. The piece's `at` stays at (0, 0), the start of the
    // baseline.
    Box text(const QString& s, int role, QRgb colour) const {
        const QFontMetricsF& fm = metrics_[role];
        Box box;
        box.width = advance(s, role);
        box.ascent = fm.ascent();
        box.descent = fm.descent();
        Piece piece;
        piece.text = s;
        piece.font = role;
        piece.colour = colour;
        piece.rect = QRectF(0, -box.ascent, box.width, box.ascent + box.descent);
        box.pieces.push_back(std::move(piece));
        return box;
    }

    // Text with its mark symbol after it.
    Box marked(const QString& s, int role, Mark mark, QRgb plain = kInk) const {
        Box box = text(s, role, markInk(mark, plain));
        const QString symbol = markSymbol(mark);
        if (!symbol.isEmpty()) {
            Box sign = text(symbol, kMarkFont, markInk(mark, plain));
            // Widening before the append leaves the gap between the text and the symbol, because
            // append() places at the current width.
            box.width += kGeometry.markGap;
            append(box, sign);
        }
        // Done last, so that the fill is as wide as the finished box.
        if (mark == Mark::Highlight) {
            highlightBehind(box);
        }
        return box;
    }

    // The boxes of a formula, words of text apart so that a long line can be broken.
    std::vector<Box> boxes(const worksteps::Formula& formula, QRgb plain = kInk) const {
        // An unmarked text item gives one box per word and any other handled item gives one box,
        // so positions in `out` do not match positions in the formula. An item type with no branch
        // below adds nothing.
        std::vector<Box> out;
        for (std::size_t k = 0; k < formula.size(); ++k) {
            const Item& item = formula[k];
            if (const auto* t = std::get_if<worksteps::Text>(&item)) {
                words(out, QString::fromStdString(t->text), t->mark, plain);
            } else if (const auto* n = std::get_if<worksteps::Number>(&item)) {
                out.push_back(
                    marked(numberString(n->value, n->bracketed), kBodyFont, n->mark, plain));
            } else if (const auto* s = std::get_if<Symbol>(&item)) {
                out.push_back(symbol(*s, worksteps::isSign(formula, k), plain));
            } else if (const auto* sc = std::get_if<worksteps::Script>(&item)) {
                out.push_back(script(*sc, plain));
            } else if (const auto* m = std::get_if<worksteps::Matrix>(&item)) {
                out.push_back(matrix(*m, plain));
            } else if (const auto* f = std::get_if<worksteps::Fraction>(&item)) {
                out.push_back(fraction(*f, plain));
            } else if (const auto* r = std::get_if<worksteps::Rational>(&item)) {
                out.push_back(rational(*r, plain));
            } else if (const auto* w = std::get_if<worksteps::WideMatrix>(&item)) {
                out.push_back(wideMatrix(*w, plain));
            }
        }
        return out;
    }

    // Boxes into lines no wider than `width` where possible.
    std::vector<Box> flow(const std::vector<Box>& boxes, qreal width) const {
        // A name stays with its "=" and what follows up to the next break, so that a matrix
        // too wide for the rest of a line takes its name along to the next one.
        const auto keptTogether = [&](std::size_t first) {
            qreal w = boxes[first].width;
            qreal trailing = boxes[first].trailing;
            for (std::size_t k = first + 1; k < boxes.size(); ++k) {
                // An "=" does not end the group although a line may break before it. In "so A = M"
                // with widths 12 for A, 20 for "=" and 90 for the matrix M, the group starting at
                // A is 122 wide; if the line already holds 100 of 200, A moves down together with
                // its matrix.
                if (boxes[k].breakBefore && !boxes[k].isEquals) {
                    break;
                }
                w += boxes[k].width;
                trailing = boxes[k].trailing;
            }
            return w - trailing;
        };
        // Starts with one empty line, so an empty list of boxes still returns a line, of zero
        // height.
        std::vector<Box> lines(1);
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const Box& box = boxes[k];
            Box& line = lines.back();
            // An empty line is never broken, which keeps a box wider than the whole width from
            // leaving a blank line above it. A box without breakBefore is appended even when it
            // overflows. An "=" is tested on its own width only, so it leaves its name just when
            // the sign itself no longer fits.
            if (box.breakBefore && line.width > 0 &&
                (line.width + box.width - box.trailing > width ||
                 (!box.isEquals && line.width + keptTogether(k) > width))) {
                lines.emplace_back();
            }
            // emplace_back() may have moved the lines, so `line` can no longer be used here.
            append(lines.back(), box);
        }
        return lines;
    }

    // Joins the boxes with no breaks at all, for parts that must stay on one line and for testing
    // whether a step fits on one.
    Box line(const std::vector<Box>& boxes) const {
        Box line;
        for (const Box& box : boxes) {
            append(line, box);
        }
        return line;
    }

    // A sign, such as the minus of a negative term, is set tight against what follows. An operator
    // gets 5 units of space on both sides, built into the box's width.
    Box symbol(Symbol s, bool sign, QRgb plain) const {
        Box box = text(symbolString(s), kBodyFont, plain);
        if (isBinary(s) && !sign) {
            Box spaced;
            spaced.width = kGeometry.operatorSpace;
            append(spaced, box);
            spaced.width += kGeometry.operatorSpace;
            // Set after append(), which does not copy these flags. Lines may break before "=" and
            // "⇒" but not before +, −, · or ≠.
            spaced.breakBefore = s == Symbol::Equals || s == Symbol::Implies;
            spaced.isEquals = s == Symbol::Equals;
            return spaced;
        }
        return box;
    }

    // The height above the baseline on which fraction bars lie and matrices are centred. With an
    // x-height of 8 it is 5, so a matrix 40 high runs from y = -25 to y = 15.
    qreal axis() const { return metrics_[kBodyFont].xHeight() * 0.5 + 1; }

  private:
    void words(std::vector<Box>& out, const QString& s, Mark mark, QRgb plain) const {
        // Marked text stays one box, spaces included, so that its symbol or highlight covers the
        // whole phrase; a line cannot break inside it or before it.
        if (mark != Mark::None) {
            out.push_back(marked(s, kBodyFont, mark, plain));
            return;
        }
        // Each word keeps the one space after it, so "so A is" becomes "so ", "A " and "is". The
        // first word never allows a break before it: a line can end between a number and the text
        // after it only if that text begins with a space, which then forms a box of its own.
        qsizetype start = 0;
        while (start < s.size()) {
            qsizetype end = s.indexOf(QLatin1Char(' '), start);
            end = end < 0 ? s.size() : end + 1;
            const QString word = s.mid(start, end - start);
            Box box = text(word, isVariable(word.trimmed()) ? kItalicFont : kBodyFont, plain);
            box.breakBefore = start > 0 && s.at(start - 1) == QLatin1Char(' ');
            box.trailing = word.endsWith(QLatin1Char(' '))
                               ? advance(QStringLiteral(" "), box.pieces.front().font)
                               : 0;
            out.push_back(std::move(box));
            start = end;
        }
    }

    Box script(const worksteps::Script& s, QRgb plain) const {
        Box inner = text(QString::fromStdString(s.text), kScriptFont, plain);
        const qreal bodyAscent = metrics_[kBodyFont].ascent();
        // Negative is up. With a body ascent of 15 a raised script moves up by 6.75 and a lowered
        // one moves down by 3.3.
        const qreal shift =
            s.raised ? -bodyAscent * kGeometry.scriptRaise : bodyAscent * kGeometry.scriptDrop;
        Box box;
        place(box, inner, 0, shift);
        box.width = inner.width + 1;
        // The shift changes how far the script reaches from the line's baseline; clamping at zero
        // keeps both distances non-negative.
        box.ascent = std::max(inner.ascent - shift, 0.0);
        box.descent = std::max(inner.descent + shift, 0.0);
        return box;
    }

    // The fill reaches 2 units past each side without changing the box's width, so highlighting
    // does not move the neighbours. It goes in first so that the text is painted over it.
    void highlightBehind(Box& box) const {
        Piece fill;
        fill.kind = Piece::Kind::Fill;
        fill.colour = kHighlightFill;
        fill.rect = QRectF(-2, -box.ascent, box.width + 4, box.ascent + box.descent);
        box.pieces.insert(box.pieces.begin(), std::move(fill));
    }

    // A parenthesis as a filled crescent, or a bar, spanning top .. bottom at x .. x + width.
    Piece delimiter(worksteps::Delimiter kind, bool left, qreal x, qreal top, qreal bottom,
                    QRgb colour) const {
        Piece piece;
        piece.colour = colour;
        const qreal w = kGeometry.delimiterWidth;
        if (kind == worksteps::Delimiter::Bars) {
            piece.kind = Piece::Kind::Line;
            // Centred in the same width a parenthesis takes, so both kinds of delimiter leave the
            // cells in the same place.
            const qreal lx = x + w / 2;
            piece.line = QLineF(lx, top, lx, bottom);
            piece.width = kGeometry.barThickness;
            piece.rect = lineBounds(piece.line, piece.width);
            return piece;
        }
        piece.kind = Piece::Kind::Path;
        const qreal mid = (top + bottom) / 2;
        const qreal t = kGeometry.parenThickness;
        // The ends sit at the outer edge, the belly at the inner one, thickest in the middle.
        const qreal endX = left ? x + w : x;
        const qreal bellyX = left ? x - w * 0.6 : x + w * 1.6;
        // A quadratic curve passes halfway between its ends and its control point. For a left
        // parenthesis at x = 0 with w = 7, the outer curve runs from 7 through 1.4 in the middle
        // and the inner one from 8.32 through 4.26, so the crescent is 1.32 thick at the tips and
        // 2.86 at the belly.
        const qreal inward = left ? t * 2 : -t * 2;
        const qreal endThin = left ? t * 0.6 : -t * 0.6;
        QPainterPath path;
        path.moveTo(endX, top);
        path.quadTo(bellyX, mid, endX, bottom);
        path.lineTo(endX + endThin, bottom);
        path.quadTo(bellyX + inward, mid, endX + endThin, top);
        path.closeSubpath();
        piece.path = path;
        piece.rect = path.boundingRect();
        return piece;
    }

    // Holds at most 3 rows and 3 columns, since the local arrays have room for 9 cells and 3
    // widths. Cells are measured first, because column positions depend on the widest cell in each
    // column; then they are placed and the delimiters added. Without rows or columns the box is
    // empty.
    Box matrix(const worksteps::Matrix& m, QRgb plain) const {
        Box box;
        if (m.rows <= 0 || m.columns <= 0) {
            return box;
        }
        const QFontMetricsF& fm = metrics_[kBodyFont];
        const qreal pitch = fm.height() * kGeometry.rowPitchFactor;
        const qreal height = pitch * m.rows;
        const qreal top = -axis() - height / 2;
        std::array<Box, 9> cells;
        std::array<qreal, 3> widths{};
        for (int i = 0; i < m.rows; ++i) {
            for (int j = 0; j < m.columns; ++j) {
                // The stride is 3 whatever the number of columns, so in a 2 by 2 matrix the second
                // row starts at index 3.
                const int k = i * 3 + j;
                const Mark mark = m.marks[k];
                // A highlighted cell is measured without its mark, because its fill is drawn below
                // over the whole cell and not just behind the digits.
                cells[k] = marked(numberString(m.cells[k], false), kBodyFont,
                                  mark == Mark::Highlight ? Mark::None : mark, plain);
                widths[j] = std::max(widths[j], cells[k].width);
            }
        }
        const qreal open = kGeometry.delimiterWidth + kGeometry.delimiterGap;
        qreal x = open;
        std::array<qreal, 3> columnX{};
        for (int j = 0; j < m.columns; ++j) {
            columnX[j] = x;
            // With column widths 9 and 18 the columns start at 11 and 34, x ends at 52, the right
            // delimiter stands at 56 and the box is 65 wide.
            x += widths[j] + (j + 1 < m.columns ? kGeometry.columnGap : 0);
        }
        const qreal close = x + kGeometry.delimiterGap;
        for (int i = 0; i < m.rows; ++i) {
            // Half the capital height below the row's centre, which puts the middle of the digits
            // on the centre line.
            const qreal baseline = top + pitch * (i + 0.5) + fm.capHeight() / 2;
            for (int j = 0; j < m.columns; ++j) {
                const int k = i * 3 + j;
                if (m.marks[k] == Mark::Highlight) {
                    Piece fill;
                    fill.kind = Piece::Kind::Fill;
                    fill.colour = kHighlightFill;
                    // Half a column gap on each side, so the fills of neighbouring highlighted
                    // cells meet with no strip between them.
                    const qreal left = columnX[j] - kGeometry.columnGap / 2;
                    fill.rect =
                        QRectF(left, top + pitch * i, widths[j] + kGeometry.columnGap, pitch);
                    // Put before all pieces so far, or it would cover digits that are already
                    // placed.
                    box.pieces.insert(box.pieces.begin(), std::move(fill));
                }
                // Right-aligned, so that the digits of a column stand under each other.
                place(box, cells[k], columnX[j] + widths[j] - cells[k].width, baseline);
            }
        }
        const qreal dTop = top - kGeometry.delimiterOverhang;
        const qreal dBottom = top + height + kGeometry.delimiterOverhang;
        // Added after the fills, so they stay visible where the first column's fill, which starts
        // at x = 4, runs under the left delimiter.
        box.pieces.push_back(delimiter(m.delimiter, true, 0, dTop, dBottom, plain));
        box.pieces.push_back(delimiter(m.delimiter, false, close, dTop, dBottom, plain));
        box.width = close + kGeometry.delimiterWidth + 2;
        box.ascent = -dTop + 1;
        box.descent = dBottom + 1;
        return box;
    }

    // A whole number as text; a fraction stacked, its minus before the bar; the mark after it.
    Box rational(const worksteps::Rational& r, QRgb plain) const {
        const QRgb ink = markInk(r.mark, plain);
        // The sign is taken from the numerator alone and drawn apart, so −3/4 is a minus followed
        // by 3 over 4. The denominator is printed as it stands and is expected to be positive.
        const std::int64_t magnitude = r.numerator < 0 ? -r.numerator : r.numerator;
        if (r.denominator == 1) {
            QString digits = QString::number(magnitude);
            if (r.numerator < 0) {
                digits.prepend(QChar(0x2212));
            }
            return marked(digits, kBodyFont, r.mark, plain);
        }
        Box box;
        if (r.numerator < 0) {
            append(box, text(QString(QChar(0x2212)), kBodyFont, ink));
        }
        // Wraps the digits as a fraction item to reuse fraction(). Passing `ink` as the plain
        // colour gives the digits and the bar the colour of the mark.
        worksteps::Fraction f;
        f.numerator.push_back(worksteps::Text{QString::number(magnitude).toStdString()});
        f.denominator.push_back(worksteps::Text{QString::number(r.denominator).toStdString()});
        append(box, fraction(f, ink));
        // Repeats the symbol step of marked(), which can only build its box from a string.
        const QString symbol = markSymbol(r.mark);
        if (!symbol.isEmpty()) {
            box.width += kGeometry.markGap;
            append(box, text(symbol, kMarkFont, ink));
        }
        return box;
    }

    // Square brackets around the rows, a bar before the right-hand block, labels before the rows.
    Box wideMatrix(const worksteps::WideMatrix& m, QRgb plain) const {
        Box box;
        // Too few cells for the stated size gives an empty box, which keeps the indexing below
        // within `cells`.
        if (m.rows <= 0 || m.columns <= 0 ||
            m.cells.size() < static_cast<std::size_t>(m.rows * m.columns)) {
            return box;
        }
        std::vector<Box> cells;
        std::vector<qreal> widths(static_cast<std::size_t>(m.columns), 0);
        // All rows share the height of the tallest cell, so a single stacked fraction spaces every
        // row alike.
        qreal tallest = metrics_[kBodyFont].height();
        for (int i = 0; i < m.rows; ++i) {
            for (int j = 0; j < m.columns; ++j) {
                const auto k = static_cast<std::size_t>(i * m.columns + j);
                // A text given for the cell replaces its rational value, while the mark still
                // comes from the cell. Unlike matrix(), the cells here are packed with the real
                // number of columns as the stride.
                cells.push_back(k < m.cellTexts.size()
                                    ? marked(QString::fromStdString(m.cellTexts[k]), kBodyFont,
                                             m.cells[k].mark, plain)
                                    : rational(m.cells[k], plain));
                widths[static_cast<std::size_t>(j)] =
                    std::max(widths[static_cast<std::size_t>(j)], cells.back().width);
                tallest = std::max(tallest, cells.back().ascent + cells.back().descent);
            }
        }
        std::vector<Box> labels;
        qreal labelWidth = 0;
        for (const std::string& label : m.rowLabels) {
            labels.push_back(text(QString::fromStdString(label), kItalicFont, plain));
            labelWidth = std::max(labelWidth, labels.back().width);
        }
        const qreal pitch = tallest * kGeometry.rowPitchFactor;
        const qreal height = pitch * m.rows;
        const qreal top = -axis() - height / 2;
        const qreal open = labelWidth + (labels.empty() ? 0 : kGeometry.rowLabelGap);
        qreal x = open + kGeometry.delimiterWidth + kGeometry.delimiterGap;
        std::vector<qreal> columnX;
        // Stays negative, and no bar is drawn, when `leftColumns` is zero or not less than the
        // number of columns.
        qreal barX = -1;
        for (int j = 0; j < m.columns; ++j) {
            if (j == m.leftColumns && j > 0) {
                barX = x + kGeometry.columnGap / 2;
                x += kGeometry.columnGap;
            }
            columnX.push_back(x);
            x +=
                widths[static_cast<std::size_t>(j)] + (j + 1 < m.columns ? kGeometry.columnGap : 0);
        }
        const qreal close = x + kGeometry.delimiterGap;
        const qreal dTop = top - kGeometry.delimiterOverhang;
        const qreal dBottom = top + height + kGeometry.delimiterOverhang;
        for (int i = 0; i < m.rows; ++i) {
            const qreal centre = top + pitch * (i + 0.5);
            // Fraction bars lie axis() above the baseline, so with this baseline they fall exactly
            // on the row's centre line, level with the whole numbers beside them.
            const qreal baseline = centre + axis();
            // There may be fewer labels than rows; the remaining rows go without.
            if (static_cast<std::size_t>(i) < labels.size()) {
                place(box, labels[static_cast<std::size_t>(i)], 0, baseline);
            }
            for (int j = 0; j < m.columns; ++j) {
                const Box& cell = cells[static_cast<std::size_t>(i * m.columns + j)];
                const qreal w = widths[static_cast<std::size_t>(j)];
                place(box, cell, columnX[static_cast<std::size_t>(j)] + w - cell.width, baseline);
            }
        }
        const auto line = [&](QLineF l) {
            Piece piece;
            piece.kind = Piece::Kind::Line;
            piece.colour = plain;
            piece.width = kGeometry.barThickness;
            piece.line = l;
            piece.rect = lineBounds(l, piece.width);
            box.pieces.push_back(std::move(piece));
        };
        const qreal serif = kGeometry.bracketSerif;
        // The left bracket's arms point right and the right bracket's arms point left, both
        // towards the cells.
        for (const auto& [edge, arm] :
             {std::pair{open, serif}, std::pair{close + kGeometry.delimiterWidth, -serif}}) {
            line(QLineF(edge, dTop, edge, dBottom));
            line(QLineF(edge, dTop, edge + arm, dTop));
            line(QLineF(edge, dBottom, edge + arm, dBottom));
        }
        if (barX >= 0) {
            line(QLineF(barX, dTop + serif, barX, dBottom - serif));
        }
        box.width = close + kGeometry.delimiterWidth + 2;
        box.ascent = -dTop + 1;
        box.descent = dBottom + 1;
        return box;
    }

    // Numerator and denominator are set as ordinary formulas, each on one line, and centred over
    // the common width.
    Box fraction(const worksteps::Fraction& f, QRgb plain) const {
        const auto part = [&](const std::vector<worksteps::Atom>& atoms) {
            worksteps::Formula formula;
            for (const worksteps::Atom& atom : atoms) {
                // Copies each atom into the wider item type, so that boxes() can handle it like
                // any other item.
                std::visit([&](const auto& a) { formula.push_back(a); }, atom);
            }
            return line(boxes(formula, plain));
        };
        const Box top = part(f.numerator);
        const Box bottom = part(f.denominator);
        const qreal width = std::max(top.width, bottom.width) + 2 * kGeometry.fractionPad;
        const qreal barY = -axis();
        Box box;
        // With an axis of 5, a text ascent of 15 and a descent of 4, the bar is at y = -5, the
        // numerator's baseline at -12 and the denominator's at 13. The box then has an ascent of
        // 27 and a descent of 17.
        place(box, top, (width - top.width) / 2, barY - kGeometry.fractionGap - top.descent);
        place(box, bottom, (width - bottom.width) / 2,
              barY + kGeometry.fractionGap + bottom.ascent);
        Piece bar;
        bar.kind = Piece::Kind::Line;
        bar.colour = plain;
        bar.width = kGeometry.barThickness;
        bar.line = QLineF(0, barY, width, barY);
        bar.rect = lineBounds(bar.line, bar.width);
        box.pieces.push_back(std::move(bar));
        box.width = width + 2;
        box.ascent = -barY + kGeometry.fractionGap + top.ascent + top.descent;
        box.descent = barY + kGeometry.fractionGap + bottom.ascent + bottom.descent;
        return box;
    }

    std::vector<QFont> fonts_;
    std::vector<QFontMetricsF> metrics_;
    // One cache per role, as the same string has a different width in each font. Entries are not
    // removed, so both caches grow with the number of distinct strings.
    mutable std::array<QHash<QString, qreal>, kFontRoleCount> widths_;
    mutable std::array<QHash<QString, QStaticText>, kFontRoleCount> glyphs_;
};

// Built on the first call, which must come after the application object exists because Qt's fonts
// depend on it.
const Typesetter& typesetter() {
    static const Typesetter instance;
    return instance;
}

// ---- Stacking laid-out lines: the whole solution in the window, or single formulas and steps
// for other pages.

class Layout {
  public:
    // Lines start at `left`; flowing text breaks at `wrapWidth` after it.
    Layout(qreal left, qreal top, qreal wrapWidth) : left_(left), y_(top), wrapWidth_(wrapWidth) {}

    // Puts a line with its left edge at `x` below what is there.
    void addLine(const Box& line, qreal x) {
        // `y_` is the top of the next line. With y_ = 18, an ascent of 15 and a descent of 4, the
        // baseline is at 33 and the next line starts at 43, after the line gap. The page box's own
        // width and ascent are not updated.
        place(page_, line, left_ + x, y_ + line.ascent);
        y_ += line.ascent + line.descent + kGeometry.lineGap;
        // Measured from x = 0, so it includes `left_`, and it leaves out a space hanging at the
        // line's end.
        widest_ = std::max(widest_, left_ + x + line.width - line.trailing);
    }

    // The indent is taken off the width, so indented lines end at the same right edge as the
    // others.
    void addFlow(const std::vector<Box>& boxes, qreal x) {
        for (const Box& line : typesetter().flow(boxes, wrapWidth_ - x)) {
            addLine(line, x);
        }
    }

    // Sets the caption, then tries to put the formula, its values and its result on one line
    // joined by signs. If that is too wide, or a link is None, each part goes on lines of its own.
    void addStep(const worksteps::Step& step) {
        const Typesetter& ts = typesetter();
        // typesetStep() cancels this gap by starting higher, so the two expressions must stay the
        // same.
        y_ += step.caption.empty() ? kGeometry.stepGap : kGeometry.captionedStepGap;
        if (!step.caption.empty()) {
            addFlow(captionBoxes(step.caption), 0);
        }
        // The lines after the formula, each with the sign that joins it.
        struct Follow {
            Link link;
            // Points into `step`, which outlives this call, so the formulas are not copied.
            const worksteps::Formula* formula;
        };
        std::vector<Follow> follows;
        for (const worksteps::Formula& value : step.values) {
            follows.push_back({step.valueLink, &value});
        }
        if (!step.result.empty()) {
            follows.push_back({step.resultLink, &step.result});
        }

        const std::vector<Box> formula = ts.boxes(step.formula);
        // Also true when nothing follows, so a lone formula is tried as a single line too.
        const bool joinable = std::none_of(follows.begin(), follows.end(),
                                           [](const Follow& f) { return f.link == Link::None; });
        if (joinable) {
            std::vector<Box> all = formula;
            for (const Follow& f : follows) {
                // No sign is put in front when there is no formula to join, so the line then
                // starts with the first value itself.
                if (!all.empty()) {
                    all.push_back(ts.symbol(
                        f.link == Link::Implies ? Symbol::Implies : Symbol::Equals, false, kInk));
                }
                const std::vector<Box> more = ts.boxes(*f.formula);
                all.insert(all.end(), more.begin(), more.end());
            }
            if (ts.line(all).width <= wrapWidth_) {
                addLine(ts.line(all), 0);
                return;
            }
        }
        // Stacked: each following line starts with its sign under the formula's first "=".
        qreal alignX = kGeometry.stackIndent;
        if (!formula.empty()) {
            qreal x = 0;
            for (const Box& box : formula) {
                if (box.isEquals) {
                    // With a wrap width of 860 the limit is 473: an "=" at 40 puts the following
                    // lines at 40, one at 500 leaves them at the stack indent of 32. Only the
                    // first "=" is considered, even if it is too far right. The box's leading
                    // space is not part of x, but the sign below has the same space, so the two
                    // signs line up.
                    if (x < wrapWidth_ * kGeometry.maxAlignShare) {
                        alignX = x;
                    }
                    break;
                }
                x += box.width;
            }
            addFlow(formula, 0);
        } else {
            alignX = 0;
        }
        for (const Follow& f : follows) {
            std::vector<Box> boxes;
            if (f.link != Link::None) {
                boxes.push_back(ts.symbol(
                    f.link == Link::Implies ? Symbol::Implies : Symbol::Equals, false, kInk));
            }
            const std::vector<Box> more = ts.boxes(*f.formula);
            boxes.insert(boxes.end(), more.begin(), more.end());
            addFlow(boxes, f.link == Link::None ? kGeometry.stackIndent / 2 : alignX);
        }
    }

    // Splits at spaces as Typesetter::words() does, but in the caption font and without setting
    // single letters in italics.
    std::vector<Box> captionBoxes(const std::string& caption) const {
        const Typesetter& ts = typesetter();
        std::vector<Box> out;
        const QString s = QString::fromStdString(caption);
        qsizetype start = 0;
        while (start < s.size()) {
            qsizetype end = s.indexOf(QLatin1Char(' '), start);
            end = end < 0 ? s.size() : end + 1;
            const QString word = s.mid(start, end - start);
            Box box = ts.text(word, kCaptionFont, kCaptionInk);
            box.trailing =
                word.endsWith(QLatin1Char(' ')) ? ts.advance(QStringLiteral(" "), kCaptionFont) : 0;
            box.breakBefore = start > 0;
            out.push_back(std::move(box));
            start = end;
        }
        return out;
    }

    void addAnswer(const worksteps::LearnerAnswer& learner) {
        // Without an answer nothing is added, not even the rule or the legend of the marks.
        if (learner.answer.empty()) {
            return;
        }
        const Typesetter& ts = typesetter();
        y_ += kGeometry.sectionGap;
        Piece rule;
        rule.kind = Piece::Kind::Line;
        rule.colour = kRule;
        // Goes straight into the page, so it needs page coordinates with `left_` included, and it
        // does not count towards widest(). It lies in the middle of the section gap just added.
        rule.line = QLineF(left_, y_ - kGeometry.sectionGap / 2, left_ + wrapWidth_,
                           y_ - kGeometry.sectionGap / 2);
        rule.rect = lineBounds(rule.line, rule.width);
        page_.pieces.push_back(rule);

        Box heading =
            ts.text(QString::fromUtf8(words::word(Word::AnswerLabel)) + QStringLiteral(":  "),
                    kLabelFont, kCaptionInk);
        append(heading, ts.text(QString::fromUtf8(learner.right ? words::word(Word::RightVerdict)
                                                                : words::word(Word::WrongVerdict)),
                                kLabelFont, learner.right ? kRightInk : kWrongInk));
        addLine(heading, 0);
        addFlow(ts.boxes(learner.answer), 0);
        for (const worksteps::Formula& note : learner.notes) {
            std::vector<Box> boxes{ts.text(QStringLiteral("• "), kBodyFont, kInk)};
            const std::vector<Box> more = ts.boxes(note);
            boxes.insert(boxes.end(), more.begin(), more.end());
            addFlow(boxes, 0);
        }
        y_ += kGeometry.stepGap;
        // Set as one unbroken line; if it is wider than the wrap width it raises widest(), and
        // with it the width of the page.
        addLine(
            ts.text(QString::fromUtf8(words::word(Word::MarkLegend)), kCaptionFont, kNotCountedInk),
            0);
    }

    void addGap(qreal gap) { y_ += gap; }

    Box& page() { return page_; }
    const Box& page() const { return page_; }
    // Includes the gap after the last line, which blockOf() takes off again.
    qreal bottom() const { return y_; }
    qreal widest() const { return widest_; }

  private:
    Box page_;
    qreal left_;
    qreal y_;
    qreal wrapWidth_;
    qreal widest_ = 0;
};

// `exposed` must be in the same coordinates as the pieces, that is, after any translation of the
// painter. Order matters: later pieces cover earlier ones.
void paintPieces(QPainter& painter, const std::vector<Piece>& pieces, const QRectF& exposed) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const Typesetter& ts = typesetter();
    int currentFont = -1;
    for (const Piece& piece : pieces) {
        if (!piece.rect.intersects(exposed)) {
            continue;
        }
        switch (piece.kind) {
        case Piece::Kind::Text:
            // The font is set only when it changes; starting from -1 makes the first text piece
            // set it.
            if (piece.font != currentFont) {
                painter.setFont(ts.font(piece.font));
                currentFont = piece.font;
            }
            painter.setPen(QColor(piece.colour));
            // drawStaticText() takes the top left corner, while the piece stores its baseline, so
            // the ascent is subtracted.
            painter.drawStaticText(piece.at - QPointF(0, ts.ascent(piece.font)),
                                   ts.prepared(piece.text, piece.font));
            break;
        case Piece::Kind::Fill:
            painter.fillRect(piece.rect, QColor(piece.colour));
            break;
        case Piece::Kind::Path:
            painter.fillPath(piece.path, QColor(piece.colour));
            break;
        case Piece::Kind::Line:
            // Flat caps end a line exactly at its end points, so the lengths worked out in the
            // layout are the lengths drawn.
            painter.setPen(QPen(QColor(piece.colour), piece.width, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(piece.line);
            break;
        }
    }
    painter.restore();
}

} // namespace

qreal solutionMargin() {
    return kGeometry.margin;
}

qreal comfortableMeasure() {
    return kGeometry.measure;
}

// ---- Blocks for other pages.

struct TypesetBlock::Content {
    Box box;
    QSizeF size;
};

// A default block has no content; copies share one immutable Content, so copying does not repeat
// the layout.
TypesetBlock::TypesetBlock() = default;
TypesetBlock::~TypesetBlock() = default;
TypesetBlock::TypesetBlock(const TypesetBlock&) = default;
TypesetBlock& TypesetBlock::operator=(const TypesetBlock&) = default;
TypesetBlock::TypesetBlock(std::shared_ptr<const Content> content) : content_(std::move(content)) {}

// Without content this is the invalid size, -1 by -1, and not zero by zero.
QSizeF TypesetBlock::size() const {
    return content_ ? content_->size : QSizeF();
}

void TypesetBlock::paint(QPainter& painter, QPointF topLeft) const {
    if (!content_) {
        return;
    }
    painter.save();
    painter.translate(topLeft);
    // Pieces are in block coordinates after the translation. The area is widened by the margin so
    // that pieces just outside the measured size are still drawn.
    paintPieces(
        painter, content_->box.pieces,
        QRectF(QPointF(), content_->size)
            .adjusted(-kGeometry.margin, -kGeometry.margin, kGeometry.margin, kGeometry.margin));
    painter.restore();
}

namespace {

// The laid-out lines as a block from its first line's top to its last line's bottom.
TypesetBlock::Content blockOf(const Layout& layout, qreal top) {
    return {layout.page(), QSizeF(layout.widest(), layout.bottom() - top - kGeometry.lineGap)};
}

} // namespace

// An empty formula still gives a block with content: its one empty line adds only the line gap,
// which blockOf() removes, so the size is 0 by 0.
TypesetBlock typesetFormula(const worksteps::Formula& formula, qreal wrapWidth) {
    Layout layout(0, 0, wrapWidth);
    layout.addFlow(typesetter().boxes(formula), 0);
    return TypesetBlock(std::make_shared<const TypesetBlock::Content>(blockOf(layout, 0)));
}

TypesetBlock typesetStep(const worksteps::Step& step, qreal wrapWidth) {
    // The step's own gap above its first line is the caller's to give.
    const qreal gap = step.caption.empty() ? kGeometry.stepGap : kGeometry.captionedStepGap;
    // addStep() first moves down by the gap, so starting at -8, or -14 with a caption, puts the
    // first line at y = 0.
    Layout layout(0, -gap, wrapWidth);
    layout.addStep(step);
    return TypesetBlock(std::make_shared<const TypesetBlock::Content>(blockOf(layout, 0)));
}

// ---- The whole solution.

struct TypesetSolution::Content {
    // The layout of an empty solution. The pointer is therefore set by both constructors, and the
    // methods below use it without a check.
    Layout layout{kGeometry.margin, kGeometry.margin, kGeometry.measure};
};

TypesetSolution::TypesetSolution() : content_(std::make_shared<const Content>()) {}

// `lineWidth` is the width of the text alone; the margins are added around it. The heading and
// section labels are set as single lines, while formulas and captions wrap.
TypesetSolution::TypesetSolution(const worksteps::WorkedSolution& solution, qreal lineWidth) {
    const Typesetter& ts = typesetter();
    Content content;
    Layout& layout = content.layout;
    layout = Layout(kGeometry.margin, kGeometry.margin, lineWidth);

    layout.addLine(
        ts.text(QString::fromUtf8(words::fill(Word::SolutionHeading, {solution.heading})),
                kHeadingFont, kInk),
        0);
    layout.addGap(kGeometry.stepGap);
    if (!solution.exercise.empty()) {
        layout.addLine(
            ts.text(QString::fromUtf8(words::word(Word::ExerciseLabel)), kLabelFont, kCaptionInk),
            0);
        layout.addFlow(ts.boxes(solution.exercise), 0);
        layout.addGap(kGeometry.sectionGap);
    }
    if (!solution.steps.empty()) {
        layout.addLine(
            ts.text(QString::fromUtf8(words::word(Word::StepsLabel)), kLabelFont, kCaptionInk), 0);
    }
    for (const worksteps::Step& step : solution.steps) {
        layout.addStep(step);
    }
    layout.addAnswer(solution.learner);
    layout.addGap(kGeometry.margin);
    // The page fills the lines' width, so that the rule above the answer ends where they do.
    layout.page().width =
        std::max(layout.widest(), kGeometry.margin + lineWidth) + kGeometry.margin;
    // From here on the content is const, so sizes and painting read the layout without changing
    // it.
    content_ = std::make_shared<const Content>(std::move(content));
}

// Adding 1 before the cast leaves room for a fractional part. For a line width of 860 with nothing
// wider, the page is 18 + 860 + 18 = 896 and the result is 897.
QSize TypesetSolution::contentSize() const {
    const Layout& layout = content_->layout;
    return {static_cast<int>(layout.page().width + 1), static_cast<int>(layout.bottom() + 1)};
}

// The width the lines really take, which may be less than the page. widest() already holds the
// left margin, so only the right one is added: 412.3 gives 431.
int TypesetSolution::usedWidth() const {
    return static_cast<int>(std::ceil(content_->layout.widest() + kGeometry.margin));
}

// The paper is painted only where exposed and has to come first, since it covers whatever was
// there.
void TypesetSolution::paint(QPainter& painter, const QRect& exposed) const {
    painter.fillRect(exposed, QColor(kPaper));
    paintPieces(painter, content_->layout.page().pieces, exposed);
}

} // namespace solution
