/*
 * Checks how a list of answer rows is turned into figures per exercise page and per skill. The
 * tests build rows by their distance from a fixed "now", pass them with a clock to statisticsOf,
 * and pick the page they want from the result. They cover totals, the latest twenty answers, the
 * days of the plot and the rounded percentage. No database is involved, and no state is shared
 * between the tests.
 */
#include "core/statistics.h"

#include "codenumbers.h"
#include "exercise/exercise.h"
#include "modes/pagerules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using progress::AnswerRow;
using progress::kSecondsPerDay;
using progress::StatisticsClock;
using progress::Tally;

// Noon of a fixed day, so "now" and the day boundaries never depend on the machine's clock.
constexpr std::int64_t kNow = 1'800'000'000 / kSecondsPerDay * kSecondsPerDay + kSecondsPerDay / 2;

AnswerRow row(std::int64_t secondsAgo, const char* skill, bool right) {
    return {kNow - secondsAgo, skill, right};
}

// The result holds one entry per page in page order, starting with Transpose, so the difference of
// the page numbers is the index. at() throws if a page is missing instead of reading past the end.
const progress::ModeStatistics& mode(const std::vector<progress::ModeStatistics>& all, Page page) {
    return all.at(static_cast<std::size_t>(number(page) - number(Page::Transpose)));
}

TEST(ProgressStatistics, EveryModeIsThereInPageOrderEvenWithoutAnswers) {
    const auto all = progress::statisticsOf({}, {kNow, 0});
    ASSERT_EQ(all.size(), kExercisePages.size());
    for (const Page page : kExercisePages) {
        EXPECT_EQ(mode(all, page).page, page);
        EXPECT_EQ(mode(all, page).all, Tally{});
        EXPECT_TRUE(mode(all, page).skills.empty());
    }
}

TEST(ProgressStatistics, CountsPerModeAndSkillAllTimeAndOverTheLatestTwenty) {
    std::vector<AnswerRow> rows;
    // 25 products: the first five right, the rest wrong; two additions, one subtraction.
    for (int n = 0; n < 25; ++n) {
        // The age falls from 1000 to 976 seconds, so the rows run from oldest to newest. The five
        // right answers are the oldest, which makes 25 with 5 right overall but 20 with none right
        // among the latest.
        rows.push_back(row(1000 - n, "multiplizieren.2x2", n < 5));
    }
    rows.push_back(row(90, "addieren.2x3", true));
    rows.push_back(row(80, "subtrahieren.2x3", false));
    rows.push_back(row(70, "addieren.2x3", true));
    rows.push_back(row(60, "unbekannt.3x3", true));
    rows.push_back(row(50, "gauss.lgs-keine", false));

    const auto all = progress::statisticsOf(rows, {kNow, 0});
    const auto& product = mode(all, Page::Product);
    EXPECT_EQ(product.all, (Tally{25, 5}));
    EXPECT_EQ(product.recent, (Tally{20, 0}));
    ASSERT_EQ(product.skills.size(), 1u);
    EXPECT_EQ(product.skills[0].recent, (Tally{20, 0}));

    const auto& sum = mode(all, Page::Sum);
    EXPECT_EQ(sum.all, (Tally{3, 2}));
    ASSERT_EQ(sum.skills.size(), 2u);
    EXPECT_EQ(sum.skills[0].skill, "addieren.2x3");
    EXPECT_EQ(sum.skills[0].all, (Tally{2, 2}));
    EXPECT_EQ(sum.skills[1].skill, "subtrahieren.2x3");
    EXPECT_EQ(sum.skills[1].all, (Tally{1, 0}));

    const auto& gauss = mode(all, Page::Gauss);
    EXPECT_EQ(gauss.all, (Tally{1, 0}));
    ASSERT_EQ(gauss.skills.size(), 1u);
    EXPECT_EQ(gauss.skills[0].skill, "gauss.lgs-keine");

    // Of the 30 rows, 25 + 3 + 1 belong to known skills.
    int counted = 0;
    for (const auto& m : all) {
        counted += m.all.answers;
    }
    EXPECT_EQ(counted, 29) << "the unknown skill is left out";
}

TEST(ProgressStatistics, DaysRunBackThirtyDaysFromTheLearnersMidnight) {
    constexpr int kTwoHoursEast = 2 * 3600;
    // Noon UTC is 14:00 two hours further east, so the learner's midnight lies 12 + 2 hours back.
    const std::int64_t localMidnight = kNow - kSecondsPerDay / 2 - kTwoHoursEast;
    struct Case {
        const char* name;
        std::int64_t time;
        int offset;
        int day; // index into days, -1: outside the plot
    };
    // Today is the last index and 29 days ago is index 0. Rows outside the plot have day -1, which
    // matches no index, so every day must be empty although the answer still counts in the total.
    const Case cases[] = {
        {"now", kNow, 0, progress::kPlotDays - 1},
        {"just after local midnight", localMidnight + 1, kTwoHoursEast, progress::kPlotDays - 1},
        {"just before local midnight", localMidnight - 1, kTwoHoursEast, progress::kPlotDays - 2},
        {"the oldest day shown", kNow - 29 * kSecondsPerDay, 0, 0},
        {"a day too old", kNow - 30 * kSecondsPerDay, 0, -1},
        {"in the future", kNow + kSecondsPerDay, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto all = progress::statisticsOf({{c.time, "inverse.3x3", false}},
                                                StatisticsClock{kNow, c.offset});
        const auto& inverse = mode(all, Page::Inverse);
        EXPECT_EQ(inverse.all, (Tally{1, 0}));
        for (int d = 0; d < progress::kPlotDays; ++d) {
            EXPECT_EQ(inverse.days[static_cast<std::size_t>(d)].answers, d == c.day ? 1 : 0)
                << "day " << d;
        }
    }
}

TEST(ProgressStatistics, PercentRightIsRoundedAndAbsentWithoutAnswers) {
    EXPECT_EQ(progress::percentRight({0, 0}), std::nullopt);
    // A Tally holds the answers first and the right ones second: 2 of 3 is 66.7 percent, hence 67.
    EXPECT_EQ(progress::percentRight({3, 2}), 67);
    EXPECT_EQ(progress::percentRight({8, 1}), 13); // 12.5 rounds up
    EXPECT_EQ(progress::percentRight({7, 7}), 100);
}

} // namespace
