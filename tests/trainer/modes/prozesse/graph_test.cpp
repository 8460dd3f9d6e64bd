/*
 * Turns small hand-made matrices into graphs and checks the arrows and their German wording. The
 * column is where an arrow starts and the row where it ends, so m.at(1, 0) becomes the arrow from
 * A to B. Arrows are listed column by column, and the texts follow that order.
 */
#include "graph.h"

#include "exercisemaker.h"

#include <gtest/gtest.h>

namespace prozesse {
namespace {

TEST(ProzesseGraph, HasAnArrowForEveryProbabilityAboveZeroLoopsIncluded) {
    Table m = Table::zero(2, 2);
    m.at(0, 0) = *Rational::fraction(7, 10); // A stays A
    m.at(1, 0) = *Rational::fraction(3, 10); // A to B
    m.at(0, 1) = stufenwerk::whole(1);       // B always to A
    const Graph g = graphOf(m);
    ASSERT_EQ(g.states, (std::vector<std::string_view>{"A", "B"}));
    // B never stays at B, so only three of the four entries give an arrow. Asserted before the
    // arrows are indexed.
    ASSERT_EQ(g.arrows.size(), 3u);
    EXPECT_EQ(g.arrows[0], (Arrow{0, 0, *Rational::fraction(7, 10)}));
    EXPECT_TRUE(g.arrows[0].isLoop());
    EXPECT_EQ(g.arrows[1], (Arrow{0, 1, *Rational::fraction(3, 10)}));
    EXPECT_EQ(g.arrows[2], (Arrow{1, 0, stufenwerk::whole(1)}));
    EXPECT_EQ(spokenGraph(g), "\u00DCbergangsgraph mit den Zust\u00E4nden A und B. "
                              "Von A nach A: 0,7. Von A nach B: 0,3. Von B nach A: 1.");
}

TEST(ProzesseGraph, InWordsOfThreeStates) {
    Table m = Table::zero(3, 3);
    m.at(1, 0) = *Rational::fraction(1, 3);
    m.at(2, 0) = *Rational::fraction(2, 3);
    m.at(2, 1) = stufenwerk::whole(1);
    m.at(2, 2) = stufenwerk::whole(1);
    // A heading comes first, then one text per arrow. C has only its loop, which still gets a
    // text.
    EXPECT_EQ(graphInWords(graphOf(m)),
              (std::vector<std::string>{"\u00DCbergangsgraph mit den Zust\u00E4nden A, B und C",
                                        "Von A nach B: 1/3", "Von A nach C: 2/3", "Von B nach C: 1",
                                        "Von C nach C: 1"}));
}

} // namespace
} // namespace prozesse
