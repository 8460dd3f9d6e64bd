#pragma once

// The window's part of what follows every judged answer, on every page that judges one: a
// listener of the session, added after the recorder and the review, so a worked solution shown at
// once is marked on the row just recorded. The worked solution's button follows the session's
// solutionOffered() and an open "Lösungsweg" window shows the new solution; a listening screen
// reader hears the verdict of the engine's pages (the row-reduction page reads out each of its
// tries, the finishing one too). The painting stays the dialog's: it draws what the session then
// holds.

#include "accessibility/accessiblehost.h"
#include "core/session.h"

namespace solution {
class SolutionControl;
}

class AnswerFollower final : public SessionListener {
  public:
    AnswerFollower(accessibility::AccessibleHost& dialog, const Session& session,
                   solution::SolutionControl& shown)
        : dialog_(dialog), session_(session), shown_(shown) {}

    void exerciseShown(const Exercise& /*shown*/) override {}
    void answerJudged(const JudgedAnswer& judged) override;

    // The button shows exactly while the session offers the solution; a page switch calls it too.
    void showButtonAsOffered();

  private:
    accessibility::AccessibleHost& dialog_;
    const Session& session_;
    solution::SolutionControl& shown_;
};
