#pragma once

// The picture buttons with which the determinant page (a determinant that is zero by
// construction) and the special-matrix page are answered, and the rules that judge a click.
// Plain tables and functions, so the verdicts can be checked without a window.

#include "exercise/exercise.h"
#include "geometry.h"
#include "picturenumbers.h"

#include <array>
#include <optional>
#include <span>

// Rows of a 2x2 (format 3) or 3x3 (format 7) matrix; 0 for any other format.
int squareSize(Format format);

struct AnswerButton {
    AnswerKind kind;
    platform::Point origin;
    int normalPicture;
    int pressedPicture;
};

inline constexpr int kAnswerButtonWidth = 250;
inline constexpr int kAnswerButtonHeight = 31;
// The pressed picture is one pixel shorter and drawn one pixel lower.
inline constexpr int kPressedButtonHeight = 30;

inline constexpr std::array<AnswerButton, 6> kDeterminantAnswerButtons{{
    {DeterminantKind::ZeroRow,
     {200, 200},
     bildwerk::number::kZeroRowNormal,
     bildwerk::number::kZeroRowPressed},
    {DeterminantKind::ZeroColumn,
     {630, 200},
     bildwerk::number::kZeroColumnNormal,
     bildwerk::number::kZeroColumnPressed},
    {DeterminantKind::EqualRows,
     {200, 240},
     bildwerk::number::kEqualRowsNormal,
     bildwerk::number::kEqualRowsPressed},
    {DeterminantKind::EqualColumns,
     {630, 240},
     bildwerk::number::kEqualColumnsNormal,
     bildwerk::number::kEqualColumnsPressed},
    {DeterminantKind::ProportionalRows,
     {200, 280},
     bildwerk::number::kProportionalRowsNormal,
     bildwerk::number::kProportionalRowsPressed},
    {DeterminantKind::ProportionalColumns,
     {630, 280},
     bildwerk::number::kProportionalColumnsNormal,
     bildwerk::number::kProportionalColumnsPressed},
}};

inline constexpr std::array<AnswerButton, 8> kSpecialAnswerButtons{{
    {SpecialKind::Zero,
     {200, 200},
     bildwerk::number::kZeroMatrixNormal,
     bildwerk::number::kZeroMatrixPressed},
    {SpecialKind::Identity,
     {630, 200},
     bildwerk::number::kIdentityNormal,
     bildwerk::number::kIdentityPressed},
    {SpecialKind::Diagonal,
     {200, 240},
     bildwerk::number::kDiagonalNormal,
     bildwerk::number::kDiagonalPressed},
    {SpecialKind::Triangular,
     {630, 240},
     bildwerk::number::kTriangularNormal,
     bildwerk::number::kTriangularPressed},
    {SpecialKind::Symmetric,
     {200, 280},
     bildwerk::number::kSymmetricNormal,
     bildwerk::number::kSymmetricPressed},
    {SpecialKind::SkewSymmetric,
     {630, 280},
     bildwerk::number::kSkewSymmetricNormal,
     bildwerk::number::kSkewSymmetricPressed},
    {SpecialKind::Column,
     {200, 320},
     bildwerk::number::kColumnMatrixNormal,
     bildwerk::number::kColumnMatrixPressed},
    {SpecialKind::Row,
     {630, 320},
     bildwerk::number::kRowMatrixNormal,
     bildwerk::number::kRowMatrixPressed},
}};

// The hit rectangle; both edges belong to it.
constexpr platform::Rect buttonRect(const AnswerButton& button) {
    return {button.origin.x, button.origin.y, kAnswerButtonWidth, kAnswerButtonHeight};
}

// The button under p, if any.
std::optional<AnswerButton> answerButtonAt(std::span<const AnswerButton> buttons,
                                           platform::Point p);

// The button that a press at `press` and a release at `release` click: both must hit the same one.
std::optional<AnswerButton> clickedAnswerButton(std::span<const AnswerButton> buttons,
                                                platform::Point press, platform::Point release);

// Tests on one row or column of a square matrix: its first `size` entries count.
bool isZeroLine(const std::array<int, 3>& line, int size);
bool areEqualLines(const std::array<int, 3>& p, const std::array<int, 3>& q, int size);
// p and q are multiples of each other (or one is zero): every 2x2 minor they form vanishes.
bool areParallelLines(const std::array<int, 3>& p, const std::array<int, 3>& q, int size);

// Whether matrix a of format 3 (2x2) or 7 (3x3) shows the reason for a zero determinant that
// `reason` names. Proportional means a multiple by a factor other than 1 (equal lines are their
// own reason) of a line that is not all zeros.
bool showsZeroReason(const Cells& a, Format format, DeterminantKind reason);

// The verdict of determinant button `button` (a reason 0..5) for an exercise built with reason
// `detKind`. For a 2x2 matrix equal and proportional lines go together (equal rows also accept
// equal columns and either proportionality); for a 3x3 matrix only the reason built is right.
bool determinantButtonRight(DeterminantKind detKind, DeterminantKind button, Format format);

// As above, and also right when the matrix shows the button's reason: a matrix built with one
// reason can show a second one by chance (a random row that repeats another, a zero row beside
// two equal entries), and naming what is there is not wrong.
bool determinantButtonRight(DeterminantKind detKind, DeterminantKind button, Format format,
                            const Cells& a);

// The verdict of special button `button` (a kind 0..7) for an exercise of kind `specialKind`: an
// identity also counts as a diagonal matrix, not the reverse.
bool specialButtonRight(SpecialKind specialKind, SpecialKind button);

// As above, and the identity button is also right for a diagonal matrix that was drawn with all
// ones on its diagonal, since that matrix is the identity.
bool specialButtonRight(SpecialKind specialKind, SpecialKind button, const Cells& a);
