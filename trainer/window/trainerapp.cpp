#include "window/trainerapp.h"

#include "window/trainerdlg.h"

CTrainerApp::CTrainerApp(int& argc, char** argv) : QApplication(argc, argv) {}

int CTrainerApp::InitInstance(const std::function<void(CTrainerDlg&)>& prepare) {
    // The name the settings would live under; the program stores none.
    setOrganizationName(QStringLiteral("Pellinor"));
    setApplicationName(QStringLiteral("Korvina"));
    CTrainerDlg dialog;
    if (prepare) {
        prepare(dialog);
    }
    dialog.exec();
    return 0;
}
