#include "appicon.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr int kWindowSizes[] = {48, 128};
constexpr int kInstalledSizes[] = {48, 128, 256};

QImage premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The icon lives in a static library; its resources reach the program only if the linker kept
// them, which this test program proves by linking that library like the program does.
TEST(ApplicationIcon, IsLinkedInWithTheWindowSizes) {
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({QSize(48, 48), QSize(128, 128)}));
    for (int size : {16, 48, 64, 128, 256}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_FALSE(image.isNull()) << size;
        EXPECT_EQ(image.size(), QSize(size, size));
        // A rounded sign: opaque in the middle, see-through in the corners.
        EXPECT_EQ(image.pixelColor(size / 2, size / 2).alpha(), 255) << size;
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << size;
    }
}

TEST(ApplicationIcon, IsLeftInTheBuildForInstalling) {
    const QDir hicolor(QStringLiteral(KORVINA_ICON_DIR));
    for (int size : kInstalledSizes) {
        const QImage image(hicolor.filePath(QStringLiteral("%1x%1/apps/korvina.png").arg(size)));
        EXPECT_EQ(image.size(), QSize(size, size)) << size;
    }
    // The window shows the installed icon, pixel for pixel.
    const QIcon linked = applicationIcon();
    for (int size : kWindowSizes) {
        const QImage installed(
            hicolor.filePath(QStringLiteral("%1x%1/apps/korvina.png").arg(size)));
        EXPECT_EQ(premultiplied(installed),
                  premultiplied(linked.pixmap(QSize(size, size)).toImage()))
            << size;
    }
}

} // namespace
