#include "accessibility/spokenverdict.h"

#include "accessibility/accessibility.h"
#include "core/session.h"
#include "dialogwindow.h"
#include "modes/registry.h"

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

void answerJudged(accessibility::AccessibleHost& host, const Session& session) {
    if (!accessibility::isHeard(host)) {
        return;
    }
    // Queued: the judging handler draws the next exercise after this call returns. The dialog
    // is the context, so a call left over when it closes is dropped.
    QMetaObject::invokeMethod(
        &host.dialogWindow(),
        [&host, &session] { accessibility::announce(host, boardWords(session)); },
        Qt::QueuedConnection);
}

} // namespace spokenverdict
