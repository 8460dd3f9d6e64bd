// What the row-reduction page asks of the window, as its host.

#include "accessibility/accessibility.h"
#include "window/trainerdlg.h"

// Draw_Board() opens its own drawing context, so the page need not supply one.
void CTrainerDlg::drawBoard() {
    Draw_Board();
}

void CTrainerDlg::drawScoreBox() {
    Draw_Score_Box();
}

void CTrainerDlg::showHeading(std::string_view title, std::string_view instruction) {
    controls.Title_Edit.setText(title);
    controls.Instruction_Edit.setText(instruction);
}

// A reference into the session's state, not a copy, so it shows the effect of later steps.
const gausspage::GaussModel& CTrainerDlg::rowReduction() const {
    return session.rowReduction();
}

void CTrainerDlg::resumeRowReduction(const gausspage::KeptExercise& kept) {
    session.resumeRowReduction(kept);
}

void CTrainerDlg::showRowReduction() {
    session.showRowReduction();
}

bool CTrainerDlg::chooseRowReductionKind(gausspage::KindChoice choice) {
    return session.chooseRowReductionKind(choice);
}

// The session judges the step; the window just passes on the command and the cell texts.
const gausspage::Feedback& CTrainerDlg::stepRowReduction(std::string_view command,
                                                         const std::vector<std::string>& cells) {
    return session.stepRowReduction(command, cells);
}

bool CTrainerDlg::claimRowReductionGoal(std::string_view result) {
    return session.claimRowReductionGoal(result);
}

// The kept exercise comes from the progress recorder, while the calls above go to the session.
std::optional<gausspage::KeptExercise> CTrainerDlg::keptRowReduction() {
    return progressRecorder.keptRowReduction();
}

// The namespace must be written out, since the plain name would find this member instead.
bool CTrainerDlg::isHeard() const {
    return accessibility::isHeard(*this);
}

void CTrainerDlg::announce(const std::string& words) {
    accessibility::announce(*this, words);
}
