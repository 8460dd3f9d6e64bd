/*
 * Runs tables of typed answers through the cell reader, then sends numbers through the formatter
 * and back through the reader. An accepted text must give an exact rational and a count of decimal
 * places; a refused one must give an error code and a German reason instead of a value. The last
 * test ties both directions together: what germanNumber writes must be read back as the same
 * value, and a text rounded to two places must be read as that rounded value.
 */
#include "cellreading.h"

#include "numbertext.h"

#include <gtest/gtest.h>

namespace prozesse {
namespace {

struct Read {
    const char* text;
    std::int64_t numerator;
    std::int64_t denominator;
    // Counted on the value, not on the typed text: "28,6 %" is 0.286 and so has 3 places. Trailing
    // zeros count too, so "0,30" has 2 where "0,3" has 1.
    int places; // -1: a fraction
};

TEST(ProzesseCellReading, ReadsDecimalsFractionsPercentagesAndWholeNumbers) {
    for (const Read& c : {
             Read{"0,3", 3, 10, 1},
             Read{"0.3", 3, 10, 1},
             Read{"0,30", 3, 10, 2},
             Read{"3/10", 3, 10, -1},
             Read{"6/20", 3, 10, -1},
             Read{"30 %", 3, 10, 2},
             Read{"30%", 3, 10, 2},
             Read{"28,6 %", 286, 1000, 3},
             Read{"1/2 %", 1, 200, -1},
             Read{"410", 410, 1, 0},
             Read{" 410 ", 410, 1, 0},
             Read{"-0,25", -1, 4, 2},
             Read{"\u2212 1/4", -1, 4, -1},
             Read{"\u20133", -3, 1, 0},
             Read{"+7", 7, 1, 0},
             Read{"3 / 10", 3, 10, -1},
             Read{"\u00A00,5\t", 1, 2, 1},
             Read{"0", 0, 1, 0},
             // A point before three places is a decimal point only where nothing but 0 stands
             // before it; a comma always is one.
             Read{"0.125", 1, 8, 3},
             Read{"4,500", 9, 2, 3},
             Read{"4.50", 9, 2, 2},
         }) {
        const CellReading r = readCell(c.text);
        // Ends the test at the first unreadable text, before the next line dereferences an empty
        // value.
        ASSERT_TRUE(r.value) << c.text << ": " << r.reason;
        // Compared by value, so "6/20" must equal 3/10. The result of fraction is dereferenced
        // unchecked, so a new row needs a nonzero denominator.
        EXPECT_EQ(*r.value, *stufenwerk::Rational::fraction(c.numerator, c.denominator)) << c.text;
        // 0 is a real count: "410" must report 0 places, while a fraction such as "3/10" must
        // report none at all.
        EXPECT_EQ(r.decimalPlaces, c.places < 0 ? std::nullopt : std::optional(c.places)) << c.text;
        EXPECT_EQ(r.error, CellError::None);
        EXPECT_TRUE(r.reason.empty());
    }
}

TEST(ProzesseCellReading, RefusesWithAGermanReason) {
    struct Refused {
        const char* text;
        CellError error;
        // nullptr leaves the wording open; the reason must still not be empty.
        const char* reason;
    };
    // The last TooLarge row is tiny in value but not in its parts: 19 places need the denominator
    // 10^19, above the largest std::int64_t of about 9.2 · 10^18.
    for (const Refused& c : {
             Refused{"", CellError::Empty, "Das Feld ist leer"},
             Refused{"   ", CellError::Empty, "Das Feld ist leer"},
             Refused{"-", CellError::Unreadable,
                     "\u201E-\u201C ist keine Zahl wie 0,3, 3/10 oder 30 %"},
             Refused{"%", CellError::Unreadable, nullptr},
             Refused{"0,3,", CellError::Unreadable, nullptr},
             Refused{"3,", CellError::Unreadable, nullptr},
             Refused{"30 %%", CellError::Unreadable, nullptr},
             Refused{"0,5/2", CellError::Unreadable, nullptr},
             Refused{"3/", CellError::Unreadable, nullptr},
             Refused{"1 000", CellError::Unreadable, nullptr},
             Refused{"--3", CellError::Unreadable, nullptr},
             Refused{"x", CellError::Unreadable, nullptr},
             Refused{"3/0", CellError::DivisionByZero,
                     "Durch 0 kann man nicht teilen: \u201E3/0\u201C"},
             Refused{"1 1/2", CellError::MixedNumber,
                     "\u201E1 1/2\u201C bitte als einen Bruch schreiben, z. B. 3/2 statt 1 1/2"},
             Refused{"99999999999999999999", CellError::TooLarge,
                     "Die Zahl \u201E99999999999999999999\u201C ist zu gro\u00DF"},
             Refused{"0,0000000000000000001", CellError::TooLarge, nullptr},
             // The German thousands point: 4500 or 4,5 would be a guess either way.
             Refused{"4.500", CellError::ThousandsPoint,
                     "\u201E4.500\u201C bitte ohne Tausenderpunkt schreiben (4500) oder mit Komma "
                     "als Dezimalzahl (4,5)"},
             Refused{"-1.250", CellError::ThousandsPoint, nullptr},
         }) {
        const CellReading r = readCell(c.text);
        EXPECT_FALSE(r.value) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_FALSE(r.reason.empty()) << c.text;
        if (c.reason) {
            EXPECT_EQ(r.reason, c.reason);
        }
    }
}

} // namespace
} // namespace prozesse

namespace prozesse {
namespace {

TEST(ProzesseNumberText, GermanNotationAndRoundingReadBackAsWritten) {
    struct Case {
        std::int64_t numerator, denominator;
        const char* text;
        // Keeps trailing zeros, as in "0,70", because the place count read back from it must be 2.
        const char* roundedToTwo;
    };
    // Halves round away from zero on both sides: 0.125 with a minus becomes 0.13 with a minus, and
    // 0.005 becomes 0.01. 1/3 and 2/7 have no finite decimal, so germanNumber writes them as
    // fractions.
    for (const Case& c : {
             Case{7, 10, "0,7", "0,70"},
             Case{410, 1, "410", "410,00"},
             Case{-1, 4, "\u22120,25", "\u22120,25"},
             Case{-1, 8, "\u22120,125", "\u22120,13"},
             Case{1, 200, "0,005", "0,01"},
             Case{1, 3, "1/3", "0,33"},
             Case{2, 7, "2/7", "0,29"},
         }) {
        const auto value = *stufenwerk::Rational::fraction(c.numerator, c.denominator);
        EXPECT_EQ(germanNumber(value), c.text);
        EXPECT_EQ(roundedText(value, 2), c.roundedToTwo);
        // Compares the optional itself, so a text that cannot be read fails here without being
        // dereferenced.
        EXPECT_EQ(readCell(germanNumber(value)).value, value) << c.text;
        const CellReading rounded = readCell(c.roundedToTwo);
        // The local variable hides the function of the same name, so the call needs its namespace.
        EXPECT_EQ(rounded.value, prozesse::rounded(value, 2)) << c.roundedToTwo;
        EXPECT_EQ(rounded.decimalPlaces, 2);
    }
}

} // namespace
} // namespace prozesse
