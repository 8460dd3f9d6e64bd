#include "window/trainerapp.h"

#include "progress/progresscommand.h"
#include "window/qttranslations.h"
#include "window/trainerdlg.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int kBadCommandLine = 2;
}

CTrainerApp::CTrainerApp(int& argc, char** argv) : QApplication(argc, argv) {
    loadGermanQtTexts(*this);
}

int CTrainerApp::InitInstance(const std::function<void(CTrainerDlg&)>& prepare) {
    setOrganizationName(QStringLiteral("Pellinor"));
    setApplicationName(QStringLiteral("Korvina"));

    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        arguments.push_back(argument.toStdString());
    }
    const auto parsed = progress::parseProgressOptions(arguments);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "Korvina: %s\n", message->c_str());
        return kBadCommandLine;
    }

    CTrainerDlg dialog;
    // Made now, opened only when first needed (see progress::ProgressRecorder).
    dialog.attachAnswerLog(std::make_unique<progress::ProgressLog>(
        progress::logFilesFor(std::get<progress::ProgressOptions>(parsed))));
    if (prepare) {
        prepare(dialog);
    }
    dialog.exec();
    return 0;
}
