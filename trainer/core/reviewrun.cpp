/*
 * Drives a review by turning the schedule's choice into wishes on the session. start() builds the
 * schedule, afterAnswer() feeds each answer back into it, and both finish in wish() for a next
 * skill or in end(). The wishes capture this object, so it must stay in place while they are set.
 */
#include "core/reviewrun.h"

#include "core/skill.h"
#include "modes/prozesse/rules/judgement.h"
#include "words.h"

#include <optional>
#include <utility>

namespace core {

using words::Word;

ReviewRun::ReviewRun(Session& session, TimeText timeText)
    : session_(session), timeText_(std::move(timeText)) {}

Page ReviewRun::page() const {
    return active_ ? progress::pageOfSkill(wished_) : Page::MainMenu;
}

bool ReviewRun::start(const std::vector<progress::AnswerRow>& rows, std::int64_t nowUtc) {
    schedule_ = progress::ReviewSchedule(rows);
    const std::optional<std::string> first = schedule_.nextSkill(nowUtc, {});
    if (!first) {
        // This also clears the wishes of a review that was still running.
        end(nothingDue(nowUtc));
        return false;
    }
    active_ = true;
    goOnOffered_ = false;
    notice_.clear();
    wish(*first);
    return true;
}

void ReviewRun::afterAnswer(Page page, const std::string& skill, bool right, std::int64_t nowUtc) {
    if (!active_) {
        return;
    }
    // Only the page is compared: an answer to another skill of the same page is recorded and the
    // review goes on.
    if (page != progress::pageOfSkill(wished_)) {
        // The learner left the review for another page.
        end({});
        return;
    }
    // Recording comes before choosing. A wrong answer is due again at nowUtc, so its skill can
    // return at once when nothing else is due, and the review cannot end on it.
    schedule_.record(progress::AnswerRow{nowUtc, skill, right});
    const std::optional<std::string> next = schedule_.nextSkill(nowUtc, skill);
    if (!next) {
        end(words::fill(Word::ReviewDone, {nothingDue(nowUtc)}));
        return;
    }
    wish(*next);
    goOnOffered_ = progress::pageOfSkill(*next) != page;
}

void ReviewRun::wish(const std::string& skill) {
    wished_ = skill;
    const Page page = progress::pageOfSkill(skill);
    // On the wished skill's page only: the learner may leave the review for any other page.
    session_.setExerciseWish([this, page](const Exercise& e) {
        return e.page != page || progress::skillOf(e) == wished_;
    });
    session_.setRowReductionWish(
        page == Page::Gauss ? Session::RowReductionWish([this](const stufenwerk::Exercise& e) {
            return progress::rowReductionSkill(e) == wished_;
        })
                            : Session::RowReductionWish());
    // An empty kind clears the process wish left by the skill before.
    session_.setProcessWish(page == Page::Prozesse ? prozesse::kindOfSkill(wished_) : std::nullopt);
}

void ReviewRun::end(std::string notice) {
    active_ = false;
    goOnOffered_ = false;
    wished_.clear();
    session_.setExerciseWish({});
    session_.setRowReductionWish({});
    session_.setProcessWish({});
    notice_ = std::move(notice);
}

std::string ReviewRun::nothingDue(std::int64_t nowUtc) const {
    if (schedule_.boxes().empty()) {
        return std::string(words::word(Word::NothingAnswered));
    }
    const std::optional<std::int64_t> next = schedule_.nextDueUtc(nowUtc);
    // Boxes exist here, so no next time means that all of them are due already.
    if (!next) {
        return std::string(words::word(Word::NothingDue));
    }
    return words::fill(Word::NothingDueUntil, {timeText_(*next)});
}

} // namespace core
