#pragma once

// The learner's file on the command line:
//   Korvina --progress FILE                           records into FILE instead of the default
//   Korvina --progress FILE --export-progress OUT.csv writes the teacher's table and exits
// The export runs before any window exists and needs no display.

#include "commandline/programoptions.h"
#include "progress/progresslog.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace progress {

struct ProgressOptions {
    std::optional<std::string> file;
    // "-" for standard output.
    std::optional<std::string> exportTarget;
};

// The two options among any others of the command line as read once (Qt's own, for one); the
// German message when one lacks its value.
std::variant<ProgressOptions, std::string>
parseProgressOptions(std::span<const programoptions::GivenOption> given);

// $XDG_DATA_HOME/korvina/lernstand.sqlite, or ~/.local/share/korvina/lernstand.sqlite when the
// variable is unset or not an absolute path.
std::string defaultProgressFile();

// The file named on the command line, else the default one (whose folder may be made); the
// recording switch in the user's configuration folder.
LogFiles logFilesFor(const ProgressOptions& options);

// 0 when the table is written; 1 when the file cannot be read or the table not written; 2 for a
// bad command line. Every failure is one line on the error stream, and leaves no table behind.
// `program` is the program's own name, for Qt.
int runExportCommand(const programoptions::CommandLine& line, const char* program);

} // namespace progress
