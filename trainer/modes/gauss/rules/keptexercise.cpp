// The kept exercise as text: a first line that names the format, a line of the exercise's
// numbers, a line of its start matrix, then one line per try. Fields are apart by tabs; a tab,
// a line break or a backslash the learner typed is written as an escape.

#include "commandparser.h"
#include "modes/gauss/rules/gaussmodel.h"

#include <algorithm>
#include <charconv>

namespace gausspage {

namespace {

using stufenwerk::ExerciseKind;
using stufenwerk::SolutionSet;

// decodeKept compares this line exactly and refuses the text otherwise. A changed layout needs a
// changed line, or text in the old layout would be read by the new rules.
constexpr std::string_view kFormatLine = "korvina-gauss 1";
constexpr char kField = '\t';
constexpr char kLine = '\n';
constexpr char kEscape = '\\';

// One letter stands for a pair of kind and counted, which is how an accepted step (S) differs from
// a counted one (F).
struct TryCode {
    TryKind kind;
    bool counted;
    std::string_view code;
};
// A try has to be one of these four pairs. An uncounted refused command, for example, has no
// letter, and decodeKept refuses a line whose code is not listed.
constexpr std::array<TryCode, 4> kTryCodes{{
    {TryKind::Step, false, "S"},
    {TryKind::Step, true, "F"},
    {TryKind::RefusedCommand, true, "R"},
    {TryKind::WrongResult, true, "W"},
}};

// The backslash has to be escaped along with the separators. Otherwise a backslash and a t typed
// by the learner would come back as a tab.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case kEscape:
            out += "\\\\";
            break;
        case kField:
            out += "\\t";
            break;
        case kLine:
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Undoes escaped. A backslash at the very end or before an unknown letter cannot come from
// escaped, so the whole text is refused.
std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != kEscape) {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; the test for the end has to come before
        // that character is read.
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case '\\':
            out += kEscape;
            break;
        case 't':
            out += kField;
            break;
        case 'n':
            out += kLine;
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Gives one part more than there are separators, empty parts included, so even an empty text
// yields one part and fields[0] exists below. The parts are views into `text` and must not outlive
// it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

// Accepts only a text that is a number from end to end: "", "3x" and " 3" fail, as does a value
// too large for an int.
std::optional<int> number(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

// The shapes the generator makes of each kind, so that a changed file cannot hand the checks a
// matrix they were never meant for.
bool hasItsKindsShape(const Exercise& e) {
    const int rows = e.start.rows();
    const int columns = e.start.columns();
    // A rank can exceed neither the rows nor the columns of A.
    if (e.rank > std::min(rows, e.leftColumns)) {
        return false;
    }
    switch (e.kind) {
    case ExerciseKind::System:
        // The extra column is b.
        return rows == stufenwerk::kUnknowns && columns == stufenwerk::kUnknowns + 1 &&
               e.leftColumns == stufenwerk::kUnknowns;
    case ExerciseKind::Rank:
        return rows == stufenwerk::kRankRows && columns >= stufenwerk::kRankFewestColumns &&
               columns <= stufenwerk::kRankMostColumns && e.leftColumns == columns;
    case ExerciseKind::Inverse:
        return e.leftColumns >= stufenwerk::kInverseSmallest &&
               e.leftColumns <= stufenwerk::kInverseLargest && rows == e.leftColumns &&
               columns == 2 * e.leftColumns;
    }
    return false;
}

} // namespace

std::string encodeKept(const KeptExercise& kept) {
    const Exercise& e = kept.exercise;
    std::string text = std::string(kFormatLine) + kLine;
    // decodeKept reads these eight by position, so their order is part of the format. Kind and
    // solutions are stored as enum values; reordering those enums would change the meaning of text
    // already kept.
    for (const int n :
         {static_cast<int>(e.kind), e.leftColumns, static_cast<int>(e.solutions), e.rank,
          e.reducedAsked ? 1 : 0, e.fromFallback ? 1 : 0, e.start.rows(), e.start.columns()}) {
        text += std::to_string(n) + kField;
    }
    // Turns the tab after the last number into the line's end; left in place, it would add an
    // empty ninth field.
    text.back() = kLine;
    for (int r = 0; r < e.start.rows(); ++r) {
        for (int c = 0; c < e.start.columns(); ++c) {
            text += e.start.at(r, c).asciiText() + kField;
        }
    }
    text.back() = kLine;
    for (const KeptTry& t : kept.tries) {
        for (const TryCode& code : kTryCodes) {
            if (code.kind == t.kind && code.counted == t.counted) {
                text += code.code;
            }
        }
        // The typed text gets its field even when it is empty, so the cells of a step begin at
        // field 2. Tries of the other kinds must have no cells, since decodeKept expects exactly
        // two fields for them.
        text += kField + escaped(t.typed);
        for (const std::string& cell : t.cells) {
            text += kField + escaped(cell);
        }
        text += kLine;
    }
    return text;
}

// Either the whole text fits or nothing is returned; one bad try discards the exercise as well.
std::optional<KeptExercise> decodeKept(std::string_view text) {
    // encodeKept ends each line with a break; without this, split would give an empty last line
    // that is then refused as a try.
    if (!text.empty() && text.back() == kLine) {
        text.remove_suffix(1);
    }
    const std::vector<std::string_view> lines = split(text, kLine);
    // Format, numbers and start matrix are required; an exercise without tries has just these
    // three lines.
    if (lines.size() < 3 || lines[0] != kFormatLine) {
        return std::nullopt;
    }
    const std::vector<std::string_view> numbers = split(lines[1], kField);
    constexpr std::size_t kNumbers = 8;
    if (numbers.size() != kNumbers) {
        return std::nullopt;
    }
    // The ranges make the later casts to the enums valid, which relies on Inverse and Line being
    // the last values of theirs.
    const auto kind = number(numbers[0], 0, static_cast<int>(ExerciseKind::Inverse));
    const auto left = number(numbers[1], 0, stufenwerk::kMaxColumns);
    const auto solutions = number(numbers[2], 0, static_cast<int>(SolutionSet::Line));
    const auto rank = number(numbers[3], 0, stufenwerk::kMaxRows);
    const auto reduced = number(numbers[4], 0, 1);
    const auto fallback = number(numbers[5], 0, 1);
    const auto rows = number(numbers[6], 1, stufenwerk::kMaxRows);
    const auto columns = number(numbers[7], 1, stufenwerk::kMaxColumns);
    if (!kind || !left || !solutions || !rank || !reduced || !fallback || !rows || !columns) {
        return std::nullopt;
    }
    const std::vector<std::string_view> startCells = split(lines[2], kField);
    // Also the number of cells each step has to bring further down.
    const auto cells = static_cast<std::size_t>(*rows * *columns);
    if (startCells.size() != cells) {
        return std::nullopt;
    }
    auto start = stufenwerk::readMatrix(
        *rows, *columns, std::vector<std::string>(startCells.begin(), startCells.end()));
    if (!start.matrix) {
        return std::nullopt;
    }
    KeptExercise kept;
    kept.exercise.kind = static_cast<ExerciseKind>(*kind);
    kept.exercise.start = *start.matrix;
    kept.exercise.leftColumns = *left;
    kept.exercise.solutions = static_cast<SolutionSet>(*solutions);
    kept.exercise.rank = *rank;
    kept.exercise.reducedAsked = *reduced == 1;
    kept.exercise.fromFallback = *fallback == 1;
    // The ranges above admit combinations that fit no kind, such as a system with a single row, so
    // the shape is tested before any try is read.
    if (!hasItsKindsShape(kept.exercise)) {
        return std::nullopt;
    }
    for (std::size_t l = 3; l < lines.size(); ++l) {
        const std::vector<std::string_view> fields = split(lines[l], kField);
        KeptTry t;
        const auto code = std::find_if(kTryCodes.begin(), kTryCodes.end(),
                                       [&](const TryCode& c) { return c.code == fields[0]; });
        // A step holds its code, the typed text and a full matrix: for a 3x4 start that is 2 + 12
        // = 14 fields.
        const std::size_t expected =
            code != kTryCodes.end() && code->kind == TryKind::Step ? 2 + cells : 2;
        if (code == kTryCodes.end() || fields.size() != expected) {
            return std::nullopt;
        }
        t.kind = code->kind;
        t.counted = code->counted;
        // Field 0 is the code, already looked up; field 1 is the typed text and the rest are
        // cells, kept as text and not parsed here.
        for (std::size_t f = 1; f < fields.size(); ++f) {
            auto field = unescaped(fields[f]);
            if (!field) {
                return std::nullopt;
            }
            if (f == 1) {
                t.typed = std::move(*field);
            } else {
                t.cells.push_back(std::move(*field));
            }
        }
        kept.tries.push_back(std::move(t));
    }
    return kept;
}

} // namespace gausspage
