/*
 * Draws a catalogue entry or the program's icon into a fresh image. The role of an entry chooses
 * both the background and the drawing function, which works in unscaled coordinates at any scale.
 * Catalogue pictures are opaque and blend into the background colour; the icon keeps its
 * transparency.
 */
#include "renderer.h"

#include "buttons.h"
#include "emblems.h"
#include "palette.h"

#include <QPainter>

namespace bildwerk {

QImage renderPicture(const PictureEntry& entry, const ProductDetails& product, int scale) {
    // An entry of 150 by 25 becomes 300 by 50 pixels at scale 2, while the drawing code still sees
    // 150 by 25.
    QImage image(entry.size.width * scale, entry.size.height * scale, QImage::Format_RGB32);
    image.fill(sitsOnBoard(entry.role) ? palette::kBoard : palette::kWindow);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QRectF picture(0, 0, entry.size.width, entry.size.height);
        switch (entry.role) {
        case Role::ModeButton:
        case Role::BarButton:
        case Role::CheckButton:
        case Role::AnswerButton:
            drawButton(painter, entry);
            break;
        case Role::VerdictRight:
        case Role::VerdictWrong:
            drawVerdict(painter, picture, entry.role == Role::VerdictRight);
            break;
        case Role::Undefined:
            drawUndefinedSign(painter, picture);
            break;
        case Role::Header:
            drawHeader(painter, picture, product.name);
            break;
        case Role::MainMenu:
            drawMainMenu(painter, picture, product);
            break;
        case Role::Information:
            drawInformation(painter, picture, product);
            break;
        }
    }
    // The ratio is set after painting because a painter opened on an image of ratio 2 scales by
    // itself; together with scale() above, everything would come out four times as wide and high.
    image.setDevicePixelRatio(scale);
    return image;
}

QImage renderIcon(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawAppEmblem(painter, QRectF(0, 0, pixels, pixels));
    return image;
}

} // namespace bildwerk
