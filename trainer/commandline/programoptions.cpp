/*
 * Reads the arguments in one pass into a command and a list of options with their values, and
 * builds the help, version and refusal texts. Each argument is looked up among the program's own
 * options, then among Qt's; one found in neither ends the reading with a refusal. Values are
 * stored without being checked. The help walks the same table that the lookup uses, so an option
 * added there is both accepted and listed.
 */
#include "commandline/programoptions.h"

#include "commandline/sheetoptions.h"

#include <algorithm>
#include <cstdio>

using words::Word;

namespace programoptions {

namespace {

// Only the exact name matches, so "--count=5" is not found here and is refused. The pointer leads
// into the constant table and stays valid.
const Option* ownOption(std::string_view argument) {
    const auto* found =
        std::find_if(std::begin(kOptions), std::end(kOptions),
                     [argument](const Option& option) { return option.name == argument; });
    return found == std::end(kOptions) ? nullptr : found;
}

// Qt reads "--name" as "-name".
const QtOption* qtOption(std::string_view argument, bool& valueAttached) {
    // One dash is dropped and no more, so "---style" still matches nothing.
    if (argument.starts_with("--")) {
        argument.remove_prefix(1);
    }
    for (const QtOption& option : kQtOptions) {
        if (argument == option.name) {
            valueAttached = false;
            return &option;
        }
        // The equals sign must come right after the name. Otherwise "-stylesheet=x" would match
        // "-style", which stands earlier in the table.
        if (option.equalsForm && argument.starts_with(option.name) &&
            argument.substr(option.name.size()).starts_with('=')) {
            valueAttached = true;
            return &option;
        }
    }
    return nullptr;
}

std::string number(int value) {
    return std::to_string(value);
}

// The limits come from the constants that the worksheet's readers check against, so the help
// cannot name other ones. Options without limits keep their line as it is.
std::string helpLineOf(const Option& option) {
    using namespace worksheet;
    if (option.name == kModesOption) {
        return words::fill(option.help, {number(kFirstMode), number(kLastMode)});
    }
    if (option.name == kCountOption) {
        return words::fill(option.help,
                           {number(kMinCount), number(kMaxCount), number(kDefaultCount)});
    }
    if (option.name == kGroupsOption) {
        return words::fill(option.help,
                           {number(kMinGroups), number(kMaxGroups), number(kDefaultGroups)});
    }
    if (option.name == kCodeOption) {
        return words::fill(option.help, {number(kMinCode), number(kMaxCode)});
    }
    return std::string(option.help);
}

// Used both to measure the column and to print it, so the two cannot differ.
std::string calledAs(const Option& option) {
    std::string text(option.name);
    if (!option.argument.empty()) {
        text += ' ';
        text += option.argument;
    }
    return text;
}

} // namespace

CommandLine readCommandLine(std::span<const std::string> arguments) {
    CommandLine line;
    bool worksheet = false;
    bool exportTable = false;
    // The word after an option that takes one, if the line goes on.
    const auto valueAfter = [&](std::size_t& k) -> std::optional<std::string> {
        // This moves the caller's loop index, so the word taken as a value is not read again as an
        // option. At the end of the line the index passes the last argument and the loop stops.
        if (++k < arguments.size()) {
            return arguments[k];
        }
        return std::nullopt;
    };
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string_view argument = arguments[k];
        if (const Option* option = ownOption(argument)) {
            if (option->name == kHelpOption) {
                // Returns at once: the options collected so far are dropped and nothing after this
                // one is looked at.
                return {Command::Help, {}, {}};
            }
            if (option->name == kVersionOption) {
                return {Command::Version, {}, {}};
            }
            // Both flags only collect what was seen; the command is chosen after the loop, so the
            // order of the options does not matter.
            worksheet = worksheet || option->name == kWorksheetOption;
            exportTable = exportTable || option->name == kExportOption;
            GivenOption given{std::string(argument), option, std::nullopt};
            if (!option->argument.empty()) {
                given.value = valueAfter(k);
            }
            line.given.push_back(std::move(given));
            continue;
        }
        bool valueAttached = false;
        if (const QtOption* option = qtOption(argument, valueAttached)) {
            // The null pointer marks the option as Qt's for the later readings. A value attached
            // with an equals sign stays inside the written text.
            GivenOption given{std::string(argument), nullptr, std::nullopt};
            if (option->takesValue && !valueAttached) {
                given.value = valueAfter(k);
            }
            line.given.push_back(std::move(given));
            continue;
        }
        return {Command::Refused,
                words::fill(Word::UnknownOption, {argument}) +
                    std::string(words::word(Word::SeeHelp)),
                {}};
    }
    // A line with both --worksheet and --export-progress makes a worksheet.
    line.command = worksheet     ? Command::Worksheet
                   : exportTable ? Command::ExportProgress
                                 : Command::Window;
    return line;
}

std::string helpText() {
    std::size_t width = 0;
    for (const Option& option : kOptions) {
        width = std::max(width, calledAs(option).size());
    }
    // Two spaces before and between the columns, as help texts have them.
    std::string text;
    text.append(words::word(Word::Usage)).append("\n\n");
    text.append(words::word(Word::UsageMeaning)).append("\n\n");
    text.append(words::word(Word::OptionsHeading)).append("\n");
    for (const Option& option : kOptions) {
        const std::string called = calledAs(option);
        // Pads to the longest entry plus two blanks: with a width of 20, a name of 8 characters
        // gets 14. The subtraction cannot go below zero because width is the maximum over the same
        // entries.
        text.append("  ").append(called).append(width - called.size() + 2, ' ');
        text.append(helpLineOf(option)).append("\n");
    }
    text.append("\n").append(words::word(Word::HelpQtOptions)).append("\n");
    return text;
}

std::string versionLine() {
    return words::fill(Word::VersionLine, {KORVINA_VERSION});
}

// The message is passed as an argument and not as the format, since it may quote a word from the
// command line that contains a percent sign.
void printRefusal(const std::string& message) {
    std::fprintf(stderr, "Korvina: %s\n", message.c_str());
}

} // namespace programoptions
