/*
 * Replays answers into one box per skill and picks from those boxes what to review. record() is
 * the only writer: boxes_ holds the skills in the order of their first answer, index_ maps each
 * code to its place there, and both grow together. The queries scan boxes_ against a time the
 * caller passes in. The pointers they hand out lead into boxes_, so a later record() that adds a
 * skill can invalidate them.
 */
#include "core/review.h"

#include "core/skill.h"
#include "core/statistics.h"
#include "exercise/exercise.h"
#include "modes/pagerules.h"
#include "words.h"

#include <algorithm>
#include <tuple>
#include <utility>

using words::Word;

namespace progress {

namespace {

// Boxes count from 1 and the table from 0: box 3 reads entry 2, three days. The box must lie
// within 1 to kLastBox, which record() keeps.
std::int64_t intervalSeconds(int box) {
    return static_cast<std::int64_t>(kBoxIntervalDays[static_cast<std::size_t>(box - kFirstBox)]) *
           kSecondsPerDay;
}

// Most overdue first; a tie goes by the code, so the order never depends on the file's order.
bool moreOverdue(const SkillBox* a, const SkillBox* b) {
    return std::tie(a->dueUtc, a->skill) < std::tie(b->dueUtc, b->skill);
}

} // namespace

ReviewSchedule::ReviewSchedule(const std::vector<AnswerRow>& rows) {
    for (const AnswerRow& row : rows) {
        record(row);
    }
}

void ReviewSchedule::record(const AnswerRow& row) {
    const Page page = pageOfSkill(row.skill);
    if (!isExercisePage(page)) {
        return;
    }
    // The size before the push is the new box's position, so the push must follow before anything
    // else changes boxes_.
    auto [at, isNew] = index_.try_emplace(row.skill, boxes_.size());
    if (isNew) {
        // A first answer moves the skill from the first box just as any later one does.
        SkillBox fresh;
        fresh.skill = row.skill;
        fresh.page = page;
        boxes_.push_back(std::move(fresh));
    }
    SkillBox& box = boxes_[at->second];
    // A first right answer lands in box 2, due a day later; a right one in box 6 stays there. A
    // wrong one goes to box 1, whose interval is zero, so the skill is due again at once.
    box.box = row.right ? std::min(box.box + 1, kLastBox) : kFirstBox;
    box.dueUtc = row.timeUtc + intervalSeconds(box.box);
}

const SkillBox* ReviewSchedule::find(std::string_view skill) const {
    const auto at = index_.find(std::string(skill));
    return at == index_.end() ? nullptr : &boxes_[at->second];
}

std::vector<const SkillBox*> ReviewSchedule::dueSkills(std::int64_t nowUtc) const {
    std::vector<const SkillBox*> due;
    for (const SkillBox& box : boxes_) {
        if (isDue(box, nowUtc)) {
            due.push_back(&box);
        }
    }
    std::sort(due.begin(), due.end(), moreOverdue);
    return due;
}

std::optional<std::int64_t> ReviewSchedule::nextDueUtc(std::int64_t nowUtc) const {
    std::optional<std::int64_t> next;
    for (const SkillBox& box : boxes_) {
        if (!isDue(box, nowUtc) && (!next || box.dueUtc < *next)) {
            next = box.dueUtc;
        }
    }
    return next;
}

std::optional<std::string> ReviewSchedule::nextSkill(std::int64_t nowUtc,
                                                     std::string_view previous) const {
    const Page previousPage = previous.empty() ? Page::MainMenu : pageOfSkill(previous);
    // Ranked by: another skill than the previous, another mode, then the most overdue, a tie by
    // the code.
    const SkillBox* best = nullptr;
    // Tuples compare from the left and false sorts before true. A skill of another mode due for an
    // hour therefore beats one of the previous mode due for a week, and the previous skill wins
    // only when it alone is due.
    auto rank = [&](const SkillBox& b) {
        return std::tuple(b.skill == previous, b.page == previousPage, b.dueUtc,
                          std::string_view(b.skill));
    };
    for (const SkillBox& box : boxes_) {
        if (isDue(box, nowUtc) && (!best || rank(box) < rank(*best))) {
            best = &box;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return best->skill;
}

std::string dueSummary(const ReviewSchedule& schedule, std::int64_t nowUtc,
                       const std::function<std::string(std::int64_t)>& timeText) {
    if (schedule.boxes().empty()) {
        return std::string(words::word(Word::NothingAnswered));
    }
    const std::size_t dueCount = schedule.dueSkills(nowUtc).size();
    std::string summary = words::fill(Word::DueCount, {std::to_string(dueCount)});
    if (dueCount == 0) {
        // With boxes present and none due, each lies in the future, so a next time is found here.
        if (const std::optional<std::int64_t> next = schedule.nextDueUtc(nowUtc)) {
            summary += ' ';
            summary += words::fill(Word::NextDue, {timeText(*next)});
        }
    }
    return summary;
}

} // namespace progress
