// The layout as geometry: every mode with 1 to 20 exercises at every key level stays inside the
// printable area, no two boxes of a page overlap, and an exercise never leaves its page; on the
// largest sheet the exercise numbers, three digits long, stand clear of their exercises. The page
// flow's own rules are checked on small hand-made blocks.

#include "worksheet/sheetlayout.h"
#include "worksheet/sheetpainter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace worksheet;

// Rounding of the typesetting's fractional points must not count as leaving the page.
constexpr qreal kTolerance = 0.01;

// Builds the place description for failure messages. Page and exercise are counted from 1 as on
// paper, while the row kind appears as its enum number.
std::string describe(const SheetLayout& layout, std::size_t page, const PlacedRow& row) {
    const QRectF& r = row.rect;
    return "page " + std::to_string(page + 1) + " row kind " +
           std::to_string(static_cast<int>(row.row.kind)) + " exercise " +
           std::to_string(row.row.exercise + 1) + " at (" + std::to_string(r.x()) + ", " +
           std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x " +
           std::to_string(r.height()) + ") of " + std::to_string(layout.pages.size()) + " pages";
}

::testing::AssertionResult boxesFit(const SheetLayout& layout) {
    // The area grows by the tolerance on all four sides, so a box 0.005 points over the edge still
    // passes while one 0.02 points over fails.
    const QRectF area = printableArea().adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const auto& rows = layout.pages[p].rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A row without width or height fails as well; otherwise it would slip through the
            // overlap check, having no area to share.
            if (!area.contains(rows[i].rect) || rows[i].rect.isEmpty()) {
                return ::testing::AssertionFailure()
                       << "outside the printable area: " << describe(layout, p, rows[i]);
            }
            // Starting at i + 1 compares each pair of rows once and never a row with itself.
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                const QRectF overlap = rows[i].rect.intersected(rows[j].rect);
                // Both sides of the shared rectangle must exceed the tolerance, so rows that
                // merely touch along an edge do not count as overlapping.
                if (overlap.height() > kTolerance && overlap.width() > kTolerance) {
                    return ::testing::AssertionFailure()
                           << "overlap: " << describe(layout, p, rows[i]) << " and "
                           << describe(layout, p, rows[j]);
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The exercise and its room share a page: each exercise's rows sit on one page.
::testing::AssertionResult exercisesWhole(const SheetLayout& layout) {
    for (int group = 0; group < static_cast<int>(layout.sheet.groups.size()); ++group) {
        const std::size_t count = layout.sheet.groups[group].exercises.size();
        // Remembers for each exercise the page index where its first row was found; -1 means not
        // found yet.
        std::vector<int> pageOf(count, -1);
        for (std::size_t p = 0; p < layout.pages.size(); ++p) {
            const SheetPage& page = layout.pages[p];
            // Key pages are left out, so this rule binds only the pages with the exercises
            // themselves. Other groups are skipped because exercise numbers start again in each
            // group.
            if (page.key || page.group != group) {
                continue;
            }
            for (const PlacedRow& row : page.rows) {
                // Header rows belong to no exercise, so their exercise field must not be used as
                // an index.
                if (row.row.kind == RowKind::Header) {
                    continue;
                }
                // A reference, so the assignment at the end of the loop is stored in the list and
                // the exercise's later rows are compared with it.
                int& seen = pageOf[static_cast<std::size_t>(row.row.exercise)];
                if (seen >= 0 && seen != static_cast<int>(p)) {
                    return ::testing::AssertionFailure()
                           << "exercise " << row.row.exercise + 1 << " split over pages "
                           << seen + 1 << " and " << p + 1;
                }
                seen = static_cast<int>(p);
            }
        }
        for (std::size_t k = 0; k < count; ++k) {
            // An exercise without any row would never trip the split check, so it is looked for
            // separately.
            if (pageOf[k] < 0) {
                return ::testing::AssertionFailure() << "exercise " << k + 1 << " missing";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Every exercise and key result has its number, inside its row's number column and clear of the
// exercise beside it, and no other row of the page touches it.
::testing::AssertionResult numbersStandClear(const SheetLayout& layout) {
    const QRectF area = printableArea();
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const auto& rows = layout.pages[p].rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const PlacedRow& row = rows[i];
            const bool numbered =
                row.row.kind == RowKind::Exercise || row.row.kind == RowKind::KeyResult;
            // The rule holds both ways: a numbered row must have a number box, and a row of
            // another kind must not have one.
            if (numbered != !row.number.isEmpty()) {
                return ::testing::AssertionFailure()
                       << "number missing or astray: " << describe(layout, p, row);
            }
            if (!numbered) {
                continue;
            }
            // The exercise begins where the number column ends. The number's right edge plus the
            // clearance must not go beyond this point, apart from the rounding tolerance.
            const qreal exerciseStart = row.rect.left() + layout.numberWidth;
            if (!area.contains(row.number) || !row.rect.contains(row.number) ||
                row.number.right() + kNumberClearance > exerciseStart + kTolerance) {
                return ::testing::AssertionFailure()
                       << "number " << row.row.exercise + 1 << " reaches to " << row.number.right()
                       << ", the exercise starts at " << exerciseStart << ": "
                       << describe(layout, p, row);
            }
            for (std::size_t j = 0; j < rows.size(); ++j) {
                // The number's own row is left out, because it contains the number by the check
                // above.
                if (j != i && rows[j].rect.intersects(row.number)) {
                    return ::testing::AssertionFailure()
                           << "number " << row.row.exercise + 1 << " under "
                           << describe(layout, p, rows[j]);
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The fixed code makes the same exercises on each run, so a layout failure can be repeated. One
// group is enough, as numbering starts anew in each group.
SheetOptions largestSheet(KeyLevel key) {
    SheetOptions o;
    o.modes = everyMode();
    o.count = kMaxCount;
    o.groups = 1;
    o.code = 31;
    o.key = key;
    return o;
}

// 20 exercises of every mode at once: numbers up to 160, the widest number column.
TEST(LargestSheet, NothingOverlapsAndThreeDigitNumbersStandClear) {
    // The sheet without a key and the one with the longest key are the two extremes of its length.
    for (KeyLevel key : {KeyLevel::None, KeyLevel::Steps}) {
        const SheetLayout layout = layoutSheet(makeSheet(largestSheet(key)));
        ASSERT_EQ(layout.sheet.groups.front().exercises.size(),
                  static_cast<std::size_t>(kMaxCount * (kLastMode - kFirstMode + 1)));
        // Proves that the widened number column is in use here; with the narrow one the test would
        // miss its purpose.
        EXPECT_GT(layout.numberWidth, kNumberWidth);
        EXPECT_TRUE(boxesFit(layout)) << "key " << static_cast<int>(key);
        EXPECT_TRUE(exercisesWhole(layout)) << "key " << static_cast<int>(key);
        EXPECT_TRUE(numbersStandClear(layout)) << "key " << static_cast<int>(key);
    }
}

// Up to 99 a sheet keeps its narrow column, so its pages stay as they were.
TEST(LargestSheet, TwoDigitNumbersKeepTheNarrowColumn) {
    SheetOptions o = largestSheet(KeyLevel::Results);
    o.modes = {1, 2, 3, 4};
    o.count = 20; // 80 exercises
    const SheetLayout layout = layoutSheet(makeSheet(o));
    EXPECT_EQ(layout.numberWidth, kNumberWidth);
    EXPECT_TRUE(numbersStandClear(layout));
}

// The parameter is the number of the mode under test, so a failure names the mode that caused it.
class EveryMode : public ::testing::TestWithParam<int> {};

// For each mode this lays out 3 key levels with 20 counts, 60 sheets in all. The assertions end
// the test at the first bad sheet instead of repeating a similar failure for the rest.
TEST_P(EveryMode, EveryCountAndKeyLevelFitsThePage) {
    for (KeyLevel key : {KeyLevel::None, KeyLevel::Results, KeyLevel::Steps}) {
        for (int count = kMinCount; count <= kMaxCount; ++count) {
            SheetOptions o;
            o.modes = {GetParam()};
            o.count = count;
            // The code changes with the count, 1007 for seven exercises, so the sheets do not just
            // repeat the beginning of one sequence.
            o.code = 1000 + count;
            o.key = key;
            const SheetLayout layout = layoutSheet(makeSheet(o));
            ASSERT_TRUE(boxesFit(layout)) << "count " << count << " key " << static_cast<int>(key);
            ASSERT_TRUE(exercisesWhole(layout)) << "count " << count;
            ASSERT_TRUE(numbersStandClear(layout)) << "count " << count;
            // Exercise pages come first and key pages last. Without a key the last page is an
            // exercise page too, so its flag must be false.
            ASSERT_EQ(layout.pages.front().key, false);
            ASSERT_EQ(layout.pages.back().key, key != KeyLevel::None) << "count " << count;
        }
    }
}

// Range leaves out its end value, hence the + 1 to include the last mode.
INSTANTIATE_TEST_SUITE_P(Modes, EveryMode, ::testing::Range(kFirstMode, kLastMode + 1));

// The painted ink stays inside the margins too, on the largest sheet with the longest key.
TEST(SheetPainting, NoInkInTheMargins) {
    const SheetLayout layout = layoutSheet(makeSheet(largestSheet(KeyLevel::Steps)));
    constexpr qreal kDotsPerInch = 36;
    constexpr qreal kPointsPerInch = 72;
    // 36 / 72 gives half a pixel per point, which keeps the images small; a margin of 40 points
    // would be 20 pixels wide.
    const qreal scale = kDotsPerInch / kPointsPerInch;
    // One pixel of antialiasing around the area.
    const QRect inside = QRectF(printableArea().topLeft() * scale, printableArea().size() * scale)
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1);
    for (int page = 0; page < static_cast<int>(layout.pages.size()); ++page) {
        const QImage image = renderPage(layout, page, kDotsPerInch);
        int inkOutside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Any pixel that is not pure white counts as ink, so even a faint grey in the
                // margin is found.
                inkOutside += !inside.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255);
            }
        }
        EXPECT_EQ(inkOutside, 0) << "page " << page + 1;
    }
}

// ---- The page flow on hand-made blocks.

Block blockOf(std::initializer_list<qreal> heights, int exercise, std::size_t kept = 99) {
    // Makes one row of width 100 for each height, all belonging to the same exercise. The default
    // of 99 kept rows is more than any block here has, so such a block is to stay together as a
    // whole.
    Block b;
    for (qreal h : heights) {
        Row r;
        r.size = QSizeF(100, h);
        r.exercise = exercise;
        b.rows.push_back(r);
    }
    b.keptRows = kept;
    return b;
}

int pagesOfSection(const std::vector<SheetPage>& pages, bool key) {
    return static_cast<int>(std::count_if(pages.begin(), pages.end(),
                                          [key](const SheetPage& p) { return p.key == key; }));
}

TEST(PageFlow, KeepsBlocksWholeAndStartsEachSectionOnANewPage) {
    // The height left for rows on one page once both margins and the header are taken off. The
    // cases are stated as parts of it, so they still hold if the page measures change.
    const qreal body = kA4.height - 2 * kA4.margin - kA4.headerHeight;
    struct Case {
        const char* name;
        std::vector<Block> blocks;
        int pages;
    };
    // The first pair needs body - 40 and fits. The second needs body + 20, so its later block
    // moves. Of three rows of 0.6 body no two fit together, which gives three pages. With two kept
    // rows, body / 2 + 40 still fits and only the third row moves on. In the last case the kept
    // rows would need body + 10, so their block starts a new page.
    const Case cases[] = {
        {"two blocks fill one page", {blockOf({body / 2 - 20}, 0), blockOf({body / 2 - 20}, 1)}, 1},
        {"the second block moves whole", {blockOf({body / 2}, 0), blockOf({20, body / 2}, 1)}, 2},
        {"a block taller than a page breaks between rows",
         {blockOf({body * 0.6, body * 0.6, body * 0.6}, 0)},
         3},
        {"rows after the kept ones go on to the next page",
         {blockOf({body / 2}, 0), blockOf({20, 20, body / 2}, 1, 2)},
         2},
        {"kept rows that do not fit start a new page",
         {blockOf({body - 30}, 0), blockOf({20, 20, 20}, 1, 2)},
         2},
    };
    for (const Case& c : cases) {
        const std::vector<SheetPage> pages =
            flowPages({Section{false, 0, c.blocks}, Section{true, 0, {blockOf({10}, 0)}}});
        EXPECT_EQ(pagesOfSection(pages, false), c.pages) << c.name;
        EXPECT_EQ(pagesOfSection(pages, true), 1) << c.name;
        for (const SheetPage& page : pages) {
            // Must stop the test on an empty page, since front() on it would be undefined.
            ASSERT_FALSE(page.rows.empty()) << c.name;
            EXPECT_EQ(page.rows.front().row.kind, RowKind::Header) << c.name;
        }
    }
}

} // namespace
