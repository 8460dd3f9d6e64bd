// The texts of the score box and the evaluation page, without a window.

#include "core/scoretext.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct PercentCase {
    int right;
    int wrong;
    int percent;
};

// GoogleTest finds this by its name and uses it to show the parameter: {1, 2} reads 1_of_3.
void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.right << "_of_" << (c.right + c.wrong);
}

class ScorePercentages : public testing::TestWithParam<PercentCase> {};

TEST_P(ScorePercentages, RoundedHalfUp) {
    const PercentCase& c = GetParam();
    EXPECT_EQ(scoretext::roundedPercentage(c.right, c.wrong), c.percent);
    EXPECT_EQ(scoretext::percentageText(c.right, c.wrong),
              "    " + std::to_string(c.percent) + " Prozent richtig    ");
}

// The halves decide the rounding: 1 of 40 is 2.5 and gives 3, 3 of 40 is 7.5 and gives 8, 1 of 200
// is 0.5 and gives 1. With no answers at all the result is 0, without a division by zero.
INSTANTIATE_TEST_SUITE_P(Counts, ScorePercentages,
                         testing::Values(PercentCase{0, 0, 0}, PercentCase{1, 2, 33},
                                         PercentCase{2, 1, 67}, PercentCase{1, 7, 13},
                                         PercentCase{3, 0, 100}, PercentCase{0, 4, 0},
                                         PercentCase{1, 39, 3}, PercentCase{3, 37, 8},
                                         PercentCase{1, 199, 1}, PercentCase{1, 1, 50},
                                         PercentCase{7, 1, 88}));

// A million must come out without an exponent or grouping marks.
TEST(ScoreTexts, CountsAsWholeNumbers) {
    EXPECT_EQ(scoretext::countText(0), "0");
    EXPECT_EQ(scoretext::countText(12), "12");
    EXPECT_EQ(scoretext::countText(1000000), "1000000");
}

} // namespace
