#pragma once

// The picture buttons with which the determinant page (a determinant that is zero by
// construction) and the special-matrix page are answered, and the rules that judge a click.
// Plain tables and functions, so the verdicts can be checked without a window.

#include "geometry.h"

#include <array>
#include <optional>
#include <span>

// Why a determinant exercise is zero, as the engine reports it; kinds from First_Computed_Det_Kind
// on are random matrices whose value the learner computes.
enum DeterminantKind : int {
    Det_Zero_Row = 0,
    Det_Zero_Column = 1,
    Det_Equal_Rows = 2,
    Det_Equal_Columns = 3,
    Det_Proportional_Rows = 4,
    Det_Proportional_Columns = 5,
    First_Computed_Det_Kind = 6,
};

enum SpecialKind : int {
    Special_Zero = 0,
    Special_Identity = 1,
    Special_Diagonal = 2,
    Special_Triangular = 3,
    Special_Symmetric = 4,
    Special_Skew_Symmetric = 5,
    Special_Column = 6,
    Special_Row = 7,
};

inline constexpr int Format_2x2 = 3;
inline constexpr int Format_3x3 = 7;

// Rows of a 2x2 (format 3) or 3x3 (format 7) matrix; 0 for any other format.
int Square_Size(int format);

// A determinant exercise is answered with the buttons exactly when its kind names a reason.
constexpr bool Is_Button_Exercise(int detKind) {
    return detKind >= Det_Zero_Row && detKind < First_Computed_Det_Kind;
}

struct AnswerButton {
    int kind; // the determinant reason or special kind the button names
    platform::Point origin;
    int normalPicture;
    int pressedPicture;
};

inline constexpr int Answer_Button_Width = 250;
inline constexpr int Answer_Button_Height = 31;
// The pressed picture is one pixel shorter and drawn one pixel lower.
inline constexpr int Pressed_Button_Height = 30;

inline constexpr std::array<AnswerButton, 6> Determinant_Answer_Buttons{{
    {Det_Zero_Row, {200, 200}, 141, 147},
    {Det_Zero_Column, {630, 200}, 142, 148},
    {Det_Equal_Rows, {200, 240}, 143, 149},
    {Det_Equal_Columns, {630, 240}, 144, 150},
    {Det_Proportional_Rows, {200, 280}, 145, 151},
    {Det_Proportional_Columns, {630, 280}, 146, 152},
}};

inline constexpr std::array<AnswerButton, 8> Special_Answer_Buttons{{
    {Special_Zero, {200, 200}, 172, 173},
    {Special_Identity, {630, 200}, 164, 165},
    {Special_Diagonal, {200, 240}, 162, 163},
    {Special_Triangular, {630, 240}, 166, 167},
    {Special_Symmetric, {200, 280}, 168, 169},
    {Special_Skew_Symmetric, {630, 280}, 170, 171},
    {Special_Column, {200, 320}, 174, 175},
    {Special_Row, {630, 320}, 176, 177},
}};

// The hit rectangle; both edges belong to it.
constexpr platform::Rect Button_Rect(const AnswerButton& button) {
    return {button.origin.x, button.origin.y, Answer_Button_Width, Answer_Button_Height};
}

// The button under p, if any.
std::optional<AnswerButton> Answer_Button_At(std::span<const AnswerButton> buttons,
                                             platform::Point p);

// The button that a press at `press` and a release at `release` click: both must hit the same one.
std::optional<AnswerButton> Clicked_Answer_Button(std::span<const AnswerButton> buttons,
                                                  platform::Point press, platform::Point release);

using MatrixCells = std::array<int, 9>;

// Whether matrix a of format 3 (2x2) or 7 (3x3) shows the reason for a zero determinant that
// `reason` names. Proportional means a multiple by a factor other than 1 (equal lines are their
// own reason) of a line that is not all zeros.
bool Shows_Zero_Reason(const MatrixCells& a, int format, int reason);

// The verdict of determinant button `button` (a reason 0..5) for an exercise built with reason
// `detKind`. For a 2x2 matrix equal and proportional lines go together (equal rows also accept
// equal columns and either proportionality); for a 3x3 matrix only the reason built is right.
bool Determinant_Button_Right(int detKind, int button, int format);

// As above, and also right when the matrix shows the button's reason: a matrix built with one
// reason can show a second one by chance (a random row that repeats another, a zero row beside
// two equal entries), and naming what is there is not wrong.
bool Determinant_Button_Right(int detKind, int button, int format, const MatrixCells& a);

// The verdict of special button `button` (a kind 0..7) for an exercise of kind `specialKind`: an
// identity also counts as a diagonal matrix, not the reverse.
bool Special_Button_Right(int specialKind, int button);

// As above, and the identity button is also right for a diagonal matrix that was drawn with all
// ones on its diagonal, since that matrix is the identity.
bool Special_Button_Right(int specialKind, int button, const MatrixCells& a);
