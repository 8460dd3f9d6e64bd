// The row-reduction page as painted: the board's digits measured on the canvas, the marks beside
// their cells, and the message area, which keeps a long message inside and leaves nothing of it
// behind after a new exercise or a page change.

#include "dialogdriver.h"
#include "gaussscenesupport.h"
#include "modes/gauss/page/gausslayout.h"

#include <QImage>

#include <cstdio>
#include <optional>

#include <gtest/gtest.h>

namespace {

using gausslayout::cellCentre;
using platform::Point;
using platform::Rect;
using stufenwerk::KindChoice;
using stufenwerk::Rational;

// White text on the board's green: a pixel at least half covered by ink.
bool isInk(QRgb p) {
    return qRed(p) >= 128;
}
// Neither the board nor full ink: the edge of a smoothed glyph.
bool isSmoothedEdge(QRgb p) {
    return qRed(p) > 0 && qRed(p) < 255;
}

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive
    int height() const { return bottom - top + 1; }
    bool empty() const { return right < left; }
};

// The bounding box of the pixels in `area` for which `ink` holds.
template <typename Ink> Box boxOf(const QImage& canvas, const Rect& area, Ink ink) {
    Box box{area.x + area.w, area.y + area.h, -1, -1};
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (ink(canvas.pixel(x, y))) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

int countOf(const QImage& canvas, const Rect& area, bool (*test)(QRgb)) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            n += test(canvas.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

Rational fraction(int numerator, int denominator) {
    return *Rational::fraction(numerator, denominator);
}

// A 3 × 4 rank exercise with whole numbers and fractions of one and two digits.
stufenwerk::Exercise boardWithFractions() {
    stufenwerk::Exercise e =
        stufenwerk::generateExercise(gaussscenes::kSceneSeed, KindChoice::Rank);
    e.start = stufenwerk::Matrix::fromIntegers({{8, 3, 1, 4}, {2, 5, 7, 1}, {4, 6, 1, 9}});
    e.start.at(1, 1) = fraction(11, 13);
    e.start.at(1, 2) = fraction(-7, 12);
    e.start.at(2, 3) = fraction(1, 2);
    return e;
}

TEST(GaussBoard, DigitsAreSmoothedAndStackedFractionsReadableAtScaleOne) {
    DialogDriver d;
    d->session.editRowReduction().placeExercise(boardWithFractions());
    d.openPage(Page::Gauss);
    const QImage& canvas = d->canvas();
    ASSERT_EQ(canvas.devicePixelRatio(), 1.0);
    const int left = d->gaussPage.model().exercise().leftColumns;

    struct Part {
        int row, column;
        bool numerator; // the part above the line, else the one below (whole numbers: all)
        const char* what;
        int fewestPixels;
    };
    // Fractions' digits at least 11 px high; whole numbers at the other pages' board size.
    const Part parts[] = {
        {1, 1, true, "11 of 11/13", 11},    {1, 1, false, "13 of 11/13", 11},
        {1, 2, true, "7 of -7/12", 11},     {1, 2, false, "12 of -7/12", 11},
        {2, 3, true, "1 of 1/2", 11},       {2, 3, false, "2 of 1/2", 11},
        {0, 0, true, "whole number 8", 12}, {2, 2, true, "whole number 1", 12},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.what);
        const Point c = cellCentre(gausslayout::kBoardMatrix, part.row, part.column, left);
        const bool whole = d->gaussPage.model().current().at(part.row, part.column).isInteger();
        // Between the sign and the next column, above or below the fraction line.
        const Rect area = whole            ? Rect{c.x - 18, c.y - 22, 36, 44}
                          : part.numerator ? Rect{c.x - 12, c.y - 24, 24, 23}
                                           : Rect{c.x - 12, c.y + 1, 24, 23};
        const Box box = boxOf(canvas, area, isInk);
        ASSERT_FALSE(box.empty());
        std::printf("%s: %d px high\n", part.what, box.height());
        EXPECT_GE(box.height(), part.fewestPixels);
        EXPECT_GT(countOf(canvas, area, isSmoothedEdge), 4) << "drawn without smoothing";
    }
    // Each row carries its label left of the bracket.
    for (int r = 0; r < 3; ++r) {
        const Point c = cellCentre(gausslayout::kBoardMatrix, r, 0, left);
        const int bracket = c.x - gausslayout::kBracketReach;
        EXPECT_FALSE(boxOf(canvas, {bracket - 40, c.y - 12, 38, 24}, isInk).empty()) << r;
    }
}

bool isMarkRed(QRgb p) {
    return qRed(p) >= 160 && qGreen(p) < 100 && qBlue(p) < 100;
}

TEST(GaussBoard, MarksSitBesideTheirCellInsideTheBrackets) {
    DialogDriver d;
    gaussscenes::open(d, KindChoice::Rank);
    // The slip goes into the last column, whose mark once sat on the bracket.
    gaussscenes::eliminate(d, gaussscenes::Slip::OneCell);
    const auto& model = d->gaussPage.model();
    ASSERT_EQ(model.feedback().outcome, gausspage::Outcome::StepRejected);
    ASSERT_EQ(model.feedback().marks.size(), 1U);
    const auto mark = model.feedback().marks.front();
    const int left = model.exercise().leftColumns;
    const Rect field = gausslayout::fieldRect(mark.row, mark.column, left);
    const Point last =
        cellCentre(gausslayout::kFieldMatrix, 0, model.current().columns() - 1, left);
    const int bracket = last.x + gausslayout::kBracketReach;
    const Box box = boxOf(d->canvas(), {field.x - 10, field.y - 30, field.w + 30, 30}, isMarkRed);
    ASSERT_FALSE(box.empty());
    std::printf("mark: %d × %d px\n", box.right - box.left + 1, box.height());
    EXPECT_GE(box.height(), 11) << "large enough to see";
    EXPECT_LT(box.right, bracket - 1) << "clear of the bracket";
    EXPECT_GE(box.left, field.x) << "over its own field, not the one before";
    EXPECT_LT(box.bottom, field.y) << "beside the field, not on it";
}

// The canvas outside `area` is the same in both pictures.
std::optional<Point> firstDifferenceOutside(const QImage& a, const QImage& b, const Rect& area) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool inside =
                x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
            if (!inside && a.pixel(x, y) != b.pixel(x, y)) {
                return Point{x, y};
            }
        }
    }
    return std::nullopt;
}

constexpr const char* kLongCommand = "Z3 = 12/7*Z3 - 11/13*Z1 + 5/4*Z2 - 3/8*Z2 +";

void tryCommand(DialogDriver& d, const std::string& command) {
    DialogDriver::setText(d->gaussPage.commandField(), command);
    d->gaussPage.commandField().setFocus();
    d.enter();
}

// Wrapped at its words, broken inside one that is wider than the area, shortened when the lines
// do not fit: either way nothing is painted outside the area, and the message is there.
TEST(GaussBoard, ALongMessageStaysInItsArea) {
    std::string endless;
    for (int k = 0; k < 12; ++k) {
        endless += "Z3 = 12/7*Z3 - 11/13*Z1 ";
    }
    for (const std::string& command :
         {std::string(kLongCommand), std::string("Z3=12/7*Z3-11/13*Z1+5/4*Z2-3/8*Z2+7/9*Z1+"),
          endless}) {
        SCOPED_TRACE(command);
        DialogDriver d;
        gaussscenes::open(d, KindChoice::System);
        const QImage before = d->canvas().copy();
        tryCommand(d, command);
        const std::string& message = d->gaussPage.message();
        ASSERT_GT(message.size(), 60U) << message;
        const QImage after = d->canvas().copy();
        const Rect area = gausslayout::kMessageArea;
        const auto outside = firstDifferenceOutside(before, after, area);
        EXPECT_FALSE(outside) << "painted at " << outside->x << ", " << outside->y;
        EXPECT_FALSE(
            boxOf(after, area, [](QRgb p) { return qRed(p) >= 160 && qGreen(p) < 100; }).empty())
            << "the message is shown, in red";
    }
}

// After a long message, a new exercise and a page change look exactly as without it.
TEST(GaussBoard, NothingOfAnEarlierMessageStays) {
    struct Case {
        const char* what;
        void (*then)(DialogDriver&);
    };
    const Case cases[] = {
        {"a new exercise", [](DialogDriver& d) { gaussscenes::solve(d); }},
        {"page 1", [](DialogDriver& d) { d.openPage(Page::Transpose); }},
        {"the evaluation", [](DialogDriver& d) { d.openPage(Page::Evaluation); }},
        {"page 8 again, a step later",
         [](DialogDriver& d) {
             d.openPage(Page::Hints);
             d.openPage(Page::Gauss);
             gaussscenes::eliminate(d, gaussscenes::Slip::None);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogDriver withLong;
        gaussscenes::open(withLong, KindChoice::Rank);
        tryCommand(withLong, kLongCommand);
        c.then(withLong);
        DialogDriver without;
        gaussscenes::open(without, KindChoice::Rank);
        c.then(without);
        const auto differs = firstDifferenceOutside(withLong->canvas(), without->canvas(), {});
        EXPECT_FALSE(differs) << "differs at " << differs->x << ", " << differs->y;
    }
    // The verdict picture of a finished exercise goes with the page.
    DialogDriver d;
    gaussscenes::open(d, KindChoice::Rank);
    gaussscenes::solve(d);
    const Rect picture = gausslayout::kVerdictPicture;
    const auto notWhite = [](QRgb p) { return p != qRgb(255, 255, 255); };
    EXPECT_FALSE(boxOf(d->canvas(), picture, notWhite).empty());
    d.openPage(Page::Transpose);
    EXPECT_TRUE(boxOf(d->canvas(), picture, notWhite).empty());
}

} // namespace
