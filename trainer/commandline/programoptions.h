#pragma once

// The program's command line as one table: what --help prints and what every other command line
// is checked against. Plain C++ without Qt; main() reads it before any window or display.

#include "words.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace programoptions {

inline constexpr std::string_view kHelpOption = "--help";
inline constexpr std::string_view kVersionOption = "--version";
inline constexpr std::string_view kProgressOption = "--progress";
inline constexpr std::string_view kExportOption = "--export-progress";
inline constexpr std::string_view kWorksheetOption = "--worksheet";
inline constexpr std::string_view kModesOption = "--modes";
inline constexpr std::string_view kCountOption = "--count";
inline constexpr std::string_view kGroupsOption = "--groups";
inline constexpr std::string_view kCodeOption = "--code";
inline constexpr std::string_view kKeyOption = "--key";

struct Option {
    std::string_view name;
    // What follows it, as the help names it; empty for an option that takes nothing.
    std::string_view argument;
    // The help's line; "%1" … stand for the limits that programoptions.cpp fills in.
    std::string_view help;
};

// In the help's order.
inline constexpr Option kOptions[] = {
    {kProgressOption, words::word(words::Word::FileArgument),
     words::word(words::Word::HelpProgress)},
    {kExportOption, words::word(words::Word::CsvArgument), words::word(words::Word::HelpExport)},
    {kWorksheetOption, words::word(words::Word::PdfArgument),
     words::word(words::Word::HelpWorksheet)},
    {kModesOption, words::word(words::Word::ListArgument), words::word(words::Word::HelpModes)},
    {kCountOption, words::word(words::Word::NumberArgument), words::word(words::Word::HelpCount)},
    {kGroupsOption, words::word(words::Word::NumberArgument), words::word(words::Word::HelpGroups)},
    {kCodeOption, words::word(words::Word::NumberArgument), words::word(words::Word::HelpCode)},
    {kKeyOption, words::word(words::Word::LevelArgument), words::word(words::Word::HelpKey)},
    {kHelpOption, {}, words::word(words::Word::HelpHelp)},
    {kVersionOption, {}, words::word(words::Word::HelpVersion)},
};

// Qt's own options, which QApplication takes off the command line (written with one dash or
// two); `equalsForm` when Qt also reads "-name=value".
struct QtOption {
    std::string_view name;
    bool takesValue;
    bool equalsForm;
};
inline constexpr QtOption kQtOptions[] = {
    {"-platform", true, false},        {"-platformpluginpath", true, false},
    {"-platformtheme", true, false},   {"-plugin", true, false},
    {"-qwindowgeometry", true, false}, {"-qwindowicon", true, false},
    {"-qwindowtitle", true, false},    {"-geometry", true, false},
    {"-title", true, false},           {"-icon", true, false},
    {"-display", true, false},         {"-name", true, false},
    {"-visual", true, false},          {"-ncols", true, false},
    {"-session", true, false},         {"-style", true, true},
    {"-stylesheet", true, true},       {"-qmljsdebugger", true, true},
    {"-reverse", false, false},        {"-widgetcount", false, false},
    {"-testability", false, false},    {"-nograb", false, false},
    {"-dograb", false, false},         {"-sync", false, false},
    {"-cmap", false, false},
};

enum class Command { Window, Worksheet, ExportProgress, Help, Version, Refused };

// An option as the command line gives it: one of the table's or one of Qt's, with the word after
// it where it takes one.
struct GivenOption {
    std::string written;         // as on the command line: "--count", "--platform", "-style=fusion"
    const Option* own = nullptr; // nullptr for one of Qt's
    // The next word, for an option that takes one; nullopt where the line ends first, and for
    // Qt's "-name=value".
    std::optional<std::string> value;
};

struct CommandLine {
    Command command = Command::Window;
    // For Refused: the one-line message, without the program's name.
    std::string refusal;
    // Every option in the order given, which the worksheet's, the export's and the trainer's
    // readings take their values from.
    std::vector<GivenOption> given;
};

// The command line read once, before anything else: what the arguments (without the program's
// name) ask for, and each option with its value. An option's value is taken as it stands, so
// "--progress --help" records into a file named "--help"; the first of --help, --version or an
// argument that is no option decides. A missing or bad value is left to the command's own
// reading, which names it.
CommandLine readCommandLine(std::span<const std::string> arguments);

// The help: how to call, then one line per option of the table, then Qt's options.
std::string helpText();

// "Korvina 1.0.0", the project's version.
std::string versionLine();

// The status of a command line refused, or of a bad value in it.
inline constexpr int kRefusedStatus = 2;

// One line on the error stream, "Korvina: <message>", as every command path refuses or fails.
void printRefusal(const std::string& message);

} // namespace programoptions
