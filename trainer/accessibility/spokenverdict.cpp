#include "accessibility/spokenverdict.h"

#include "accessibility/accessibility.h"
#include "accessibility/spokenboard.h"
#include "gausspage/spokengauss.h"
#include "window/trainerdlg.h"

#include <QMetaObject>

#include <optional>

namespace spokenverdict {

std::string boardWords(const Session& session) {
    if (session.page() == Page::Gauss) {
        return spokengauss::spokenPage(session.rowReduction());
    }
    std::optional<Exercise> judged;
    if (session.feedbackShown()) {
        judged = session.lastExercise();
    }
    return spokenboard::boardInWords(session.page(), session.exercise(), judged);
}

std::string exerciseWords(const Session& session) {
    if (session.page() == Page::Gauss) {
        return spokengauss::spokenExercise(session.rowReduction());
    }
    return spokenboard::exerciseInWords(session.page(), session.exercise());
}

void answerJudged(CTrainerDlg& dialog, const Session& session) {
    if (!accessibility::isHeard(dialog)) {
        return;
    }
    // Queued: the judging handler draws the next exercise after this call returns. The dialog
    // is the context, so a call left over when it closes is dropped.
    QMetaObject::invokeMethod(
        &dialog, [&dialog, &session] { accessibility::announce(dialog, boardWords(session)); },
        Qt::QueuedConnection);
}

} // namespace spokenverdict
