#include "appicon.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr int kSizes[] = {48, 128, 256};

// The icon lives in a static library; its resources reach the program only if the linker kept
// them, which this test program proves by linking that library like the program does.
TEST(ApplicationIcon, IsLinkedInWithItsThreeSizes) {
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : kSizes) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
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
    const QIcon linked = applicationIcon();
    for (int size : kSizes) {
        const QImage image(hicolor.filePath(QStringLiteral("%1x%1/apps/korvina.png").arg(size)));
        EXPECT_EQ(image.size(), QSize(size, size)) << size;
        // The installed icon is the one the window shows.
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  linked.pixmap(QSize(size, size))
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << size;
    }
}

} // namespace
