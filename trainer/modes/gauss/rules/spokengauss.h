#pragma once

// The row-reduction page in words, for screen readers: fractions as they are said
// ("minus drei Viertel"), the matrix row by row, and a verdict with the cells it marks.

#include "modes/gauss/rules/gaussmodel.h"

#include <string>

namespace spokengauss {

// "drei", "minus drei Viertel", "ein Halb", "sieben Halbe"; numbers beyond the words in digits.
std::string spokenRational(const stufenwerk::Rational& value);

// "Zeile 1: 1, minus drei Viertel, Strich, 2. Zeile 2: …": the bar after leftColumns.
std::string spokenMatrix(const stufenwerk::Matrix& matrix, int leftColumns);

// The message, then each marked cell ("Zeile 2, Spalte 3 ist falsch").
std::string spokenFeedback(const gausspage::Feedback& feedback);

// The exercise as the board shows it now: "Die Matrix: Zeile 1: …".
std::string spokenExercise(const gausspage::GaussModel& model);

// What the board says: the verdict of the last try, if any, then the matrix so far.
std::string spokenPage(const gausspage::GaussModel& model);

// After the learner chose a kind: "Art der Aufgabe: Rang." and the board.
std::string spokenKindChoice(const gausspage::GaussModel& model);

} // namespace spokengauss
