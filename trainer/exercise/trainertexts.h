/*
 * Holds German wording as compile-time string views over literals, so an entry stays valid for the
 * whole run of the program. An entry either stands as it is or is a pattern that `fill` turns into
 * a new string, the first value going to %1, the second to %2. Patterns can nest: a filled size
 * can be the value of a further pattern. Fragments carry their own spaces and punctuation, because
 * they are set directly beside a name, a formula or another fragment. Several arrays are read by
 * the position of a code, so their order is part of their meaning.
 */
#pragma once

// The German words of the trainer's own features, the ones the text library does not hold: the
// worked solution and its window, what a screen reader hears beyond the library's sentences, and
// the worksheets.
// They stand here together so that wording is changed in one place and the code that uses them
// holds no German. "%1" and "%2" mark where `fill` puts a value; a few entries are the pieces
// around a formula that the sentence carries in its middle.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace trainertexts {

// `pattern` with %1 … %9 replaced by the values in order.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// ---- The worked solution: its frame.

inline constexpr std::string_view kSolutionTitle = "Lösungsweg";
inline constexpr std::string_view kSolutionButtonName = "Lösungsweg anzeigen";
// The space after the colon belongs to the pattern, so the value goes in without one.
inline constexpr std::string_view kSolutionHeading = "Lösungsweg: %1";
inline constexpr std::string_view kExerciseLabel = "Aufgabe";
inline constexpr std::string_view kStepsLabel = "Lösung";
inline constexpr std::string_view kAnswerLabel = "Deine Antwort";
// The verdict comes first and the answer second: "richtig" and "12" give "Deine Antwort (richtig):
// 12".
inline constexpr std::string_view kPlainAnswer = "Deine Antwort (%1): %2";
inline constexpr std::string_view kRightWord = "richtig";
inline constexpr std::string_view kWrongWord = "falsch";
// A third state beside right and wrong. In a matrix answer it belongs to cells outside the
// result's shape, and to a number entered where the result is no scalar.
inline constexpr std::string_view kNotCountedWord = "zählt nicht";
// German quotation marks, low at the start and high at the end. A text quoted with this must go
// into a pattern that has no marks of its own, as kFormChosen.
inline constexpr std::string_view kQuoted = "„%1“";

// ---- Captions of steps.

inline constexpr std::string_view kRuleCaption = "Regel";
inline constexpr std::string_view kFormCaption = "Form";
inline constexpr std::string_view kResultCaption = "Ergebnis";
inline constexpr std::string_view kDeterminant2x2Caption = "Determinante einer 2×2-Matrix";
// The rule holds for 3 x 3 matrices. For the rows 1 2 3, 0 1 4 and 5 6 0 it gives (0 + 40 + 0) −
// (15 + 24 + 0) = 1.
inline constexpr std::string_view kSarrusCaption =
    "Regel von Sarrus: drei Produkte der Diagonalen nach rechts unten, minus drei Produkte der "
    "Diagonalen nach links unten";
// The value is a noun phrase such as "eine Nullzeile" from kReasonNames; the full sentences of
// kReasonsAbsent do not fit after "A hat".
inline constexpr std::string_view kReasonCaption = "Grund: A hat %1";
inline constexpr std::string_view kCheckCaption = "Probe: %1";
inline constexpr std::string_view kNoInverseCaption = "Keine Inverse";
// This caption and the three below follow the way to the inverse: cofactors, their matrix, its
// transpose, then the division by det A. For the rows 1 2 and 3 4 the cofactor matrix has the rows
// 4 −3 and −2 1, the adjugate 4 −2 and −3 1, and det A is −2.
inline constexpr std::string_view kCofactorsCaption = "Kofaktoren";
inline constexpr std::string_view kCofactorMatrixCaption = "Kofaktormatrix";
inline constexpr std::string_view kAdjugateCaption = "Adjunkte: die transponierte Kofaktormatrix";
inline constexpr std::string_view kInverseCaption = "Inverse";
inline constexpr std::string_view kInputCaption = "Eingabe";
inline constexpr std::string_view kSpecialCaseCaption = "Sonderfall";

// ---- The learner's result form and entries.

inline constexpr std::string_view kNoForm = "keine";
// Rows × columns, as every size the learner reads in the trainer's own words is written.
inline constexpr std::string_view kShape = "%1×%2";
// The size goes in as one value that has been through a shape pattern already: 2 and 3 become
// "2×3", and that becomes "2×3-Matrix".
inline constexpr std::string_view kSizedMatrix = "%1-Matrix";
// Without a form there is no grid to show, so words like these take the place of the answer.
inline constexpr std::string_view kNoFormAnswer = "keine Ergebnisform";
inline constexpr std::string_view kNoAnswer = "keine Antwort";
// %1 is the form the learner chose and %2 the right one. Swapped values would still read as a good
// sentence, but with the opposite meaning. In kNoFormChosen the right form moves up to %1.
inline constexpr std::string_view kFormChosen =
    "Als Ergebnisform hast du %1 gewählt; richtig ist %2.";
inline constexpr std::string_view kNoFormChosen =
    "Du hast keine Ergebnisform gewählt; richtig ist %1.";
// The size is that of the result, not of the chosen grid: for a 3 x 3 grid around a 2 x 3 result
// it is "2×3", and the bottom row is what does not count.
inline constexpr std::string_view kOutsideResult =
    "Die Felder außerhalb der %1-Ergebnismatrix zählen nicht.";

// ---- Pages 1 to 4.

inline constexpr std::string_view kTransposeRule = "Zeile i von A wird Spalte i von A";
// Opens a sentence of four parts: this piece, the entries of the row, kBecomesColumn with the
// entries again, and kFullStop. Row and column take the same number, since row 2 of A becomes
// column 2 of its transpose.
inline constexpr std::string_view kRowOf = "Zeile %1: ";
inline constexpr std::string_view kFullStop = ".";
inline constexpr std::string_view kBecomesColumn = " wird Spalte %1: ";
// Ends on a bare "A" and the next piece starts with a space, so that the raised T of the transpose
// fits between them. The two sizes are mirrored: "2×3" here goes with "3×2" there.
inline constexpr std::string_view kTransposeShapeBefore = "A ist eine %1-Matrix, also ist A";
inline constexpr std::string_view kTransposeShapeAfter = " eine %1-Matrix.";
inline constexpr std::string_view kTwoShapes = "A ist eine %1-Matrix, B ist eine %2-Matrix";
// The same sentence as the entry above, with a colon and a space so that a conclusion can follow.
// A change of wording concerns both.
inline constexpr std::string_view kTwoShapesThen = "A ist eine %1-Matrix, B ist eine %2-Matrix: ";
// Starts with a space and the verb, so the name of the difference has to stand in front. kNoSum is
// the same piece for a sum.
inline constexpr std::string_view kNoDifference =
    " ist nicht definiert: Nur Matrizen gleicher Form lassen sich voneinander subtrahieren.";
inline constexpr std::string_view kNoSum =
    " ist nicht definiert: Nur Matrizen gleicher Form lassen sich addieren.";
// The name of the result goes between this piece and kEntryByEntry. Both take the same size,
// because adding or subtracting keeps the shape: two 2×3 matrices give a 2×3 matrix.
inline constexpr std::string_view kSameShapes = "A und B sind beide %1-Matrizen, also ist ";
inline constexpr std::string_view kEntryByEntry = " eine %1-Matrix, Element für Element berechnet.";
// The factor is placed between this piece and kScalarRuleEnd, which begins with the space that
// follows the number.
inline constexpr std::string_view kScalarRule = "Jedes Element von A wird mit k = ";
inline constexpr std::string_view kScalarRuleEnd = " multipliziert.";
// These words go with the condition that productForm tests. For a 2 x 3 times a 2 x 2 matrix the
// columns of A are 3 and the rows of B are 2, so the product is not defined.
inline constexpr std::string_view kColumnsOfA = "Spaltenzahl von A";
inline constexpr std::string_view kRowsOfBThen = "Zeilenzahl von B, ";
// Both counts are equal here, so a single number follows the last equals sign: 3 for a 2 x 3 times
// a 3 x 2 matrix.
inline constexpr std::string_view kColumnsMatchRows = "Spaltenzahl von A = Zeilenzahl von B = ";
inline constexpr std::string_view kNotDefinedEnd = " ist nicht definiert.";
// A row times a column, such as 1 x 3 times 3 x 1, leaves a single entry. No format code has the
// shape 1 x 1, which is why productForm reports it as a scalar.
inline constexpr std::string_view kIsScalar = " ist eine 1×1-Matrix, also ein Skalar.";
// The size is the rows of A by the columns of B: 2 x 3 times 3 x 2 gives "2×2". The small i and j
// are characters of the text, not markers for `fill`.
inline constexpr std::string_view kProductShape =
    " ist eine %1-Matrix; Element cᵢⱼ ist Zeile i von A mal Spalte j von B.";
inline constexpr std::string_view kAScalar = " (ein Skalar)";

// ---- Pages 5 and 6.

inline constexpr std::string_view kRowName = "Zeile %1";
inline constexpr std::string_view kColumnName = "Spalte %1";
// The reasons of a zero determinant, by determinant kind 0 … 5.
inline constexpr std::array<std::string_view, 6> kReasonNames{
    "eine Nullzeile",       "eine Nullspalte",           "zwei gleiche Zeilen",
    "zwei gleiche Spalten", "zwei proportionale Zeilen", "zwei proportionale Spalten",
};
// Why a reason the learner chose is not there, by the same kinds.
inline constexpr std::array<std::string_view, 6> kReasonsAbsent{
    "Keine Zeile von A besteht nur aus Nullen.",
    "Keine Spalte von A besteht nur aus Nullen.",
    "Keine zwei Zeilen von A sind gleich.",
    "Keine zwei Spalten von A sind gleich.",
    "Keine Zeile von A ist ein Vielfaches (mit einem Faktor ungleich 1) einer anderen.",
    "Keine Spalte von A ist ein Vielfaches (mit einem Faktor ungleich 1) einer anderen.",
};
// Begins with a space and a dash, so it needs a statement in front of it whose reason is asked
// for.
inline constexpr std::string_view kWhy = " — warum?";
// Left open at the end for a noun phrase from kReasonNames, which already has the case that "hat"
// asks for.
inline constexpr std::string_view kAHas = "A hat ";
inline constexpr std::string_view kAlsoShown = "Auch das zeigt A: ";
// The rows 1 2 and 3 6 show it: the second row is three times the first, and the second column is
// twice the first. So one 2 x 2 matrix can have a row reason and a column reason at once.
inline constexpr std::string_view kSameAnswer2x2 =
    "Bei einer 2×2-Matrix zählen gleiche und proportionale Zeilen und Spalten als dieselbe "
    "Antwort: sind zwei Zeilen Vielfache voneinander, so auch die beiden Spalten.";
// What was found in A goes between this piece and kButAsked. It takes no full stop of its own,
// because kButAsked begins with one.
inline constexpr std::string_view kTrueBut = "Das trifft zwar zu: ";
inline constexpr std::string_view kButAsked = ". Gefragt war aber: A hat %1.";
// Goes with the wording "Faktor ungleich 1" in kReasonsAbsent: the rows 1 2 and 1 2 count as
// equal, the rows 1 2 and 2 4 as proportional. The value is the name of the reason for equal
// lines.
inline constexpr std::string_view kEqualLinesReason =
    "Gleiche Linien (Faktor 1) sind der Grund %1.";
// Ends on a bare "A" so that a raised −1 can follow; any closing full stop comes after that
// exponent.
inline constexpr std::string_view kNotInvertible =
    "A ist nicht invertierbar: 1/det A ist nicht definiert, also gibt es kein A";
// Crossing out one row and one column of a 2 x 2 matrix leaves a single element, so this text
// speaks of no determinant. From a 3 x 3 matrix a 2 x 2 one is left, and kMinor3x3 names its
// determinant.
inline constexpr std::string_view kMinor2x2 =
    ": das Element, das ohne Zeile i und Spalte j von A übrig bleibt";
inline constexpr std::string_view kMinor3x3 = ": die Determinante von A ohne Zeile i und Spalte j";
// The adjugate exists for a singular matrix too, so there is still something to enter. The rows 1
// 2 and 2 4 have the determinant 0 and an adjugate with the rows 4 −2 and −2 1.
inline constexpr std::string_view kSingularInput =
    "Einzugeben sind det A = 0 und adj A; die Inverse selbst gibt es nicht.";
// An answer that is another way of writing the same inverse (−det A and −adj A, or any other
// common multiple): the verdict stands, the note says why.
inline constexpr std::string_view kSameInverse = "Deine Antwort ergibt zwar dieselbe Inverse: ";
// If det A is 2, then 4 together with twice adj A gives the same inverse, since 1/4 · 2 · adj A =
// 1/2 · adj A. The piece stands between kSameInverse and kButDetAndAdjugate, which brings the full
// stop.
inline constexpr std::string_view kSameMultiple =
    "deine Zahl und deine Matrix sind dasselbe Vielfache von det A und adj A, der Faktor kürzt "
    "sich";
inline constexpr std::string_view kButDetAndAdjugate =
    ". Gefragt sind aber det A und die Adjunkte von A selbst.";

// ---- Page 7.

// By special kind 0 … 7.
inline constexpr std::array<std::string_view, 8> kKindNames{
    "Nullmatrix",     "Einheitsmatrix",      "Diagonalmatrix",
    "Dreiecksmatrix", "symmetrische Matrix", "schiefsymmetrische Matrix",
    "Spaltenmatrix",  "Zeilenmatrix",
};
// Has the same order as kKindNames, one definition for each name. An entry that moves in one array
// has to move in the other.
inline constexpr std::array<std::string_view, 8> kKindDefinitions{
    "Eine Nullmatrix hat nur Nullen als Elemente.",
    "Eine Einheitsmatrix hat auf der Hauptdiagonale Einsen und sonst nur Nullen.",
    "Eine Diagonalmatrix hat außerhalb der Hauptdiagonale nur Nullen.",
    "Eine Dreiecksmatrix hat unterhalb oder oberhalb der Hauptdiagonale nur Nullen.",
    "Eine symmetrische Matrix ist gleich ihrer Transponierten.",
    "Eine schiefsymmetrische Matrix ist gleich ihrer negativen Transponierten.",
    "Eine Spaltenmatrix hat genau eine Spalte.",
    "Eine Zeilenmatrix hat genau eine Zeile.",
};
inline constexpr std::string_view kWhichKind = " — welche spezielle Matrix ist A?";
// Counts and nouns alternate, and the noun depends on its count, so the four words below go in as
// values. A 1 x 3 matrix gives "A hat 1 Zeile und 3 Spalten".
inline constexpr std::string_view kRowsAndColumns = "A hat %1 %2 und %3 %4";
inline constexpr std::string_view kRowWord = "Zeile";
inline constexpr std::string_view kRowsWord = "Zeilen";
inline constexpr std::string_view kColumnWord = "Spalte";
inline constexpr std::string_view kColumnsWord = "Spalten";
// The noun is a fixed plural, which fits because the sentence is about a matrix with more than one
// column. kTooManyRows does the same for rows.
inline constexpr std::string_view kTooManyColumns = "A hat %1 Spalten, eine Spaltenmatrix nur eine";
inline constexpr std::string_view kTooManyRows = "A hat %1 Zeilen, eine Zeilenmatrix nur eine";
inline constexpr std::string_view kAllZero = "Alle Elemente von A sind 0";
inline constexpr std::string_view kNotSquare = "A ist eine %1-Matrix und nicht quadratisch";
// Continues a sentence about certain elements, hence the comma at the start and no full stop at
// the end.
inline constexpr std::string_view kAllOthersZero = ", alle anderen Elemente sind 0";
inline constexpr std::string_view kOffDiagonal = " außerhalb der Hauptdiagonale";
// Upper means that the zeros are below the main diagonal, as with the rows 1 2 and 0 3;
// kLowerTriangular is the mirrored case.
inline constexpr std::string_view kUpperTriangular = " (obere Dreiecksmatrix)";
inline constexpr std::string_view kLowerTriangular = " (untere Dreiecksmatrix)";
// Frames two elements, the first below the main diagonal and the second above it, which kAbove
// closes. A nonzero element on both sides rules out a triangular matrix.
inline constexpr std::string_view kBelowAnd = " unterhalb und ";
inline constexpr std::string_view kAbove = " oberhalb der Hauptdiagonale";
inline constexpr std::string_view kOnDiagonal = " auf der Hauptdiagonale";
// The article is fixed as feminine. That suits the eight entries of kKindNames, because each is
// some kind of "Matrix"; a kind with another gender would need other sentences here and in
// kIsNotKind.
inline constexpr std::string_view kIsKind = "A ist eine %1.";
inline constexpr std::string_view kIsNotKind = "A ist keine %1.";
// The identity meets the definition of a diagonal matrix as well, so both names are true of it.
inline constexpr std::string_view kEvenIdentity =
    "A ist sogar die Einheitsmatrix, auch eine Diagonalmatrix.";
inline constexpr std::string_view kAIsA = "A ist eine ";
// More than one kind can be true of a matrix: the rows 1 0 and 0 2 are diagonal, triangular and
// symmetric at once. The wider kind goes in here, the proof follows the colon, and kButNarrowest
// names the kind that was asked for.
inline constexpr std::string_view kAlsoKind = "A ist zwar auch eine %1: ";
inline constexpr std::string_view kButNarrowest =
    ". Gefragt ist aber die Art, die A am genauesten beschreibt: A ist eine %1.";
inline constexpr std::string_view kNotKindBecause = "A ist keine %1: ";

// ---- The feedback of a singular matrix on page 6, where the catalogue has no sentence.

inline constexpr std::string_view kSingularFeedback = "det A = 0: A ist nicht invertierbar";

// ---- The hints page: below the catalogue's lines, what they leave out or no longer hold (the
// keys that reach every button, the windows' Escape, page 8). Indented lines go on the one above.

inline constexpr std::array<std::string_view, 5> kOwnHints{
    "- Auch die Buttons gehen mit Tasten: Alt+1 … Alt+8 (Modi), Alt+A (Auswertung), Alt+I (Info), "
    "Alt+H (Hinweise).",
    "- Antwort-Buttons (Determinanten, Spezielle Matrizen): Tasten 1 … 6 bzw. 1 … 8, von links "
    "oben an.",
    "- Strg+L: Lösungsweg, Strg+P: Arbeitsblatt, Alt+L: Lernstand (ESC schließt diese Fenster), "
    "Alt+W: Wiederholen.",
    "- Gauß-Verfahren: 'Umformung' wie Z2 = Z2 - 3*Z1, Z1 <-> Z3, Z3 : 2, oder leer und die ganze "
    "neue Matrix eintragen;",
    "  ein leeres Feld ist dort ein Fehler. Alt+Z oder ENTER im Feld 'Ergebnis' meldet 'Ziel "
    "erreicht' (z. B. Rang = 2).",
};

// ---- The solution window.

inline constexpr std::string_view kRightVerdict = "✓ richtig";
inline constexpr std::string_view kWrongVerdict = "✗ falsch";
// The legend repeats the signs of kRightVerdict and kWrongVerdict and adds the dash for entries
// that do not count. A sign changed in one place has to be changed here too.
inline constexpr std::string_view kMarkLegend = "✓ richtig    ✗ falsch    – zählt nicht";

// ---- What a screen reader hears.

inline constexpr std::string_view kBoardName = "Tafel";
inline constexpr std::string_view kTitleField = "Seitentitel";
inline constexpr std::string_view kInstructionField = "Arbeitsanweisung";
inline constexpr std::string_view kFormBoxField = "Form der Ergebnismatrix";
inline constexpr std::string_view kDeterminantField = "det A";
inline constexpr std::string_view kSingleResultField = "Ergebnis";
// An empty field has no text that could be read out, so this word stands for it.
inline constexpr std::string_view kEmptyFieldValue = "leer";
inline constexpr std::string_view kCellField = "Zeile %1, Spalte %2";

// Words in place of the written signs. The spaces on both sides keep them apart from the operands
// they are set between.
inline constexpr std::string_view kSpokenPlus = " plus ";
inline constexpr std::string_view kSpokenMinus = " minus ";
inline constexpr std::string_view kSpokenTimes = " mal ";
inline constexpr std::string_view kSpokenIs = " ist ";
// There is no inverse to speak when the determinant is 0, so the second value is the adjugate.
inline constexpr std::string_view kSpokenSingular =
    "det %1 = 0, adj A = %2; A ist nicht invertierbar.";
// The values follow the formula: the matrix, then its determinant under the fraction, then the
// adjugate. With a determinant of 0 the sentence would divide by zero, which is the case
// kSpokenSingular covers.
inline constexpr std::string_view kSpokenInverse = "die Inverse von %1 ist 1 / %2 mal %3.";
inline constexpr std::string_view kSpokenTranspose = "die Transponierte von %1 ist %2.";
inline constexpr std::string_view kSpokenZeroDeterminant = "det %1 = 0";
inline constexpr std::string_view kSpokenDeterminant = "det %1 = %2.";
// Ends with a space after the full stop, so the next matrix or the question can be added directly.
inline constexpr std::string_view kSpokenA = "A = %1. ";
inline constexpr std::string_view kSpokenB = "B = %1. ";
// The tasks below begin in lower case because they continue after this colon, and they bring their
// own full stop.
inline constexpr std::string_view kSpokenAsked = "Gesucht: ";
// The task of each page's exercise, heard on the board and written in the teacher's table.
inline constexpr std::string_view kAskTranspose = "die Transponierte von A.";
inline constexpr std::string_view kAskSum = "die Summe A plus B.";
inline constexpr std::string_view kAskDifference = "die Differenz A minus B.";
// Of the tasks in this group this one alone takes a value, the factor, so it must go through
// `fill` before it is shown.
inline constexpr std::string_view kAskScalar = "das Produkt %1 mal A.";
inline constexpr std::string_view kAskProduct = "das Produkt A mal B.";
inline constexpr std::string_view kAskReason = "der Grund, warum det A = 0 ist.";
inline constexpr std::string_view kAskDeterminant = "die Determinante von A.";
inline constexpr std::string_view kAskInverse =
    "die Inverse von A, als 1 / det A mal adjunkte Matrix.";
inline constexpr std::string_view kAskKind = "die Art dieser speziellen Matrix.";
// The space at the start separates it from a sentence spoken before, the one at the end from the
// exercise that follows.
inline constexpr std::string_view kSpokenNewExercise = " Neue Aufgabe: ";
// The fourth value is a bare number, as the word for percent is in the text: "Addition", 8, 2 and
// 80 give "Addition: 8 richtig, 2 falsch, 80 Prozent richtig."
inline constexpr std::string_view kSpokenScores = "%1: %2 richtig, %3 falsch, %4 Prozent richtig.";

// ---- The learner's progress: why nothing is recorded, the file and the teacher's table.

inline constexpr std::string_view kProgressNotADatabase =
    "Die Lernstand-Datei „%1“ ist keine Datenbank, darum wird nichts aufgezeichnet.";
inline constexpr std::string_view kProgressDamaged =
    "Die Lernstand-Datei „%1“ ist beschädigt oder abgeschnitten, darum wird nichts aufgezeichnet.";
inline constexpr std::string_view kProgressNewer =
    "Die Lernstand-Datei „%1“ stammt von einer neueren Version von Korvina, darum wird nichts "
    "aufgezeichnet.";
inline constexpr std::string_view kProgressReadOnlyFile =
    "Die Lernstand-Datei „%1“ ist schreibgeschützt, darum wird nichts aufgezeichnet.";
// Here and in kProgressReadOnlyFolder the value is the folder; in the messages above it is the
// file itself.
inline constexpr std::string_view kProgressMissingFolder =
    "Den Ordner „%1“ für den Lernstand gibt es nicht, darum wird nichts aufgezeichnet.";
inline constexpr std::string_view kProgressReadOnlyFolder =
    "In den Ordner „%1“ darf Korvina nicht schreiben, darum wird nichts aufgezeichnet.";
inline constexpr std::string_view kProgressLocked =
    "Die Lernstand-Datei „%1“ wird von einem anderen Programm gesperrt, darum wird nichts "
    "aufgezeichnet.";
inline constexpr std::string_view kProgressCannotOpen =
    "Die Lernstand-Datei „%1“ lässt sich nicht öffnen, darum wird nichts aufgezeichnet.";
// The text promises another try with the next answer, so the code that shows it has to keep the
// unwritten answers until then.
inline constexpr std::string_view kProgressWriteFailed =
    "Die letzten Antworten ließen sich nicht in „%1“ schreiben; Korvina versucht es bei der "
    "nächsten Antwort wieder.";
inline constexpr std::string_view kProgressRecordingOff = "Die Aufzeichnung ist ausgeschaltet.";
// A clause in lower case without a full stop, so that it can be the reason in
// kProgressCannotDelete, which adds the full stop.
inline constexpr std::string_view kProgressNotOpen = "die Lernstand-Datei ist nicht geöffnet";
inline constexpr std::string_view kProgressCannotMoveAside =
    "Die alte Lernstand-Datei ließ sich nicht nach „%1“ verschieben.";
inline constexpr std::string_view kProgressCannotDelete =
    "Der Lernstand ließ sich nicht löschen: %1.";
inline constexpr std::string_view kProgressMissingFile = "Die Lernstand-Datei „%1“ gibt es nicht.";
inline constexpr std::string_view kProgressCannotRead =
    "Die Lernstand-Datei „%1“ lässt sich nicht lesen.";
// The first value is the table's file, the second the reason, given without a full stop because
// the pattern ends with one.
inline constexpr std::string_view kCsvCannotWrite =
    "Die Tabelle „%1“ ließ sich nicht schreiben: %2.";
inline constexpr std::string_view kStandardOutput = "Standardausgabe";
inline constexpr std::string_view kCsvNeedsFile =
    "--export-progress braucht den Namen der CSV-Datei oder - für die Standardausgabe";
inline constexpr std::string_view kProgressNeedsFile =
    "--progress braucht den Namen der Lernstand-Datei";
// The exercise: each matrix by its name, then what is asked (its task, as on the board).
inline constexpr std::string_view kRecordedMatrix = "%1 = %2. ";
// Has no full stop of its own, since the task texts such as kAskSum already end with one.
inline constexpr std::string_view kRecordedAsked = "Gesucht: %1";
// The learner's answer on page 6: the determinant under the fraction bar, then the matrix.
inline constexpr std::string_view kRecordedInverse = "1/%1 · %2";
// A row-reduction exercise: the learner's steps, the last matrix, the stated result.
inline constexpr std::string_view kRecordedRowReduction = "%1. Ergebnis: %2, %3";
// The step comes first and the reason for its refusal second, in parentheses, so a refused step
// stays readable in a list of steps. kRecordedRejectedResult does the same for a stated result.
inline constexpr std::string_view kRecordedRejectedStep = "%1 (abgelehnt: %2)";
inline constexpr std::string_view kRecordedRejectedResult = "Ergebnis %1 (abgelehnt: %2)";
// Eight column names joined by semicolons. The separator is part of the text, so the rows below
// must use the same one and keep their cells in this order.
inline constexpr std::string_view kCsvHeader =
    "Zeit;Modus;Fähigkeit;Aufgabe;Antwort;Ergebnis;Sekunden;Lösungsweg";
inline constexpr std::string_view kYesWord = "ja";
inline constexpr std::string_view kNoWord = "nein";

// ---- The progress window "Lernstand", its ways in and the review.

inline constexpr std::string_view kProgressButton = "Lernstand …";
inline constexpr std::string_view kProgressButtonName = "Lernstand anzeigen";
inline constexpr std::string_view kReviewButton = "Wiederholen";
inline constexpr std::string_view kReviewButtonName = "Fällige Aufgaben wiederholen";
inline constexpr std::string_view kReviewGoOnButton = "Weiter wiederholen";
inline constexpr std::string_view kReviewGoOnName =
    "Mit der nächsten fälligen Aufgabe weitermachen";
inline constexpr std::string_view kProgressTitle = "Lernstand";
inline constexpr std::string_view kProgressTableName = "Lernstand je Modus und Fähigkeit";
// The table's headers are short, so that it fits a small laptop; what each means in full is the
// header's tooltip and what a screen reader describes it with.
inline constexpr std::string_view kColumnModeSkill = "Modus und Fähigkeit";
inline constexpr std::string_view kColumnModeSkillMeaning =
    "Je Modus eine Zeile für alle seine Fähigkeiten zusammen, darunter eingerückt eine Zeile je "
    "Fähigkeit";
inline constexpr std::string_view kColumnAnswers = "Antworten";
inline constexpr std::string_view kColumnAnswersMeaning = "Antworten insgesamt";
inline constexpr std::string_view kColumnShareAll = "richtig";
inline constexpr std::string_view kColumnShareAllMeaning =
    "Anteil richtiger Antworten über die ganze Zeit";
// The 20 is written into this header and into its meaning below. Another number of recent answers
// has to be changed in both texts and in the counting.
inline constexpr std::string_view kColumnShareRecent = "letzte 20";
inline constexpr std::string_view kColumnShareRecentMeaning =
    "Anteil richtiger Antworten unter den letzten 20 Antworten";
inline constexpr std::string_view kColumnBox = "Fach";
// From box 3 a right answer leads to box 4 and a wrong one back to box 1, not to box 2.
inline constexpr std::string_view kColumnBoxMeaning =
    "Fach der Lernkartei: Eine richtige Antwort rückt die Fähigkeit ein Fach weiter, eine "
    "falsche zurück ins erste";
inline constexpr std::string_view kColumnDue = "fällig";
inline constexpr std::string_view kColumnDueMeaning =
    "Wann die Fähigkeit wieder zur Wiederholung fällig ist";
// What a screen reader adds to the first cell of a row, since the indent does not speak.
inline constexpr std::string_view kModeRowMeaning = "Modus, alle seine Fähigkeiten zusammen";
inline constexpr std::string_view kSkillRowMeaning = "Fähigkeit im Modus %1";
// The last percent sign has no digit after it and so is no marker; 80 gives "80 %".
inline constexpr std::string_view kPercentValue = "%1 %";
inline constexpr std::string_view kNoValue = "–";
inline constexpr std::string_view kDueNow = "jetzt";
inline constexpr std::string_view kNextDue = "Als Nächstes fällig: %1.";
// Differs from kNothingDue: nothing has been answered yet, so there is no next time that could be
// named either.
inline constexpr std::string_view kNothingAnswered =
    "Noch nichts fällig: Wiederholt wird, was schon einmal beantwortet wurde.";
inline constexpr std::string_view kDueCount = "Fällige Fähigkeiten: %1.";
inline constexpr std::string_view kNothingDue = "Gerade ist nichts zur Wiederholung fällig.";
// Joins the words of kNothingDue and kNextDue into one text; a change to either belongs here as
// well.
inline constexpr std::string_view kNothingDueUntil =
    "Gerade ist nichts zur Wiederholung fällig. Als Nächstes fällig: %1.";
// The value is a whole sentence with its own full stop, for instance a filled kNextDue.
inline constexpr std::string_view kReviewDone = "Alles Fällige ist wiederholt. %1";
// A date pattern in Qt's notation: MM is the month and mm the minute, so their case matters. The
// single quotes keep "Uhr" as plain text instead of letting its letters be read as parts of the
// pattern.
inline constexpr std::string_view kDateTimeFormat = "dd.MM.yyyy, HH:mm 'Uhr'";
inline constexpr std::string_view kDayFormat = "dd.MM.";
// The 30 days are written out here, in kPlotModeSentence and in kPlotModeEmpty, so another span
// has to be changed in all three.
inline constexpr std::string_view kPlotName = "Verlauf der letzten 30 Tage";
inline constexpr std::string_view kPlotAnswersLegend = "Antworten je Tag (Balken)";
// Counts and shares need different scales, so the legend says which axis belongs to the line.
inline constexpr std::string_view kPlotShareLegend = "Anteil richtig (Linie, rechte Achse)";
// No percent sign follows %4, so that value must bring its own, as a filled kPercentValue does. A
// mode without answers has kPlotModeEmpty instead.
inline constexpr std::string_view kPlotModeSentence =
    "%1: %2 Antworten in den letzten 30 Tagen an %3 Tagen, davon %4 richtig; meiste Antworten "
    "an einem Tag: %5.";
inline constexpr std::string_view kPlotModeEmpty = "%1: keine Antworten in den letzten 30 Tagen.";
inline constexpr std::string_view kRecordingSwitch = "Antworten aufzeichnen";
inline constexpr std::string_view kRecordingSwitchName =
    "Antworten in der Lernstand-Datei aufzeichnen";
inline constexpr std::string_view kExportButton = "Als CSV exportieren …";
inline constexpr std::string_view kExportDialogTitle = "Lernstand exportieren";
// The form of a Qt file dialog filter: a name to show, then the file pattern in parentheses. The
// part in parentheses is read by the dialog and must stay a valid pattern.
inline constexpr std::string_view kExportFilter = "CSV-Tabelle (*.csv)";
inline constexpr std::string_view kExportDefaultName = "lernstand.csv";
inline constexpr std::string_view kExportDone = "Der Lernstand steht jetzt in „%1“.";
inline constexpr std::string_view kDeleteButton = "Lernstand löschen";
inline constexpr std::string_view kDeleteQuestion =
    "Alle aufgezeichneten Antworten löschen? Das lässt sich nicht rückgängig machen.";
inline constexpr std::string_view kAfreshButton = "Neu beginnen";
// The buttons of the two questions: the destructive one says what it does (starting afresh with
// the words of its own button), the other keeps everything.
inline constexpr std::string_view kDeleteConfirm = "Löschen";
inline constexpr std::string_view kCancelButton = "Abbrechen";
// The text promises that the old file is kept under another name, so it has to be moved away
// before a new one takes its place. kProgressCannotMoveAside is the message when that move fails.
inline constexpr std::string_view kAfreshQuestion =
    "Mit einer neuen Lernstand-Datei beginnen? Die alte Datei wird unter einem Namen mit dem "
    "heutigen Datum beiseitegelegt, nicht gelöscht.";
inline constexpr std::string_view kCloseButton = "Schließen";
// The skills as the learner reads them: what the exercise asks, then which variant of it.
inline constexpr std::string_view kSkillLabel = "%1, %2";
// A variant that answers "which one?": the reason of a zero determinant, the special kind.
inline constexpr std::string_view kSkillKindLabel = "%1: %2";
// By page 1 … 7.
inline constexpr std::array<std::string_view, 7> kSkillOperations{
    "Transponieren", "Addition", "Skalarmultiplikation", "Multiplikation",
    "Determinante",  "Inverse",  "Spezielle Matrix",
};
// The page of sums also asks for differences, but kSkillOperations has one word for it,
// "Addition"; this is the word for the other operation.
inline constexpr std::string_view kSkillSubtraction = "Subtraktion";
// The determinant page asks either for a value or for the reason of a zero; this names the second
// sort, as "Determinante" in kSkillOperations would not tell them apart.
inline constexpr std::string_view kSkillZeroDeterminant = "Determinante null";
// Both operands of a sum have the one size.
inline constexpr std::string_view kSkillSizedMatrices = "%1-Matrizen";
// A product's variant is its result form.
inline constexpr std::string_view kSkillProductResult = "Ergebnis %1";
// Page 8's skills, in the order of their codes.
inline constexpr std::array<std::string_view, 9> kGaussSkillLabels{
    "Gau\u00DF: Gleichungssystem, eindeutig l\u00F6sbar",
    "Gau\u00DF: Gleichungssystem, keine L\u00F6sung",
    "Gau\u00DF: Gleichungssystem, unendlich viele L\u00F6sungen",
    "Gau\u00DF: Rang, 3\u00D73-Matrix",
    "Gau\u00DF: Rang, 3\u00D74-Matrix",
    "Gau\u00DF: Inverse, 2\u00D72-Matrix",
    "Gau\u00DF: Inverse, 3\u00D73-Matrix",
    "Gau\u00DF: Inverse, 2\u00D72-Matrix, nicht invertierbar",
    "Gau\u00DF: Inverse, 3\u00D73-Matrix, nicht invertierbar",
};

// ---- Worksheets: the printed page.

inline constexpr std::string_view kSheetTitle = "Arbeitsblatt Matrizen";
inline constexpr std::string_view kKeyTitle = "Arbeitsblatt Matrizen · Lösungen";
inline constexpr std::string_view kSheetDocumentTitle = "Arbeitsblatt Matrizen, Code %1";
// The middle dot and its spaces are part of the pattern; the code goes in first, the group second.
inline constexpr std::string_view kCodeAndGroup = "Code %1 · Gruppe %2";
inline constexpr std::string_view kPageOf = "Seite %1 von %2";
inline constexpr std::string_view kNameField = "Name";
inline constexpr std::string_view kDateField = "Datum";
inline constexpr std::string_view kAskWhyZero = "Warum ist det A = 0?";
// Before the catalogue's "nicht definiert" in a key line.
inline constexpr std::string_view kKeyIs = " ist ";
// Starts with a space and a dash, as it is added behind a result in the same line.
inline constexpr std::string_view kKeyNotInvertible = " — A ist nicht invertierbar";
// A row reduction asks for its result under these names.
inline constexpr std::string_view kAugmentedSystem = "[A | b]";
// The identity stands to the right of A. Row steps that turn the left half into the identity turn
// the right half into the inverse; in kAugmentedSystem the right side is the column b instead.
inline constexpr std::string_view kAugmentedInverse = "[A | I]";
inline constexpr std::string_view kRankOfA = "Rang A";

// ---- Worksheets: the dialog and its way in from the main menu.

inline constexpr std::string_view kWorksheetButton = "Arbeitsblatt …";
inline constexpr std::string_view kWorksheetButtonName = "Arbeitsblatt erstellen";
inline constexpr std::string_view kWorksheetDialogTitle = "Arbeitsblatt";
inline constexpr std::string_view kModesBox = "Modi";
inline constexpr std::string_view kCountLabel = "Aufgaben je Modus";
inline constexpr std::string_view kGroupsName = "Gruppen";
// The letters A to D are fixed in this label, while kHelpGroups takes its limits as values.
// Another number of groups has to be changed here by hand.
inline constexpr std::string_view kGroupsLabel = "Gruppen (A–D)";
inline constexpr std::string_view kCodeLabel = "Code";
inline constexpr std::string_view kNewCodeButton = "Neuer Code";
inline constexpr std::string_view kKeyLabel = "Lösungen";
// The key levels: none, results, results with the worked steps.
inline constexpr std::string_view kKeyNone = "keine";
// This and its two neighbours are the dialog's words for the levels that --key calls none, results
// and steps.
inline constexpr std::string_view kKeyResults = "nur Ergebnisse";
inline constexpr std::string_view kKeySteps = "Ergebnisse mit Lösungsweg";
inline constexpr std::string_view kPreviewName = "Vorschau der ersten Seite";
inline constexpr std::string_view kPageCount = "%1 Seiten";
inline constexpr std::string_view kChooseAMode = "Bitte mindestens einen Modus wählen.";
inline constexpr std::string_view kSavePdfButton = "PDF speichern …";
inline constexpr std::string_view kPrintButton = "Drucken …";
inline constexpr std::string_view kSaveCaption = "Arbeitsblatt speichern";
// The value becomes part of a file name, so it must not hold characters such as a slash.
inline constexpr std::string_view kSuggestedFileName = "arbeitsblatt-%1.pdf";
// The reason goes in without a capital or a full stop. The messages about replacing and writing
// files below are worded to fit here.
inline constexpr std::string_view kNotSaved = "Das Arbeitsblatt wurde nicht gespeichert: %1.";

// ---- Worksheets: saving and the command line.

inline constexpr std::string_view kCannotReplace =
    "die Datei \"%1\" kann nicht ersetzt werden (%2)";
// The first value is the folder and not the file; the second, in parentheses, is the cause.
inline constexpr std::string_view kCannotWriteFolder =
    "in den Ordner \"%1\" kann nicht geschrieben werden (%2)";
inline constexpr std::string_view kCouldNotWrite =
    "die Datei \"%1\" konnte nicht geschrieben werden (%2)";
// %1 is the text that was refused, %2 and %3 are the lowest and highest mode.
inline constexpr std::string_view kUnknownMode =
    "--modes: unbekannter Modus \"%1\" (Modi sind %2 bis %3, durch Kommas getrennt)";
// The values are the name of the setting, the lower limit, the upper limit and last the refused
// text, which is quoted so that an empty one can still be seen.
inline constexpr std::string_view kNotWholeNumber =
    "%1 muss eine ganze Zahl zwischen %2 und %3 sein, nicht \"%4\"";
// none, results and steps are the words typed on the command line, so they stay untranslated here
// and in kHelpKey.
inline constexpr std::string_view kUnknownKeyLevel =
    "--key nimmt none, results oder steps, nicht \"%1\"";
inline constexpr std::string_view kNeedsValue = "%1 braucht einen Wert";
inline constexpr std::string_view kNeedsPdfName = "--worksheet braucht den Namen der PDF-Datei";
inline constexpr std::string_view kUnknownOption = "unbekannte Angabe \"%1\"";
inline constexpr std::string_view kPrintedCode = "Code %1";

// ---- The program's command line: its help, its version and what it refuses.

inline constexpr std::string_view kUsage = "Aufruf: Korvina [ANGABEN]";
// Contains a line break of its own, so it is laid out by hand: longer wording means moving the
// break.
inline constexpr std::string_view kUsageMeaning =
    "Ohne Angaben öffnet sich das Fenster des Trainers. Mit --worksheet oder --export-progress\n"
    "schreibt Korvina eine Datei und endet, ohne Fenster und ohne grafische Oberfläche.";
inline constexpr std::string_view kOptionsHeading = "Angaben:";
// What each option takes, as the help names it.
inline constexpr std::string_view kFileArgument = "DATEI";
inline constexpr std::string_view kCsvArgument = "DATEI.csv";
inline constexpr std::string_view kPdfArgument = "DATEI.pdf";
inline constexpr std::string_view kListArgument = "LISTE";
inline constexpr std::string_view kNumberArgument = "N";
inline constexpr std::string_view kLevelArgument = "STUFE";
// Mentions DATEI in running text, so it has to use the same word as kFileArgument.
inline constexpr std::string_view kHelpProgress =
    "zeichnet in DATEI auf statt in der eigenen Lernstand-Datei";
inline constexpr std::string_view kHelpExport =
    "schreibt den Lernstand als CSV-Tabelle und endet (-: Standardausgabe)";
inline constexpr std::string_view kHelpWorksheet = "schreibt ein Arbeitsblatt als PDF und endet";
inline constexpr std::string_view kHelpModes =
    "die Modi des Arbeitsblatts, durch Kommas getrennt (%1 bis %2; ohne: alle)";
// The third value is the default, used when the option is left out; the first two are the limits.
inline constexpr std::string_view kHelpCount = "Aufgaben je Modus (%1 bis %2; ohne: %3)";
inline constexpr std::string_view kHelpGroups = "Gruppen A, B, … (%1 bis %2; ohne: %3)";
// There is no fixed default to name: without the option a new code is chosen and printed, so that
// the sheet can be made again.
inline constexpr std::string_view kHelpCode =
    "der Code des Blatts (%1 bis %2; ohne: ein neuer, der ausgegeben wird)";
// Unlike the numeric options, the default is written into the text, so a new default has to be
// changed here too.
inline constexpr std::string_view kHelpKey =
    "die Lösungen: none, results oder steps (mit Lösungsweg); ohne: results";
inline constexpr std::string_view kHelpHelp = "zeigt diese Hilfe und endet";
inline constexpr std::string_view kHelpVersion = "zeigt die Version und endet";
// Qt reads options of this kind itself and takes them out of the argument list when its
// application object is built.
inline constexpr std::string_view kHelpQtOptions =
    "Dazu nimmt Korvina Qts eigene Angaben an, etwa -platform NAME, -style NAME oder -reverse.";
inline constexpr std::string_view kVersionLine = "Korvina %1";
// After the refusal of an option the program does not know.
inline constexpr std::string_view kSeeHelp = " (alle Angaben zeigt Korvina --help)";
// Names --worksheet and --export-progress as what still works, which agrees with kUsageMeaning:
// both write a file and end without a window.
inline constexpr std::string_view kNoDisplay =
    "Korvina braucht eine grafische Oberfläche (X11 oder Wayland) und findet keine. Ohne sie "
    "schreibt es nur Arbeitsblätter (--worksheet) und den Lernstand als Tabelle "
    "(--export-progress).";

} // namespace trainertexts
