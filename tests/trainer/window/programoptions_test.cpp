// The table that --help prints decides what every command line asks for.

#include "window/programoptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using programoptions::Command;

TEST(ProgramOptions, TheTableDecidesWhatACommandLineAsksFor) {
    struct Case {
        std::vector<std::string> arguments;
        Command command;
    };
    const Case cases[] = {
        {{}, Command::Window},
        {{"--progress", "lernstand.sqlite"}, Command::Window},
        {{"--export-progress", "-", "--progress", "f"}, Command::ExportProgress},
        {{"--count", "3", "--worksheet", "a.pdf", "--key", "steps"}, Command::Worksheet},
        // The worksheet wins, and its own reading refuses the option it does not take.
        {{"--worksheet", "a.pdf", "--export-progress", "b.csv"}, Command::Worksheet},
        // A missing value is the command's own reading to name.
        {{"--worksheet", "a.pdf", "--modes"}, Command::Worksheet},
        {{"--progress"}, Command::Window},
        {{"--help"}, Command::Help},
        {{"--worksheet", "a.pdf", "--version"}, Command::Version},
        {{"--version", "--bogus"}, Command::Version},
        // A value is taken as it stands.
        {{"--progress", "--help"}, Command::Window},
        // Qt's own options, with one dash or two, their values apart or after "=".
        {{"-platform", "offscreen", "--style", "fusion", "-stylesheet=a.qss", "-reverse"},
         Command::Window},
        {{"--platform", "xcb", "-display", ":1", "--worksheet", "a.pdf"}, Command::Worksheet},
        {{"--bogus"}, Command::Refused},
        {{"--help=1"}, Command::Refused},
        {{"-platform=offscreen"}, Command::Refused},
        {{"stray"}, Command::Refused},
        {{"--bogus", "--help"}, Command::Refused},
        {{"-h"}, Command::Refused},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.arguments) {
            shown += a + ' ';
        }
        const programoptions::CommandLine line = programoptions::readCommandLine(c.arguments);
        EXPECT_EQ(line.command, c.command) << shown;
        EXPECT_EQ(line.refusal.empty(), c.command != Command::Refused) << shown;
    }
    EXPECT_EQ(programoptions::readCommandLine(std::vector<std::string>{"-x"}).refusal,
              "unbekannte Angabe \"-x\" (alle Angaben zeigt Korvina --help)");
}

} // namespace
