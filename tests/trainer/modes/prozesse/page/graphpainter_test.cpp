// The transition graph drawn headless: what the layout promises (everything inside its box,
// labels clear of each other, of the circles and of the other arrows' lines), and that the
// painting keeps to the target rectangle in both looks. The board-sized pictures are left in the
// build tree to look at.

#include "graphpainter.h"

#include "exercise/colours.h"
#include "exercisemaker.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace prozesse {
namespace {

// A transition table that can be written as a literal. The name doubles as the saved picture's
// file name and as the label in failure messages, so it must suit both. columns needs states *
// states pairs, because tableOf reads that many without asking for the size.
struct Sample {
    const char* name;
    int states;
    // Column by column: the probabilities of leaving each state, as numerator / denominator;
    // a zero numerator means no arrow.
    std::vector<std::pair<int, int>> columns;
};

Table tableOf(const Sample& sample) {
    Table m = Table::zero(sample.states, sample.states);
    for (int k = 0; k < sample.states * sample.states; ++k) {
        // The list runs down the columns, so the remainder of k is the row and the quotient the
        // column. In three_states_mixed k = 5 gives row 2, column 1: the pair 1/2 is the arrow
        // from the second state to the third.
        const auto [n, d] = sample.columns[static_cast<std::size_t>(k)];
        // The fraction is dereferenced unchecked, so a sample needs a non-zero denominator even
        // where there is no arrow; hence 0/1 for nothing.
        m.at(k % sample.states, k / sample.states) = *Rational::fraction(n, d);
    }
    return m;
}

// The widest labels the rules give sit on every arrow of the full graphs.
const Sample kSamples[] = {
    {"two_states_all_arrows", 2, {{7, 10}, {3, 10}, {5, 12}, {7, 12}}},
    {"two_states_one_way", 2, {{1, 2}, {1, 2}, {0, 1}, {1, 1}}},
    {"two_states_no_loops", 2, {{0, 1}, {1, 1}, {1, 1}, {0, 1}}},
    {"three_states_all_nine_arrows",
     3,
     {{5, 12}, {1, 3}, {1, 4}, {11, 20}, {1, 4}, {1, 5}, {1, 8}, {7, 24}, {7, 12}}},
    {"three_states_cycle",
     3,
     {{0, 1}, {1, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}, {1, 1}, {0, 1}, {0, 1}}},
    {"three_states_mixed",
     3,
     {{8, 10}, {1, 10}, {1, 10}, {0, 1}, {1, 2}, {1, 2}, {1, 3}, {0, 1}, {2, 3}}},
};

std::vector<Graph> graphsToCheck() {
    std::vector<Graph> graphs;
    for (const Sample& sample : kSamples) {
        graphs.push_back(graphOf(tableOf(sample)));
    }
    // And what the maker gives the graph exercise.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        // Fixed seeds, not random ones, so a failing graph can be found again by running the test
        // once more.
        graphs.push_back(graphOf(makeExercise(Kind::GraphToMatrix, seed).matrix));
    }
    return graphs;
}

// Points along a line, densely enough that none can slip through a label's box.
std::vector<QPointF> pointsAlong(const QPainterPath& line) {
    std::vector<QPointF> points;
    constexpr int kSamplesPerLine = 200;
    for (int k = 0; k <= kSamplesPerLine; ++k) {
        points.push_back(line.pointAtPercent(static_cast<double>(k) / kSamplesPerLine));
    }
    return points;
}

// Also for a straight line's box, which has no height.
bool inside(const QRectF& box, const QRectF& part) {
    // Touching an edge still counts as inside. QRectF::contains would not do here, as it answers
    // false for a rectangle without width or height.
    return part.left() >= box.left() && part.right() <= box.right() && part.top() >= box.top() &&
           part.bottom() <= box.bottom();
}

bool circleMeetsBox(QPointF centre, double radius, const QRectF& box) {
    // Clamping the centre to the box gives the box's point nearest to it; a centre within the box
    // is its own nearest point, at distance 0. With the centre at (0, 0), radius 10 and a box from
    // (12, -5) to (40, 5) the nearest point is (12, 0), and 12 is not below 10: clear. Starting at
    // x = 8 the same box would meet the circle. Mere touching does not count.
    const double nearestX = std::clamp(centre.x(), box.left(), box.right());
    const double nearestY = std::clamp(centre.y(), box.top(), box.bottom());
    return std::hypot(centre.x() - nearestX, centre.y() - nearestY) < radius;
}

// The graphs made from seeds have no name, so a failure spells out the whole graph in words.
std::string describe(const Graph& graph) {
    return spokenGraph(graph);
}

TEST(ProzesseGraphPainter, LayoutKeepsEverythingInsideItsBoxAndEveryLabelClear) {
    for (const GraphLook look : {GraphLook::Board, GraphLook::Sheet}) {
        for (const Graph& graph : graphsToCheck()) {
            const GraphLayout layout = layoutGraph(graph, look);
            const QRectF box(QPointF(0, 0), layout.size);
            // The counts come first: a layout that dropped a state or an arrow would otherwise
            // pass the loops below simply by having less to check.
            ASSERT_EQ(layout.states.size(), graph.states.size());
            ASSERT_EQ(layout.arrows.size(), graph.arrows.size());
            const double r = layout.stateRadius;
            for (const StateShape& state : layout.states) {
                EXPECT_TRUE(inside(box, QRectF(state.centre - QPointF(r, r), QSizeF(2 * r, 2 * r))))
                    << describe(graph);
            }
            for (std::size_t i = 0; i < layout.arrows.size(); ++i) {
                const ArrowShape& arrow = layout.arrows[i];
                EXPECT_TRUE(inside(box, arrow.label))
                    << arrow.text.toStdString() << " in " << describe(graph);
                EXPECT_TRUE(inside(box, arrow.line.boundingRect())) << describe(graph);
                EXPECT_TRUE(inside(box, arrow.head.boundingRect())) << describe(graph);
                for (const StateShape& state : layout.states) {
                    EXPECT_FALSE(circleMeetsBox(state.centre, r, arrow.label))
                        << arrow.text.toStdString() << " on " << state.name.toStdString() << " in "
                        << describe(graph);
                }
                for (std::size_t j = 0; j < layout.arrows.size(); ++j) {
                    const ArrowShape& other = layout.arrows[j];
                    // Overlap is mutual, so each pair is compared once; i itself must be left out
                    // because a label overlaps itself.
                    if (j > i) {
                        EXPECT_FALSE(arrow.label.intersects(other.label))
                            << arrow.text.toStdString() << " and " << other.text.toStdString()
                            << " in " << describe(graph);
                    }
                    // Here j runs over every arrow, i included: a label has to stand clear of its
                    // own line too.
                    const auto along = pointsAlong(other.line);
                    EXPECT_TRUE(std::none_of(along.begin(), along.end(),
                                             [&](QPointF p) { return arrow.label.contains(p); }))
                        << "the line " << other.from << "->" << other.to << " crosses "
                        << arrow.text.toStdString() << " in " << describe(graph);
                }
            }
        }
    }
}

TEST(ProzesseGraphPainter, ArrowsBothWaysBowApartAndOneWayRunsStraight) {
    // The test leans on the order of kSamples: the first has arrows both ways between its two
    // states, the second only the one from state 0 to state 1, besides the loops.
    const GraphLayout both = layoutGraph(graphOf(tableOf(kSamples[0])), GraphLook::Board);
    const GraphLayout one = layoutGraph(graphOf(tableOf(kSamples[1])), GraphLook::Board);
    const auto link = [](const GraphLayout& layout, int from, int to) {
        for (const ArrowShape& a : layout.arrows) {
            if (a.from == from && a.to == to) {
                return a;
            }
        }
        // A missing arrow is reported and an empty shape handed back, so that the test still
        // reaches its other checks.
        ADD_FAILURE() << from << "->" << to << " missing";
        return ArrowShape{};
    };
    // Both ways: the two lines stand apart at their middles.
    const QPointF there = link(both, 0, 1).line.pointAtPercent(0.5);
    const QPointF back = link(both, 1, 0).line.pointAtPercent(0.5);
    // Two arrows drawn on one common line would give a distance of 0 here.
    EXPECT_GT(std::abs(there.y() - back.y()), kGraphGeometry.bow);
    // One way: on the line between the centres.
    const QPointF straight = link(one, 0, 1).line.pointAtPercent(0.5);
    // Only the height is compared, with the first state's centre, which presumes that the two
    // states stand level. The tolerance allows for floating-point rounding.
    EXPECT_NEAR(straight.y(), one.states[0].centre.y(), 1e-6);
}

// Pixels are counted by comparing with exactly this colour, so it must differ from both
// backgrounds and from whatever the graph is drawn in.
constexpr QRgb kAround = qRgb(200, 30, 160);

QRgb backgroundOf(GraphLook look) {
    const platform::Rgb green = colour::kBoardGreen;
    return look == GraphLook::Board ? qRgb(green.r, green.g, green.b) : qRgb(255, 255, 255);
}

// The picture on its background inside `target`, a colour of its own around it.
QImage rendered(const Graph& graph, GraphLook look, const QRectF& target, QSize size,
                qreal pixelRatio) {
    // The image is sized in device pixels, while target and the drawing stay in logical units: 430
    // by 350 at ratio 2 becomes 860 by 700 pixels. Format_RGB32 reads back with full alpha, just
    // as qRgb builds its values, so the two compare directly.
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(kAround);
    QPainter painter(&image);
    painter.fillRect(target, QColor::fromRgb(backgroundOf(look)));
    const QTransform before = painter.transform();
    drawGraph(painter, target, graph, look);
    // The caller's painter must come back as it was handed over. A new painter has antialiasing
    // off, so a hint left on by drawGraph would show in the next check.
    EXPECT_EQ(painter.transform(), before);
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
    return image;
}

int inkedPixels(const QImage& image, const QRectF& box, QRgb background) {
    // Logical units become device pixels, widened outwards to whole ones and cut to the image. A
    // box from x = 10.4 to 15.4 at ratio 2 covers 20.8 to 30.8, hence the columns 20 to 30. If
    // nothing of the box lies in the image the loops do not run and the count is 0.
    const QRect pixels =
        QRectF(box.topLeft() * image.devicePixelRatio(), box.size() * image.devicePixelRatio())
            .toAlignedRect()
            .intersected(image.rect());
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            count += image.pixel(x, y) != background ? 1 : 0;
        }
    }
    return count;
}

TEST(ProzesseGraphPainter, PaintsOnlyInsideTheTargetWithEveryStateAndLabelShowing) {
    struct Place {
        QRectF target;
        QSize image;
        qreal pixelRatio;
    };
    // A board-sized place, a small wide one, a tall one, a dense screen, and a box in points on
    // a page printed at 288 dpi, as a worksheet paints.
    const Place places[] = {
        {{40, 30, 460, 410}, {540, 470}, 1}, {{10, 10, 300, 120}, {320, 140}, 1},
        {{20, 20, 200, 360}, {240, 400}, 1}, {{15, 25, 400, 300}, {430, 350}, 2},
        {{12, 18, 170, 120}, {200, 150}, 4},
    };
    const QString folder = QStringLiteral(KORVINA_GRAPH_PICTURES);
    // QImage::save creates no folders, so the folder has to exist before the first picture; mkpath
    // also succeeds if it is already there.
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const GraphLook look : {GraphLook::Board, GraphLook::Sheet}) {
        for (const Sample& sample : kSamples) {
            const Graph graph = graphOf(tableOf(sample));
            for (const Place& place : places) {
                const QImage image =
                    rendered(graph, look, place.target, place.image, place.pixelRatio);
                const QRectF outside(QPointF(0, 0), QSizeF(place.image));
                // The area outside the target in device pixels: for the first place 540 * 470 -
                // 460 * 410 = 65200, for the dense one (150500 - 120000) * 4 = 122000. The count
                // is exact only because the targets have whole coordinates and the ratios are
                // whole, so a new place should keep to that.
                const int allAround =
                    static_cast<int>(outside.width() * outside.height() -
                                     place.target.width() * place.target.height()) *
                    static_cast<int>(place.pixelRatio * place.pixelRatio);
                int untouched = 0;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        untouched += image.pixel(x, y) == kAround ? 1 : 0;
                    }
                }
                // Equality looks both ways: fewer pixels mean paint outside the target, more mean
                // that the surrounding colour shows within it.
                EXPECT_EQ(untouched, allAround) << sample.name;
                // One picture for each sample and look is enough to look at, so only the first
                // place is saved. The address comparison works because place is a reference into
                // the array.
                if (&place == &places[0]) {
                    const QString name =
                        QStringLiteral("%1/%2_%3.png")
                            .arg(folder, look == GraphLook::Board ? "board" : "sheet",
                                 QString::fromLatin1(sample.name));
                    EXPECT_TRUE(image.save(name)) << name.toStdString();
                }

                // The layout is worked out again to learn where things should have landed; this
                // presumes that drawGraph uses the same layout and placing.
                const GraphLayout layout = layoutGraph(graph, look);
                const QTransform placed = placing(layout, place.target);
                // The slack absorbs rounding in the scaling, as a layout that fills the target
                // exactly may overshoot by a tiny fraction.
                EXPECT_TRUE(place.target.adjusted(-1e-6, -1e-6, 1e-6, 1e-6)
                                .contains(placed.mapRect(QRectF(QPointF(0, 0), layout.size))));
                for (const StateShape& state : layout.states) {
                    // A 12 by 12 square in layout units about the centre, where the state's name
                    // is expected.
                    const QRectF letter =
                        placed.mapRect(QRectF(state.centre - QPointF(6, 6), QSizeF(12, 12)));
                    EXPECT_GT(inkedPixels(image, letter, backgroundOf(look)), 0)
                        << sample.name << " " << state.name.toStdString();
                }
                for (const ArrowShape& arrow : layout.arrows) {
                    EXPECT_GT(inkedPixels(image, placed.mapRect(arrow.label), backgroundOf(look)),
                              0)
                        << sample.name << " " << arrow.text.toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace prozesse
