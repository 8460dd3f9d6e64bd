/*
 * Checks how the worksheet's command line turns into options, which values it refuses and that
 * drawn codes stay in range. Argument lists go through one helper that runs both reading stages
 * and hands back either a command or an error, so a test need not know which stage refused.
 * Accepted and refused cases sit next to each other at the upper limits, such as 20 and 21 for the
 * count.
 */
#include "commandline/sheetoptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace worksheet;

// As the program reads it: the command line once, then the sheet's own reading of its options.
std::variant<WorksheetCommand, CommandError> parse(std::vector<std::string> arguments) {
    const programoptions::CommandLine line = programoptions::readCommandLine(arguments);
    // A refusal from the first stage takes the same error type as one from the second; without
    // this branch a refused line would go on to the option parser.
    if (line.command == programoptions::Command::Refused) {
        return CommandError{line.refusal};
    }
    return parseWorksheetCommand(line.given);
}

TEST(WorksheetCommandLine, ReadsEveryOptionInAnyOrder) {
    // The modes come back sorted and with the repeated 4 dropped. 20, 4 and 999999 are the largest
    // values accepted: one more of each is refused further down.
    const auto parsed = parse({"--worksheet", "out.pdf", "--modes", "6,8,1,4,4", "--count", "20",
                               "--groups", "4", "--code", "999999", "--key", "steps"});
    // The message is read only when the check fails; on success std::get would throw, as the
    // variant then holds a command.
    ASSERT_TRUE(std::holds_alternative<WorksheetCommand>(parsed))
        << std::get<CommandError>(parsed).message;
    const WorksheetCommand& c = std::get<WorksheetCommand>(parsed);
    EXPECT_EQ(c.outputPath, "out.pdf");
    EXPECT_EQ(c.options.modes, (std::vector<int>{1, 4, 6, 8}));
    EXPECT_EQ(c.options.count, 20);
    EXPECT_EQ(c.options.groups, 4);
    EXPECT_EQ(c.options.code, 999999);
    EXPECT_EQ(c.options.key, KeyLevel::Steps);
    EXPECT_TRUE(c.codeGiven);
}

TEST(WorksheetCommandLine, DefaultsToAllModesFiveExercisesOneGroupAndADrawnCode) {
    const auto parsed = parse({"--key", "none", "--worksheet", "a.pdf"});
    ASSERT_TRUE(std::holds_alternative<WorksheetCommand>(parsed));
    const WorksheetCommand& c = std::get<WorksheetCommand>(parsed);
    EXPECT_EQ(c.options.modes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(c.options.count, 5);
    EXPECT_EQ(c.options.groups, 1);
    EXPECT_EQ(c.options.key, KeyLevel::None);
    EXPECT_FALSE(c.codeGiven);
}

TEST(WorksheetCommandLine, RefusesBadInputWithAMessageNamingIt) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* inMessage;
    };
    // The quoted "10" has to be the single bad entry: a message quoting the whole list as "1,10"
    // would not contain it. 99999999999 does not fit a 32-bit int, so it must be refused, not
    // wrapped.
    const Case cases[] = {
        {"mode 10", {"--worksheet", "a.pdf", "--modes", "1,10"}, "\"10\""},
        {"the modes named", {"--worksheet", "a.pdf", "--modes", "10"}, "Modi sind 1 bis 9"},
        {"mode 0", {"--worksheet", "a.pdf", "--modes", "0"}, "\"0\""},
        {"empty mode", {"--worksheet", "a.pdf", "--modes", "1,,2"}, "--modes"},
        {"mode word", {"--worksheet", "a.pdf", "--modes", "eins"}, "\"eins\""},
        {"count 0", {"--worksheet", "a.pdf", "--count", "0"}, "--count"},
        {"count 21", {"--worksheet", "a.pdf", "--count", "21"}, "--count"},
        {"count 5x", {"--worksheet", "a.pdf", "--count", "5x"}, "--count"},
        {"groups 5", {"--worksheet", "a.pdf", "--groups", "5"}, "--groups"},
        {"groups 0", {"--worksheet", "a.pdf", "--groups", "0"}, "--groups"},
        {"code 0", {"--worksheet", "a.pdf", "--code", "0"}, "--code"},
        {"code 1000000", {"--worksheet", "a.pdf", "--code", "1000000"}, "--code"},
        {"code beyond int", {"--worksheet", "a.pdf", "--code", "99999999999"}, "--code"},
        {"key all", {"--worksheet", "a.pdf", "--key", "all"}, "--key"},
        {"unknown option", {"--worksheet", "a.pdf", "--colour", "red"}, "--colour"},
        {"value missing", {"--worksheet", "a.pdf", "--count"}, "--count"},
        {"no output", {"--worksheet", ""}, "--worksheet"},
        {"the export's option", {"--worksheet", "a.pdf", "--progress", "f"}, "\"--progress\""},
        {"Qt's option", {"-platform", "offscreen", "--worksheet", "a.pdf"}, "\"-platform\""},
        {"Qt's option last, without its value", {"--worksheet", "a.pdf", "-reverse"}, "-reverse"},
    };
    for (const Case& c : cases) {
        const auto parsed = parse(c.arguments);
        // Ends the test at the first bad input that is accepted, since std::get below would throw
        // on a command.
        ASSERT_TRUE(std::holds_alternative<CommandError>(parsed)) << c.name;
        const std::string& message = std::get<CommandError>(parsed).message;
        EXPECT_NE(message.find(c.inMessage), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << c.name;
    }
}

TEST(WorksheetCode, DrawnCodesStayInRange) {
    // Around 999999 and at the largest 64-bit value, a remainder off by one could give 0 or
    // 1000000, which the command line refuses.
    for (unsigned long long random : {0ull, 1ull, 999998ull, 999999ull, ~0ull}) {
        const int code = codeFromRandom(random);
        EXPECT_GE(code, kMinCode) << random;
        EXPECT_LE(code, kMaxCode) << random;
    }
}

} // namespace
