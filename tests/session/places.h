#pragma once

// Where things are in the window's client area, as a learner would find them; the session
// clicks at the middle of these rectangles and reads pixels inside them.

#include <QPoint>
#include <QRect>

namespace places {

QRect leftButton(int page); // the column of mode buttons, pages 1-7
inline constexpr QRect Evaluation_Button{245, 590, 150, 25};
inline constexpr QRect Info_Button{415, 590, 150, 25};
inline constexpr QRect Hints_Button{585, 590, 150, 25};
inline constexpr QRect Check_Button{755, 500, 150, 25};
// The result-form box: its left edge and top; its height follows the style.
inline constexpr QPoint kFormBoxPoint{830, 86};

// A grid cell of a result form on pages 1-4, or of the adjugate (form = format of A) on page 6.
QRect gridCell(int page, int form, int cell);
inline constexpr QRect kValueField{485, 150, 40, 20};       // page 5
inline constexpr QRect kDeterminantField{441, 169, 42, 20}; // page 6
QRect answerButton(int kind);                               // pages 5 and 7 share the places

QRect feedbackBand(int page);
inline constexpr QRect kVerdictPicture{470, 500, 65, 66};
// Page 8: where the bar of [A | b] crosses the gap between the first two rows of the board, the
// area of its messages below the board (red for a fault), and its verdict picture beside them.
inline constexpr QRect kGaussBoardBar{370, 194, 8, 4};
inline constexpr QRect kGaussMessage{245, 486, 428, 96};
inline constexpr QRect kGaussVerdictPicture{680, 500, 65, 66};
inline constexpr QRect kScoreBox{12, 492, 226, 124};

// The evaluation page: the point each mode's block is centred on.
QPoint evaluationBlock(int mode);

} // namespace places
