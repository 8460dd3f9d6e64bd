// What the keys ask of the window, as their host.

#include "window/trainerdlg.h"

const Session& CTrainerDlg::keySession() const {
    return session;
}

solution::SolutionControl& CTrainerDlg::solutionButton() {
    return solutionControl;
}

void CTrainerDlg::pressAt(platform::Point p) {
    onLeftButtonDown(p);
}

void CTrainerDlg::releaseAt(platform::Point p) {
    onLeftButtonUp(p);
}

void CTrainerDlg::claimGoal() {
    gaussPage.claimGoal();
}

void CTrainerDlg::openWorksheet() {
    worksheetControl.open();
}

void CTrainerDlg::openProgress() {
    progressControl.openWindow();
}

void CTrainerDlg::review() {
    progressControl.review();
}
