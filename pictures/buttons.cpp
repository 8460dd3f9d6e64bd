/*
 * Paints the push buttons of the picture catalogue in their normal, pressed and selected looks.
 * drawButton saves the painter, turns on antialiasing and branches by role: answer buttons get a
 * card with a matrix glyph and a left-set label, the others a bar face with a centred group of
 * optional line glyph and label. Both paths work from back to front, with background, shadow,
 * face, inner shade, border and finally glyph and text, so later steps cover the edges of earlier
 * ones.
 */
#include "buttons.h"

#include "drawing.h"
#include "glyphs.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>

namespace bildwerk {
namespace {

constexpr double kLabelPadding = 7.0;
constexpr double kGlyphSize = 13.0;
constexpr double kGlyphGap = 6.0;
constexpr double kLabelPixels = 12.0;
// Lower limit passed to fittedFont when a label is too wide for its button.
constexpr double kSmallestLabelPixels = 10.0;

constexpr double kAnswerLabelPixels = 13.0;
constexpr double kAnswerGlyphSize = 21.0;
constexpr double kAnswerGlyphLeft = 9.0;
constexpr double kAnswerLabelLeft = 40.0;
// Leaves the normal picture (31 high) room for its shadow and the pressed one (30) for its shift.
constexpr double kAnswerFaceHeight = 27.0;

// Colours of one bar button look; answer buttons choose theirs in drawAnswerButton.
struct Face {
    QColor top;
    QColor bottom;
    QColor border;
    QColor text;
    QColor glyph;
};

Face faceOf(const PictureEntry& entry) {
    switch (entry.look) {
    case Look::Pressed:
        return {palette::kPressedTop, palette::kPressedBottom, palette::kPressedBorder,
                palette::kInk, palette::kAccentDark};
    case Look::Selected:
        return {palette::kSelectedTop, palette::kSelectedBottom, palette::kSelectedBorder,
                palette::kWindow, palette::kWindow};
    // Normal leaves the switch for the return at the end. Without a default label, compilers can
    // warn when a new Look is not handled.
    case Look::Normal:
        break;
    }
    return {palette::kFaceTop, palette::kFaceBottom, palette::kFaceBorder, palette::kInk,
            palette::kAccent};
}

QLinearGradient verticalGradient(const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, bottom);
    return gradient;
}

// A pushed-in face gets a soft shade along its upper edge.
void drawInnerShade(QPainter& painter, const QRectF& body, double radius) {
    painter.save();
    // The clip keeps the shade inside the rounded corners, since fillRect alone would also tint
    // the square ones. Below the four pixels of the gradient its last colour, transparent, carries
    // on, so the rest of the face is unchanged.
    painter.setClipPath(roundedPath(body, radius));
    QLinearGradient shade(body.topLeft(), body.topLeft() + QPointF(0, 4));
    shade.setColorAt(0.0, palette::kInnerShade);
    shade.setColorAt(1.0, Qt::transparent);
    painter.fillRect(body, shade);
    painter.restore();
}

// Fills the face first, then shades it if pressed, and strokes the border last so that the shade
// cannot dull the line.
void drawFace(QPainter& painter, const QRectF& body, const Face& face, bool pressed) {
    const double radius = measure::kRadius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(verticalGradient(body, face.top, face.bottom));
    painter.drawPath(roundedPath(body, radius));
    if (pressed) {
        drawInnerShade(painter, body, radius);
    }
    painter.setPen(QPen(face.border, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundedPath(hairlineRect(body), radius - 0.5));
}

void drawBarButton(QPainter& painter, const PictureEntry& entry) {
    const QRectF picture(0, 0, entry.size.width, entry.size.height);
    const bool pressed = entry.look == Look::Pressed;
    const Face face = faceOf(entry);
    // Fills the whole picture first, because the rounded face leaves the corners uncovered.
    painter.fillRect(picture, palette::kWindow);

    // Resting buttons stand one pixel proud of the page; a press moves the face into that pixel.
    QRectF body = picture.adjusted(0, 0, 0, -1);
    if (pressed) {
        body.translate(0, 1);
    } else {
        // The shadow is the face's own shape one pixel lower, so once the face is painted over it
        // mainly the bottom edge shows.
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::kShadow);
        painter.drawPath(roundedPath(body.translated(0, 1), measure::kRadius));
    }
    drawFace(painter, body, face, pressed);

    const QString label = QString::fromUtf8(entry.label.data(), entry.label.size());
    const bool hasGlyph = entry.glyph != Glyph::None;
    const bool strong = entry.role == Role::CheckButton;
    // Width left for the label. On a 150 pixel button that is 150 - 14 = 136, or 136 - 19 = 117
    // when a glyph and its gap take their share.
    const double room =
        body.width() - 2 * kLabelPadding - (hasGlyph ? kGlyphSize + kGlyphGap : 0.0);
    const QFont font =
        fittedFont(uiFont(kLabelPixels, strong ? Weight::Bold : Weight::Regular,
                          entry.role == Role::ModeButton ? Width::Condensed : Width::Normal),
                   label, room, kSmallestLabelPixels);

    // Measured with the fitted font, not the requested one, or a shrunken label would sit off
    // centre.
    const double labelWidth = textWidth(font, label);
    const double groupWidth = labelWidth + (hasGlyph ? kGlyphSize + kGlyphGap : 0.0);
    // Centres glyph and label as one group. A 60 pixel label with a glyph makes a group of 79, so
    // on a 150 pixel button the glyph starts at 75 - 39.5 = 35.5 and the text at 54.5.
    double x = body.center().x() - groupWidth / 2.0;
    if (hasGlyph) {
        // The quit glyph keeps its own colour when normal or pressed; on a selected face it takes
        // the face's glyph colour like the others.
        const QColor glyphColour = entry.glyph == Glyph::Quit && entry.look != Look::Selected
                                       ? palette::kQuit
                                       : face.glyph;
        const QRectF glyphBox(x, body.center().y() - kGlyphSize / 2.0, kGlyphSize, kGlyphSize);
        drawLineGlyph(painter, entry.glyph, glyphBox, glyphColour);
        x += kGlyphSize + kGlyphGap;
    }
    drawText(painter, QRectF(x, body.top(), labelWidth, body.height()), label, font, face.text,
             Qt::AlignLeft);
}

void drawAnswerButton(QPainter& painter, const PictureEntry& entry) {
    const QRectF picture(0, 0, entry.size.width, entry.size.height);
    const bool pressed = entry.look == Look::Pressed;
    painter.fillRect(picture, palette::kBoard);

    // The top row stays board green, so a pressed picture drawn one pixel lower leaves no seam.
    const QRectF body(0, 1, picture.width(), kAnswerFaceHeight);
    // The face stays at the same place within both pictures. Only the shadow differs: a plain
    // one-pixel edge when pressed, a soft one otherwise.
    if (pressed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::kCardPressedShadow);
        painter.drawPath(roundedPath(body.translated(0, 1), measure::kRadius));
    } else {
        drawSoftShadow(painter, body, measure::kRadius, 1.5, palette::kCardShadow, 1.5);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(
        verticalGradient(body, pressed ? palette::kCardPressedTop : palette::kCardTop,
                         pressed ? palette::kCardPressedBottom : palette::kCardBottom));
    painter.drawPath(roundedPath(body, measure::kRadius));
    if (pressed) {
        drawInnerShade(painter, body, measure::kRadius);
    }
    painter.setPen(QPen(pressed ? palette::kPressedBorder : palette::kCell, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundedPath(hairlineRect(body), measure::kRadius - 0.5));

    // The face spans y 1 to 28, so its centre is 14.5 and the 21 pixel glyph starts at y 4. It
    // ends at x 30, ten pixels before the label.
    const QRectF glyph(kAnswerGlyphLeft, body.center().y() - kAnswerGlyphSize / 2.0,
                       kAnswerGlyphSize, kAnswerGlyphSize);
    drawMatrixGlyph(painter, entry.glyph, glyph);

    const QString label = QString::fromUtf8(entry.label.data(), entry.label.size());
    // On a 250 pixel button the label may take 250 - 40 - 7 = 203 pixels before the font is
    // reduced.
    const QFont font =
        fittedFont(uiFont(kAnswerLabelPixels), label,
                   body.width() - kAnswerLabelLeft - kLabelPadding, kSmallestLabelPixels);
    drawText(painter, QRectF(kAnswerLabelLeft, body.top(), body.width(), body.height()), label,
             font, palette::kInk, Qt::AlignLeft);
}

} // namespace

// The save and restore pair keeps pens, brushes and render hints from leaking into the caller's
// painter.
void drawButton(QPainter& painter, const PictureEntry& entry) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (entry.role == Role::AnswerButton) {
        drawAnswerButton(painter, entry);
    } else {
        drawBarButton(painter, entry);
    }
    painter.restore();
}

} // namespace bildwerk
