#include "prozessesteps.h"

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

worksteps::WorkedSolution processSolution(const AnsweredExercise& answered) {
    const WorkedSolution solution = workedSolution(answered.exercise);
    worksteps::WorkedSolution out;
    out.page = Page::Prozesse;
    out.heading = solution.heading;
    out.exercise = textLine(instruction(answered.exercise));
    // The bar of a system stands before its last column.
    for (const WorkStep& step : solution.steps) {
        worksteps::Step s;
        s.caption = step.caption;
        s.valueLink = worksteps::Link::None;
        s.resultLink = worksteps::Link::None;
        for (const std::string& line : step.lines) {
            s.values.push_back(textLine(line));
        }
        for (const ReductionStep& reduction : step.reduction) {
            worksteps::Formula line;
            if (!reduction.operation.empty()) {
                line.push_back(worksteps::Text{reduction.operation + "  "});
            }
            line.push_back(wide(reduction.matrix, reduction.matrix.columns() - 1));
            s.values.push_back(std::move(line));
        }
        out.steps.push_back(std::move(s));
    }
    worksteps::Step result;
    result.result = textLine(solution.result);
    out.steps.push_back(std::move(result));
    out.learner.right = answered.right();
    out.learner.answer = learnerCells(answered);
    return out;
}

} // namespace prozesse
