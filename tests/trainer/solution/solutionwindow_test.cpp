// The solution window on the offscreen platform: one wrongly answered exercise per page,
// rendered at scale 1 and 2 into the build tree for a look, and what screen readers get.

#include "solutionscenes.h"
#include "solution/solutionwindow.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using solutionscenes::Scene;
using solutionscenes::scenes;

QImage render(const solution::SolutionWindow& window, qreal scale) {
    QWidget* canvas = window.canvas();
    QImage image(canvas->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    canvas->render(&image);
    return image;
}

int pixelsNear(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (std::abs(qRed(p) - qRed(colour)) < 40 &&
                std::abs(qGreen(p) - qGreen(colour)) < 40 &&
                std::abs(qBlue(p) - qBlue(colour)) < 40) {
                ++count;
            }
        }
    }
    return count;
}

TEST(SolutionWindow, RendersEveryPageAtBothScales) {
    const QString folder = QStringLiteral(KORVINA_SOLUTION_PICTURES);
    ASSERT_TRUE(QDir().mkpath(folder));
    solution::SolutionWindow window;
    for (const Scene& scene : scenes()) {
        SCOPED_TRACE(scene.name);
        window.setExercise(scene.exercise);
        const QSize size = window.contentSize();
        EXPECT_GT(size.width(), 200);
        EXPECT_GT(size.height(), 150);
        for (const int scale : {1, 2}) {
            const QImage image = render(window, scale);
            EXPECT_EQ(image.size(), size * scale);
            // Every scene has a wrong answer: its marks are drawn in red.
            EXPECT_GT(pixelsNear(image, qRgb(190, 0, 0)), 20 * scale * scale);
            const QString file =
                folder +
                QStringLiteral("/%1@%2x.png").arg(QString::fromLatin1(scene.name)).arg(scale);
            EXPECT_TRUE(image.save(file));
        }
    }
}

TEST(SolutionWindow, IsANonModalWindowThatScreenReadersCanRead) {
    solution::SolutionWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Lösungsweg"));
    EXPECT_TRUE(window.isWindow());
    EXPECT_FALSE(window.isModal());

    const std::vector<Scene> all = scenes();
    window.setExercise(all.front().exercise);
    const QString first = window.plainText();
    EXPECT_TRUE(first.contains(QStringLiteral("Zeile i von A wird Spalte i von Aᵀ")));
    EXPECT_EQ(window.canvas()->accessibleDescription(), first);
    EXPECT_EQ(window.accessibleName(), QStringLiteral("Lösungsweg"));

    // A new evaluation replaces the content.
    window.setExercise(all.back().exercise);
    EXPECT_NE(window.plainText(), first);
    EXPECT_TRUE(window.plainText().contains(QStringLiteral("symmetrische Matrix")));
    EXPECT_EQ(window.canvas()->accessibleDescription(), window.plainText());
}

} // namespace
