#pragma once

// One evaluated answer as the learner's file keeps it and the teacher's table shows it: when,
// which page and skill, the exercise and the answer in readable text, the verdict, how long the
// learner took and whether the worked solution was looked at. No Qt.

#include "exercise/exercise.h"
#include "modes/gauss/rules/gaussmodel.h"
#include "modes/prozesse/rules/prozessemodel.h"

#include <cstdint>
#include <string>

namespace progress {

struct RecordedAnswer {
    // Seconds since 1970-01-01 00:00 UTC.
    std::int64_t timeUtc = 0;
    Page page = Page::MainMenu;
    std::string skill;
    std::string exercise;
    std::string answer;
    bool right = false;
    // From the exercise appearing on the board to the answer.
    double seconds = 0.0;
    bool solutionOpened = false;
};

// The row of a judged exercise (the session's last answered one).
RecordedAnswer recordedAnswer(const Exercise& judged, std::int64_t timeUtc, double seconds,
                              bool solutionOpened);

// The exercise as the board shows it, "A = (1, 2; 3, 4). Gesucht: die Transponierte von A.".
std::string exerciseText(const Exercise& judged);

// What the learner answered: the matrix in the chosen result form, a number, "nicht definiert",
// or the words of the answer button. Numbers keep the ASCII minus, so a spreadsheet reads them.
std::string answerText(const Exercise& judged);

// The row of a finished row-reduction exercise: the start matrix, the learner's path and result.
RecordedAnswer recordedRowReduction(const gausspage::FinishedExercise& finished,
                                    std::int64_t timeUtc, double seconds, bool solutionOpened);

// "Gauß-Verfahren: Rang [1, 2, 3; 4, 5, 6; 7, 8, 9]", the bar of [A | b] as "|".
std::string rowReductionExerciseText(const gausspage::FinishedExercise& finished);

// Every try of the path with the message of each one turned down ("Z2 = Z2 − 3·Z1; Z1 ↔ Z3
// (abgelehnt: …); Ergebnis Rang = 2 (abgelehnt: …)"), the last matrix and the stated result.
std::string rowReductionAnswerText(const gausspage::FinishedExercise& finished);

// The row of a judged process exercise: its matrix and vector, what it asks, and the learner's
// cells as typed, row by row.
RecordedAnswer recordedProcess(const prozesse::AnsweredExercise& answered, std::int64_t timeUtc,
                               double seconds, bool solutionOpened);
std::string processExerciseText(const prozesse::Exercise& exercise);
std::string processAnswerText(const prozesse::AnsweredExercise& answered);

} // namespace progress
