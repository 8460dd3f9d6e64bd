/*
 * Keeps one compile-time table of the library's pictures and answers questions about it.
 * pictureCatalogue() hands out a view of the table and findPicture() a pointer into it, so callers
 * read the same static, unchanging entries and free nothing. Everything about a picture stands in
 * one row, so a new picture needs one new row here plus its number constant. sitsOnBoard() does
 * not consult the table; it decides from the role alone.
 */
#include "catalogue.h"

#include "picturenumbers.h"

#include <algorithm>
#include <array>

namespace bildwerk {
namespace {

// Shared by the mode, bar and check buttons in all their looks, so a change here resizes them
// together.
constexpr Size kButton{150, 25};
constexpr Size kAnswer{250, 31};
// Pressed answer buttons are drawn one pixel lower and one pixel shorter.
constexpr Size kAnswerPressed{250, 30};
// One pixel higher than wide, so drawing code must not take the picture for a square.
constexpr Size kVerdict{65, 66};
// This name and the three below also exist in the number namespace. Unqualified they mean the
// sizes here, with number:: in front the picture numbers; a row needs both, in that order
// reversed: number first, then size.
constexpr Size kUndefined{50, 50};
constexpr Size kHeader{300, 43};
// One pixel narrower than the information page (680 against 681), so the two pages cannot share a
// constant.
constexpr Size kMainMenu{680, 481};
constexpr Size kInformation{681, 481};

using enum Role;
using enum Look;
using enum Glyph;

// The using enum lines above let the rows name enumerators without a prefix. That works because
// Role, Look and Glyph have no name in common; a new enumerator that repeats one from another of
// the three would stop this file compiling. std::to_array counts the rows, so no length needs
// updating. Not every button has three looks: the mode buttons, Auswertung, Info and Hinweise have
// a Selected row, while the other bar buttons, Berechnen and the answer buttons stop at Pressed.
constexpr std::array kCatalogue = std::to_array<PictureEntry>({
    {number::kTransposeNormal, kButton, ModeButton, Normal, None, "Transponierte Matrix"},
    {number::kTransposePressed, kButton, ModeButton, Pressed, None, "Transponierte Matrix"},
    {number::kTransposeSelected, kButton, ModeButton, Selected, None, "Transponierte Matrix"},
    {number::kSumNormal, kButton, ModeButton, Normal, None, "Addition / Subtraktion"},
    {number::kSumPressed, kButton, ModeButton, Pressed, None, "Addition / Subtraktion"},
    {number::kSumSelected, kButton, ModeButton, Selected, None, "Addition / Subtraktion"},
    {number::kScalarNormal, kButton, ModeButton, Normal, None, "Multiplikation mit Skalar"},
    {number::kScalarPressed, kButton, ModeButton, Pressed, None, "Multiplikation mit Skalar"},
    {number::kScalarSelected, kButton, ModeButton, Selected, None, "Multiplikation mit Skalar"},
    {number::kProductNormal, kButton, ModeButton, Normal, None, "Matrizen - Multiplikation"},
    {number::kProductPressed, kButton, ModeButton, Pressed, None, "Matrizen - Multiplikation"},
    {number::kProductSelected, kButton, ModeButton, Selected, None, "Matrizen - Multiplikation"},
    {number::kDeterminantNormal, kButton, ModeButton, Normal, None, "Determinanten"},
    {number::kDeterminantPressed, kButton, ModeButton, Pressed, None, "Determinanten"},
    {number::kDeterminantSelected, kButton, ModeButton, Selected, None, "Determinanten"},
    {number::kInverseNormal, kButton, ModeButton, Normal, None, "Inverse Matrix"},
    {number::kInversePressed, kButton, ModeButton, Pressed, None, "Inverse Matrix"},
    {number::kInverseSelected, kButton, ModeButton, Selected, None, "Inverse Matrix"},
    {number::kSpecialNormal, kButton, ModeButton, Normal, None, "Spezielle Matrizen"},
    {number::kSpecialPressed, kButton, ModeButton, Pressed, None, "Spezielle Matrizen"},
    {number::kSpecialSelected, kButton, ModeButton, Selected, None, "Spezielle Matrizen"},
    {number::kGaussNormal, kButton, ModeButton, Normal, None, "Gau\u00DF-Verfahren"},
    {number::kGaussPressed, kButton, ModeButton, Pressed, None, "Gau\u00DF-Verfahren"},
    {number::kGaussSelected, kButton, ModeButton, Selected, None, "Gau\u00DF-Verfahren"},
    {number::kProzesseNormal, kButton, ModeButton, Normal, None, "Prozesse"},
    {number::kProzessePressed, kButton, ModeButton, Pressed, None, "Prozesse"},
    {number::kProzesseSelected, kButton, ModeButton, Selected, None, "Prozesse"},

    {number::kEvaluationNormal, kButton, BarButton, Normal, Evaluation, "Auswertung"},
    {number::kEvaluationPressed, kButton, BarButton, Pressed, Evaluation, "Auswertung"},
    {number::kEvaluationSelected, kButton, BarButton, Selected, Evaluation, "Auswertung"},
    {number::kInfoNormal, kButton, BarButton, Normal, Info, "Info"},
    {number::kInfoPressed, kButton, BarButton, Pressed, Info, "Info"},
    {number::kInfoSelected, kButton, BarButton, Selected, Info, "Info"},
    {number::kHintsNormal, kButton, BarButton, Normal, Hints, "Hinweise"},
    {number::kHintsPressed, kButton, BarButton, Pressed, Hints, "Hinweise"},
    {number::kHintsSelected, kButton, BarButton, Selected, Hints, "Hinweise"},
    {number::kQuitNormal, kButton, BarButton, Normal, Quit, "Beenden"},
    {number::kQuitPressed, kButton, BarButton, Pressed, Quit, "Beenden"},
    {number::kCheckNormal, kButton, CheckButton, Normal, Check, "Berechnen"},
    {number::kCheckPressed, kButton, CheckButton, Pressed, Check, "Berechnen"},
    {number::kMailNormal, kButton, BarButton, Normal, Mail, "E-Mail"},
    {number::kMailPressed, kButton, BarButton, Pressed, Mail, "E-Mail"},
    {number::kWebNormal, kButton, BarButton, Normal, Web, "Web-Seite"},
    {number::kWebPressed, kButton, BarButton, Pressed, Web, "Web-Seite"},

    {number::kZeroRowNormal, kAnswer, AnswerButton, Normal, ZeroRow, "Nullzeile"},
    {number::kZeroRowPressed, kAnswerPressed, AnswerButton, Pressed, ZeroRow, "Nullzeile"},
    {number::kZeroColumnNormal, kAnswer, AnswerButton, Normal, ZeroColumn, "Nullspalte"},
    {number::kZeroColumnPressed, kAnswerPressed, AnswerButton, Pressed, ZeroColumn, "Nullspalte"},
    {number::kEqualRowsNormal, kAnswer, AnswerButton, Normal, EqualRows, "Zwei Zeilen gleich"},
    {number::kEqualRowsPressed, kAnswerPressed, AnswerButton, Pressed, EqualRows,
     "Zwei Zeilen gleich"},
    {number::kEqualColumnsNormal, kAnswer, AnswerButton, Normal, EqualColumns,
     "Zwei Spalten gleich"},
    {number::kEqualColumnsPressed, kAnswerPressed, AnswerButton, Pressed, EqualColumns,
     "Zwei Spalten gleich"},
    {number::kProportionalRowsNormal, kAnswer, AnswerButton, Normal, ProportionalRows,
     "Zwei Zeilen proportional"},
    {number::kProportionalRowsPressed, kAnswerPressed, AnswerButton, Pressed, ProportionalRows,
     "Zwei Zeilen proportional"},
    {number::kProportionalColumnsNormal, kAnswer, AnswerButton, Normal, ProportionalColumns,
     "Zwei Spalten proportional"},
    {number::kProportionalColumnsPressed, kAnswerPressed, AnswerButton, Pressed,
     ProportionalColumns, "Zwei Spalten proportional"},

    {number::kZeroMatrixNormal, kAnswer, AnswerButton, Normal, ZeroMatrix, "Nullmatrix"},
    {number::kZeroMatrixPressed, kAnswerPressed, AnswerButton, Pressed, ZeroMatrix, "Nullmatrix"},
    {number::kIdentityNormal, kAnswer, AnswerButton, Normal, Identity, "Einheitsmatrix"},
    {number::kIdentityPressed, kAnswerPressed, AnswerButton, Pressed, Identity, "Einheitsmatrix"},
    {number::kDiagonalNormal, kAnswer, AnswerButton, Normal, Diagonal, "Diagonalmatrix"},
    {number::kDiagonalPressed, kAnswerPressed, AnswerButton, Pressed, Diagonal, "Diagonalmatrix"},
    {number::kTriangularNormal, kAnswer, AnswerButton, Normal, Triangular, "Dreiecksmatrix"},
    {number::kTriangularPressed, kAnswerPressed, AnswerButton, Pressed, Triangular,
     "Dreiecksmatrix"},
    {number::kSymmetricNormal, kAnswer, AnswerButton, Normal, Symmetric, "Symmetrische Matrix"},
    {number::kSymmetricPressed, kAnswerPressed, AnswerButton, Pressed, Symmetric,
     "Symmetrische Matrix"},
    {number::kSkewSymmetricNormal, kAnswer, AnswerButton, Normal, SkewSymmetric,
     "Schiefsymmetrische Matrix"},
    {number::kSkewSymmetricPressed, kAnswerPressed, AnswerButton, Pressed, SkewSymmetric,
     "Schiefsymmetrische Matrix"},
    {number::kColumnMatrixNormal, kAnswer, AnswerButton, Normal, ColumnMatrix, "Spaltenmatrix"},
    {number::kColumnMatrixPressed, kAnswerPressed, AnswerButton, Pressed, ColumnMatrix,
     "Spaltenmatrix"},
    {number::kRowMatrixNormal, kAnswer, AnswerButton, Normal, RowMatrix, "Zeilenmatrix"},
    {number::kRowMatrixPressed, kAnswerPressed, AnswerButton, Pressed, RowMatrix, "Zeilenmatrix"},

    {number::kRightVerdict, kVerdict, VerdictRight, Normal, None, ""},
    {number::kWrongVerdict, kVerdict, VerdictWrong, Normal, None, ""},
    {number::kUndefined, kUndefined, Undefined, Normal, None, ""},
    {number::kHeader, kHeader, Header, Normal, None, ""},
    {number::kMainMenu, kMainMenu, MainMenu, Normal, None, ""},
    {number::kInformation, kInformation, Information, Normal, None, ""},
});

} // namespace

// The span points at static storage and stays valid for the whole run. Its order is the row order
// of the table, so moving a row also moves the picture for callers that walk the list.
std::span<const PictureEntry> pictureCatalogue() {
    return kCatalogue;
}

// Walks the table from the top and stops at the first match. Numbers therefore have to be unique:
// the second of two equal ones could not be found here, though pictureCatalogue() would still list
// it. The rows need not be sorted by number.
const PictureEntry* findPicture(int number) {
    const auto it =
        std::find_if(kCatalogue.begin(), kCatalogue.end(),
                     [number](const PictureEntry& entry) { return entry.number == number; });
    // The pointer leads to the table's own entry, not to a copy, so it does not expire. An unknown
    // number ends at end(), which must not be dereferenced and becomes nullptr.
    return it == kCatalogue.end() ? nullptr : &*it;
}

// A role not named here counts as standing on white, so a new role meant for the board has to be
// added to this test.
bool sitsOnBoard(Role role) {
    return role == Role::AnswerButton || role == Role::Undefined;
}

} // namespace bildwerk
