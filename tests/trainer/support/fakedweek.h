#pragma once

// A week of faked answers for pictures of the progress window: ten skills practised on most
// evenings, each getting better from a day of its own on. A fixed pattern, so every picture made
// from it is the same.

#include "core/recordedanswer.h"
#include "core/statistics.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fakedweek {

// Friday, 8 January 2027, a quarter past five in the afternoon, UTC.
inline constexpr std::int64_t kNow = 1799428500;

struct PracticedSkill {
    std::string_view skill;
    int perDay;        // the fewest answers on a day of practice
    int firstRightDay; // from this day of the week on, most answers are right
};

inline constexpr std::array<PracticedSkill, 10> kSkills{{
    {"transponieren.2x3", 6, 1},
    {"addieren.2x2", 5, 0},
    {"subtrahieren.3x1", 3, 2},
    {"multiplizieren.2x2", 4, 3},
    {"multiplizieren.undefiniert", 2, 4},
    {"determinante.3x3", 4, 5},
    {"determinante.grund-nullzeile", 2, 2},
    {"inverse.2x2", 3, 6},
    {"speziell.symmetrisch", 3, 1},
    {"gauss.rang-3x4", 1, 3},
}};
inline constexpr int kDays = 7;

inline std::vector<progress::RecordedAnswer> answers() {
    std::vector<progress::RecordedAnswer> all;
    for (int day = 0; day < kDays; ++day) {
        const std::int64_t evening = kNow - (kDays - 1 - day) * progress::kSecondsPerDay - 3600;
        int minute = 0;
        for (const PracticedSkill& s : kSkills) {
            const int length = static_cast<int>(s.skill.size());
            // A rest day for some skills, so that the bars differ from day to day.
            if ((day + length) % 4 == 0) {
                continue;
            }
            const int count = s.perDay + (day * 5 + length) % 4;
            for (int n = 0; n < count; ++n) {
                progress::RecordedAnswer a;
                a.timeUtc = evening + 60 * minute++;
                a.skill = std::string(s.skill);
                a.right = day >= s.firstRightDay ? n % 5 != 0 : n % 3 == 0;
                a.exercise = "A = (1, 2; 3, 4).";
                a.answer = "(1, 3; 2, 4)";
                all.push_back(a);
            }
        }
    }
    return all;
}

} // namespace fakedweek
