#include "accessibility/spokenverdict.h"

#include "accessibility/accessibility.h"
#include "accessibility/spokenboard.h"
#include "gausspage/spokengauss.h"
#include "window/trainerdlg.h"

#include <QMetaObject>

#include <optional>

namespace spokenverdict {

std::string boardWords(const CTrainerDlg& d) {
    if (d.session.page() == kPageGauss) {
        return spokengauss::spokenPage(d.gaussPage.model());
    }
    std::optional<Exercise> judged;
    if (d.session.feedbackShown()) {
        judged = d.session.lastExercise();
    }
    return spokenboard::boardInWords(d.session.page(), d.session.exercise(), judged);
}

void answerJudged(CTrainerDlg& dialog) {
    if (!accessibility::isHeard(dialog)) {
        return;
    }
    // Queued: the judging handler draws the next exercise after this call returns. The dialog
    // is the context, so a call left over when it closes is dropped.
    QMetaObject::invokeMethod(
        &dialog, [&dialog] { accessibility::announce(dialog, boardWords(dialog)); },
        Qt::QueuedConnection);
}

} // namespace spokenverdict
