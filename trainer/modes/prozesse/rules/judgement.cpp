/*
 * Compares the learner's cells with the exact answer and supplies the texts and skill codes that
 * go with an exercise. judge takes the size from answerShape, reads each cell with readCell and
 * lets matches decide on it; one unreadable cell turns the whole result into a refusal. The code
 * and label tables are indexed by kind, so their order must follow Kind.
 */
#include "judgement.h"

#include "cellreading.h"
#include "numbertext.h"
#include "words.h"

#include <array>

namespace prozesse {

namespace {

// By kind, in the order of Kind.
constexpr std::array<std::string_view, kKindCount> kSkillCodes{
    "prozesse.graph-matrix",  "prozesse.naechster-zustand", "prozesse.nach-n-schritten",
    "prozesse.zustand-davor", "prozesse.fixvektor",         "prozesse.population"};
// These checks compare lengths only; a wrong order in one of the tables would still compile and
// attach the wrong label.
static_assert(words::kProzesseSkillLabels.size() == kSkillCodes.size());
static_assert(words::kProzesseKindNames.size() == kSkillCodes.size());

// Expects a reading that has a value. With the result 2/7 and roundTo 2, "2/7" is right exactly
// and "0,29" or "29 %" by rounding, while "0,3" and "0,286" have the wrong number of places.
bool matches(const Exercise& exercise, const CellReading& reading, stufenwerk::Rational wanted) {
    if (reading.value == wanted) {
        return true;
    }
    if (!exercise.roundTo || reading.decimalPlaces != exercise.roundTo) {
        return false;
    }
    // If rounding overflows, the right side is empty and cannot equal a value that was read, so
    // the cell counts as wrong.
    return reading.value == rounded(wanted, *exercise.roundTo);
}

} // namespace

// Must agree with the size of exercise.answer, since judge uses this shape to index it.
Shape answerShape(const Exercise& exercise) {
    const bool matrix = exercise.kind == Kind::GraphToMatrix || exercise.asksPower;
    return {exercise.states, matrix ? exercise.states : 1};
}

Judgement judge(const Exercise& exercise, const std::vector<std::string>& cells) {
    Judgement out;
    // Set before any cell is read, so a refused judgement carries the solution and the skill too.
    out.solution = exercise.answer;
    out.skill = skillOf(exercise);
    const Shape shape = answerShape(exercise);
    bool allRight = true;
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            // In a 2 × 2 matrix the second row starts at index 2. Cells beyond the shape are
            // ignored.
            const auto k = static_cast<std::size_t>(r * shape.columns + c);
            const std::string_view text = k < cells.size() ? std::string_view(cells[k]) : "";
            const CellReading reading = readCell(text);
            if (!reading.value) {
                out.marks.push_back(EntryMark::Unread);
                // Only the first unreadable cell sets the message, but the loop goes on so that
                // every entry gets its mark. Rows and columns are counted from 1 for the learner.
                if (out.message.empty()) {
                    const std::string row = std::to_string(r + 1);
                    out.message =
                        shape.columns == 1
                            ? words::fill(words::Word::ProzesseVectorCell, {row, reading.reason})
                            : words::fill(words::Word::ProzesseMatrixCell,
                                          {row, std::to_string(c + 1), reading.reason});
                }
                continue;
            }
            const bool right = matches(exercise, reading, exercise.answer.at(r, c));
            out.marks.push_back(right ? EntryMark::Right : EntryMark::Wrong);
            allRight = allRight && right;
        }
    }
    // The message doubles as the sign that a cell was refused, so nothing else may write to it
    // before this point.
    if (!out.message.empty()) {
        out.outcome = Outcome::Refused;
        return out;
    }
    out.outcome = allRight ? Outcome::Right : Outcome::Wrong;
    out.message = std::string(allRight ? words::word(words::Word::ProzesseRight)
                                       : words::word(words::Word::ProzesseWrong));
    return out;
}

std::string_view skillCode(Kind kind) {
    return kSkillCodes[static_cast<std::size_t>(kindIndex(kind))];
}

std::string skillOf(const Exercise& exercise) {
    return std::string(skillCode(exercise.kind));
}

std::optional<Kind> kindOfSkill(std::string_view skill) {
    for (int k = 0; k < kKindCount; ++k) {
        if (kSkillCodes[static_cast<std::size_t>(k)] == skill) {
            // The cast relies on the values of Kind running from 0 in the order of the codes, the
            // reverse of what skillCode does.
            return static_cast<Kind>(k);
        }
    }
    return std::nullopt;
}

std::string_view skillLabel(std::string_view skill) {
    const auto kind = kindOfSkill(skill);
    return kind ? words::word(
                      words::kProzesseSkillLabels[static_cast<std::size_t>(kindIndex(*kind))])
                : std::string_view{};
}

std::string instruction(const Exercise& exercise) {
    switch (exercise.kind) {
    case Kind::GraphToMatrix:
        return std::string(words::word(words::Word::ProzesseAskGraph));
    case Kind::NextState:
        return std::string(words::word(words::Word::ProzesseAskNext));
    case Kind::AfterSteps:
        if (exercise.asksPower) {
            return std::string(words::word(words::Word::ProzesseAskPower));
        }
        // The number of steps goes in twice, as an index and as a plain number. The index exists
        // only for a single digit, which the 2 or 3 steps of the maker satisfy.
        return words::fill(words::Word::ProzesseAskAfter,
                           {subscript(exercise.steps), std::to_string(exercise.steps)});
    case Kind::StateBefore:
        return std::string(words::word(words::Word::ProzesseAskBefore));
    case Kind::Stationary: {
        std::string out =
            words::fill(words::Word::ProzesseAskStationary, {germanNumber(exercise.total)});
        if (exercise.roundTo) {
            out += ' ';
            out +=
                words::fill(words::Word::ProzesseAskRounded, {std::to_string(*exercise.roundTo)});
        }
        return out;
    }
    case Kind::Population:
        // Any number of steps other than 1 gets the wording for two, which fits because the maker
        // draws only 1 or 2.
        return std::string(exercise.steps == 1
                               ? words::word(words::Word::ProzesseAskPopulation)
                               : words::word(words::Word::ProzesseAskPopulationTwice));
    }
    return {};
}

} // namespace prozesse
