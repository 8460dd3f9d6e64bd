#include "spokenverdict.h"

#include "accessibility.h"
#include "spokenboard.h"
#include "trainerdlg.h"

#include <QMetaObject>

#include <optional>

namespace spokenverdict {

std::string Board_Words(const CTrainerDlg& d) {
    const spokenboard::Exercise now{d.Matrix_A, d.Format_A, d.Matrix_B, d.Format_B,
                                    d.Operator, d.Scalar,   d.Det_Kind, d.Special_Kind};
    std::optional<spokenboard::Feedback> feedback;
    if (d.Feedback_Shown) {
        feedback = spokenboard::Feedback{d.Answer_Right,
                                         {d.Last_Matrix_A, d.Last_Format_A, d.Last_Matrix_B,
                                          d.Last_Format_B, d.Last_Operator, d.Last_Scalar,
                                          d.Last_Det_Kind, d.Last_Special_Kind},
                                         d.Last_Solution};
    }
    return spokenboard::Board_In_Words(d.Current_Page, now, feedback);
}

void Answer_Judged(CTrainerDlg& dialog) {
    if (!accessibility::Is_Heard(dialog)) {
        return;
    }
    // Queued: the judging handler draws the next exercise after this call returns. The dialog
    // is the context, so a call left over when it closes is dropped.
    QMetaObject::invokeMethod(
        &dialog, [&dialog] { accessibility::Announce(dialog, Board_Words(dialog)); },
        Qt::QueuedConnection);
}

} // namespace spokenverdict
