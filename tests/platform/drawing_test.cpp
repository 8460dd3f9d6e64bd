/*
 * Checks, pixel by pixel, what DrawingContext leaves on the window's canvas: fills, pictures,
 * lines and text. The tests draw inside an inner scope, so the context is gone before the canvas
 * is read. Results are read as logical pixels through canvasPixel, as device pixels from the
 * canvas image, or as the bounds of all ink through inkBox. The fill and picture tests run at
 * canvas ratios 1 and 2, where one logical pixel covers one or four device pixels.
 */
#include "drawingcontext.h"
#include "font.h"
#include "testwindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

using platform::DrawingContext;
using platform::Rgb;
using platform::TextAlign;

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGreen{0, 85, 25};
constexpr Rgb kRed{255, 0, 0};
// The 20 is the height of the whole character cell, and the background test counts on exactly that
// many filled rows.
const platform::FontSpec kVerdana20{"Verdana", 20, 0, 1, 400};

class CanvasRatio : public ::testing::TestWithParam<double> {
  protected:
    // The ratio is set before anything is drawn, and the window needn't be shown for its canvas to
    // be used.
    void SetUp() override { window.setCanvasPixelRatio(GetParam()); }
    TestWindow window;
};

TEST_P(CanvasRatio, CanvasHasDevicePixelsAndStartsWhite) {
    EXPECT_EQ(window.canvas().size(), QSize(917, 629) * GetParam());
    EXPECT_EQ(window.canvasPixelRatio(), GetParam());
    EXPECT_EQ(window.canvasPixel({0, 0}), kWhite);
    EXPECT_EQ(window.canvasPixel({916, 628}), kWhite);
}

TEST_P(CanvasRatio, FillsArePixelExact) {
    {
        DrawingContext ctx(window);
        ctx.fillRect({10, 20, 30, 40}, kRed);
    }
    const double r = GetParam();
    const QImage& c = window.canvas();
    const QRgb red = qRgb(255, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // Every device pixel inside, none outside.
    EXPECT_EQ(c.pixel(10 * r, 20 * r), red);
    // The rectangle is given as left, top, width and height, so it ends before x = 40 and y = 60.
    // At ratio 2 the last red device pixel is (79, 119), and column 80 is white.
    EXPECT_EQ(c.pixel(40 * r - 1, 60 * r - 1), red);
    EXPECT_EQ(c.pixel(10 * r - 1, 20 * r), white);
    EXPECT_EQ(c.pixel(10 * r, 20 * r - 1), white);
    EXPECT_EQ(c.pixel(40 * r, 30 * r), white);
    EXPECT_EQ(c.pixel(20 * r, 60 * r), white);
}

TEST_P(CanvasRatio, PicturesAreCopiedCutToTheGivenSize) {
    const double r = GetParam();
    QImage picture(QSize(20, 10) * r, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Without this, at ratio 2 the picture would count as 40 x 20 logical pixels instead of 20 x
    // 10.
    picture.setDevicePixelRatio(r);
    {
        DrawingContext ctx(window);
        // Cut, not scaled: the 20 x 10 picture fills just columns 50 to 64 and rows 60 to 64.
        ctx.drawPicture(picture, 50, 60, 15, 5);
        // A null picture draws nothing, so (0, 0) must still be white afterwards.
        ctx.drawPicture(QImage(), 0, 0, 10, 10);
    }
    EXPECT_EQ(window.canvasPixel({50, 60}), kRed);
    EXPECT_EQ(window.canvasPixel({64, 64}), kRed);
    EXPECT_EQ(window.canvasPixel({65, 60}), kWhite);
    EXPECT_EQ(window.canvasPixel({50, 65}), kWhite);
    EXPECT_EQ(window.canvas().pixel(65 * r - 1, 65 * r - 1), qRgb(255, 0, 0));
    EXPECT_EQ(window.canvasPixel({0, 0}), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Ratios, CanvasRatio, ::testing::Values(1.0, 2.0));

TEST(Drawing, NestedContextsShareTheCanvas) {
    TestWindow window;
    {
        DrawingContext outer(window);
        outer.fillRect({0, 0, 10, 10}, kRed);
        {
            DrawingContext inner(window);
            inner.fillRect({20, 0, 10, 10}, kGreen);
        }
        // The outer context must go on working after the inner one has ended. Qt allows only one
        // active painter on a paint device, so the two cannot each open their own on the canvas.
        outer.fillRect({40, 0, 10, 10}, kRed);
    }
    EXPECT_EQ(window.canvasPixel({5, 5}), kRed);
    EXPECT_EQ(window.canvasPixel({25, 5}), kGreen);
    EXPECT_EQ(window.canvasPixel({45, 5}), kRed);
}

TEST(Drawing, WideLinesCoverTheirRowsWithoutTheEndPoint) {
    TestWindow window;
    {
        DrawingContext ctx(window);
        // A width of 2 around y = 161 covers rows 160 and 161. The end point is left out, so the
        // line covers columns 440 to 479.
        ctx.drawLine({440, 161}, {480, 161}, kRed, 2);
        ctx.drawLine({100, 100}, {100, 110}, kGreen, 1);
    }
    // The bounds are canvas coordinates, not offsets into the searched area, and right and bottom
    // are the last columns and rows that hold ink.
    EXPECT_EQ(inkBox(window, {430, 150, 60, 20}, kWhite).left, 440);
    EXPECT_EQ(inkBox(window, {430, 150, 60, 20}, kWhite).right, 479);
    EXPECT_EQ(inkBox(window, {430, 150, 60, 20}, kWhite).top, 160);
    EXPECT_EQ(inkBox(window, {430, 150, 60, 20}, kWhite).bottom, 161);
    EXPECT_EQ(window.canvasPixel({100, 109}), kGreen);
    EXPECT_EQ(window.canvasPixel({100, 110}), kWhite);
}

struct AlignCase {
    TextAlign align;
    int x;
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, ReferencePointIsAtTheTopOfTheCell) {
    TestWindow window;
    const platform::Font font(kVerdana20);
    {
        DrawingContext ctx(window);
        ctx.selectFont(font);
        ctx.setBackgroundTransparent(true);
        ctx.setTextAlign(GetParam().align);
        ctx.drawText(GetParam().x, 200, "H");
    }
    const InkBox ink = inkBox(window, {0, 150, 917, 100}, kWhite);
    ASSERT_FALSE(ink.empty());
    const int x = GetParam().x;
    switch (GetParam().align) {
    case TextAlign::Left:
        // The glyph's own side margin may keep its ink up to 3 pixels away from the reference
        // point.
        EXPECT_GE(ink.left, x);
        EXPECT_LE(ink.left, x + 3);
        break;
    case TextAlign::Right:
        // The ink has to end before x, because the reference point is the first column after the
        // text.
        EXPECT_LT(ink.right, x);
        EXPECT_GE(ink.right, x - 4);
        break;
    case TextAlign::Centre:
        // Comparing the sum with 2 * x avoids halving: ink from 394 to 406 gives 800 - 2 * 400 =
        // 0. A difference of 2 means the centre is off by one pixel.
        EXPECT_LE(std::abs(ink.left + ink.right - 2 * x), 2);
        break;
    }
    // "H" stands on the baseline, which lies at top + ascent of the cell.
    EXPECT_NEAR(ink.bottom + 1, 200 + font.baseline(), 1.0);
    // A capital is lower than the font's full ascent, so some empty rows must remain below the
    // cell's top.
    EXPECT_GT(ink.top, 200);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignment,
                         ::testing::Values(AlignCase{TextAlign::Left, 300},
                                           AlignCase{TextAlign::Centre, 400},
                                           AlignCase{TextAlign::Right, 500}));

TEST(TextWidths, TheSameTextEndsAtItsReferencePointInEveryFont) {
    // Widths are remembered per font and text; one font's width must never serve another's.
    TestWindow window;
    // The first font returns after a larger one, so a width wrongly reused in either direction
    // would move the end of "88".
    const platform::FontSpec sizes[] = {kVerdana20, {"Verdana", 80, -10, 1, 400}, kVerdana20};
    constexpr int x = 500;
    for (std::size_t row = 0; row < std::size(sizes); ++row) {
        DrawingContext ctx(window);
        ctx.selectFont(platform::Font(sizes[row]));
        ctx.setBackgroundTransparent(true);
        ctx.setTextAlign(TextAlign::Right);
        // Rows start at 20, 170 and 320, so the strips of 100 rows measured below hold one text
        // each.
        ctx.drawText(x, 20 + 150 * static_cast<int>(row), "88");
    }
    for (int row = 0; row < 3; ++row) {
        const InkBox ink = inkBox(window, {0, 20 + 150 * row, 917, 100}, kWhite);
        ASSERT_FALSE(ink.empty()) << "row " << row;
        EXPECT_LT(ink.right, x) << "row " << row;
        EXPECT_GE(ink.right, x - 8) << "row " << row;
    }
}

TEST(TextBackground, OpaqueFillsTheCellTransparentKeepsTheGround) {
    TestWindow window;
    {
        DrawingContext ctx(window);
        // The green ground differs from the white canvas, the default white background and the red
        // one, so each result can be told apart.
        ctx.fillRect({0, 0, 917, 629}, kGreen);
        ctx.selectFont(platform::Font(kVerdana20));
        ctx.setTextColour(kWhite);
        ctx.drawText(300, 200, "  5"); // default: opaque white
        ctx.setBackgroundTransparent(true);
        ctx.drawText(300, 300, "  5");
        ctx.setBackgroundTransparent(false);
        ctx.setBackgroundColour(kRed);
        ctx.drawText(300, 400, "  5");
    }
    // The leading blanks carry no ink: only the background shows there.
    EXPECT_EQ(window.canvasPixel({302, 201}), kWhite);
    // The cell is 20 high and starts at 200, so row 219 is the last one filled, and rows 199 and
    // 220 keep the ground.
    EXPECT_EQ(window.canvasPixel({302, 219}), kWhite);
    EXPECT_EQ(window.canvasPixel({302, 220}), kGreen);
    EXPECT_EQ(window.canvasPixel({302, 199}), kGreen);
    EXPECT_EQ(window.canvasPixel({302, 301}), kGreen);
    EXPECT_EQ(window.canvasPixel({302, 401}), kRed);
}

} // namespace
