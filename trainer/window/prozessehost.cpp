// What the process page asks of the window, as its host.

#include "window/trainerdlg.h"

const prozesse::ProzesseModel& CTrainerDlg::processes() const {
    return session.processes();
}

void CTrainerDlg::showProcess() {
    session.showProcess();
}

bool CTrainerDlg::chooseProcessKind(std::optional<prozesse::Kind> kind) {
    return session.chooseProcessKind(kind);
}

const prozesse::Judgement& CTrainerDlg::answerProcess(const std::vector<std::string>& cells) {
    return session.answerProcess(cells);
}
