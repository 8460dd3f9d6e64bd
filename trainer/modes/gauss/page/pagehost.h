#pragma once

// What the row-reduction page needs of the window it stands in, and no more: the window for its
// controls and drawing, the shared drawing of the board and the score box, the two text lines,
// the session's row-reduction operations, the exercise kept in the learner's file, and the
// screen reader. What follows a finished exercise (the worked solution's button) listens to the
// session. The main window implements it.

#include "drawing/painting.h"
#include "modes/gauss/rules/gaussmodel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gausspage {

class PageHost {
  public:
    virtual ~PageHost() = default;

    // The window, its fonts and pictures: the parent of the page's controls and what it paints on.
    virtual Painting painting() = 0;
    // The green board and the score box of the page shown.
    virtual void drawBoard() = 0;
    virtual void drawScoreBox() = 0;
    // The title and instruction lines above the board.
    virtual void showHeading(std::string_view title, std::string_view instruction) = 0;

    // The session's row-reduction page: its state and the operations on it (see Session).
    virtual const GaussModel& rowReduction() const = 0;
    virtual void resumeRowReduction(const KeptExercise& kept) = 0;
    virtual void showRowReduction() = 0;
    virtual bool chooseRowReductionKind(KindChoice choice) = 0;
    virtual const Feedback& stepRowReduction(std::string_view command,
                                             const std::vector<std::string>& cells) = 0;
    virtual bool claimRowReductionGoal(std::string_view result) = 0;

    // The exercise an earlier sitting left in progress, from the learner's file.
    virtual std::optional<KeptExercise> keptRowReduction() = 0;
    // A screen reader listens; it hears `words` at once.
    virtual bool isHeard() const = 0;
    virtual void announce(const std::string& words) = 0;
};

} // namespace gausspage
