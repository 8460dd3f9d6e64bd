#pragma once

// Every German word and sentence of the "Prozesse" mode, in one table, apart from the code, so
// the whole set can move into the trainer's shared word table in one piece. "%1", "%2", … mark
// where `fill` puts a value.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace prozesse::words {

inline constexpr std::string_view kTitle = "Prozesse und \u00DCberg\u00E4ngsmatrizen";
inline constexpr std::string_view kConvention =
    "Der Zustand ist ein Spaltenvektor, x\u2081 = M \u00B7 x\u2080. Spalte j von M enth\u00E4lt "
    "die Wahrscheinlichkeiten f\u00FCr den \u00DCbergang von Zustand j aus; jede Spalte hat die "
    "Summe 1.";

// The states, in order.
inline constexpr std::array<std::string_view, 3> kStateNames{"A", "B", "C"};
// The unknowns of a state vector in an equation, by state.
inline constexpr std::array<std::string_view, 3> kUnknownNames{"a", "b", "c"};

// By kind, in the order of prozesse::Kind.
inline constexpr std::array<std::string_view, 6> kKindNames{
    "Graph \u2192 Matrix", "N\u00E4chster Zustand", "Nach n Schritten", "Zustand davor",
    "Fixvektor",           "Populationsmodell"};
inline constexpr std::string_view kMixed = "gemischt";

// What the board asks, by kind and variant.
inline constexpr std::string_view kAskGraph = "Stelle die \u00DCbergangsmatrix M zum Graphen auf.";
inline constexpr std::string_view kAskNext =
    "Berechne den n\u00E4chsten Zustand x\u2081 = M \u00B7 x\u2080.";
inline constexpr std::string_view kAskAfter = "Berechne den Zustand x%1 nach %2 Schritten.";
inline constexpr std::string_view kAskPower = "Berechne die Matrix M\u00B2.";
inline constexpr std::string_view kAskBefore =
    "Gegeben ist x\u2081 = M \u00B7 x\u2080. Berechne den Zustand davor, x\u2080.";
inline constexpr std::string_view kAskStationary =
    "Berechne die station\u00E4re Verteilung x mit M \u00B7 x = x und der Summe %1.";
inline constexpr std::string_view kAskRounded = "Runde auf %1 Nachkommastellen.";
inline constexpr std::string_view kAskPopulation =
    "Berechne mit der Leslie-Matrix L die n\u00E4chste Generation x\u2081 = L \u00B7 x\u2080.";
inline constexpr std::string_view kAskPopulationTwice =
    "Berechne mit der Leslie-Matrix L die \u00FCbern\u00E4chste Generation x\u2082 = L\u00B2 "
    "\u00B7 x\u2080.";

// The graph in words.
inline constexpr std::string_view kGraphStates = "\u00DCbergangsgraph mit den Zust\u00E4nden %1";
inline constexpr std::string_view kAnd = " und ";
inline constexpr std::string_view kArrow = "Von %1 nach %2: %3";

// Reading a cell.
inline constexpr std::string_view kCellEmpty = "Das Feld ist leer";
inline constexpr std::string_view kCellUnreadable =
    "\u201E%1\u201C ist keine Zahl wie 0,3, 3/10 oder 30 %";
inline constexpr std::string_view kDivisionByZero = "Durch 0 kann man nicht teilen: \u201E%1\u201C";
inline constexpr std::string_view kMixedNumber =
    "\u201E%1\u201C bitte als einen Bruch schreiben, z. B. 3/2 statt 1 1/2";
inline constexpr std::string_view kTooLarge = "Die Zahl \u201E%1\u201C ist zu gro\u00DF";
// Where a refused cell stands.
inline constexpr std::string_view kVectorCell = "Zeile %1: %2";
inline constexpr std::string_view kMatrixCell = "Zeile %1, Spalte %2: %3";

// The verdict.
inline constexpr std::string_view kRight = "Richtig!";
inline constexpr std::string_view kWrong = "Leider falsch.";

// The worked solution.
inline constexpr std::string_view kColumnOf = "Spalte %1: die Pfeile, die von %1 ausgehen";
inline constexpr std::string_view kColumnSum = "Summe: %1 = 1";
inline constexpr std::string_view kProductRows = "x%1 = %2 \u00B7 x%3, Zeile f\u00FCr Zeile";
inline constexpr std::string_view kPowerEntries = "M\u00B2 = M \u00B7 M, Eintrag f\u00FCr Eintrag";
inline constexpr std::string_view kBeforeSystem = "M \u00B7 x\u2080 = x\u2081 als Gleichungssystem";
inline constexpr std::string_view kFixedSystem =
    "M \u00B7 x = x, also (M \u2212 E) \u00B7 x = 0, dazu die Summe";
inline constexpr std::string_view kReplaceLast =
    "Die letzte Gleichung folgt aus den anderen (jede Spalte von M hat die Summe 1); an ihre "
    "Stelle tritt die Summe";
inline constexpr std::string_view kReduction = "Gau\u00DF-Verfahren";
inline constexpr std::string_view kCheck = "Probe: M \u00B7 x\u2080 = x\u2081";
inline constexpr std::string_view kRounded = "Gerundet auf %1 Nachkommastellen";
inline constexpr std::string_view kResult = "Ergebnis: %1";

// A skill's label, by kind.
inline constexpr std::array<std::string_view, 6> kSkillLabels{
    "Prozesse: Graph \u2192 \u00DCbergangsmatrix", "Prozesse: n\u00E4chster Zustand",
    "Prozesse: Zustand nach n Schritten",          "Prozesse: Zustand davor",
    "Prozesse: station\u00E4re Verteilung",        "Prozesse: Populationsmodell"};

// "%1" … "%9" replaced by the values in order.
inline std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace prozesse::words
