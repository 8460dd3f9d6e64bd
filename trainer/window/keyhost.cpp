// What the keys ask of the window, as their host.

#include "window/trainerdlg.h"

const Session& CTrainerDlg::keySession() const {
    return session;
}

// Applies the same reactsOn test as the mouse, without a place to hit. A key for the button of the
// page already open is therefore dropped, just as a click on it is.
void CTrainerDlg::clickButton(picturebuttons::Button button) {
    // The error page reacts to no click.
    if (session.page() != Page::ResourceError &&
        picturebuttons::reactsOn(picturebuttons::pictureButton(button), session.page(),
                                 session.exercise().detKind)) {
        Click_Button(button);
    }
}

solution::SolutionControl& CTrainerDlg::solutionButton() {
    return solutionControl;
}

void CTrainerDlg::check() {
    Check_Answer();
}

void CTrainerDlg::enterRowReduction() {
    gaussPage.enter();
}

// The result says whether there was a form to step to; handleKey passes it on as its own answer.
bool CTrainerDlg::stepResultForm(int step) {
    return Step_Result_Form(step);
}

bool CTrainerDlg::stepRowReductionKind(int step) {
    return gaussPage.stepKind(step);
}

// The step goes to prozessePage, whereas stepRowReductionKind goes to gaussPage; handleKey picks
// between them by page.
bool CTrainerDlg::stepProcessKind(int step) {
    return prozessePage.stepKind(step);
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
