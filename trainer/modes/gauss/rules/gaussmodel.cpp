/*
 * Turns typed text into judged tries on the exercise on the board. A step runs from the command
 * through the reading of the cells to the attempt; a claimed result runs through readClaim to
 * checkGoal. Both replace feedback_ and put on path_ only what was judged or refused, and the
 * faults are counted from that path. Every exercise reaches the board through start(), which sets
 * exercise, attempt, path and feedback together. An exercise is kept as its typed tries, and
 * resume() sends them through step() and claimGoal() again.
 */
#include "modes/gauss/rules/gaussmodel.h"

#include "exercise/wish.h"
#include "words.h"

#include <algorithm>

using words::Word;

namespace gausspage {

namespace {

using stufenwerk::ExerciseKind;
using stufenwerk::InputError;
using stufenwerk::Vector3;

std::string_view trimmed(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && isSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Lower case for ASCII, and the umlaut of "Lösung" as "oe" too, so both spellings match.
std::string folded(std::string_view s) {
    // Spaces are dropped as well, so "Keine Lösung" and "keineloesung" both become "keineloesung".
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The umlaut takes two bytes, so two are compared and the extra ++i steps over the second.
        if (s.substr(i, 2) == "\u00F6" || s.substr(i, 2) == "\u00D6") {
            out += "oe";
            ++i;
        } else if (s[i] >= 'A' && s[i] <= 'Z') {
            out += static_cast<char>(s[i] - 'A' + 'a');
        } else if (s[i] != ' ') {
            out += s[i];
        }
    }
    return out;
}

// Drops a leading "name =" (such as "x =" or "Rang ="), if there is one.
std::string_view withoutName(std::string_view s) {
    // Whatever stands before the first "=" is dropped without being checked; "Rang = 2" leaves
    // "2".
    const std::size_t equals = s.find('=');
    return equals == std::string_view::npos ? s : trimmed(s.substr(equals + 1));
}

// Reads parts separated by semicolons, with or without parentheses around them: "(1; 0; 2)" gives
// 1, 0, 2. Too few parts, too many or one unreadable part give nullopt.
std::optional<Vector3> readVector(std::string_view s) {
    s = trimmed(s);
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        s = trimmed(s.substr(1, s.size() - 2));
    }
    Vector3 v{};
    std::size_t k = 0;
    while (true) {
        const std::size_t semicolon = s.find(';');
        // Tested before the write below, so v is not written past its end. A semicolon after the
        // last part, as in "1; 2; 3;", opens a fourth part and is refused here.
        if (k == v.size()) {
            return std::nullopt;
        }
        const auto cell = stufenwerk::parseCell(trimmed(s.substr(0, semicolon)));
        if (!cell.value) {
            return std::nullopt;
        }
        v[k++] = *cell.value;
        if (semicolon == std::string_view::npos) {
            break;
        }
        s.remove_prefix(semicolon + 1);
    }
    return k == v.size() ? std::optional(v) : std::nullopt;
}

// "p + t·(v) + s·(w)": the terms split at each "+" outside parentheses that follows a value.
std::optional<GoalClaim> readSolution(std::string_view s) {
    // "(1; 0; 2) + t·(1; 1; 0)" is cut at its one "+" at depth 0 into the point "(1; 0; 2)" and
    // the term "t·(1; 1; 0)".
    std::vector<std::string_view> terms;
    int depth = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') {
            ++depth;
        } else if (s[i] == ')') {
            --depth;
        } else if (s[i] == '+' && depth == 0 && !trimmed(s.substr(begin, i - begin)).empty()) {
            terms.push_back(s.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    // The last term has no "+" behind it. Pushing it here also means that terms has at least one
    // entry, which front() needs.
    terms.push_back(s.substr(begin));
    const auto point = readVector(terms.front());
    if (!point) {
        return std::nullopt;
    }
    GoalClaim claim = GoalClaim::unique(*point);
    for (std::size_t t = 1; t < terms.size(); ++t) {
        // Reading starts at the parenthesis, so the parameter's name and the dot before it are
        // skipped. A direction without parentheses makes the whole result unreadable.
        const std::size_t open = terms[t].find('(');
        if (open == std::string_view::npos) {
            return std::nullopt;
        }
        const auto direction = readVector(terms[t].substr(open));
        if (!direction) {
            return std::nullopt;
        }
        claim.directions.push_back(*direction);
    }
    return claim;
}

// A reading without a claim makes claimGoal() report an input error, which costs the learner
// nothing.
ClaimReading unreadable(std::string_view text, std::string_view hint) {
    return {std::nullopt, words::fill(Word::ResultUnreadable, {text, hint})};
}

// Without an operation every row may change.
RowSet rowsChangedBy(const std::optional<stufenwerk::RowOperation>& operation) {
    RowSet rows{};
    if (!operation) {
        rows.fill(true);
        return rows;
    }
    // Adding one row to another changes the target alone; a swap changes both rows it names.
    rows[static_cast<std::size_t>(operation->target)] = true;
    if (operation->kind == stufenwerk::RowOperation::Kind::Swap) {
        rows[static_cast<std::size_t>(operation->other)] = true;
    }
    return rows;
}

} // namespace

ClaimReading readClaim(std::string_view text, ExerciseKind kind) {
    const std::string_view t = trimmed(text);
    const std::string words = folded(t);
    switch (kind) {
    case ExerciseKind::Inverse:
        // An empty field claims that the inverse has been found.
        if (words.empty() || words == folded(words::word(Word::Invertible)) || words == "i") {
            return {GoalClaim::inverse(), {}};
        }
        if (words == folded(words::word(Word::NotInvertibleClaim))) {
            return {GoalClaim::notInvertible(), {}};
        }
        return unreadable(t, words::word(Word::InverseResultHint));
    case ExerciseKind::Rank: {
        const auto value = stufenwerk::parseCell(withoutName(t));
        // Only a whole number from 0 to kMaxRows is a rank. "5/2" or "-1" is therefore unreadable
        // and not counted, while a possible but wrong rank goes on to be judged.
        if (value.value && value.value->isInteger() && value.value->numerator() >= 0 &&
            value.value->numerator() <= stufenwerk::kMaxRows) {
            return {GoalClaim::rankIs(static_cast<int>(value.value->numerator())), {}};
        }
        return unreadable(t, words::word(Word::RankResultHint));
    }
    case ExerciseKind::System:
        break;
    }
    // The fixed phrases come first, since readSolution() takes only numbers and would turn them
    // down as unreadable.
    if (words == folded(words::word(Word::NoSolution)) || words == "{}") {
        return {GoalClaim::noSolution(), {}};
    }
    if (auto claim = readSolution(withoutName(t))) {
        return {std::move(claim), {}};
    }
    return unreadable(t, words::word(Word::SystemResultHint));
}

std::optional<KindChoice> steppedKind(KindChoice choice, int step) {
    const std::size_t at = kindIndex(choice);
    // Signed, so that Page Up from the first kind gives -1 and is refused instead of wrapping
    // round to a huge index. From Inverse, 3 + 1 = 4 is past the end too.
    const std::ptrdiff_t index = static_cast<std::ptrdiff_t>(at) + step;
    if (at == kKindChoices.size() || index < 0 ||
        index >= static_cast<std::ptrdiff_t>(kKindChoices.size())) {
        return std::nullopt;
    }
    return kKindChoices[static_cast<std::size_t>(index)];
}

bool fitsChoice(ExerciseKind kind, KindChoice choice) {
    switch (choice) {
    case KindChoice::Mixed:
        return true;
    case KindChoice::System:
        return kind == ExerciseKind::System;
    case KindChoice::Rank:
        return kind == ExerciseKind::Rank;
    case KindChoice::Inverse:
        return kind == ExerciseKind::Inverse;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

bool enterStatesResult(bool resultHasFocus, std::string_view result) {
    return resultHasFocus && !trimmed(result).empty();
}

GaussModel::GaussModel(std::uint64_t seed) : seeds_(seed) {
    newExercise();
}

// Counted afresh from path_ at each call, so there is no separate counter to keep in step when the
// path is cleared or replayed.
int GaussModel::faultCount() const {
    return static_cast<int>(
        std::count_if(path_.begin(), path_.end(), [](const PathTry& t) { return t.counted(); }));
}

bool GaussModel::faulted() const {
    return faultCount() > 0;
}

// Takes one seed from the sequence per exercise and leaves kindChoice_ alone, so a draw for a wish
// does not alter the learner's choice.
void GaussModel::draw(KindChoice choice) {
    start(stufenwerk::generateExercise(seeds_.next(), choice));
}

void GaussModel::newExercise() {
    draw(kindChoice_);
}

bool GaussModel::chooseKind(KindChoice choice) {
    // Stored before the check, because newExercise() draws by kindChoice_ and a fitting exercise
    // must still leave the choice set for the next one.
    kindChoice_ = choice;
    if (fitsChoice(exercise_.kind, choice)) {
        return false;
    }
    newExercise();
    return true;
}

// Starting at 1 counts the exercise already there, so at most kMostWishDraws - 1 new ones are
// drawn. If none is taken, the last one drawn stays on the board. An empty `wish` changes nothing.
void GaussModel::followWish(const std::function<bool(const Exercise&)>& wish) {
    // The skill that is due may be of any kind, whatever the learner chose.
    for (int looked = 1; wish && !wish(exercise_) && looked < kMostWishDraws; ++looked) {
        draw(KindChoice::Mixed);
    }
}

// The learner's choice of kind outlives the restart and decides the first exercise of the new
// sequence.
void GaussModel::restart(std::uint64_t seed) {
    seeds_ = stufenwerk::SplitMix64(seed);
    lastFinished_.reset();
    newExercise();
}

void GaussModel::placeExercise(const Exercise& exercise) {
    start(exercise);
}

// Clears the feedback too, so a caller with something to say must set it afterwards. lastFinished_
// stays, as the worked solution is still wanted while the next exercise is on the board.
void GaussModel::start(const Exercise& exercise) {
    exercise_ = exercise;
    attempt_ = stufenwerk::Attempt(exercise.start);
    path_.clear();
    feedback_ = {};
}

KeptExercise GaussModel::kept() const {
    KeptExercise kept{exercise_, {}};
    for (const PathTry& t : path_) {
        KeptTry k{t.kind, t.counted(), t.typed, {}};
        // The cells are stored row by row, the order in which step() reads them on replay. The
        // other kinds of try need only their typed text.
        if (t.kind == TryKind::Step) {
            const Matrix& m = t.step.proposed;
            for (int r = 0; r < m.rows(); ++r) {
                for (int c = 0; c < m.columns(); ++c) {
                    k.cells.push_back(m.at(r, c).asciiText());
                }
            }
        }
        kept.tries.push_back(std::move(k));
    }
    return kept;
}

bool GaussModel::resume(const KeptExercise& kept) {
    // The replay runs on a copy, so a failure halfway leaves this model untouched. The copy also
    // carries the seeds, the chosen kind and the exercise finished last.
    GaussModel replay = *this;
    replay.start(kept.exercise);
    for (const KeptTry& t : kept.tries) {
        const std::size_t before = replay.path_.size();
        if (t.kind == TryKind::WrongResult) {
            replay.claimGoal(t.typed);
        } else {
            replay.step(t.typed, t.cells);
        }
        // Each kept try must add exactly one entry. One that is now unreadable or too early adds
        // none, and a result that is now accepted starts a new exercise with an empty path; both
        // fail the size test.
        if (replay.path_.size() != before + 1 || replay.path_.back().kind != t.kind ||
            replay.path_.back().counted() != t.counted) {
            return false;
        }
    }
    // Replaces the feedback left by the last replayed try, so old marks do not show on the resumed
    // board.
    replay.feedback_ = {Outcome::None, std::string(words::word(Word::Resumed)), {}, false};
    *this = std::move(replay);
    return true;
}

RowSet GaussModel::changedRows(std::string_view command) const {
    // A blank command reads as no operation.
    return rowsChangedBy(stufenwerk::parseCommand(command, current().rows()).operation);
}

std::string GaussModel::untouchedRowNotice(std::string_view command, int row) const {
    const auto operation = stufenwerk::parseCommand(command, current().rows()).operation;
    const RowSet changed = rowsChangedBy(operation);
    // The range of `row` is tested before it is used as an index. Without a readable operation
    // every row may change, so there is nothing to explain.
    if (!operation || row < 0 || row >= current().rows() ||
        changed[static_cast<std::size_t>(row)]) {
        return {};
    }
    std::string names;
    for (int r = 0; r < current().rows(); ++r) {
        if (changed[static_cast<std::size_t>(r)]) {
            names += (names.empty() ? "" : std::string(words::word(Word::RowsAnd))) +
                     stufenwerk::rowName(r);
        }
    }
    return words::fill(Word::UntouchedRow, {stufenwerk::rowName(row), operation->text(), names});
}

const Feedback& GaussModel::step(std::string_view command, const std::vector<std::string>& cells) {
    feedback_ = {};
    std::optional<stufenwerk::RowOperation> operation;
    // A blank command is allowed: the step is then judged without a named operation, and all rows
    // are read from the cells.
    if (!trimmed(command).empty()) {
        auto reading = stufenwerk::parseCommand(command, current().rows());
        if (!reading.operation) {
            // "Z2 = 0·Z2" is a step the learner meant, and a wrong one; a typing slip is not.
            if (reading.error == InputError::NotAllowed) {
                path_.push_back(
                    {TryKind::RefusedCommand, std::string(command), {}, {}, reading.message});
                feedback_.outcome = Outcome::StepRejected;
            } else {
                feedback_.outcome = Outcome::InputError;
            }
            feedback_.message = std::move(reading.message);
            feedback_.commandFault = true;
            return feedback_;
        }
        operation = reading.operation;
    }
    const RowSet changed = rowsChangedBy(operation);
    const Matrix& board = current();
    // Rows left alone get the board's own text, so whatever their fields hold cannot spoil the
    // step. In a matrix of four columns, row 1, column 2 is entry 1 * 4 + 2 = 6. A changed cell
    // missing from `cells` counts as empty.
    std::vector<std::string> texts(static_cast<std::size_t>(board.rows() * board.columns()));
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            const auto k = static_cast<std::size_t>(r * board.columns() + c);
            texts[k] = changed[static_cast<std::size_t>(r)]
                           ? (k < cells.size() ? cells[k] : std::string())
                           : board.at(r, c).asciiText();
        }
    }
    auto reading = stufenwerk::readMatrix(board.rows(), board.columns(), texts);
    if (!reading.matrix) {
        feedback_.outcome = Outcome::InputError;
        feedback_.message = std::move(reading.message);
        // Marks the one cell that could not be read; the try stays off the path.
        feedback_.marks.push_back(CellMark{reading.row, reading.column, false});
        return feedback_;
    }
    const stufenwerk::StepVerdict verdict = attempt_.tryStep(*reading.matrix, operation);
    // Must follow tryStep(), whose record of this try is taken from the end of the history.
    // Rejected steps are recorded as well, and that is how they come to be counted.
    path_.push_back({TryKind::Step, std::string(command), attempt_.history().back(), {}, {}});
    feedback_.outcome = verdict.accepted() ? Outcome::StepAccepted : Outcome::StepRejected;
    feedback_.message = verdict.message;
    feedback_.marks = verdict.marks;
    return feedback_;
}

bool GaussModel::claimGoal(std::string_view result) {
    feedback_ = {};
    ClaimReading reading = readClaim(result, exercise_.kind);
    if (!reading.claim) {
        feedback_.outcome = Outcome::InputError;
        feedback_.message = std::move(reading.message);
        return false;
    }
    const auto verdict = stufenwerk::checkGoal(exercise_, current(), *reading.claim);
    feedback_.message = verdict.message;
    if (verdict.mark) {
        feedback_.marks.push_back(*verdict.mark);
    }
    switch (verdict.outcome) {
    // Returns without touching path_, so claiming too early costs nothing.
    case stufenwerk::GoalOutcome::TooEarly:
        feedback_.outcome = Outcome::GoalTooEarly;
        return false;
    case stufenwerk::GoalOutcome::Wrong:
        path_.push_back(
            {TryKind::WrongResult, std::string(result), {}, *reading.claim, verdict.message});
        feedback_.outcome = Outcome::GoalWrong;
        return false;
    case stufenwerk::GoalOutcome::Reached:
        break;
    }
    // The faults, the path and the final matrix are copied before newExercise(), which clears
    // them. With two rejected steps on the path, faults is 2 and the exercise is not marked right.
    const int faults = faultCount();
    lastFinished_ =
        FinishedExercise{exercise_, path(), current(), *reading.claim, faults, faults == 0};
    newExercise();
    // Set only after newExercise(), since start() empties feedback_ and would wipe out the
    // message.
    feedback_.outcome = Outcome::GoalReached;
    feedback_.message = faults == 0 ? std::string(words::word(Word::FinishedRight))
                                    : words::fill(Word::FinishedWrong, {std::to_string(faults)});
    return true;
}

} // namespace gausspage
