/*
 * Holds the program's German texts and button positions in tables fixed at compile time and looks
 * them up by number. Page texts are found in two steps, first the page and then the line in it; a
 * line that is not listed moves the search to the page named as continuation. The lookup loop has
 * no step limit of its own and relies on a compile-time check that every chain ends. Unknown
 * numbers give an empty text or 0, never an error.
 */
#include "text_catalogue.h"

#include <algorithm>
#include <array>
#include <span>

namespace textwerk {
namespace {

// Lines carry their number instead of relying on position, so a table may start at 1, as the mode
// names do, and leave other numbers to a continuation page.
struct TextLine {
    int line;
    std::string_view text;
};

constexpr int kNoPage = -1;

// A line a page does not list is looked up on `continues_with`; at the end of such a chain the
// page's `otherwise` text is the answer.
struct TextPage {
    int page;
    // Only a view of the table, which therefore has to be defined before kPages.
    std::span<const TextLine> lines;
    int continues_with;
    // Read only where continues_with is kNoPage; on a page that continues, it has no effect.
    std::string_view otherwise;
};

constexpr std::array<TextLine, 2> kMainMenu{{
    {0, "Willkommen zu 'Korvina'!"},
    {1, "Bitte links auf einen Button klicken, um den entsprechenden Modus zu starten!"},
}};

constexpr std::array<TextLine, 2> kTransposed{{
    {0, "Transponierte Matrizen"},
    {1, "Berechne bitte die Transponierte der nachfolgenden Matrix (erst Form der Ergebnismatrix "
        "wählen, dann Werte eingeben)!"},
}};

constexpr std::array<TextLine, 2> kAddition{{
    {0, "Addition / Subtraktion von Matrizen"},
    {1, "Berechne bitte die Summe / Differenz nachfolgender Matrizen (erst Form der "
        "Ergebnismatrix wählen, dann Werte eingeben)!"},
}};

constexpr std::array<TextLine, 2> kScalarProduct{{
    {0, "Multiplikation von Matrizen mit einem reellen Sklar"},
    {1, "Berechne bitte das Produkt aus reellem Skalar und Matrix (erst Form der Ergebnismatrix "
        "wählen, dann Werte eingeben)!"},
}};

constexpr std::array<TextLine, 2> kMatrixProduct{{
    {0, "Multiplikation von Matrizen"},
    {1, "Berechne bitte das Produkt der beiden Matrizen (erst Form der Ergebnismatrix wählen, "
        "dann Werte eingeben)!"},
}};

constexpr std::array<TextLine, 3> kDeterminants{{
    {0, "Determinanten"},
    {1, "Berechne bitte die Determinante der Matrix A!"},
    {2, "Wähle bitte die Antwort mit Klick auf einen der unteren Button!"},
}};

constexpr std::array<TextLine, 2> kInverse{{
    {0, "Inverse Matrix"},
    {1, "Berechne bitte die Inverse der Matrix A!"},
}};

// Line k + 2 names special-matrix kind k.
constexpr std::array<TextLine, 10> kSpecial{{
    {0, "Spezielle Matrizen"},
    {1, "Identifiziere bitte diese spezielle Matrizen!"},
    {2, "ist eine Nullmatrix!"},
    {3, "ist eine Einheitsmatrix!"},
    {4, "ist eine Diagonalmatrix!"},
    {5, "ist eine Dreiecksmatrix!"},
    {6, "ist eine symmetrische Matrix!"},
    {7, "ist eine schiefsymmetrische Matrix!"},
    {8, "ist eine Spaltenmatrix!"},
    {9, "ist eine Zeilenmatrix!"},
}};

// Line n names the exercise mode of page n.
constexpr std::array<TextLine, 7> kModeNames{{
    {1, "Transponierte Matrix"},
    {2, "Addition / Subtraktion"},
    {3, "Multiplikation mit Skalar"},
    {4, "Matrizen - Multiplikation"},
    {5, "Determinanten"},
    {6, "Inverse Matrix"},
    {7, "Spezielle Matrizen"},
}};

constexpr std::array<TextLine, 1> kUndefined{{
    {0, "nicht definiert"},
}};

// Page 100 lists no lines, so every line number asked of it gives this text.
constexpr std::string_view kResourceError =
    "Error: resource-file not found! Please contact Varnhold Software via eMail.";

// Long hints are split over two entries, such as 3 and 4, with the indent as part of the text.
// Callers ask by number, so an entry put in between shifts those after it.
constexpr std::array<TextLine, 14> kHints{{
    {0, "Bedienungshinweise für 'Korvina'"},
    {1, "Bitte links auf einen Button klicken, um den entsprechenden Modus zu starten!"},
    {2, "- Der Wechsel zwischen den Eingabefeldern ist auch mit der TABULATOR (TAB) - Taste "
        "möglich."},
    {3, "- Statt mit der Maus auf 'Berechnen' zu klicken, genügt auch eine Bestätigung mit der "
        "RETURN bzw."},
    {4, "   ENTER - Taste auf der Tastatur."},
    {5, "- Positive Zahlen können mit oder ohne führendem '+' eingegeben werden."},
    {6, "- Ein leeres Eingabefeld wird automatisch mit '0' gewertet (auch fehlerhafte Eingaben, "
        "wie Buchstaben,"},
    {7, "   werden so gewertet)."},
    {8, "- Das Dropdown-Menü zur Bestimmung der Ergebnismatrix kann statt mit der Maus auch mit "
        "den Tasten"},
    {9, "   'BILD AUF', bzw.  'BILD AB' gesteuert werden."},
    {10, "- Sie können die Anwendung jederzeit durch Betätigen der ESC - Taste beenden."},
    {11, "- Zwischen sämtlichen Buttons ('Hauptmenü', 'Determinanten' und 'Spezielle Matrizen')) "
         "kann NICHT mit der"},
    {12, "  TABULATOR - TASTE gewechselt werden. Klicken Sie bitte mit der Maus auf die "
         "entsprechenden Buttons."},
    {13, "- Die Inverse Matrix wird in der Form '1 / det A x adjunkte Matrix' gefragt (um Brüche "
         "zu vermeiden)."},
}};

constexpr std::array<TextLine, 2> kInformation{{
    {0, "Information und Bestellung"},
    {1, "Bitte wählen Sie auf der linken Seite einen Übungsmodus aus!"},
}};

constexpr std::array<TextLine, 2> kEvaluation{{
    {0, "Auswertung"},
    {1, "Bitte wählen Sie auf der linken Seite einen Übungsmodus aus!"},
}};

// Unlisted lines of the hints page run on through the information page and the "nicht definiert"
// group into the mode names, so e.g. line 4 of the information page is a mode name.
constexpr std::array<TextPage, 14> kPages{{
    {0, kMainMenu, kNoPage, ""},
    {1, kTransposed, kNoPage, ""},
    {2, kAddition, kNoPage, ""},
    {3, kScalarProduct, kNoPage, ""},
    {4, kMatrixProduct, kNoPage, ""},
    {5, kDeterminants, kNoPage, ""},
    {6, kInverse, kNoPage, ""},
    {7, kSpecial, kNoPage, ""},
    {98, kModeNames, kNoPage, ""},
    {99, kUndefined, 98, ""},
    {100, {}, kNoPage, kResourceError},
    {101, kHints, 102, ""},
    {102, kInformation, 99, ""},
    {103, kEvaluation, kNoPage, ""},
}};

// Constexpr so that the chain check can call it during compilation. The pointer leads into the
// constant table and stays valid; a number that is not listed gives nullptr.
constexpr const TextPage* findPage(int page) {
    const auto found = std::find_if(kPages.begin(), kPages.end(),
                                    [page](const TextPage& p) { return p.page == page; });
    return found == kPages.end() ? nullptr : &*found;
}

// A continuation that loops or names a missing page would make the lookup spin or stop early.
constexpr bool everyChainEnds() {
    for (const TextPage& start : kPages) {
        const TextPage* page = &start;
        // Without a repeat, a chain over 14 pages has at most 13 hops. One still running at steps
        // = 15 must have come back to a page. The longest chain now is 101, 102, 99, 98.
        for (std::size_t steps = 0; page->continues_with != kNoPage; ++steps) {
            page = findPage(page->continues_with);
            if (page == nullptr || steps > kPages.size()) {
                return false;
            }
        }
    }
    return true;
}
// A new page with a bad continuation stops the build here instead of hanging pageText at run time.
static_assert(everyChainEnds());

// The code is the index, so the order matters: code 2 gives the two equal rows. Each text starts
// with a comma because it carries on a sentence.
constexpr std::array<std::string_view, 6> kZeroDeterminantReasons{{
    ", da alle Elemente einer Zeile Null sind.",
    ", da alle Elemente einer Spalte Null sind.",
    ", da zwei Zeilen gleich sind.",
    ", da zwei Spalten gleich sind.",
    ", da zwei Zeilen proportional sind.",
    ", da zwei Spalten proportional sind.",
}};

// Must stay outside the indexes of the reasons, since reasonText tries the table first.
constexpr int kNegationCode = 99;
constexpr std::string_view kNegation = ", nicht";

constexpr std::string_view kVerdictRight = "Richtig!";
constexpr std::string_view kVerdictWrong = "Leider falsch!  Richtig ...";

constexpr std::array<int, 7> kButtonY{100, 140, 180, 220, 260, 300, 340};

} // namespace

std::string_view pageText(int page_number, int line) {
    const TextPage* page = findPage(page_number);
    while (page != nullptr) {
        const auto found =
            std::find_if(page->lines.begin(), page->lines.end(),
                         [line](const TextLine& entry) { return entry.line == line; });
        if (found != page->lines.end()) {
            return found->text;
        }
        if (page->continues_with == kNoPage) {
            return page->otherwise;
        }
        page = findPage(page->continues_with);
    }
    // Reached only when page_number itself is unknown, as the chain check rules out a missing
    // continuation. This view has a null data(), unlike the empty literals in the table.
    return {};
}

std::string_view reasonText(int code) {
    // The test for negative codes comes before the cast, which would turn -1 into a huge index.
    if (code >= 0 && code < static_cast<int>(kZeroDeterminantReasons.size())) {
        return kZeroDeterminantReasons[static_cast<std::size_t>(code)];
    }
    return code == kNegationCode ? kNegation : std::string_view{};
}

std::string_view verdictText(bool right) {
    return right ? kVerdictRight : kVerdictWrong;
}

int buttonY(int index) {
    // 0 is not among the positions, so a caller can tell a bad index from a real button. Valid
    // ones follow 100 + 40 * index, so index 3 gives 220.
    if (index < 0 || index >= static_cast<int>(kButtonY.size())) {
        return 0;
    }
    return kButtonY[static_cast<std::size_t>(index)];
}

} // namespace textwerk
