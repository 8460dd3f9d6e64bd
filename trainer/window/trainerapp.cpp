/*
 * Starts Qt with its standard texts in German, then builds the dialog, hands it the answer log and
 * runs it modally until it closes.
 */
#include "window/trainerapp.h"

#include "window/qttranslations.h"
#include "window/trainerdlg.h"

CTrainerApp::CTrainerApp(int& argc, char** argv) : QApplication(argc, argv) {
    loadGermanQtTexts(*this);
}

int CTrainerApp::InitInstance(const progress::ProgressOptions& options,
                              const std::function<void(CTrainerDlg&)>& prepare) {
    setOrganizationName(QStringLiteral("Pellinor"));
    setApplicationName(QStringLiteral("Korvina"));

    CTrainerDlg dialog;
    // Made now, opened only when first needed (see progress::ProgressRecorder).
    dialog.attachAnswerLog(std::make_unique<progress::ProgressLog>(progress::logFilesFor(options)));
    if (prepare) {
        prepare(dialog);
    }
    dialog.exec();
    // The status is 0 however the dialog ended; exec's result is dropped.
    return 0;
}
