#include "trainerapp.h"

#include "trainerdlg.h"

CTrainerApp::CTrainerApp(int& argc, char** argv) : QApplication(argc, argv) {}

int CTrainerApp::InitInstance() {
    // The name the settings would live under; the program stores none.
    setOrganizationName(QStringLiteral("Pellinor"));
    setApplicationName(QStringLiteral("Korvina"));
    CTrainerDlg dialog;
    dialog.exec();
    return 0;
}
