#pragma once

// What the progress window shows of the recorded answers, as plain values: per mode and per
// skill the answers in all, how many were right over all time and over the latest ones, and a
// tally per day over the last weeks. No Qt, so it is tested on tables of rows with a fixed "now".

#include "core/answerrow.h"
#include "exercise/exercise.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace progress {

// The share right "lately" is taken over this many of the latest answers.
inline constexpr int kRecentAnswers = 20;
// The plot's days, today included.
inline constexpr int kPlotDays = 30;
inline constexpr std::int64_t kSecondsPerDay = 86400;

struct Tally {
    int answers = 0;
    int right = 0;
    friend bool operator==(const Tally&, const Tally&) = default;
};

// Whole percent right, rounded; nullopt without an answer.
std::optional<int> percentRight(const Tally& tally);

struct SkillStatistics {
    std::string skill;
    Tally all;
    Tally recent;
};

struct ModeStatistics {
    Page page = Page::MainMenu;
    Tally all;
    Tally recent;
    // Oldest first: days[kPlotDays - 1] is today.
    std::array<Tally, kPlotDays> days{};
    // In the order of their first answer.
    std::vector<SkillStatistics> skills;
};

// When "today" is: the learner's day begins at local midnight, utcOffsetSeconds east of UTC.
struct StatisticsClock {
    std::int64_t nowUtc = 0;
    int utcOffsetSeconds = 0;
};

// The eight recorded modes (the exercise pages) in page order, each present even without an
// answer. Rows must be oldest first, as the log gives them; a skill of a page this version does not
// know is left out.
std::vector<ModeStatistics> statisticsOf(const std::vector<AnswerRow>& rows, StatisticsClock clock);

} // namespace progress
