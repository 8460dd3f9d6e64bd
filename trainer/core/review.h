#pragma once

// The review's schedule: every skill the learner has answered sits in a Leitner box. A right
// answer moves it up one box, a wrong one back to the first; it falls due when its box's
// interval has passed since its latest answer. A skill never answered is not due. No Qt, so the
// choice of the next skill is tested on tables of rows with a fixed "now".

#include "core/answerrow.h"
#include "exercise/exercise.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace progress {

// Days from a skill's latest answer until it is due again, by box (the first box first).
inline constexpr std::array<int, 6> kBoxIntervalDays{0, 1, 3, 7, 14, 30};
inline constexpr int kFirstBox = 1;
inline constexpr int kLastBox = static_cast<int>(kBoxIntervalDays.size());

struct SkillBox {
    std::string skill;
    Page page = Page::MainMenu;
    int box = kFirstBox;
    std::int64_t dueUtc = 0;
};

class ReviewSchedule {
  public:
    ReviewSchedule() = default;
    // Rows oldest first, as the log gives them; skills of pages this version does not know are
    // left out.
    explicit ReviewSchedule(const std::vector<AnswerRow>& rows);

    void record(const AnswerRow& row);

    // In the order of their first answer.
    const std::vector<SkillBox>& boxes() const { return boxes_; }
    const SkillBox* find(std::string_view skill) const;

    bool isDue(const SkillBox& box, std::int64_t nowUtc) const { return box.dueUtc <= nowUtc; }
    // The skills due at nowUtc, the most overdue first.
    std::vector<const SkillBox*> dueSkills(std::int64_t nowUtc) const;
    // When the next skill that is not due yet falls due; nullopt when there is none.
    std::optional<std::int64_t> nextDueUtc(std::int64_t nowUtc) const;

    // The skill to review next after `previous` (empty at the start): the most overdue one,
    // of another mode than the previous where one is due, and never the previous skill again
    // while another is due. nullopt when nothing is due.
    std::optional<std::string> nextSkill(std::int64_t nowUtc, std::string_view previous) const;

  private:
    std::vector<SkillBox> boxes_;
    std::unordered_map<std::string, std::size_t> index_;
};

// The window's line above its table: how many skills are due, and only when none is, when the
// next one falls due (a date beside "42 due" would read as if nothing were due before it).
// `timeText` writes a time as the learner reads it.
std::string dueSummary(const ReviewSchedule& schedule, std::int64_t nowUtc,
                       const std::function<std::string(std::int64_t)>& timeText);

} // namespace progress
