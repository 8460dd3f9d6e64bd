/*
 * Runs the worksheet command without a window: the parsed options become a sheet, the sheet a
 * layout, the layout a file. A command line that does not parse is refused before any Qt
 * application exists, and a failed save ends with the same refused status.
 */
#include "worksheet/commandline.h"

#include "words.h"
#include "worksheet/sheet.h"
#include "worksheet/sheetfile.h"
#include "worksheet/sheetlayout.h"

#include <QGuiApplication>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

using words::Word;

namespace worksheet {

namespace {

int fail(const std::string& message) {
    programoptions::printRefusal(message);
    return programoptions::kRefusedStatus;
}

} // namespace

int runWorksheetCommand(const programoptions::CommandLine& line, const char* program) {
    const auto parsed = parseWorksheetCommand(line.given);
    if (const auto* error = std::get_if<CommandError>(&parsed)) {
        return fail(error->message);
    }
    WorksheetCommand command = std::get<WorksheetCommand>(parsed);
    if (!command.codeGiven) {
        command.options.code = codeFromRandom(std::random_device{}());
    }

    // Qt's own notes (no runtime folder, the offscreen platform) are no output of this command.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The fonts need a GUI application, the offscreen platform spares it a display.
    std::string programName = program;
    // QGuiApplication keeps referring to the count and the argument array as long as it lives. The
    // strings, the vector and the count are therefore locals declared before it, so they are
    // destroyed after it.
    std::string platformOption = "-platform";
    std::string platformName = "offscreen";
    std::vector<char*> guiArguments{programName.data(), platformOption.data(), platformName.data()};
    int guiCount = static_cast<int>(guiArguments.size());
    QGuiApplication application(guiCount, guiArguments.data());

    const SheetLayout layout = layoutSheet(makeSheet(command.options));
    if (const auto error = saveSheet(layout, QString::fromStdString(command.outputPath))) {
        return fail(*error);
    }
    // Reached only once the file is saved; a code the caller gave is not repeated.
    if (!command.codeGiven) {
        const std::string line =
            words::fill(Word::PrintedCode, {std::to_string(command.options.code)});
        std::printf("%s\n", line.c_str());
    }
    return 0;
}

} // namespace worksheet
