#pragma once

// What the process page needs of the window it stands in, and no more: the window for its
// controls and drawing, the shared board and score box, the two text lines, the session's
// process operations and the screen reader. What follows a judged answer (the worked
// solution's button, the recorder) listens to the session. The main window implements it.

#include "modes/prozesse/rules/prozessemodel.h"
#include "drawing/painting.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prozessepage {

class ProcessHost {
  public:
    virtual ~ProcessHost() = default;

    virtual Painting painting() = 0;
    virtual void drawBoard() = 0;
    virtual void drawScoreBox() = 0;
    virtual void showHeading(std::string_view title, std::string_view instruction) = 0;

    // The session's process page: its state and the operations on it (see Session).
    virtual const prozesse::ProzesseModel& processes() const = 0;
    virtual void showProcess() = 0;
    virtual bool chooseProcessKind(std::optional<prozesse::Kind> kind) = 0;
    virtual const prozesse::Judgement& answerProcess(const std::vector<std::string>& cells) = 0;

    virtual bool isHeard() const = 0;
    virtual void announce(const std::string& words) = 0;
};

} // namespace prozessepage
