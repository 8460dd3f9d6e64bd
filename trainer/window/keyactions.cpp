/*
 * Turns a key message into the action of the button it stands for. The key table gives a command
 * from key and modifiers; handleKey then decides, from the page and the determinant kind, whether
 * it applies, and calls the host. Most actions run on the key-down, while answer buttons and the
 * page keys act on the release. The return value says whether the key is used up or goes on to the
 * focused field and the dialog.
 */
#include "window/keyactions.h"
#include "exercise/codes.h"
#include "modes/pagerules.h"

#include "core/keyboard.h"
#include "core/session.h"
#include "modes/registry.h"
#include "modes/square/rules/answerbuttons.h"
#include "solution/solutioncontrol.h"

#include <Qt>

// The key table compares its own numbers with those in the message, so they must equal Qt's. A
// difference stops the build instead of leaving a key without effect.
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

using keyboard::Action;
using picturebuttons::Button;

// Does nothing unless a solution is offered, the page is an exercise page and its mode returns a
// worked solution. The page is tested before modes::of is asked about it.
void openSolution(KeyHost& host) {
    const Session& session = host.keySession();
    if (!session.solutionOffered() || !isExercisePage(session.page())) {
        return;
    }
    if (auto worked = modes::of(session.page()).workedSolution(session.view())) {
        host.solutionButton().open(std::move(*worked));
    }
}

bool handleKey(KeyHost& host, const platform::KeyMessage& message) {
    const Session& session = host.keySession();
    const Page page = session.page();
    const DeterminantKind detKind = session.exercise().detKind;
    const bool down = message.kind == platform::KeyMessage::Kind::Down;
    const keyboard::Command command = keyboard::commandFor(message.key, message.modifiers);
    // Acts on the key-down only but answers true for the release too, so neither half of the
    // keystroke reaches the focused field.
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
        return onDown(
            [&] { host.clickButton(picturebuttons::columnButton(pageOfMode(command.argument))); });
    case Action::OpenEvaluation:
        return onDown([&] { host.clickButton(Button::Evaluation); });
    case Action::OpenInfo:
        return onDown([&] { host.clickButton(Button::Info); });
    case Action::OpenHints:
        return onDown([&] { host.clickButton(Button::Hints); });
    case Action::OpenSolution:
        return onDown([&] { openSolution(host); });
    case Action::ClaimGoal:
        // Elsewhere both the press and the release are passed on, so the key can still be typed.
        if (enterKeyOn(page, detKind) != EnterKey::RowReductionStep) {
            return false;
        }
        return onDown([&] { host.claimGoal(); });
    case Action::OpenWorksheet:
        return onDown([&] { host.openWorksheet(); });
    case Action::OpenProgress:
        return onDown([&] { host.openProgress(); });
    case Action::Review:
        return onDown([&] { host.review(); });
    case Action::AnswerButton:
        // The argument counts from 0: with two buttons shown, 0 and 1 are taken and 2 is left to
        // the field.
        if (command.argument >= static_cast<int>(shownAnswerButtons(page, detKind).size())) {
            return false; // a digit typed into a field
        }
        // Pressed while the key is down, counted when it is let go, like the mouse button.
        if (down) {
            host.pressAnswerButton(command.argument);
        } else {
            host.releaseAnswerButton(command.argument);
        }
        return true;
    case Action::Check:
        if (!down) {
            return false;
        }
        // EndsDialog hands Enter to the dialog's standard handling, while Nothing uses it up so
        // that the dialog does not see it.
        switch (enterKeyOn(page, detKind)) {
        case EnterKey::Check:
            host.check();
            return true;
        case EnterKey::RowReductionStep:
            host.enterRowReduction();
            return true;
        case EnterKey::EndsDialog:
            return false;
        case EnterKey::Nothing:
            return true;
        }
        return true;
    case Action::PreviousForm:
    case Action::NextForm: {
        // The form (page 8: the kind) moves when the key is let go; the focused box must not
        // move it a second time on the key-down.
        const int step = command.action == Action::NextForm ? 1 : -1;
        switch (pageKeysOn(page)) {
        case PageKeys::ResultForm:
            // On the key-down the || stops at true and nothing moves. On the release the step
            // runs, and its false past either end becomes the answer for the key.
            return down || host.stepResultForm(step);
        case PageKeys::RowReductionKind:
            return down || host.stepRowReductionKind(step);
        case PageKeys::ProcessKind:
            return down || host.stepProcessKind(step);
        case PageKeys::Nothing:
            return false;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace keyactions
