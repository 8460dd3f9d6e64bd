#pragma once

// The worked solution of every page against values worked out by hand: each row gives an
// exercise and the lines its solution must contain, written as the plain text a screen reader
// hears (true minus signs, subscripts, negative factors in parentheses). The table runner and
// the exercise makers shared by the tests of each group of pages.

#include "codenumbers.h"
#include "exercise/worksteps.h"
#include "solutionscenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace workstepscases {

using testing::HasSubstr;
using worksteps::plainText;
using worksteps::workedSolution;

constexpr int at(int row, int column) {
    return row * 3 + column;
}

inline std::string stepsText(const worksteps::WorkedSolution& w) {
    std::string text;
    for (const worksteps::Step& step : w.steps) {
        text += plainText(step) + "\n";
    }
    return text;
}

inline std::string notesText(const worksteps::WorkedSolution& w) {
    std::string text;
    for (const worksteps::Formula& note : w.learner.notes) {
        text += plainText(note) + "\n";
    }
    return text;
}

struct Case {
    const char* name;
    Exercise exercise;
    std::vector<std::string> steps; // each must occur in the steps
    std::string answer;             // the learner's answer as plain text
    std::vector<std::string> notes; // each must occur in the notes; none when empty
};

inline void expectCase(const Case& c) {
    SCOPED_TRACE(c.name);
    const worksteps::WorkedSolution w = workedSolution(c.exercise);
    const std::string steps = stepsText(w);
    for (const std::string& line : c.steps) {
        EXPECT_THAT(steps, HasSubstr(line));
    }
    EXPECT_EQ(plainText(w.learner.answer), c.answer);
    EXPECT_EQ(w.learner.right, c.exercise.answerRight);
    const std::string notes = notesText(w);
    if (c.notes.empty()) {
        EXPECT_EQ(notes, "");
    }
    for (const std::string& note : c.notes) {
        EXPECT_THAT(notes, HasSubstr(note));
    }
    // The window reads the whole of it to screen readers.
    EXPECT_THAT(plainText(w), HasSubstr(c.answer));
}

// Formats and forms by their numbers, or a form by its name.
template <class Form>
Exercise matrixExercise(Page page, Cells a, int formatA, Cells b, int formatB, Form form,
                        Cells answer, bool right) {
    Exercise e = solutionscenes::make(page, a, formatA, b, formatB, asForm(form), answer);
    e.answerRight = right;
    return e;
}

} // namespace workstepscases
