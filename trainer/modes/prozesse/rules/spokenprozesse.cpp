/*
 * Turns an exercise and the verdict on it into text to be spoken. The page is put together from
 * the inside out: entries become rows, rows become named tables, and these follow the instruction,
 * with the verdict at the end. The names of the answer and of the given tables depend on the kind
 * of exercise, and the same answer name serves the fields and the spoken solution. Nothing here
 * changes the model.
 */
#include "spokenprozesse.h"

#include "graph.h"
#include "numbertext.h"
#include "words.h"

using words::Word;

namespace prozesse {

namespace {

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string out;
    for (const std::string& part : parts) {
        // Skipping empty parts avoids a stray separator, for example in spokenPage while the
        // verdict is still empty.
        if (part.empty()) {
            continue;
        }
        if (!out.empty()) {
            out += between;
        }
        out += part;
    }
    return out;
}

std::string withSubscript(std::string_view symbol, int index) {
    return std::string(symbol) + std::string(subscript(index));
}

} // namespace

std::string answerName(const Exercise& exercise) {
    switch (exercise.kind) {
    case Kind::GraphToMatrix:
        return "M";
    case Kind::NextState:
        return withSubscript("x", 1);
    case Kind::AfterSteps:
        // With steps = 3 the answer is x₃; if the power is asked for, the name is M² whatever
        // steps holds.
        return exercise.asksPower ? "M\u00b2" : withSubscript("x", exercise.steps);
    case Kind::StateBefore:
        return withSubscript("x", 0);
    case Kind::Stationary:
        return "x";
    case Kind::Population:
        return withSubscript("x", exercise.steps);
    }
    return "x";
}

std::vector<GivenTable> givenTables(const Exercise& exercise) {
    switch (exercise.kind) {
    case Kind::GraphToMatrix:
        return {};
    case Kind::Population:
        return {{"L", exercise.matrix}, {withSubscript("x", 0), exercise.given}};
    case Kind::StateBefore:
        return {{"M", exercise.matrix}, {withSubscript("x", 1), exercise.given}};
    default:
        break;
    }
    std::vector<GivenTable> given{{"M", exercise.matrix}};
    // An exercise without a start vector has a 0 × 0 table here, which must not be announced as
    // x₀.
    if (exercise.given.size() > 0) {
        given.push_back({withSubscript("x", 0), exercise.given});
    }
    return given;
}

std::string fieldName(const Exercise& exercise, int row, int column) {
    const Shape shape = answerShape(exercise);
    // A single column needs no column number, so a vector's field is named by its row alone. Rows
    // and columns count from 0 in the code and from 1 in speech.
    if (shape.columns == 1) {
        return words::fill(Word::ProzesseFieldRow, {answerName(exercise), std::to_string(row + 1)});
    }
    return words::fill(Word::ProzesseFieldCell,
                       {answerName(exercise), std::to_string(row + 1), std::to_string(column + 1)});
}

std::string spokenTable(const std::string& name, const Table& table) {
    std::vector<std::string> rows;
    for (int r = 0; r < table.rows; ++r) {
        std::vector<std::string> entries;
        for (int c = 0; c < table.columns; ++c) {
            entries.push_back(germanNumber(table.at(r, c)));
        }
        rows.push_back(
            words::fill(Word::ProzesseVectorCell, {std::to_string(r + 1), joined(entries, "; ")}));
    }
    return words::fill(Word::ProzesseSpokenTable, {name, joined(rows, ". ")});
}

std::string spokenExercise(const Exercise& exercise) {
    std::vector<std::string> parts{instruction(exercise)};
    if (exercise.kind == Kind::GraphToMatrix) {
        parts.push_back(spokenGraph(graphOf(exercise.matrix)));
    }
    for (const GivenTable& given : givenTables(exercise)) {
        parts.push_back(spokenTable(given.name, given.table));
    }
    return joined(parts, " ");
}

std::string spokenVerdict(const ProzesseModel& model) {
    const std::optional<Judgement>& last = model.lastTry();
    if (!last) {
        return {};
    }
    // A refused try leaves the exercise open, so only the message is spoken and the solution is
    // not given away.
    if (last->outcome == Outcome::Refused) {
        return last->message;
    }
    // The model drops its last try whenever the exercise changes, so the name taken from the board
    // fits the solution taken from the judgement.
    return joined(
        {words::fill(Word::ProzesseSpokenVerdict,
                     {last->message, spokenTable(answerName(model.exercise()), last->solution)}),
         std::string(words::word(Word::ProzesseGoOn))},
        " ");
}

std::string spokenPage(const ProzesseModel& model) {
    return joined({spokenExercise(model.exercise()), spokenVerdict(model)}, " ");
}

} // namespace prozesse
