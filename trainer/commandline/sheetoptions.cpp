/*
 * Turns the options already split by readCommandLine into a WorksheetCommand, or into a message
 * about the first one that does not fit. The command starts with default values, and each reader
 * overwrites one field, so of a repeated option the last value counts. Numbers pass through one
 * strict parser before their range is checked. The mode list is always left sorted and without
 * repeats when reading succeeds.
 */
#include "commandline/sheetoptions.h"

#include "commandline/programoptions.h"
#include "words.h"

#include <algorithm>
#include <charconv>
#include <optional>

using words::Word;

namespace worksheet {

namespace {

using programoptions::kWorksheetOption;

// A whole decimal number and nothing else; nullopt for anything else or one beyond int.
std::optional<int> wholeNumber(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign and reports values too large for
    // int. Comparing stop with end refuses trailing characters such as the x in "5x". A minus sign
    // is read, so callers must check the lower limit.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Takes a list such as "6,1,6" and leaves 1, 6. An empty item is no number, so "1,,3" and "1," are
// refused. After an error the vector may hold the items read so far.
std::optional<CommandError> readModes(std::string_view list, std::vector<int>& modes) {
    modes.clear();
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        const std::optional<int> mode = wholeNumber(item);
        if (!mode || *mode < kFirstMode || *mode > kLastMode) {
            return CommandError{words::fill(
                Word::UnknownMode, {item, std::to_string(kFirstMode), std::to_string(kLastMode)})};
        }
        modes.push_back(*mode);
        // Must be tested before the prefix is removed: npos + 1 wraps to 0, so nothing would be
        // removed and the last item would be read forever.
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    // The result can be ignored because each item has already passed the range check.
    normaliseModes(modes);
    return std::nullopt;
}

// Both limits are allowed values. On an error the target keeps what it held, and the message names
// the option, its limits and the text given.
std::optional<CommandError> readBounded(std::string_view option, std::string_view text, int low,
                                        int high, int& into) {
    const std::optional<int> value = wholeNumber(text);
    if (!value || *value < low || *value > high) {
        return CommandError{words::fill(Word::NotWholeNumber,
                                        {option, std::to_string(low), std::to_string(high), text})};
    }
    into = *value;
    return std::nullopt;
}

bool isWorksheetOption(std::string_view name) {
    return name == kWorksheetOption || name == programoptions::kModesOption ||
           name == programoptions::kCountOption || name == programoptions::kGroupsOption ||
           name == programoptions::kCodeOption || name == programoptions::kKeyOption;
}

// The word must match exactly, upper and lower case included.
std::optional<CommandError> readKey(std::string_view text, KeyLevel& into) {
    for (const KeyLevelName& name : kKeyLevelNames) {
        if (name.word == text) {
            into = name.level;
            return std::nullopt;
        }
    }
    return CommandError{words::fill(Word::UnknownKeyLevel, {text})};
}

} // namespace

std::vector<int> everyMode() {
    std::vector<int> modes;
    for (int mode = kFirstMode; mode <= kLastMode; ++mode) {
        modes.push_back(mode);
    }
    return modes;
}

// Sorting comes first because unique removes only neighbouring repeats. Modes out of range stay in
// the list and only make the result false; an empty list gives true.
bool normaliseModes(std::vector<int>& modes) {
    std::sort(modes.begin(), modes.end());
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return std::all_of(modes.begin(), modes.end(),
                       [](int m) { return m >= kFirstMode && m <= kLastMode; });
}

// The remainder lies in 0 .. 999998 and the added 1 shifts it to 1 .. 999999. This fits the range
// only while kMinCode is 1.
int codeFromRandom(unsigned long long random) {
    return static_cast<int>(random % static_cast<unsigned long long>(kMaxCode)) + kMinCode;
}

std::variant<WorksheetCommand, CommandError>
parseWorksheetCommand(std::span<const programoptions::GivenOption> given) {
    WorksheetCommand command;
    // Every mode is the default; readModes clears the list first, so --modes replaces it and does
    // not add to it.
    command.options.modes = everyMode();
    bool haveOutput = false;
    // The loop must go by reference, since the last option is recognised by its address.
    for (const programoptions::GivenOption& next : given) {
        const std::string_view option = next.written;
        const bool ours = next.own != nullptr && isWorksheetOption(next.own->name);
        // One the sheet does not take: the line ending right after it wants a value first.
        if (!next.value && (ours || &next == &given.back())) {
            return CommandError{words::fill(Word::NeedsValue, {option})};
        }
        if (!ours) {
            // Options that readCommandLine accepts for other uses, such as --progress or Qt's
            // -platform, end here.
            return CommandError{words::fill(Word::UnknownOption, {option})};
        }
        // A value is present here: an option of the sheet without one has already returned, and so
        // has every other option.
        const std::string_view value = *next.value;
        std::optional<CommandError> error;
        if (option == kWorksheetOption) {
            if (value.empty()) {
                return CommandError{std::string(words::word(Word::NeedsPdfName))};
            }
            command.outputPath = value;
            haveOutput = true;
        } else if (option == programoptions::kModesOption) {
            error = readModes(value, command.options.modes);
        } else if (option == programoptions::kCountOption) {
            error = readBounded(option, value, kMinCount, kMaxCount, command.options.count);
        } else if (option == programoptions::kGroupsOption) {
            error = readBounded(option, value, kMinGroups, kMaxGroups, command.options.groups);
        } else if (option == programoptions::kCodeOption) {
            // The flag is set even when the code is bad, but then the error below discards the
            // whole command.
            error = readBounded(option, value, kMinCode, kMaxCode, command.options.code);
            command.codeGiven = true;
        } else if (option == programoptions::kKeyOption) {
            error = readKey(value, command.options.key);
        }
        if (error) {
            return *error;
        }
    }
    // Reached when no --worksheet was among the options, also for an empty list; the message is
    // the same as for an empty name.
    if (!haveOutput) {
        return CommandError{std::string(words::word(Word::NeedsPdfName))};
    }
    return command;
}

} // namespace worksheet
