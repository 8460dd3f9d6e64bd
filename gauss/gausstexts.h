/*
 * Keeps the German message patterns as compile-time string views, together with the one function
 * that turns a pattern into a finished std::string. Values are passed to fill in the order of
 * their numbers, so the number in a marker, not its place in the sentence, decides which value
 * lands there. Nothing compares the count of values with the markers: a marker without a value
 * stays in the text as written.
 */
#pragma once

// Every German sentence of the row-reduction mode, in one table. "%1", "%2", "%3" mark where
// `fill` puts a value.

#include <initializer_list>
#include <string>
#include <string_view>

namespace stufenwerk::texts {

// The command field and the cells.
inline constexpr std::string_view kCommandEmpty =
    "Bitte eine Umformung eingeben, z. B. Z2 = Z2 \u2212 3\u00B7Z1";
inline constexpr std::string_view kCommandUnreadable =
    "Die Umformung \u201E%1\u201C ist nicht lesbar, z. B. Z2 = Z2 \u2212 3\u00B7Z1 oder Z1 \u2194 "
    "Z3";
// The named row comes first, then the row count: "Z4" and "3" give "Z4 gibt es nicht: die Matrix
// hat 3 Zeilen".
inline constexpr std::string_view kRowMissing = "%1 gibt es nicht: die Matrix hat %2 Zeilen";
inline constexpr std::string_view kNotAllowed = "%1 ist keine erlaubte Umformung";
inline constexpr std::string_view kDivisionByZero = "Durch 0 kann man nicht teilen: \u201E%1\u201C";
inline constexpr std::string_view kMixedNumber =
    "\u201E%1\u201C bitte als einen Bruch schreiben, z. B. 3/2 statt 1 1/2";
inline constexpr std::string_view kNumberTooLarge = "Die Zahl \u201E%1\u201C ist zu groß";
inline constexpr std::string_view kCellEmpty = "Zeile %1, Spalte %2 ist leer";
inline constexpr std::string_view kCellUnreadable =
    "Zeile %1, Spalte %2: \u201E%3\u201C ist keine Zahl wie -3/4, 0,75 oder 7";

// Checking a step.
inline constexpr std::string_view kWrongCell = "Rechenfehler in Zeile %1, Spalte %2: %3 ergibt %4";
inline constexpr std::string_view kLikelyWrongCell =
    "Die neue Matrix folgt nicht aus der alten: vermutlich falsch in Zeile %1, Spalte %2";
// The new rank goes first and the old one second.
inline constexpr std::string_view kRankLost =
    "Die neue Matrix hat Rang %1 statt %2: diese Umformung lässt sich nicht umkehren";
inline constexpr std::string_view kTooLarge = "Die Zahlen werden zu groß für diese Umformung";
inline constexpr std::string_view kStepAccepted = "Richtig umgeformt";
// Beside a cell that the fit, not a command, found wrong.
inline constexpr std::string_view kLikely = "vermutlich";

// The goal.
inline constexpr std::string_view kGoalReached = "Ziel erreicht";
// The column is value 1 here and the row value 3, the reverse of the messages that begin with
// "Zeile".
inline constexpr std::string_view kBelowStep =
    "In Spalte %1 steht unter der Stufe noch %2 (Zeile %3)";
inline constexpr std::string_view kAboveStep =
    "In Spalte %1 steht über der Stufe noch %2 (Zeile %3)";
inline constexpr std::string_view kStepNotOne = "Die Stufe in Zeile %1 ist noch %2, nicht 1";
inline constexpr std::string_view kNoSolution = "keine Lösung";
inline constexpr std::string_view kNotInvertible = "nicht invertierbar";
inline constexpr std::string_view kRankIs = "Rang = %1";
inline constexpr std::string_view kClaimIsWrong = "\u201E%1\u201C stimmt nicht";
inline constexpr std::string_view kRowNotSatisfied = "x erfüllt die Gleichung in Zeile %1 nicht";
inline constexpr std::string_view kDirectionNotHomogeneous =
    "Richtung %1 löst das homogene System in Zeile %2 nicht";
inline constexpr std::string_view kParameterCount =
    "Die Lösungsmenge braucht %1 Parameter, nicht %2";
inline constexpr std::string_view kDirectionsDependent = "Die Richtungen sind linear abhängig";
inline constexpr std::string_view kClaimDoesNotFit = "Diese Angabe passt nicht zu dieser Aufgabe";
inline constexpr std::string_view kLeftNotIdentity = "Links steht noch nicht die Einheitsmatrix";

// "%1" … "%9" replaced by the values in order.
inline std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The length test comes before the look at the next character, so a "%" at the very end is
        // copied like any other.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // n counts from 0: with two values "%2" gives n = 1 and is replaced, while "%3" gives
            // n = 2 and is copied as it stands.
            if (n < values.size()) {
                // The value goes straight to the output and is not scanned again, so a "%2" inside
                // a learner's input stays as typed.
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace stufenwerk::texts
