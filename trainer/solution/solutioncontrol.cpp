/*
 * Ties a button on the main window to a solution window that is made on first use and then kept.
 * `open` brings that window to the front with a solution, while `follow` only refreshes it if it
 * is already open. Both end in the looked-at callback, `open` unconditionally and `follow` only
 * when the window is in sight. `create` must come before the first `open`, because it supplies the
 * parent the window is attached to and placed beside.
 */
#include "solution/solutioncontrol.h"

#include "core/keyboard.h"
#include "dialogwindow.h"
#include "solution/solutionwindow.h"
#include "words.h"

#include <QScreen>

#include <utility>

using words::Word;

namespace solution {

// Defined here rather than in the header, where SolutionWindow is only declared: the unique_ptr
// needs the complete type to destroy it.
SolutionControl::SolutionControl() = default;
SolutionControl::~SolutionControl() = default;

void SolutionControl::create(platform::DialogWindow& parent, int id,
                             std::function<void()> onClick) {
    parent_ = &parent;
    button_.create(parent, kControlPlace, id, words::word(Word::SolutionTitle));
    button_.setAccessibleName(words::word(Word::SolutionButtonName));
    // The button carries the shortcut, so it acts exactly while the button is there.
    if (const auto keys = keyboard::shortcutOf({keyboard::Action::OpenSolution, 0})) {
        button_.setShortcut(*keys);
    }
    // The answer fields keep the focus; Tab passes from field to field as before.
    button_.setTakesFocus(false);
    button_.onClicked(std::move(onClick));
    button_.setVisible(false);
}

void SolutionControl::setFont(const platform::Font& font) {
    button_.setFont(font);
}

void SolutionControl::setShown(bool shown) {
    button_.setVisible(shown);
}

bool SolutionControl::isShown() const {
    return button_.isVisible();
}

void SolutionControl::open(const Exercise& answered) {
    open(worksteps::workedSolution(answered));
}

void SolutionControl::follow(const Exercise& answered) {
    if (isWindowOpen()) {
        window_->setExercise(answered);
        followed();
    }
}

void SolutionControl::followed() {
    if (inSight()) {
        lookedAt();
    }
}

void SolutionControl::lookedAt() {
    // Calling an empty std::function would throw, so the callback stays optional.
    if (onLookedAt_) {
        onLookedAt_();
    }
}

void SolutionControl::open(worksteps::WorkedSolution solution) {
    const bool first = !window_;
    if (first) {
        // The window is a Qt child of the parent and also owned by `window_`. This control must
        // therefore be destroyed before the parent deletes its children; deleting the window first
        // takes it off the parent's list.
        window_ = std::make_unique<SolutionWindow>(parent_);
        window_->setOnActivated([this] { lookedAt(); });
    }
    // Set before placing and showing: the first solution gives the window its opening size, which
    // the placing then works from.
    window_->setSolution(std::move(solution));
    // Placed once; afterwards it opens where the learner left it.
    if (first && parent_) {
        window_->placeBeside(parent_->frameGeometry(), parent_->screen()->availableGeometry());
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    // Needed even though activation reports too, since a window that is already active sees no
    // activation change. One opening may thus run the callback twice.
    lookedAt();
}

void SolutionControl::follow(worksteps::WorkedSolution solution) {
    if (isWindowOpen()) {
        window_->setSolution(std::move(solution));
        followed();
    }
}

bool SolutionControl::isWindowOpen() const {
    return window_ && window_->isVisible();
}

bool SolutionControl::inSight() const {
    // Qt still counts a minimised window as visible, hence the separate test.
    if (!isWindowOpen() || window_->isMinimized()) {
        return false;
    }
    return window_->isActiveWindow() || !parent_ ||
           !window_->frameGeometry().intersects(parent_->frameGeometry());
}

} // namespace solution
