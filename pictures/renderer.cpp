#include "renderer.h"

#include "buttons.h"
#include "emblems.h"
#include "palette.h"

#include <QPainter>

namespace bildwerk {

QImage renderPicture(const PictureSpec& spec, const ProductDetails& product, int scale) {
    QImage image(spec.size.width * scale, spec.size.height * scale, QImage::Format_RGB32);
    image.fill(sitsOnBoard(spec.role) ? palette::board : palette::window);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QRectF picture(0, 0, spec.size.width, spec.size.height);
        const QString label = QString::fromUtf8(spec.label.data(), spec.label.size());
        switch (spec.role) {
        case Role::ModeButton:
        case Role::BarButton:
        case Role::CheckButton:
        case Role::AnswerButton:
            drawButton(painter, spec);
            break;
        case Role::VerdictRight:
        case Role::VerdictWrong:
            drawVerdict(painter, picture, spec.role == Role::VerdictRight);
            break;
        case Role::Undefined:
            drawUndefinedSign(painter, picture);
            break;
        case Role::Header:
            drawHeader(painter, picture, label);
            break;
        case Role::MainMenu:
            drawMainMenu(painter, picture, product);
            break;
        case Role::Information:
            drawInformation(painter, picture, product);
            break;
        }
    }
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
