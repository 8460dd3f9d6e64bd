#pragma once

// The boards of the determinant, inverse and special-matrix pages and the feedback of those
// pages, as sketches built from plain values. The dialog gathers the exercise and the texts of
// the catalogue and paints what comes back.

#include "exercise/fixedpictures.h"
#include "modes/square/rules/answerbuttons.h"
#include "modes/square/rules/sketch.h"

#include <span>
#include <string>

// The green areas each page routine repaints before drawing its exercise.
inline constexpr platform::Rect kDeterminantExerciseArea{195, 120, 690, 200};
inline constexpr platform::Rect kInverseExerciseArea{195, 120, 690, 100};
inline constexpr platform::Rect kSpecialExerciseArea{195, 120, 690, 77};

// The feedback bands of the three pages, filled before their feedback is drawn.
inline constexpr platform::Rect kDeterminantFeedbackBand{195, 320, 690, 133};
inline constexpr platform::Rect kInverseFeedbackBand{195, 260, 690, 199};
inline constexpr platform::Rect kSpecialFeedbackBand{195, 360, 690, 98};

inline constexpr platform::Rect kCheckButtonRect = picturebuttons::kCheckButtonPlace;
inline constexpr int kCheckButtonPicture = picturebuttons::kCheckButtonPicture;

// The determinant's value field, Grid_Cell[0], and its control id.
inline constexpr platform::Rect kDeterminantFieldRect{485, 150, 40, 20};
inline constexpr int kDeterminantFieldId = 20000;

// A wider estimate than any digit or minus sign of Font_Verdana20 needs. Text is not measured
// while drawing, so values that the learner typed, which can be of any length, are laid out
// with it.
inline constexpr int kDigitAdvance = 11;

// The six or eight answer buttons in their normal or pressed look.
Sketch answerButtonsSketch(std::span<const AnswerButton> buttons);
Sketch pressedAnswerButtonSketch(const AnswerButton& button);

// Page 5 after its area is filled: "A =", the matrix (wider columns for proportional lines),
// "?" and the line that asks for det A; for a button exercise also the white fill over the check
// button and the six answer buttons, otherwise the check button.
Sketch determinantBoard(const Cells& a, Format format, DeterminantKind detKind);

// Page 6: "A =", "A^-1 =", the fraction bar over the determinant field, the matrix and "?".
Sketch inverseBoard(const Cells& a, Format format);

// Page 7: "A =", the matrix as its kind shows it (only the middle column or row of a column or
// row matrix) and "?".
Sketch specialBoard(const Cells& a, SpecialKind specialKind);

struct DeterminantFeedback {
    bool right;
    Cells a;
    Format format;
    DeterminantKind detKind;
    int solution;            // the computed determinant (value exercises)
    int answer;              // the learner's value
    std::string verdict;     // the catalogue's verdict line
    std::string reason;      // the catalogue's sentence for detKind (button exercises)
    std::string notSentence; // ", nicht"
};

struct InverseFeedback {
    bool right;
    Cells a;
    Format format;
    int learnerDeterminant;
    Cells learnerAdjugate;
    std::string verdict;
    std::string notSentence;
};

struct SpecialFeedback {
    bool right;
    Cells a;
    SpecialKind specialKind;
    std::string verdict;
    std::string kindSentence; // "ist eine ...!" for the kind built
};

// The verdict in green or red at the top left of the band, its picture below the board, and for
// a wrong answer the solution beside the learner's answer.
Sketch determinantFeedbackSketch(const DeterminantFeedback& feedback);
// Two lines: the exercise with its inverse as 1 / det A times the adjugate, then the learner's
// answer in the same form. A singular matrix is named as such instead of showing 1 / 0.
Sketch inverseFeedbackSketch(const InverseFeedback& feedback);
Sketch specialFeedbackSketch(const SpecialFeedback& feedback);
