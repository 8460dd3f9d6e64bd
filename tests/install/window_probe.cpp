// Tells from a running window's pixels which start page it shows: the main menu has its picture
// buttons on the left and the menu picture beside them; the error page leaves both places white.
//
// Usage: korvina_window_probe <X window id> [copy.png]
// Prints the share of inked pixels in both places and the verdict; exits 0 for the main menu,
// 1 for the error page, 2 when it cannot tell.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>

#include <cstdio>

namespace {

// Share of pixels in the rectangle that are clearly not white.
double inkedShare(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty()) {
        return 0.0;
    }
    long inked = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) < 230 || qGreen(pixel) < 230 || qBlue(pixel) < 230) {
                ++inked;
            }
        }
    }
    return double(inked) / double(inside.width() * inside.height());
}

// Places as shares of the window, so a scaled window is judged the same way.
QRect place(const QSize& size, double left, double top, double right, double bottom) {
    return QRect(QPoint(int(left * size.width()), int(top * size.height())),
                 QPoint(int(right * size.width()) - 1, int(bottom * size.height()) - 1));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <window id> [copy.png]\n", argv[0]);
        return 2;
    }
    bool ok = false;
    const WId window = QString::fromLatin1(argv[1]).toULongLong(&ok, 0);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!ok || screen == nullptr) {
        std::fprintf(stderr, "no window id or no screen\n");
        return 2;
    }
    const QImage image = screen->grabWindow(window).toImage();
    // Anything much smaller than the fixed-size main window is the wrong window.
    if (image.width() < 400 || image.height() < 300) {
        std::fprintf(stderr, "could not read window %s\n", argv[1]);
        return 2;
    }
    if (argc == 3) {
        image.save(QString::fromLocal8Bit(argv[2]));
    }

    // Left: the column of picture buttons (main menu x < 170 of 917). Right: the menu picture
    // at (180, 60), 680 x 481, below the instruction line.
    const double buttons = inkedShare(image, place(image.size(), 0.01, 0.15, 0.18, 0.90));
    const double picture = inkedShare(image, place(image.size(), 0.21, 0.15, 0.92, 0.84));
    std::printf("window %dx%d, inked: buttons %.3f, menu picture %.3f\n", image.width(),
                image.height(), buttons, picture);

    // A window not yet painted reads as all ink; the menu's buttons and picture leave white.
    if (buttons > 0.04 && buttons < 0.9 && picture > 0.25 && picture < 0.9) {
        std::printf("main menu\n");
        return 0;
    }
    if (buttons < 0.01 && picture < 0.03) {
        std::printf("error page\n");
        return 1;
    }
    std::printf("neither main menu nor error page\n");
    return 2;
}
