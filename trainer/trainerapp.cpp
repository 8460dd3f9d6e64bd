#include "trainerapp.h"

#include "trainerdlg.h"

CTrainerApp::CTrainerApp(int& argc, char** argv) : QApplication(argc, argv) {}

int CTrainerApp::InitInstance() {
    CTrainerDlg dialog;
    dialog.exec();
    return 0;
}
