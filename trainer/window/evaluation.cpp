/*
 * Collects the typed answer and passes it on for judging, by a route that depends on the current
 * page.
 */
#include "modes/matrix/rules/judging.h"
#include "modes/registry.h"
#include "window/trainerdlg.h"

namespace {

constexpr int kExtraCell = 9;

// A field that does not exist counts as 0.
int cellValue(const platform::EditField& cell) {
    return cell.exists() ? judging::parseCellText(cell.text()) : 0;
}

} // namespace

FieldAnswer CTrainerDlg::Gather_Answer() const {
    FieldAnswer fields;
    for (int k = 0; k < kExtraCell; ++k) {
        fields.cells[k] = cellValue(controls.Grid_Cell[k]);
    }
    fields.determinantField = cellValue(controls.Grid_Cell[kExtraCell]);
    return fields;
}

void CTrainerDlg::Evaluate_Answer() {
    if (session.page() == Page::Prozesse) {
        prozessePage.check();
        return;
    }
    // The Prozesse test must come first, because this branch sends a mode with its own page to
    // gaussPage.
    if (const modes::Mode* mode = modes::find(session.page()); mode && mode->hasOwnPage()) {
        gaussPage.submitStep();
        return;
    }
    // When the session returns false, no verdict appears and the typed text stays.
    if (session.answer(Gather_Answer())) {
        Show_Verdict();
    }
}

void CTrainerDlg::Show_Verdict() {
    // Emptied here, once: a later repaint of the feedback keeps what the learner types next.
    Clear_Answer_Fields();
    Draw_Feedback();
}
