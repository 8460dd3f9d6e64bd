#pragma once

// A review in progress: the skills due, one after the other, each on its page through the
// session's wish, until nothing is due or the learner answers elsewhere. Both front ends run the
// review through this; what they show of it (a message box, a notice line, "Weiter
// wiederholen") is theirs.

#include "core/answerrow.h"
#include "core/review.h"
#include "core/session.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core {

class ReviewRun {
  public:
    // How a time is written for the learner ("12.05.2026, 14:30 Uhr").
    using TimeText = std::function<std::string(std::int64_t)>;

    // The session outlives the run; the run sets and clears its wishes.
    ReviewRun(Session& session, TimeText timeText);

    // A review over the answers so far (oldest first). True when a skill is due: its page() is
    // the one to open. Otherwise notice() says why there is nothing to review.
    bool start(const std::vector<progress::AnswerRow>& rows, std::int64_t nowUtc);
    // A judged answer while the review runs: on the review's page it goes on to the next skill
    // due, or ends with a notice; an answer on another page ends it without one.
    void afterAnswer(Page page, const std::string& skill, bool right, std::int64_t nowUtc);

    bool active() const { return active_; }
    // The skill asked for now; empty outside a review.
    const std::string& skill() const { return wished_; }
    Page page() const;
    // The skill asked for now is on another page than the answer before it.
    bool goOnOffered() const { return goOnOffered_; }
    // What the review last told the learner; empty while it runs.
    const std::string& notice() const { return notice_; }

  private:
    void wish(const std::string& skill);
    void end(std::string notice);
    std::string nothingDue(std::int64_t nowUtc) const;

    Session& session_;
    TimeText timeText_;
    progress::ReviewSchedule schedule_;
    bool active_ = false;
    bool goOnOffered_ = false;
    std::string wished_;
    std::string notice_;
};

} // namespace core
