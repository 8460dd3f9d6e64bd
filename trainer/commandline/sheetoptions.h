#pragma once

// What a teacher chooses for a worksheet, and the command line that chooses it without a window.
// Plain C++ without Qt, so every rule of the choice is tested as a table.

#include "commandline/programoptions.h"
#include "exercise/codes.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace worksheet {

// How much of the answer key the sheet carries after its exercises.
enum class KeyLevel { None, Results, Steps };

// The modes a worksheet offers: every exercise page, the row reductions of page 8 and the
// processes of page 9 included.
inline constexpr int kFirstMode = modeNumber(Page::Transpose);
inline constexpr int kLastMode = modeNumber(kLastExercisePage);
inline constexpr int kMinCount = 1;
inline constexpr int kMaxCount = 20;
inline constexpr int kDefaultCount = 5;
inline constexpr int kMinGroups = 1;
inline constexpr int kMaxGroups = 4;
inline constexpr int kDefaultGroups = 1;
inline constexpr int kMinCode = 1;
inline constexpr int kMaxCode = 999999;

struct SheetOptions {
    std::vector<int> modes; // exercise pages kFirstMode .. kLastMode, ascending, each once
    int count = kDefaultCount;
    int groups = kDefaultGroups;
    int code = kMinCode;
    KeyLevel key = KeyLevel::Results;
    friend bool operator==(const SheetOptions&, const SheetOptions&) = default;
};

// The words of the key levels, on the command line and in the dialog's order.
struct KeyLevelName {
    KeyLevel level;
    std::string_view word;
};
inline constexpr KeyLevelName kKeyLevelNames[] = {
    {KeyLevel::None, "none"},
    {KeyLevel::Results, "results"},
    {KeyLevel::Steps, "steps"},
};

// kFirstMode .. kLastMode, each once: the command line's modes when it names none.
std::vector<int> everyMode();

// The modes sorted, without repeats; false when one lies outside kFirstMode .. kLastMode.
bool normaliseModes(std::vector<int>& modes);

// A new sheet's code, 1 .. 999 999, from any random value.
int codeFromRandom(unsigned long long random);

struct WorksheetCommand {
    std::string outputPath;
    SheetOptions options;
    bool codeGiven = false; // without --code the caller draws one and prints it
};

// The one-line message for bad input, without the program's name.
struct CommandError {
    std::string message;
};

// --worksheet OUT.pdf [--modes 1,4,6] [--count N] [--groups N] [--code N]
// [--key none|results|steps], in any order, from the command line as read once. Without --modes
// every mode is set; any other option is refused.
std::variant<WorksheetCommand, CommandError>
parseWorksheetCommand(std::span<const programoptions::GivenOption> given);

} // namespace worksheet
