/*
 * Pins down how recorded answers become a review plan. ReviewSchedule folds the rows of each skill
 * into a box with a due time, then lists and picks what is due, and dueSummary puts the outcome
 * into words. The ReviewWish tests follow a picked skill further: a predicate makes Session go on
 * drawing until an exercise fits or the draw limit is reached. Schedule tests pass the present in
 * as a number, so their results do not depend on the clock; the wish tests seed the generator
 * first, since its state lies outside the Session objects.
 */
#include "core/review.h"

#include "codenumbers.h"
#include "core/session.h"
#include "core/skill.h"
#include "core/statistics.h"
#include "matwerk_seed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using progress::AnswerRow;
using progress::kSecondsPerDay;
using progress::ReviewSchedule;

// A made-up present. Rows are dated relative to it and due times are compared to the second.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kDay = kSecondsPerDay;

AnswerRow at(std::int64_t time, const char* skill, bool right) {
    return {time, skill, right};
}

// Boxes 1 to 6 wait 0, 1, 3, 7, 14 and 30 days. A first right answer already lands in box 2, the
// sixth box is the ceiling, and a wrong answer drops the skill to box 1 even from box 5, where it
// is due at once.
TEST(LeitnerBoxes, RightMovesUpOneBoxWrongBackToTheFirstEachWithItsInterval) {
    struct Case {
        const char* name;
        std::vector<bool> verdicts;
        int box;
        int daysUntilDue;
    };
    const Case cases[] = {
        {"one wrong", {false}, 1, 0},
        {"one right", {true}, 2, 1},
        {"two right", {true, true}, 3, 3},
        {"three right", {true, true, true}, 4, 7},
        {"four right", {true, true, true, true}, 5, 14},
        {"five right", {true, true, true, true, true}, 6, 30},
        {"the last box keeps its place", {true, true, true, true, true, true, true}, 6, 30},
        {"wrong after four right", {true, true, true, true, false}, 1, 0},
        {"right after wrong", {true, true, false, true}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AnswerRow> rows;
        // Rows lie one second apart because the due time counts from the last answer, not the
        // first: five right ones end at kNow + 4 in box 6, so dueUtc is kNow + 4 + 30 * kDay.
        for (std::size_t n = 0; n < c.verdicts.size(); ++n) {
            rows.push_back(at(kNow + static_cast<std::int64_t>(n), "inverse.2x2", c.verdicts[n]));
        }
        const ReviewSchedule schedule(rows);
        const progress::SkillBox* box = schedule.find("inverse.2x2");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->box, c.box);
        EXPECT_EQ(box->dueUtc, rows.back().timeUtc + c.daysUntilDue * kDay);
    }
}

TEST(LeitnerBoxes, DueSkillsAreTheOverdueOnesMostOverdueFirstAndNeverAnsweredOnesAreNot) {
    // The unknown code is answered wrongly at kNow, so it would be due at this very moment if it
    // were counted; it must be missing from the due list and from find() alike.
    const ReviewSchedule schedule({
        at(kNow - 10 * kDay, "transponieren.2x3", true), // box 2, due 9 days ago
        at(kNow - 2 * kDay, "inverse.3x3", true),        // box 2, due a day ago
        at(kNow - 1, "speziell.nullmatrix", false),      // box 1, due a second ago
        at(kNow - kDay / 2, "determinante.2x2", true),   // box 2, due in half a day
        at(kNow - 3 * kDay, "addieren.2x2", true),
        at(kNow - 3 * kDay + 1, "addieren.2x2", true), // box 3, due in a second
        at(kNow, "unbekannt.1x2", false),              // not a skill of this version
    });
    std::vector<std::string> due;
    for (const progress::SkillBox* box : schedule.dueSkills(kNow)) {
        due.push_back(box->skill);
    }
    EXPECT_EQ(
        due, (std::vector<std::string>{"transponieren.2x3", "inverse.3x3", "speziell.nullmatrix"}));
    // The earliest due time still ahead: addieren.2x2 was last answered at kNow - 3 * kDay + 1 and
    // box 3 waits three days, which gives kNow + 1. The determinant, half a day ahead, comes
    // later.
    EXPECT_EQ(schedule.nextDueUtc(kNow), kNow + 1);
    EXPECT_EQ(schedule.find("vervielfachen.2x2"), nullptr);
    EXPECT_EQ(schedule.find("unbekannt.1x2"), nullptr);

    const ReviewSchedule empty;
    EXPECT_TRUE(empty.dueSkills(kNow).empty());
    EXPECT_EQ(empty.nextDueUtc(kNow), std::nullopt);
    EXPECT_EQ(empty.nextSkill(kNow, ""), std::nullopt);
}

TEST(ReviewChoice, MostOverdueFirstThenAnotherModeAndNeverTheSameSkillTwiceWhileAnotherIsDue) {
    // Wrong answers fall due the moment they are given, so the first three are 9, 8 and 7 days
    // overdue. After transponieren.2x3 the 3x1 skill is passed over for the less overdue
    // inverse.3x3, because it belongs to the same mode. The rule gives way in steps: another mode,
    // another skill of the same mode, and last the previous skill itself.
    const std::vector<AnswerRow> rows{
        at(kNow - 9 * kDay, "transponieren.2x3", false),
        at(kNow - 8 * kDay, "transponieren.3x1", false), at(kNow - 7 * kDay, "inverse.3x3", false),
        at(kNow - kDay, "speziell.nullmatrix", true), // due right now
    };
    struct Case {
        const char* name;
        std::vector<AnswerRow> rows;
        const char* previous;
        const char* next; // "" for none
    };
    const Case cases[] = {
        {"the start takes the most overdue", rows, "", "transponieren.2x3"},
        {"after a mode, another mode's most overdue", rows, "transponieren.2x3", "inverse.3x3"},
        {"after inverse, back to the most overdue", rows, "inverse.3x3", "transponieren.2x3"},
        {"only one mode due: another skill of it",
         {rows[0], rows[1]},
         "transponieren.2x3",
         "transponieren.3x1"},
        {"only the previous skill due: it again",
         {rows[0]},
         "transponieren.2x3",
         "transponieren.2x3"},
        {"nothing due", {at(kNow, "inverse.3x3", true)}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result holds its own string, so it outlives the temporary schedule. No choice
        // becomes "", the table's mark for none.
        const std::optional<std::string> next = ReviewSchedule(c.rows).nextSkill(kNow, c.previous);
        EXPECT_EQ(next.value_or(""), c.next);
    }
}

TEST(ReviewChoice, AReviewRunMixesModesAndEndsWhenEveryAnswerIsRight) {
    ReviewSchedule schedule({
        at(kNow - 5 * kDay, "transponieren.2x3", false),
        at(kNow - 4 * kDay, "transponieren.3x3", false),
        at(kNow - 3 * kDay, "transponieren.1x2", false),
        at(kNow - 2 * kDay, "inverse.2x2", false),
    });
    std::vector<std::string> order;
    std::string previous;
    std::int64_t now = kNow;
    while (const auto next = schedule.nextSkill(now, previous)) {
        order.push_back(*next);
        // Recording the right answer moves the skill from box 1 to box 2 and so out of the due
        // list for a day; without it the run would never end.
        schedule.record(at(++now, next->c_str(), true));
        previous = *next;
        // Four skills need four rounds; the bound turns an endless run into a failure.
        ASSERT_LT(order.size(), 10u);
    }
    // After 2x3 the other mode gets its turn, although two transpositions are more overdue than
    // the inverse. With that done, only transpositions are left, most overdue first.
    EXPECT_EQ(order, (std::vector<std::string>{"transponieren.2x3", "inverse.2x2",
                                               "transponieren.3x3", "transponieren.1x2"}));
    // The first answer was recorded at kNow + 1, so its one-day wait ends before the others.
    EXPECT_EQ(schedule.nextDueUtc(now), kNow + 1 + kDay);
}

TEST(ReviewWish, TheSessionDrawsUntilTheWishedSkillAndOnlyWhileAWishIsSet) {
    matwerk::internal::seed(5);
    Session wished;
    wished.start(Page::MainMenu);
    const char* skills[] = {"determinante.grund-nullspalte", "speziell.schiefsymmetrisch",
                            "subtrahieren.3x2", "multiplizieren.skalar", "transponieren.1x3"};
    for (const char* skill : skills) {
        SCOPED_TRACE(skill);
        // The wish has to be in place before showExercise() draws, and the page must be the
        // skill's own, or no exercise drawn there could meet it.
        wished.setExerciseWish(
            [skill](const Exercise& e) { return progress::skillOf(e) == skill; });
        wished.openExercisePage(progress::pageOfSkill(skill));
        ASSERT_TRUE(wished.showExercise());
        EXPECT_EQ(progress::skillOf(wished.exercise()), skill);
    }

    // A wish taken back: the same seed gives the same exercises as a session that never had one.
    const auto firstProduct = [](Session& s) {
        matwerk::internal::seed(6);
        s.start(Page::MainMenu);
        s.openExercisePage(Page::Product);
        s.showExercise();
        return s.exercise();
    };
    Session withdrawn;
    // An empty function removes the wish. Were the rejecting one still in force, this session
    // would draw past its first exercise and end up with other matrices than the plain one.
    withdrawn.setExerciseWish([](const Exercise&) { return false; });
    withdrawn.setExerciseWish({});
    Session plain;
    const Exercise a = firstProduct(withdrawn);
    const Exercise b = firstProduct(plain);
    EXPECT_EQ(a.matrixA, b.matrixA);
    EXPECT_EQ(a.matrixB, b.matrixB);
    EXPECT_EQ(a.formatA, b.formatA);
}

// A skill that no exercise has ends the search at the same limit on the engine's pages and on
// page 8, whose exercise on the board counts among those looked at.
TEST(ReviewWish, AWishNoExerciseMeetsLooksAtTheSameNumberOfExercisesOnEveryPage) {
    for (const Page page : {Page::Transpose, Page::Sum, Page::Gauss}) {
        SCOPED_TRACE(static_cast<int>(page));
        matwerk::internal::seed(7);
        Session session(7);
        session.start(Page::MainMenu);
        int looked = 0;
        // Both predicates raise one counter and then reject through the comma operator, so the
        // same total is checked whichever kind of exercise the page draws.
        session.setExerciseWish([&looked](const Exercise&) { return ++looked, false; });
        session.setRowReductionWish(
            [&looked](const stufenwerk::Exercise&) { return ++looked, false; });
        session.openExercisePage(page);
        if (page == Page::Gauss) {
            session.showRowReduction();
        } else {
            ASSERT_TRUE(session.showExercise());
        }
        EXPECT_EQ(looked, kMostWishDraws);
    }
}

TEST(DueSummary, NamesTheNextDueTimeOnlyWhileNothingIsDue) {
    // The time format is handed in, so the expected sentence does not depend on time zone or
    // locale.
    const auto timeText = [](std::int64_t t) { return "T" + std::to_string(t); };
    const struct {
        const char* name;
        std::vector<AnswerRow> rows;
        std::string summary;
    } cases[] = {
        {"nothing answered",
         {},
         "Noch nichts fällig: Wiederholt wird, was schon einmal beantwortet wurde."},
        {"two due, one later",
         {at(kNow - 2 * kDay, "inverse.2x2", false), at(kNow - kDay, "transponieren.2x3", false),
          at(kNow - 60, "addieren.2x2", true)},
         "Fällige Fähigkeiten: 2."},
        {"none due",
         {at(kNow - 60, "addieren.2x2", true)},
         "Fällige Fähigkeiten: 0. Als Nächstes fällig: T" + std::to_string(kNow - 60 + kDay) + "."},
        {"all due, none later", {at(kNow - 60, "addieren.2x2", false)}, "Fällige Fähigkeiten: 1."},
    };
    // In the case with two due, the addition falls due almost a day later, yet the summary leaves
    // its time out.
    for (const auto& c : cases) {
        EXPECT_EQ(progress::dueSummary(ReviewSchedule(c.rows), kNow, timeText), c.summary)
            << c.name;
    }
}

} // namespace
