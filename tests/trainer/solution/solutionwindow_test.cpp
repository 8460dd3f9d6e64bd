// The solution window on the offscreen platform: one wrongly answered exercise per page,
// rendered at scale 1 and 2 into the build tree for a look, and what screen readers get.

#include "solution/solutionwindow.h"
#include "solutionscenes.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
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

TEST(SolutionWindow, OpensOnASmallLaptopWithEveryLineInside) {
    // The narrowest screen the trainer is made for. Each page's heaviest solution opens at the
    // width that screen gives: sentences wrap, formulas stay whole, and no line is wider than
    // the window, so no horizontal scroll bar appears.
    const QSize laptop(1366, 768);
    for (const Scene& scene : scenes()) {
        SCOPED_TRACE(scene.name);
        solution::SolutionWindow window;
        window.setExercise(scene.exercise);
        const QSize opening = window.openingSizeOn(laptop);
        EXPECT_LE(opening.width(), laptop.width() * 9 / 10);
        EXPECT_LE(opening.height(), laptop.height() * 9 / 10);
        window.resize(opening);
        window.show();
        QCoreApplication::processEvents();
        EXPECT_LE(window.linesWidth(), window.scrollArea()->viewport()->width());
        EXPECT_FALSE(window.scrollArea()->horizontalScrollBar()->isVisible());
    }
}

TEST(SolutionWindow, WrapsItsSentencesToANarrowWindow) {
    // The product's shape sentence is the longest; narrowed, it breaks into lines that fit.
    solution::SolutionWindow window;
    const std::vector<Scene> all = scenes();
    const auto product = std::find_if(all.begin(), all.end(), [](const Scene& s) {
        return std::string(s.name) == "page4-product";
    });
    ASSERT_NE(product, all.end());
    window.setExercise(product->exercise);
    const int tall = window.openingSizeOn({1366, 768}).height();
    const QSize narrow = window.openingSizeOn({560, 900});
    EXPECT_EQ(narrow.width(), 504);
    window.resize(narrow);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_LE(window.linesWidth(), window.scrollArea()->viewport()->width());
    EXPECT_GT(window.contentSize().height() + 2, tall) << "more lines than at the wider width";
}

TEST(SolutionWindow, GrowsForATallerSolutionWhileOpen) {
    const std::vector<Scene> all = scenes();
    const auto scene = [&](std::string_view name) {
        return std::find_if(all.begin(), all.end(), [&](const Scene& s) { return s.name == name; })
            ->exercise;
    };
    solution::SolutionWindow window;
    window.setExercise(scene("page4-scalar")); // a product that is a single number
    window.show();
    QCoreApplication::processEvents();
    const QSize small = window.size();
    const QSize most =
        solution::openingSize({100000, 100000}, window.screen()->availableGeometry().size());
    ASSERT_LT(small.height(), most.height());

    window.setExercise(scene("page6-inverse"));
    EXPECT_GT(window.height(), small.height());
    EXPECT_EQ(window.height(), std::min(window.contentSize().height() + 2, most.height()));
    EXPECT_LE(window.width(), most.width());

    // Back to a small one, it keeps the size the learner has seen.
    const QSize large = window.size();
    window.setExercise(scene("page4-scalar"));
    EXPECT_EQ(window.size(), large);
}

TEST(WindowsOfTheirOwn, OpenBesideTheMainWindowAndOnTheScreen) {
    // The main window's frame on a laptop's area below a panel, and on a second screen.
    const QRect laptop(0, 0, 1366, 740);
    const QRect second(1920, 0, 1920, 1050);
    const struct {
        const char* name;
        QRect main;
        QSize size;
        QRect available;
        QPoint place;
    } cases[] = {
        {"room on the right", {0, 0, 929, 660}, {400, 500}, laptop, {941, 0}},
        {"room on the left only", {437, 20, 929, 660}, {400, 500}, laptop, {25, 20}},
        {"no room: over its mode buttons", {218, 40, 929, 660}, {600, 500}, laptop, {0, 40}},
        {"just too little room", {220, 0, 929, 660}, {420, 500}, laptop, {0, 0}},
        {"moved up to fit below", {0, 300, 929, 660}, {400, 600}, laptop, {941, 140}},
        {"wider than the screen", {0, 0, 929, 660}, {2000, 900}, laptop, {0, 0}},
        {"main partly off the screen", {-200, -50, 929, 660}, {400, 500}, laptop, {741, 0}},
        {"on the second screen", {2000, 100, 929, 660}, {600, 500}, second, {2941, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint place = windowsize::placeBeside(c.main, c.size, c.available);
        EXPECT_EQ(place, c.place);
        const QRect placed(place, c.size);
        if (c.size.width() <= c.available.width()) {
            EXPECT_TRUE(c.available.contains(placed.topLeft()));
        }
    }
}

TEST(SolutionWindow, NarrowsToTheRoomBesideTheMainWindowRatherThanCoverIt) {
    const std::vector<Scene> all = scenes();
    const auto product = std::find_if(all.begin(), all.end(), [](const Scene& s) {
        return std::string_view(s.name) == "page4-product";
    });
    ASSERT_NE(product, all.end());
    const QRect available(0, 0, 1920, 1050);
    const QRect main(480, 100, 929, 660); // centred: 499 pixels free on the right
    solution::SolutionWindow window;
    window.setExercise(product->exercise);
    ASSERT_GT(window.width(), 499) << "wider than the room when it may";
    window.placeBeside(main, available);
    const QRect placed(window.pos(), window.size());
    EXPECT_FALSE(placed.intersects(main));
    EXPECT_TRUE(available.contains(placed));
    window.show();
    QCoreApplication::processEvents();
    EXPECT_LE(window.linesWidth(), window.scrollArea()->viewport()->width()) << "nothing cut";

    // On a laptop with the main window in the middle no side has the room: a narrow column at
    // the screen's left edge covers only the main window's mode buttons.
    solution::SolutionWindow overMain;
    overMain.setExercise(all.front().exercise); // a transpose: no formula wider than the column
    const QRect laptop(0, 0, 1366, 740);
    const QRect centred(224, 40, 917, 660);
    overMain.placeBeside(centred, laptop);
    EXPECT_EQ(overMain.pos(), QPoint(0, 40));
    // The board's green starts 195 pixels into the main window, inside its frame.
    EXPECT_LE(overMain.x() + overMain.width(), centred.x() + 195) << "off the board";
}

} // namespace
