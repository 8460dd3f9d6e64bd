// The solution window on the offscreen platform: one wrongly answered exercise per page,
// rendered at scale 1 and 2 into the build tree for a look, and what screen readers get.

#include "solutionwindow.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Scene {
    const char* name;
    Exercise exercise;
};

Exercise make(int page, Cells a, int formatA, Cells b, int formatB, int form, Cells answer) {
    Exercise e;
    e.page = page;
    e.matrixA = a;
    e.formatA = formatA;
    e.matrixB = b;
    e.formatB = formatB;
    e.resultForm = form;
    e.answer = answer;
    return e;
}

std::vector<Scene> scenes() {
    std::vector<Scene> out;
    out.push_back({"page1-transpose", make(Page_Transpose, {1, -2, 0, 4, 5, -6}, 4, {}, 0, 6,
                                           {1, 4, 0, -2, 5, 0, 0, 6})});
    Exercise difference =
        make(Page_Sum, {3, -2, 0, 0, 5}, 3, {-4, -2, 0, 7, 0}, 3, 3, {7, 0, 0, 7, 5});
    difference.operatorCode = 1;
    out.push_back({"page2-difference", difference});
    out.push_back({"page2-undefined",
                   make(Page_Sum, {3, -2, 0, 1, 5, 6}, 4, {1, 2, 3, 4}, 3, 4, {1, 2, 3, 4, 5, 6})});
    Exercise scalar = make(Page_Scalar, {3, 0, -4, 1, 9, -7, 2, 2, 8}, 7, {}, 0, 7,
                           {-6, 0, 8, -2, -18, 14, -4, 4, -16});
    scalar.scalar = -2;
    out.push_back({"page3-scalar", scalar});
    out.push_back({"page4-product", make(Page_Product, {1, 6, -2, 3, 0, 4}, 4,
                                         {9, 1, 0, -2, 5, 0, 3, -1}, 6, 3, {-3, 31, 0, 15, -1})});
    out.push_back({"page4-scalar", make(Page_Product, {1, 6}, 0, {9, 0, 0, -2}, 2, 3, {-3})});
    Exercise value =
        make(Page_Determinant, {1, 2, 3, 4, 5, 6, 7, 8, 10}, 7, {}, 0, Form_Determinant_Page, {3});
    value.detKind = 8;
    out.push_back({"page5-sarrus", value});
    Exercise reason =
        make(Page_Determinant, {1, 2, -4, 3, -1, 2, 5, 3, -6}, 7, {}, 0, Form_Determinant_Page, {});
    reason.detKind = 5;
    reason.chosenKind = 4;
    out.push_back({"page5-reason", reason});
    Exercise inverse = make(Page_Inverse, {1, 2, 3, 0, 1, 4, 5, 6, 0}, 7, {}, 0, 7,
                            {-24, 18, 5, 20, 15, -4, -5, 4, 1});
    inverse.solution[0] = -1;
    out.push_back({"page6-inverse", inverse});
    Exercise singular =
        make(Page_Inverse, {2, 0, 1, 1, 3, 2, 1, 1, 1}, 7, {}, 0, 7, {1, 1, -3, 1, 1, -3});
    singular.solution[0] = 1;
    out.push_back({"page6-singular", singular});
    Exercise special =
        make(Page_Special, {1, 2, 3, 2, 5, 6, 3, 6, 9}, 0, {}, 0, Form_Special_Page, {});
    special.specialKind = 4;
    special.chosenKind = 5;
    out.push_back({"page7-special", special});
    return out;
}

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
