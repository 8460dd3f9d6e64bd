/*
 * Condenses the recorded answers into tallies per exercise page and per skill. statisticsOf goes
 * through the rows once, sorting each verdict into its page, day and skill, and then takes the
 * recent tallies from the collected verdict lists. Those lists keep the order of the rows, so the
 * recent share is right only if the rows come oldest first.
 */
#include "core/statistics.h"

#include "core/skill.h"
#include "exercise/codes.h"
#include "exercise/exercise.h"
#include "modes/pagerules.h"

#include <unordered_map>
#include <utility>

namespace progress {

namespace {

constexpr int kPercent = 100;

std::int64_t dayOf(std::int64_t timeUtc, int utcOffsetSeconds) {
    const std::int64_t local = timeUtc + utcOffsetSeconds;
    // Floor division, so a time before 1970 still falls on its own day.
    return local >= 0 ? local / kSecondsPerDay : (local - kSecondsPerDay + 1) / kSecondsPerDay;
}

Tally latest(const std::vector<bool>& verdicts) {
    Tally t;
    // With 25 verdicts counting starts at index 5; with 20 or fewer all of them count.
    const std::size_t from =
        verdicts.size() > kRecentAnswers ? verdicts.size() - kRecentAnswers : 0;
    for (std::size_t i = from; i < verdicts.size(); ++i) {
        ++t.answers;
        t.right += verdicts[i] ? 1 : 0;
    }
    return t;
}

// The place of an exercise page among the eight recorded modes, which follow the pages' order.
std::size_t modeIndexOf(Page page) {
    // Valid only for exercise pages; statisticsOf skips rows of other pages first.
    return tableIndex(page) - tableIndex(Page::Transpose);
}

void count(Tally& tally, bool right) {
    ++tally.answers;
    tally.right += right ? 1 : 0;
}

} // namespace

std::optional<int> percentRight(const Tally& tally) {
    if (tally.answers <= 0) {
        return std::nullopt;
    }
    // Doubling both sides adds half a percent before the division: 1 right of 8 gives (200 + 8) /
    // 16 = 13.
    return (kPercent * tally.right * 2 + tally.answers) / (tally.answers * 2);
}

std::vector<ModeStatistics> statisticsOf(const std::vector<AnswerRow>& rows,
                                         StatisticsClock clock) {
    std::vector<ModeStatistics> modes;
    for (const Page page : kExercisePages) {
        ModeStatistics mode;
        mode.page = page;
        modes.push_back(std::move(mode));
    }
    std::array<std::vector<bool>, kExercisePages.size()> modeVerdicts;
    std::unordered_map<std::string, std::vector<bool>> skillVerdicts;
    const std::int64_t today = dayOf(clock.nowUtc, clock.utcOffsetSeconds);

    for (const AnswerRow& row : rows) {
        const Page page = pageOfSkill(row.skill);
        if (!isExercisePage(page)) {
            continue;
        }
        const std::size_t modeIndex = modeIndexOf(page);
        ModeStatistics& mode = modes[modeIndex];
        count(mode.all, row.right);
        modeVerdicts[modeIndex].push_back(row.right);
        const std::int64_t back = today - dayOf(row.timeUtc, clock.utcOffsetSeconds);
        // Today goes to slot 29 and 29 days back to slot 0; older rows and rows dated after today
        // still count in the totals.
        if (back >= 0 && back < kPlotDays) {
            count(mode.days[static_cast<std::size_t>(kPlotDays - 1 - back)], row.right);
        }
        // The map finds a skill's verdicts; the vector in the mode keeps the order of first
        // answers, which the map would lose.
        auto [verdicts, isNew] = skillVerdicts.try_emplace(row.skill);
        if (isNew) {
            SkillStatistics skill;
            skill.skill = row.skill;
            mode.skills.push_back(std::move(skill));
        }
        verdicts->second.push_back(row.right);
    }

    for (ModeStatistics& mode : modes) {
        mode.recent = latest(modeVerdicts[modeIndexOf(mode.page)]);
        for (SkillStatistics& skill : mode.skills) {
            const std::vector<bool>& verdicts = skillVerdicts[skill.skill];
            for (bool right : verdicts) {
                count(skill.all, right);
            }
            skill.recent = latest(verdicts);
        }
    }
    return modes;
}

} // namespace progress
