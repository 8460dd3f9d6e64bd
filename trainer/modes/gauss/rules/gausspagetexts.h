#pragma once

// The German words of the row-reduction page in the window: its title and instructions, labels,
// field names for screen readers and the result field's messages. The sentences that judge a
// step or a goal live with the checks in gauss/gausstexts.h. "%1", "%2" mark where
// stufenwerk::texts::fill puts a value.

#include <array>
#include <string_view>

namespace gausspage::texts {

inline constexpr std::string_view kModeName = "Gau\u00DF-Verfahren";
inline constexpr std::string_view kTitle = "Gau\u00DF-Verfahren";
inline constexpr std::string_view kSystemInstruction =
    "L\u00F6se das Gleichungssystem [A | b] Schritt f\u00FCr Schritt, bis die Stufenform "
    "erreicht ist.";
inline constexpr std::string_view kRankInstruction =
    "Bestimme den Rang: forme die Matrix Schritt f\u00FCr Schritt in Stufenform um.";
inline constexpr std::string_view kInverseInstruction =
    "Bestimme die Inverse: forme [A | I] um, bis links die Einheitsmatrix steht.";

// Beside the fields on the board.
inline constexpr std::string_view kCommandLabel = "Umformung";
inline constexpr std::string_view kResultLabel = "Ergebnis";
inline constexpr std::string_view kGoalButton = "Ziel erreicht";
// What the result field takes, by kind, shown beside it.
inline constexpr std::string_view kSystemResultHint =
    "z. B. 1; 2; -1/2  oder  1; 0; 2 + t\u00B7(1; 1; 0)  oder  keine L\u00F6sung";
inline constexpr std::string_view kRankResultHint = "z. B. Rang = 2";
inline constexpr std::string_view kInverseResultHint = "leer lassen oder: nicht invertierbar";

// Why a field of a row the command leaves alone takes no input.
inline constexpr std::string_view kRowsAnd = " und ";
inline constexpr std::string_view kUntouchedRow =
    "%1 bleibt, wie sie ist: die Umformung %2 \u00E4ndert nur %3.";

// Screen readers.
inline constexpr std::string_view kCellName = "neue Matrix, Zeile %1, Spalte %2";
inline constexpr std::string_view kCommandDescription =
    "Eine Umformung wie Z2 = Z2 \u2212 3\u00B7Z1, II \u2212 3\u00B7I, Z1 \u2194 Z3, Z3 = "
    "1/2\u00B7Z3, Z3 : 2 oder Z2 = 2\u00B7Z2 \u2212 3\u00B7Z1. Leer lassen, um die ganze neue "
    "Matrix einzugeben.";
inline constexpr std::string_view kMarkedCell = "Zeile %1, Spalte %2 ist falsch";
inline constexpr std::string_view kLikelyMarkedCell = "Zeile %1, Spalte %2 ist vermutlich falsch";
inline constexpr std::string_view kSpokenBoard = "Die Matrix: %1";
inline constexpr std::string_view kSpokenBar = "Strich";
inline constexpr std::string_view kSpokenRow = "Zeile %1:";
// Numbers read out: 0 … 19, the tens, and the denominators the exercises keep to as the
// fraction's noun (index = denominator); a larger one is read as "durch".
inline constexpr std::array<std::string_view, 20> kSpokenSmall{
    "null",     "eins",          "zwei",     "drei",     "vier",     "f\u00FCnf",  "sechs",
    "sieben",   "acht",          "neun",     "zehn",     "elf",      "zw\u00F6lf", "dreizehn",
    "vierzehn", "f\u00FCnfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
inline constexpr std::array<std::string_view, 10> kSpokenTens{
    "",        "",        "zwanzig", "drei\u00DFig", "vierzig", "f\u00FCnfzig",
    "sechzig", "siebzig", "achtzig", "neunzig"};
inline constexpr std::array<std::string_view, 13> kSpokenParts{
    "",        "",       "Halbe",   "Drittel", "Viertel", "F\u00FCnftel", "Sechstel",
    "Siebtel", "Achtel", "Neuntel", "Zehntel", "Elftel",  "Zw\u00F6lftel"};
// "einundzwanzig", "ein Drittel", "ein Halb".
inline constexpr std::string_view kSpokenOneBefore = "ein";
inline constexpr std::string_view kSpokenAnd = "und";
inline constexpr std::string_view kSpokenHalf = "Halb";
inline constexpr std::string_view kSpokenMinus = "minus";
inline constexpr std::string_view kSpokenOver = "durch";

// Reading the result field.
inline constexpr std::string_view kResultUnreadable =
    "Das Ergebnis \u201E%1\u201C ist nicht lesbar, %2";

// After the last exercise was finished.
inline constexpr std::string_view kFinishedRight = "Ziel erreicht, ohne Fehler. Neue Aufgabe.";
inline constexpr std::string_view kFinishedWrong =
    "Ziel erreicht. Abgelehnte Versuche: %1. Neue Aufgabe.";

// An exercise in progress, kept in the learner's file, on the board again at the next start.
inline constexpr std::string_view kResumed =
    "Deine begonnene Aufgabe von zuletzt geht hier weiter.";

// The choice of kind above the board, in the order of gausspage::kKindChoices.
inline constexpr std::string_view kKindLabel = "Art der Aufgabe:";
inline constexpr std::string_view kKindBoxName = "Art der Aufgabe";
inline constexpr std::array<std::string_view, 4> kKindNames{"gemischt", "Gleichungssystem", "Rang",
                                                            "Inverse"};
inline constexpr std::string_view kSpokenKind = "Art der Aufgabe: %1.";

// The worked solution of a finished exercise.
inline constexpr std::string_view kSystemHeading = "Gau\u00DF-Verfahren: Gleichungssystem";
inline constexpr std::string_view kRankHeading = "Gau\u00DF-Verfahren: Rang";
inline constexpr std::string_view kInverseHeading = "Gau\u00DF-Verfahren: Inverse";
inline constexpr std::string_view kStartLabel = "Start: ";
inline constexpr std::string_view kYourStep = "Dein Weg, Schritt %1: %2";
inline constexpr std::string_view kYourRejectedStep =
    "Dein Weg, Schritt %1: %2 \u2013 abgelehnt: %3";
inline constexpr std::string_view kYourRejectedResult =
    "Dein Weg, Schritt %1: Ergebnis \u2013 abgelehnt: %2";
inline constexpr std::string_view kWithoutCommand = "ohne Umformung";
inline constexpr std::string_view kWayOn = "So geht es weiter: %1";
inline constexpr std::string_view kInverseIs = "A\u207B\u00B9";
inline constexpr std::string_view kInvertible = "invertierbar";
inline constexpr std::string_view kSolutionIs = "x =";
inline constexpr std::string_view kRejectedCount = "Abgelehnte Versuche: %1";

// What the page says of each kind of exercise, in the order of stufenwerk::ExerciseKind.
struct KindWords {
    std::string_view instruction;
    std::string_view resultHint;
    // Of its worked solution and its recorded row.
    std::string_view heading;
};
inline constexpr std::array<KindWords, 3> kKindWords{{
    {kSystemInstruction, kSystemResultHint, kSystemHeading},
    {kRankInstruction, kRankResultHint, kRankHeading},
    {kInverseInstruction, kInverseResultHint, kInverseHeading},
}};

// The worked way of a worksheet's key, from the start without the learner.
inline constexpr std::string_view kKeyStart = "Start";
inline constexpr std::string_view kKeyStep = "Schritt %1: %2";

} // namespace gausspage::texts
