#include "prozessesteps.h"

#include "numbertext.h"
#include "spokenprozesse.h"
#include "words.h"
#include "workedsolution.h"

namespace prozesse {

namespace {

worksteps::WideMatrix wide(const stufenwerk::Matrix& matrix, int leftColumns) {
    worksteps::WideMatrix w;
    w.rows = matrix.rows();
    w.columns = matrix.columns();
    w.leftColumns = leftColumns;
    for (int r = 0; r < matrix.rows(); ++r) {
        w.rowLabels.push_back(stufenwerk::rowName(r));
        for (int c = 0; c < matrix.columns(); ++c) {
            w.cells.push_back({matrix.at(r, c).numerator(), matrix.at(r, c).denominator(),
                               worksteps::Mark::None});
        }
    }
    return w;
}

// A matrix or column vector in brackets, its entries as the page writes numbers.
worksteps::WideMatrix tableMatrix(const Table& table) {
    worksteps::WideMatrix w;
    w.rows = table.rows;
    w.columns = table.columns;
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < table.columns; ++c) {
            const Rational& value = table.at(r, c);
            w.cells.push_back({value.numerator(), value.denominator(), worksteps::Mark::None});
            w.cellTexts.push_back(germanNumber(value));
        }
    }
    return w;
}

// "M = [ … ]"; the name shares a text with what stands before it, so that a long line may break
// before the name rather than before its "=".
void named(worksteps::Formula& out, const std::string& before, const std::string& name,
           const Table& table) {
    out.push_back(worksteps::Text{before + name});
    out.push_back(worksteps::Symbol::Equals);
    out.push_back(tableMatrix(table));
}

worksteps::Formula textLine(std::string text) {
    return {worksteps::Text{std::move(text)}};
}

// The learner's cells as written, row by row, each marked.
worksteps::Formula learnerCells(const AnsweredExercise& answered) {
    const Shape shape = answerShape(answered.exercise);
    worksteps::Formula out{worksteps::Text{answerName(answered.exercise) + " = ("}};
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            const std::size_t k = static_cast<std::size_t>(r * shape.columns + c);
            const std::string text = k < answered.cells.size() ? answered.cells[k] : std::string();
            const bool wrong = k < answered.judgement.marks.size() &&
                               answered.judgement.marks[k] != EntryMark::Right;
            const bool last = r == shape.rows - 1 && c == shape.columns - 1;
            out.push_back(
                worksteps::Text{text, wrong ? worksteps::Mark::Wrong : worksteps::Mark::Right});
            if (!last) {
                // As the result writes it: a vector's entries by "; ", a matrix's rows by " | ".
                out.push_back(
                    worksteps::Text{c == shape.columns - 1 && shape.columns > 1 ? " | " : "; "});
            }
        }
    }
    out.push_back(worksteps::Text{")"});
    return out;
}

} // namespace

std::vector<worksteps::Step> processSteps(const Exercise& exercise) {
    const WorkedSolution solution = workedSolution(exercise);
    std::vector<worksteps::Step> steps;
    for (const WorkStep& step : solution.steps) {
        worksteps::Step s;
        s.caption = step.caption;
        s.valueLink = worksteps::Link::None;
        s.resultLink = worksteps::Link::None;
        for (const std::string& line : step.lines) {
            s.values.push_back(textLine(line));
        }
        steps.push_back(std::move(s));
        // Each matrix of a reduction a step of its own, so that a printed key can break between
        // them; the bar of a system stands before its last column.
        for (const ReductionStep& reduction : step.reduction) {
            worksteps::Step line;
            line.caption = reduction.operation;
            line.valueLink = worksteps::Link::None;
            line.resultLink = worksteps::Link::None;
            line.values.push_back({wide(reduction.matrix, reduction.matrix.columns() - 1)});
            steps.push_back(std::move(line));
        }
    }
    worksteps::Step result;
    result.result = textLine(solution.result);
    steps.push_back(std::move(result));
    return steps;
}

worksteps::WorkedSolution processSolution(const AnsweredExercise& answered) {
    worksteps::WorkedSolution out;
    out.page = Page::Prozesse;
    out.heading = workedSolution(answered.exercise).heading;
    out.exercise = textLine(instruction(answered.exercise));
    out.steps = processSteps(answered.exercise);
    out.learner.right = answered.right();
    out.learner.answer = learnerCells(answered);
    return out;
}

worksteps::Formula processExerciseFormula(const Exercise& exercise) {
    worksteps::Formula out;
    const auto given = [&](const std::string& name, const Table& table) {
        named(out, out.empty() ? instruction(exercise) + " " : ", ", name, table);
    };
    switch (exercise.kind) {
    case Kind::GraphToMatrix:
        out.push_back(worksteps::Text{instruction(exercise)});
        break; // the sheet draws the graph under it
    case Kind::Population:
        given("L", exercise.matrix);
        given("x\u2080", exercise.given);
        break;
    case Kind::StateBefore:
        given("M", exercise.matrix);
        given("x\u2081", exercise.given);
        break;
    default:
        given("M", exercise.matrix);
        if (exercise.given.size() > 0) {
            given("x\u2080", exercise.given);
        }
        break;
    }
    return out;
}

worksteps::Formula processResultFormula(const Exercise& exercise) {
    worksteps::Formula out;
    named(out, "", answerName(exercise), exercise.answer);
    return out;
}

} // namespace prozesse
