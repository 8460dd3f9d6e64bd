#pragma once

// The way from the main window to the worked solution: the small button that appears with the
// feedback of an answer, and the "Lösungsweg" window, made only when the learner first asks for
// it so that a session that never opens it pays nothing for it.

#include "controls.h"
#include "exercise/exercise.h"
#include "exercise/worksteps.h"
#include "geometry.h"

#include <functional>
#include <memory>

namespace platform {
class DialogWindow;
}

namespace solution {

class SolutionWindow;

// Below the check button and above the quit button, in the white margin right of the verdict
// picture: no page draws there (the board and its feedback bands end at y 480, the score box
// at x 238, the verdict picture at x 535).
inline constexpr platform::Rect kControlPlace{755, 545, 150, 26};

class SolutionControl {
  public:
    SolutionControl();
    ~SolutionControl();
    SolutionControl(const SolutionControl&) = delete;
    SolutionControl& operator=(const SolutionControl&) = delete;

    // The button, hidden until an answer's feedback shows; a click runs onClick.
    void create(platform::DialogWindow& parent, int id, std::function<void()> onClick);
    void setFont(const platform::Font& font);
    void setShown(bool shown);
    bool isShown() const;

    // Called each time the learner looks at the worked solution of the answer judged last: the
    // window opened for it, brought to the front while it shows it, or showing it as it comes
    // while the window stands in sight (see inSight).
    void setOnLookedAt(std::function<void()> onLookedAt) { onLookedAt_ = std::move(onLookedAt); }

    // Shows the window with the worked solution of `answered`, making it the first time.
    void open(const Exercise& answered);
    // A new evaluation: the open window shows it at once; a closed one waits for open().
    void follow(const Exercise& answered);

    // The same for a worked solution made elsewhere (the row-reduction page's).
    void open(worksteps::WorkedSolution solution);
    void follow(worksteps::WorkedSolution solution);

    bool isWindowOpen() const;
    // Open, not minimised, and either in front or clear of the main window: a window that
    // overlaps the main window while the learner works there may lie behind it, and is not
    // counted as seen.
    bool inSight() const;
    // Null until first opened.
    SolutionWindow* window() const { return window_.get(); }
    const platform::PushButton& button() const { return button_; }

  private:
    // The window showed the new solution: counted as looked at while it stands in sight.
    void followed();
    void lookedAt();

    platform::PushButton button_;
    std::function<void()> onLookedAt_;
    platform::DialogWindow* parent_ = nullptr;
    std::unique_ptr<SolutionWindow> window_;
};

} // namespace solution
