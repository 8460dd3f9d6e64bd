#include "window/keyactions.h"
#include "exercise/codes.h"
#include "exercise/pagerules.h"

#include "accessibility/accessiblebuttons.h"
#include "exercise/session.h"
#include "gausspage/gausssteps.h"
#include "solution/solutioncontrol.h"
#include "squarepages/answerbuttons.h"
#include "window/keyboard.h"
#include "window/picturebuttons.h"

#include <Qt>

static_assert(keyboard::kKey1 == Qt::Key_1 && keyboard::kKeyA == Qt::Key_A &&
              keyboard::kKeyH == Qt::Key_H && keyboard::kKeyI == Qt::Key_I &&
              keyboard::kKeyL == Qt::Key_L && keyboard::kKeyP == Qt::Key_P &&
              keyboard::kKeyW == Qt::Key_W && keyboard::kKeyZ == Qt::Key_Z);
static_assert(keyboard::kKeyEscape == Qt::Key_Escape && keyboard::kKeyReturn == Qt::Key_Return &&
              keyboard::kKeyEnter == Qt::Key_Enter && keyboard::kKeyPageUp == Qt::Key_PageUp &&
              keyboard::kKeyPageDown == Qt::Key_PageDown);
static_assert(keyboard::kShift == Qt::ShiftModifier && keyboard::kControl == Qt::ControlModifier &&
              keyboard::kAlt == Qt::AltModifier && keyboard::kMeta == Qt::MetaModifier &&
              keyboard::kKeypad == Qt::KeypadModifier);

namespace keyactions {
namespace {

using keyboard::Action;
using picturebuttons::Button;
namespace ab = accessiblebuttons;

// A press and release at the button's centre: the click handler decides whether it reacts.
void click(KeyHost& host, int key) {
    const platform::Point p = ab::Press_Point(key);
    host.pressAt(p);
    host.releaseAt(p);
}

// The key of the answer button at `index` of the page's table, if the page shows its buttons.
std::optional<int> answerButtonKey(const Session& session, int index) {
    if (isButtonExercise(session.page(), session.exercise().detKind) &&
        index < static_cast<int>(kDeterminantAnswerButtons.size())) {
        return ab::kFirstDeterminantAnswer + index;
    }
    if (session.page() == Page::Special && index < static_cast<int>(kSpecialAnswerButtons.size())) {
        return ab::kFirstSpecialAnswer + index;
    }
    return std::nullopt;
}

} // namespace

void openSolution(KeyHost& host) {
    const Session& session = host.keySession();
    if (!session.solutionOffered() || !isExercisePage(session.page())) {
        return;
    }
    solution::SolutionControl& shown = host.solutionButton();
    if (session.page() != Page::Gauss) {
        shown.open(session.lastExercise());
    } else if (session.rowReduction().lastFinished()) {
        shown.open(gausspage::gaussSolution(*session.rowReduction().lastFinished()));
    }
}

bool handleKey(KeyHost& host, const platform::KeyMessage& message) {
    const Session& session = host.keySession();
    const bool down = message.kind == platform::KeyMessage::Kind::Down;
    const keyboard::Command command = keyboard::commandFor(message.key, message.modifiers);
    auto onDown = [&](auto&& act) {
        if (down) {
            act();
        }
        return true;
    };
    switch (command.action) {
    case Action::Swallow:
        return true;
    case Action::OpenPage:
        return onDown([&] {
            click(host, ab::keyOf(picturebuttons::columnButton(pageOfMode(command.argument))));
        });
    case Action::OpenEvaluation:
        return onDown([&] { click(host, ab::keyOf(Button::Evaluation)); });
    case Action::OpenInfo:
        return onDown([&] { click(host, ab::keyOf(Button::Info)); });
    case Action::OpenHints:
        return onDown([&] { click(host, ab::keyOf(Button::Hints)); });
    case Action::OpenSolution:
        return onDown([&] { openSolution(host); });
    case Action::ClaimGoal:
        if (session.page() != Page::Gauss) {
            return false;
        }
        return onDown([&] { host.claimGoal(); });
    case Action::OpenWorksheet:
        return onDown([&] { host.openWorksheet(); });
    case Action::OpenProgress:
        return onDown([&] { host.openProgress(); });
    case Action::Review:
        return onDown([&] { host.review(); });
    case Action::AnswerButton: {
        // Pressed while the key is down, counted when it is let go, like the mouse button.
        const std::optional<int> key = answerButtonKey(session, command.argument);
        if (!key) {
            return false; // a digit typed into a field
        }
        const platform::Point p = ab::Press_Point(*key);
        if (down) {
            host.pressAt(p);
        } else {
            host.releaseAt(p);
        }
        return true;
    }
    case Action::PreviousForm:
    case Action::NextForm:
        // The window moves the form (page 8: the kind) when the key is let go; the focused box
        // must not move it a second time on the key-down.
        return down && (hasFormBox(session.page()) || session.page() == Page::Gauss);
    default:
        return false;
    }
}

} // namespace keyactions
