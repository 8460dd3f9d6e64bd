/*
 * Starts the program and turns the command line into an exit status. Help, version, refusals,
 * worksheets and the progress export return before any application object exists. Only the window
 * command goes on to check the progress options, build the application and return what
 * InitInstance gives.
 */
#include "commandline/programoptions.h"
#include "window/displayguard.h"
#include "window/trainerapp.h"

#include "fontpreload.h"
#include "progress/progresscommand.h"
#include "worksheet/commandline.h"

#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

int refuse(const std::string& message) {
    programoptions::printRefusal(message);
    return programoptions::kRefusedStatus;
}

} // namespace

int main(int argc, char* argv[]) {
    const char* const program = argc > 0 ? argv[0] : "Korvina";
    // With argc at 0, argv + 1 would lie beyond argv + argc, so the range is built only when there
    // are arguments.
    const std::vector<std::string> arguments =
        argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
    const programoptions::CommandLine line = programoptions::readCommandLine(arguments);
    switch (line.command) {
    case programoptions::Command::Help:
        std::fputs(programoptions::helpText().c_str(), stdout);
        return 0;
    case programoptions::Command::Version:
        std::printf("%s\n", programoptions::versionLine().c_str());
        return 0;
    case programoptions::Command::Refused:
        return refuse(line.refusal);
    // A worksheet and the teacher's table are written without a window.
    case programoptions::Command::Worksheet:
        return worksheet::runWorksheetCommand(line, program);
    case programoptions::Command::ExportProgress:
        return progress::runExportCommand(line, program);
    case programoptions::Command::Window:
        break;
    }
    // A bad --progress is named before a display is looked for.
    const auto progressOptions = progress::parseProgressOptions(line.given);
    // The variant holds either a message or the options. Returning on the message is what lets
    // std::get below take the options without throwing.
    if (const auto* message = std::get_if<std::string>(&progressOptions)) {
        return refuse(*message);
    }
    // The guard lives exactly as long as the application's constructor runs: made just before it,
    // and gone before fonts are loaded and the window starts.
    std::optional<DisplayGuard> guard(std::in_place);
    CTrainerApp app(argc, argv);
    guard.reset();
    platform::preloadFontConfiguration();
    return app.InitInstance(std::get<progress::ProgressOptions>(progressOptions));
}
