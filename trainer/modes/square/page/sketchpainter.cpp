/*
 * Replays a sketch on the dialog by turning each item into one drawing call. Two helpers translate
 * the sketch's own font and alignment values into those of the platform, which keeps the sketch
 * free of window types.
 */
#include "modes/square/page/sketchpainter.h"

#include "drawing/painting.h"

#include "drawingcontext.h"

namespace {

const platform::Font& fontFor(const DialogFonts& fonts, SketchFont font) {
    switch (font) {
    case SketchFont::Verdana48:
        return fonts.Font_Verdana48;
    case SketchFont::Verdana64:
        return fonts.Font_Verdana64;
    case SketchFont::Verdana80:
        return fonts.Font_Verdana80;
    case SketchFont::Verdana20:
        // Leaves the switch so that the return below also covers a value outside the enumeration.
        break;
    }
    return fonts.Font_Verdana20;
}

platform::TextAlign alignFor(SketchAlign align) {
    switch (align) {
    case SketchAlign::Centre:
        return platform::TextAlign::Centre;
    case SketchAlign::Right:
        return platform::TextAlign::Right;
    case SketchAlign::Left:
        break;
    }
    return platform::TextAlign::Left;
}

} // namespace

void paintSketch(const Painting& paint, const Sketch& sketch) {
    platform::DrawingContext ctx(paint.window);
    ctx.setBackgroundTransparent(true);
    for (const SketchItem& item : sketch.items()) {
        // An item holds exactly one alternative, so at most one branch runs. A new item type needs
        // its own branch here, or it is skipped silently.
        if (const auto* fill = std::get_if<SketchFill>(&item)) {
            ctx.fillRect(fill->rect, fill->colour);
        } else if (const auto* text = std::get_if<SketchText>(&item)) {
            // The context is shared by all texts, so font, colour and alignment are set anew for
            // each one.
            ctx.selectFont(fontFor(paint.fonts, text->font));
            ctx.setTextColour(text->colour);
            ctx.setTextAlign(alignFor(text->align));
            ctx.drawText(text->x, text->y, text->text);
        } else if (const auto* line = std::get_if<SketchLine>(&item)) {
            ctx.drawLine(line->from, line->to, line->colour, line->width);
        } else if (const auto* picture = std::get_if<SketchPicture>(&item)) {
            const platform::Rect& r = picture->rect;
            paint.drawBitmap(picture->number, r.x, r.y, r.w, r.h);
        }
    }
}
