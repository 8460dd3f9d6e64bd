/*
 * Pins down the results of the text and button-position functions by comparing them with literal
 * tables. kCatalogue holds the page and line pairs that have a text of their own, and expectTexts
 * checks such a table entry by entry. The remaining Text tests cover what the catalogue leaves
 * out: lines that run on to another page, lines and pages without text, and the page that gives
 * one error for every line. Each function is also called with values just outside its range and,
 * as a rule, with the extremes of int.
 */
#include "textwerk.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct TextCase {
    int page;
    int line;
    const char* expected;
};

// Kept out of kCatalogue because it belongs to page 100 as a whole, not to one line of it.
const std::string kResourceError =
    "Error: resource-file not found! Please contact Varnhold Software via eMail.";

// The whole catalogue, character for character: doubled blanks, leading blanks of continuation
// lines and the odd spellings are what the learner is meant to see.
const std::vector<TextCase> kCatalogue = {
    {0, 0, "Willkommen zu 'Korvina'!"},
    {0, 1, "Bitte links auf einen Button klicken, um den entsprechenden Modus zu starten!"},
    {1, 0, "Transponierte Matrizen"},
    {1, 1,
     "Berechne bitte die Transponierte der nachfolgenden Matrix (erst Form der Ergebnismatrix "
     "wählen, dann Werte eingeben)!"},
    {2, 0, "Addition / Subtraktion von Matrizen"},
    {2, 1,
     "Berechne bitte die Summe / Differenz nachfolgender Matrizen (erst Form der Ergebnismatrix "
     "wählen, dann Werte eingeben)!"},
    {3, 0, "Multiplikation von Matrizen mit einem reellen Sklar"},
    {3, 1,
     "Berechne bitte das Produkt aus reellem Skalar und Matrix (erst Form der Ergebnismatrix "
     "wählen, dann Werte eingeben)!"},
    {4, 0, "Multiplikation von Matrizen"},
    {4, 1,
     "Berechne bitte das Produkt der beiden Matrizen (erst Form der Ergebnismatrix wählen, dann "
     "Werte eingeben)!"},
    {5, 0, "Determinanten"},
    {5, 1, "Berechne bitte die Determinante der Matrix A!"},
    {5, 2, "Wähle bitte die Antwort mit Klick auf einen der unteren Button!"},
    {6, 0, "Inverse Matrix"},
    {6, 1, "Berechne bitte die Inverse der Matrix A!"},
    {7, 0, "Spezielle Matrizen"},
    {7, 1, "Identifiziere bitte diese spezielle Matrizen!"},
    {7, 2, "ist eine Nullmatrix!"},
    {7, 3, "ist eine Einheitsmatrix!"},
    {7, 4, "ist eine Diagonalmatrix!"},
    {7, 5, "ist eine Dreiecksmatrix!"},
    {7, 6, "ist eine symmetrische Matrix!"},
    {7, 7, "ist eine schiefsymmetrische Matrix!"},
    {7, 8, "ist eine Spaltenmatrix!"},
    {7, 9, "ist eine Zeilenmatrix!"},
    {98, 1, "Transponierte Matrix"},
    {98, 2, "Addition / Subtraktion"},
    {98, 3, "Multiplikation mit Skalar"},
    {98, 4, "Matrizen - Multiplikation"},
    {98, 5, "Determinanten"},
    {98, 6, "Inverse Matrix"},
    {98, 7, "Spezielle Matrizen"},
    {99, 0, "nicht definiert"},
    {101, 0, "Bedienungshinweise für 'Korvina'"},
    {101, 1, "Bitte links auf einen Button klicken, um den entsprechenden Modus zu starten!"},
    {101, 2,
     "- Der Wechsel zwischen den Eingabefeldern ist auch mit der TABULATOR (TAB) - Taste "
     "möglich."},
    {101, 3,
     "- Statt mit der Maus auf 'Berechnen' zu klicken, genügt auch eine Bestätigung mit der "
     "RETURN bzw."},
    {101, 4, "   ENTER - Taste auf der Tastatur."},
    {101, 5, "- Positive Zahlen können mit oder ohne führendem '+' eingegeben werden."},
    {101, 6,
     "- Ein leeres Eingabefeld wird automatisch mit '0' gewertet (auch fehlerhafte Eingaben, wie "
     "Buchstaben,"},
    {101, 7, "   werden so gewertet)."},
    {101, 8,
     "- Das Dropdown-Menü zur Bestimmung der Ergebnismatrix kann statt mit der Maus auch mit den "
     "Tasten"},
    {101, 9, "   'BILD AUF', bzw.  'BILD AB' gesteuert werden."},
    {101, 10, "- Sie können die Anwendung jederzeit durch Betätigen der ESC - Taste beenden."},
    {101, 11,
     "- Zwischen sämtlichen Buttons ('Hauptmenü', 'Determinanten' und 'Spezielle Matrizen')) "
     "kann NICHT mit der"},
    {101, 12,
     "  TABULATOR - TASTE gewechselt werden. Klicken Sie bitte mit der Maus auf die "
     "entsprechenden Buttons."},
    {101, 13,
     "- Die Inverse Matrix wird in der Form '1 / det A x adjunkte Matrix' gefragt (um Brüche zu "
     "vermeiden)."},
    {102, 0, "Information und Bestellung"},
    {102, 1, "Bitte wählen Sie auf der linken Seite einen Übungsmodus aus!"},
    {103, 0, "Auswertung"},
    {103, 1, "Bitte wählen Sie auf der linken Seite einen Übungsmodus aus!"},
};

void expectTexts(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong entry.
        // Page and line are added to the message because all entries fail at this same source
        // line.
        EXPECT_EQ(Text(c.page, c.line), c.expected) << "page " << c.page << ", line " << c.line;
    }
}

TEST(TextTest, EveryListedLineIsExact) {
    expectTexts(kCatalogue);
}

// An unlisted line of the hints page runs on to the information page, then to "nicht definiert",
// then to the mode names, and ends empty.
TEST(TextTest, UnlistedLinesFallThroughTheChain) {
    expectTexts({
        {102, 2, "Addition / Subtraktion"},
        {102, 4, "Matrizen - Multiplikation"},
        {102, 7, "Spezielle Matrizen"},
        {102, 8, ""},
        {102, -1, ""},
        {99, 1, "Transponierte Matrix"},
        {99, 7, "Spezielle Matrizen"},
        {99, 8, ""},
        {99, -1, ""},
        {98, 0, ""},
        {98, 8, ""},
        {101, 14, ""},
        {101, -1, ""},
        {101, INT_MAX, ""},
    });
}

// The mode pages and the evaluation page do not fall through: the chain starts only at 101-99.
TEST(TextTest, UnlistedLinesOfOtherPagesAreEmpty) {
    // Mostly the first line past each page's end, such as 3 for page 5 and 10 for page 7. Several
    // would show a text if pages ran on: (6, 2) would reach "ist eine Nullmatrix!" on page 7, and
    // (103, 2) would reach "Addition / Subtraktion" by way of page 102.
    expectTexts({
        {0, 2, ""},
        {1, 2, ""},
        {2, -1, ""},
        {3, 2, ""},
        {4, 2, ""},
        {5, 3, ""},
        {6, 2, ""},
        {7, 10, ""},
        {7, -1, ""},
        {103, 2, ""},
        {103, 4, ""},
        {103, -1, ""},
        {0, INT_MIN, ""},
    });
}

TEST(TextTest, ResourceErrorPageGivesTheErrorForAnyLine) {
    // Includes lines that other pages do list, such as 1 and 7, as well as negative ones. Page 100
    // is no part of the chain: (101, 14) above ends empty and not with this error.
    for (const int line : {INT_MIN, -3, -1, 0, 1, 2, 7, 14, 99, INT_MAX}) {
        EXPECT_EQ(Text(100, line), kResourceError) << "line " << line;
    }
}

TEST(TextTest, UnlistedPagesAreEmpty) {
    std::vector<int> pages = {INT_MIN, -1000, -2, -1, 104, 105, 1000, INT_MAX};
    // Fills the gap between the last mode page, 7, and the mode names on 98. With the eight pages
    // above, this makes 98 pages at five lines each.
    for (int page = 8; page <= 97; ++page) {
        pages.push_back(page);
    }
    for (const int page : pages) {
        for (const int line : {-1, 0, 1, 2, 4}) {
            EXPECT_EQ(Text(page, line), "") << "page " << page << ", line " << line;
        }
    }
}

// Spelled out as bytes so that a change of the source or execution character set shows up.
TEST(TextTest, UmlautsAreUtf8) {
    // The literal must stay split after \x9C: a hex escape takes in all hex digits that follow,
    // and the "b" of "bungsmodus" is one. The escapes further down are followed by "r", "n" or
    // "h", which end them without a split.
    EXPECT_EQ(Text(102, 1), "Bitte w\xC3\xA4hlen Sie auf der linken Seite einen \xC3\x9C"
                            "bungsmodus aus!");
    EXPECT_EQ(Text(101, 0), "Bedienungshinweise f\xC3\xBCr 'Korvina'");
    EXPECT_EQ(Text(101, 5), "- Positive Zahlen k\xC3\xB6nnen mit oder ohne f\xC3\xBChrendem '+' "
                            "eingegeben werden.");
}

TEST(TextNichtTest, ReasonsByCode) {
    // Codes go in pairs, even for rows and odd for columns: 0 and 1 for zeros, 2 and 3 for equal,
    // 4 and 5 for proportional ones. 99 stands apart, so its neighbours 98 and 100 are checked to
    // be empty, as are -1 and 6 around the main range. The leading comma and blank are part of the
    // result.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, ", da alle Elemente einer Zeile Null sind."},
        {1, ", da alle Elemente einer Spalte Null sind."},
        {2, ", da zwei Zeilen gleich sind."},
        {3, ", da zwei Spalten gleich sind."},
        {4, ", da zwei Zeilen proportional sind."},
        {5, ", da zwei Spalten proportional sind."},
        {99, ", nicht"},
        {6, ""},
        {-1, ""},
        {98, ""},
        {100, ""},
        {INT_MIN, ""},
        {INT_MAX, ""},
    };
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(Text_nicht(code), expected) << "code " << code;
    }
}

TEST(TextBerechnenTest, OnlyTheFlagChoosesTheVerdict) {
    for (const int ignored : {1, 0, -1, 99, INT_MIN, INT_MAX}) {
        EXPECT_EQ(Text_berechnen(ignored, true), "Richtig!") << "first argument " << ignored;
        // The two blanks before "Richtig" are part of the expected text.
        EXPECT_EQ(Text_berechnen(ignored, false), "Leider falsch!  Richtig ...")
            << "first argument " << ignored;
    }
}

TEST(YButtonPositionTest, SevenButtonsFortyPixelsApart) {
    // Indexes 0 to 6 give 100 + 40 * index, so 6 gives 340. Any other index gives 0, which cannot
    // be mistaken for a button because the topmost one is at 100.
    const std::vector<std::pair<int, int>> cases = {
        {INT_MIN, 0}, {-1, 0},  {0, 100}, {1, 140}, {2, 180},     {3, 220},
        {4, 260},     {5, 300}, {6, 340}, {7, 0},   {INT_MAX, 0},
    };
    for (const auto& [index, y] : cases) {
        EXPECT_EQ(yButton_Position(index), y) << "index " << index;
    }
}

} // namespace
