#include "catalogue.h"

#include <algorithm>
#include <array>

namespace bildwerk {
namespace {

constexpr Size kButton{150, 25};
constexpr Size kAnswer{250, 31};
// Pressed answer buttons are drawn one pixel lower and one pixel shorter.
constexpr Size kAnswerPressed{250, 30};
constexpr Size kVerdict{65, 66};
constexpr Size kUndefined{50, 50};
constexpr Size kHeader{300, 43};
constexpr Size kMainMenu{680, 481};
constexpr Size kInformation{681, 481};

using enum Role;
using enum Look;
using enum Glyph;

constexpr std::array kCatalogue = std::to_array<PictureEntry>({
    {110, kButton, ModeButton, Normal, None, "Transponierte Matrix"},
    {111, kButton, ModeButton, Pressed, None, "Transponierte Matrix"},
    {129, kButton, ModeButton, Selected, None, "Transponierte Matrix"},
    {101, kButton, ModeButton, Normal, None, "Addition / Subtraktion"},
    {102, kButton, ModeButton, Pressed, None, "Addition / Subtraktion"},
    {116, kButton, ModeButton, Selected, None, "Addition / Subtraktion"},
    {112, kButton, ModeButton, Normal, None, "Multiplikation mit Skalar"},
    {113, kButton, ModeButton, Pressed, None, "Multiplikation mit Skalar"},
    {130, kButton, ModeButton, Selected, None, "Multiplikation mit Skalar"},
    {114, kButton, ModeButton, Normal, None, "Matrizen - Multiplikation"},
    {115, kButton, ModeButton, Pressed, None, "Matrizen - Multiplikation"},
    {135, kButton, ModeButton, Selected, None, "Matrizen - Multiplikation"},
    {136, kButton, ModeButton, Normal, None, "Determinanten"},
    {137, kButton, ModeButton, Pressed, None, "Determinanten"},
    {138, kButton, ModeButton, Selected, None, "Determinanten"},
    {153, kButton, ModeButton, Normal, None, "Inverse Matrix"},
    {154, kButton, ModeButton, Pressed, None, "Inverse Matrix"},
    {155, kButton, ModeButton, Selected, None, "Inverse Matrix"},
    {156, kButton, ModeButton, Normal, None, "Spezielle Matrizen"},
    {157, kButton, ModeButton, Pressed, None, "Spezielle Matrizen"},
    {158, kButton, ModeButton, Selected, None, "Spezielle Matrizen"},

    {159, kButton, BarButton, Normal, Evaluation, "Auswertung"},
    {160, kButton, BarButton, Pressed, Evaluation, "Auswertung"},
    {161, kButton, BarButton, Selected, Evaluation, "Auswertung"},
    {121, kButton, BarButton, Normal, Info, "Info"},
    {122, kButton, BarButton, Pressed, Info, "Info"},
    {123, kButton, BarButton, Selected, Info, "Info"},
    {117, kButton, BarButton, Normal, Hints, "Hinweise"},
    {118, kButton, BarButton, Pressed, Hints, "Hinweise"},
    {119, kButton, BarButton, Selected, Hints, "Hinweise"},
    {103, kButton, BarButton, Normal, Quit, "Beenden"},
    {104, kButton, BarButton, Pressed, Quit, "Beenden"},
    {105, kButton, CheckButton, Normal, Check, "Berechnen"},
    {106, kButton, CheckButton, Pressed, Check, "Berechnen"},
    {127, kButton, BarButton, Normal, Mail, "E-Mail"},
    {128, kButton, BarButton, Pressed, Mail, "E-Mail"},
    {125, kButton, BarButton, Normal, Web, "Web-Seite"},
    {126, kButton, BarButton, Pressed, Web, "Web-Seite"},

    {141, kAnswer, AnswerButton, Normal, ZeroRow, "Nullzeile"},
    {147, kAnswerPressed, AnswerButton, Pressed, ZeroRow, "Nullzeile"},
    {142, kAnswer, AnswerButton, Normal, ZeroColumn, "Nullspalte"},
    {148, kAnswerPressed, AnswerButton, Pressed, ZeroColumn, "Nullspalte"},
    {143, kAnswer, AnswerButton, Normal, EqualRows, "Zwei Zeilen gleich"},
    {149, kAnswerPressed, AnswerButton, Pressed, EqualRows, "Zwei Zeilen gleich"},
    {144, kAnswer, AnswerButton, Normal, EqualColumns, "Zwei Spalten gleich"},
    {150, kAnswerPressed, AnswerButton, Pressed, EqualColumns, "Zwei Spalten gleich"},
    {145, kAnswer, AnswerButton, Normal, ProportionalRows, "Zwei Zeilen proportional"},
    {151, kAnswerPressed, AnswerButton, Pressed, ProportionalRows, "Zwei Zeilen proportional"},
    {146, kAnswer, AnswerButton, Normal, ProportionalColumns, "Zwei Spalten proportional"},
    {152, kAnswerPressed, AnswerButton, Pressed, ProportionalColumns, "Zwei Spalten proportional"},

    {172, kAnswer, AnswerButton, Normal, ZeroMatrix, "Nullmatrix"},
    {173, kAnswerPressed, AnswerButton, Pressed, ZeroMatrix, "Nullmatrix"},
    {164, kAnswer, AnswerButton, Normal, Identity, "Einheitsmatrix"},
    {165, kAnswerPressed, AnswerButton, Pressed, Identity, "Einheitsmatrix"},
    {162, kAnswer, AnswerButton, Normal, Diagonal, "Diagonalmatrix"},
    {163, kAnswerPressed, AnswerButton, Pressed, Diagonal, "Diagonalmatrix"},
    {166, kAnswer, AnswerButton, Normal, Triangular, "Dreiecksmatrix"},
    {167, kAnswerPressed, AnswerButton, Pressed, Triangular, "Dreiecksmatrix"},
    {168, kAnswer, AnswerButton, Normal, Symmetric, "Symmetrische Matrix"},
    {169, kAnswerPressed, AnswerButton, Pressed, Symmetric, "Symmetrische Matrix"},
    {170, kAnswer, AnswerButton, Normal, SkewSymmetric, "Schiefsymmetrische Matrix"},
    {171, kAnswerPressed, AnswerButton, Pressed, SkewSymmetric, "Schiefsymmetrische Matrix"},
    {174, kAnswer, AnswerButton, Normal, ColumnMatrix, "Spaltenmatrix"},
    {175, kAnswerPressed, AnswerButton, Pressed, ColumnMatrix, "Spaltenmatrix"},
    {176, kAnswer, AnswerButton, Normal, RowMatrix, "Zeilenmatrix"},
    {177, kAnswerPressed, AnswerButton, Pressed, RowMatrix, "Zeilenmatrix"},

    {107, kVerdict, VerdictRight, Normal, None, ""},
    {108, kVerdict, VerdictWrong, Normal, None, ""},
    {134, kUndefined, Undefined, Normal, None, ""},
    {140, kHeader, Header, Normal, None, ""},
    {139, kMainMenu, MainMenu, Normal, None, ""},
    {124, kInformation, Information, Normal, None, ""},
});

} // namespace

std::span<const PictureEntry> pictureCatalogue() {
    return kCatalogue;
}

const PictureEntry* findPicture(int number) {
    const auto it = std::ranges::find(kCatalogue, number, &PictureEntry::number);
    return it == kCatalogue.end() ? nullptr : &*it;
}

bool sitsOnBoard(Role role) {
    return role == Role::AnswerButton || role == Role::Undefined;
}

} // namespace bildwerk
