/*
 * Checks that fonts built from a FontSpec have the requested cell height, baseline, width and
 * replacement face. Height and baseline are read from the font's metrics. Width is judged from
 * real ink: a string is drawn on a fresh canvas and its bounds are compared with those of the same
 * text at width 0, the face's natural width.
 */
#include "drawingcontext.h"
#include "font.h"
#include "testwindow.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using platform::Font;
using platform::FontSpec;

namespace {

// The board's fonts and the two field fonts, as the trainer creates them.
const FontSpec kBoardFonts[] = {
    {"Verdana", 20, 0, 1, 400},
    {"Verdana", 48, -10, 1, 400},
    {"Verdana", 64, 0, 1, 400},
    {"Verdana", 80, -10, 1, 400},
    {"Verdana", 84, 0, 1, 400},
    {"Verdana", 14, 0, 0, 400},
    {"Microsoft Sans Serif", 12, 0, 0, 400},
    {"Microsoft Sans Serif", 14, 8, 0, 400},
    {"Verdana", 18, 0, 0, 670},
    {"Verdana", 12, 0, 0, 400},
};

class FontCell : public ::testing::TestWithParam<FontSpec> {};

TEST_P(FontCell, CharacterCellHasTheRequestedHeightAndHoldsTheBaseline) {
    const Font font(GetParam());
    ASSERT_TRUE(font.isValid());
    const QFontMetricsF metrics(font.qfont());
    // The em is a whole number of pixels, so the cell can miss by a fraction of a pixel.
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), GetParam().height, 1.0);
    // For a height of 20 the baseline must lie between 14 and 18 pixels below the cell's top.
    EXPECT_GT(font.baseline(), GetParam().height * 0.7);
    EXPECT_LT(font.baseline(), GetParam().height * 0.9);
}

INSTANTIATE_TEST_SUITE_P(BoardFonts, FontCell, ::testing::ValuesIn(kBoardFonts),
                         [](const auto& info) {
                             const FontSpec& s = info.param;
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so faces are shortened and the minus sign is dropped:
                             // Verdana, 48, -10, 400 becomes "Verdana48w10weight400". Two fonts
                             // that differ only in the sign of the width would clash.
                             return std::string(s.face[0] == 'V' ? "Verdana" : "Sans") +
                                    std::to_string(s.height) + "w" +
                                    std::to_string(std::abs(s.width)) + "weight" +
                                    std::to_string(s.weight);
                         });

TEST(FontFaces, MissingFacesAreReplacedByInstalledFreeFaces) {
    const Font verdana(FontSpec{"Verdana", 20, 0, 0, 400});
    const Font sans(FontSpec{"Microsoft Sans Serif", 12, 0, 0, 400});
    // QFontInfo tells which face is really used, whereas QFont gives the requested one. Both
    // replacement faces must be installed for the test to pass.
    EXPECT_EQ(QFontInfo(verdana.qfont()).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(sans.qfont()).family(), QStringLiteral("Liberation Sans"));
    // The original Verdana puts its baseline at 2059 / 2489 of the cell.
    EXPECT_NEAR(verdana.baseline(), 20.0 * 2059 / 2489, 0.01);
    EXPECT_FALSE(Font().isValid());
}

// Draws one string on a white canvas and measures its ink.
InkBox inkOf(const FontSpec& spec, const char* text) {
    TestWindow window;
    {
        platform::DrawingContext ctx(window);
        ctx.selectFont(Font(spec));
        ctx.setBackgroundTransparent(true);
        ctx.drawText(100, 100, text);
    }
    return inkBox(window, {0, 0, 917, 629}, {255, 255, 255});
}

TEST(FontWidth, NegativeWidthMakesTallNarrowParentheses) {
    for (int height : {48, 80}) {
        SCOPED_TRACE(height);
        const InkBox narrow = inkOf({"Verdana", height, -10, 1, 400}, "(");
        const InkBox natural = inkOf({"Verdana", height, 0, 1, 400}, "(");
        ASSERT_FALSE(narrow.empty());
        EXPECT_EQ(narrow.height(), natural.height());
        // At height 48 the ink must be over 36 pixels high and at most 8 wide; at 80, over 60 high
        // and at most 13 wide.
        EXPECT_GT(narrow.height(), height * 3 / 4);
        // In whole numbers, this asks for less than 70 percent of the natural width.
        EXPECT_LT(narrow.width() * 10, natural.width() * 7);
        EXPECT_LE(narrow.width(), height / 6);
    }
}

TEST(FontWidth, PositiveWidthIsTheAverageCharacterWidth) {
    const char* alphabet = "abcdefghijklmnopqrstuvwxyz";
    const InkBox wide = inkOf({"Microsoft Sans Serif", 14, 8, 0, 400}, alphabet);
    const InkBox natural = inkOf({"Microsoft Sans Serif", 14, 0, 0, 400}, alphabet);
    // The ink of 26 letters at an average of 8 pixels is about 208 wide, and the tolerance allows
    // roughly 169 to 247.
    EXPECT_NEAR(wide.width() / 26.0, 8.0, 1.5);
    EXPECT_GT(wide.width(), natural.width());
    EXPECT_NEAR(wide.height(), natural.height(), 1);
}

} // namespace
