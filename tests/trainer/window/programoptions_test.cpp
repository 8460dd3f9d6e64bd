// The table that --help prints decides what every command line asks for.

#include "commandline/programoptions.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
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

// The one reading keeps each option with the word after it, for the commands' own readings.
TEST(ProgramOptions, EachOptionKeepsTheWordAfterIt) {
    const std::vector<std::string> arguments = {"--progress", "f",        "-platform",
                                                "xcb",        "-style=x", "--export-progress",
                                                "--help",     "--count"};
    const programoptions::CommandLine line = programoptions::readCommandLine(arguments);
    ASSERT_EQ(line.command, Command::ExportProgress);
    struct Expected {
        const char* written;
        bool own;
        std::optional<std::string> value;
    };
    const Expected expected[] = {
        {"--progress", true, "f"},         {"-platform", false, "xcb"},
        {"-style=x", false, std::nullopt}, {"--export-progress", true, "--help"},
        {"--count", true, std::nullopt},
    };
    ASSERT_EQ(line.given.size(), std::size(expected));
    for (std::size_t k = 0; k < line.given.size(); ++k) {
        EXPECT_EQ(line.given[k].written, expected[k].written) << k;
        EXPECT_EQ(line.given[k].own != nullptr, expected[k].own) << k;
        EXPECT_EQ(line.given[k].value, expected[k].value) << k;
    }
}

} // namespace
