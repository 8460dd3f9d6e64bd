#include "appicon.h"

#include "rawpicture.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QString>

#include <algorithm>
#include <array>

namespace {

constexpr std::array kSizes{48, 128};

QImage iconImage(int size) {
    const QResource resource(QStringLiteral(":/korvina/icons/korvina-%1.raw").arg(size));
    return bildwerk::decodeRawPicture(resource.uncompressedData());
}

// Unpacks a size only when it is asked for and keeps nothing: the window system takes a copy
// when the icon is set, so the pixels need not stay in the program for the life of the window.
class RawIconEngine : public QIconEngine {
  public:
    QIconEngine* clone() const override { return new RawIconEngine; }
    QString key() const override { return QStringLiteral("KorvinaRawIcon"); }
    bool isNull() override { return false; }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (int size : kSizes) {
                sizes.append(QSize(size, size));
            }
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    // The icon looks the same in every mode and state.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize square = actualSize(size, QIcon::Normal, QIcon::Off);
        if (square.isEmpty()) {
            return {};
        }
        QImage image = iconImage(bestSide(square));
        if (image.isNull()) {
            return {};
        }
        if (image.size() != square) {
            image = image.scaled(square, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

  private:
    // The smallest stored size that is not smaller than asked, else the largest.
    static int bestSide(const QSize& size) {
        const int wanted = size.width();
        for (int side : kSizes) {
            if (side >= wanted) {
                return side;
            }
        }
        return kSizes.back();
    }
};

} // namespace

QIcon applicationIcon() {
    return QIcon(new RawIconEngine);
}
