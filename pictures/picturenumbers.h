#pragma once

// The number of every picture in libbildwerk, by what it shows. The catalogue, the picture
// maker and the trainer's tables all name them from here, so a number lives in one place.

namespace bildwerk::number {

// Mode buttons of the left column, by page.
inline constexpr int kTransposeNormal = 110;
inline constexpr int kTransposePressed = 111;
inline constexpr int kTransposeSelected = 129;
inline constexpr int kSumNormal = 101;
inline constexpr int kSumPressed = 102;
inline constexpr int kSumSelected = 116;
inline constexpr int kScalarNormal = 112;
inline constexpr int kScalarPressed = 113;
inline constexpr int kScalarSelected = 130;
inline constexpr int kProductNormal = 114;
inline constexpr int kProductPressed = 115;
inline constexpr int kProductSelected = 135;
inline constexpr int kDeterminantNormal = 136;
inline constexpr int kDeterminantPressed = 137;
inline constexpr int kDeterminantSelected = 138;
inline constexpr int kInverseNormal = 153;
inline constexpr int kInversePressed = 154;
inline constexpr int kInverseSelected = 155;
inline constexpr int kSpecialNormal = 156;
inline constexpr int kSpecialPressed = 157;
inline constexpr int kSpecialSelected = 158;
inline constexpr int kGaussNormal = 178;
inline constexpr int kGaussPressed = 179;
inline constexpr int kGaussSelected = 180;
inline constexpr int kProzesseNormal = 181;
inline constexpr int kProzessePressed = 182;
inline constexpr int kProzesseSelected = 183;

// The bottom row, the check button and the links on the information page.
inline constexpr int kEvaluationNormal = 159;
inline constexpr int kEvaluationPressed = 160;
inline constexpr int kEvaluationSelected = 161;
inline constexpr int kInfoNormal = 121;
inline constexpr int kInfoPressed = 122;
inline constexpr int kInfoSelected = 123;
inline constexpr int kHintsNormal = 117;
inline constexpr int kHintsPressed = 118;
inline constexpr int kHintsSelected = 119;
inline constexpr int kQuitNormal = 103;
inline constexpr int kQuitPressed = 104;
inline constexpr int kCheckNormal = 105;
inline constexpr int kCheckPressed = 106;
inline constexpr int kMailNormal = 127;
inline constexpr int kMailPressed = 128;
inline constexpr int kWebNormal = 125;
inline constexpr int kWebPressed = 126;

// Answer buttons of the determinant page, by reason.
inline constexpr int kZeroRowNormal = 141;
inline constexpr int kZeroRowPressed = 147;
inline constexpr int kZeroColumnNormal = 142;
inline constexpr int kZeroColumnPressed = 148;
inline constexpr int kEqualRowsNormal = 143;
inline constexpr int kEqualRowsPressed = 149;
inline constexpr int kEqualColumnsNormal = 144;
inline constexpr int kEqualColumnsPressed = 150;
inline constexpr int kProportionalRowsNormal = 145;
inline constexpr int kProportionalRowsPressed = 151;
inline constexpr int kProportionalColumnsNormal = 146;
inline constexpr int kProportionalColumnsPressed = 152;

// Answer buttons of the special-matrix page, by kind.
inline constexpr int kZeroMatrixNormal = 172;
inline constexpr int kZeroMatrixPressed = 173;
inline constexpr int kIdentityNormal = 164;
inline constexpr int kIdentityPressed = 165;
inline constexpr int kDiagonalNormal = 162;
inline constexpr int kDiagonalPressed = 163;
inline constexpr int kTriangularNormal = 166;
inline constexpr int kTriangularPressed = 167;
inline constexpr int kSymmetricNormal = 168;
inline constexpr int kSymmetricPressed = 169;
inline constexpr int kSkewSymmetricNormal = 170;
inline constexpr int kSkewSymmetricPressed = 171;
inline constexpr int kColumnMatrixNormal = 174;
inline constexpr int kColumnMatrixPressed = 175;
inline constexpr int kRowMatrixNormal = 176;
inline constexpr int kRowMatrixPressed = 177;

// Pictures without a button.
inline constexpr int kRightVerdict = 107;
inline constexpr int kWrongVerdict = 108;
inline constexpr int kUndefined = 134;
inline constexpr int kHeader = 140;
inline constexpr int kMainMenu = 139;
inline constexpr int kInformation = 124;

} // namespace bildwerk::number
