#include "accessibility/spokenverdict.h"

#include "accessibility/accessibility.h"
#include "modes/registry.h"
#include "window/trainerdlg.h"

#include <QMetaObject>

namespace spokenverdict {

std::string boardWords(const Session& session) {
    const modes::Mode* mode = modes::find(session.page());
    return mode ? mode->boardWords(session.view()) : std::string();
}

std::string exerciseWords(const Session& session) {
    const modes::Mode* mode = modes::find(session.page());
    return mode ? mode->exerciseWords(session.view()) : std::string();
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
