#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace bildwerk {

// What the large pictures say about the product; the build fills it from its settings.
struct ProductDetails {
    QString name;
    QString version;
    QString maker;
    QString webAddress;
    QString mailAddress;
};

// The main menu's welcome picture.
void drawMainMenu(QPainter& painter, const QRectF& picture, const ProductDetails& product);

// The information page. The window paints the mail and web buttons over it at the places of
// kInfoMailButton and kInfoWebButton, so those stay free.
void drawInformation(QPainter& painter, const QRectF& picture, const ProductDetails& product);

inline constexpr QRectF kInfoMailButton{458, 81, 150, 25};
inline constexpr QRectF kInfoWebButton{458, 135, 150, 25};

} // namespace bildwerk
