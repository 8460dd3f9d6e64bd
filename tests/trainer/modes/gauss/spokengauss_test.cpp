// The row-reduction page in words: fractions as they are said, the matrix with its bar, and a
// verdict that names the marked cells.

#include "modes/gauss/rules/spokengauss.h"

#include <gtest/gtest.h>

namespace spokengauss {
namespace {

// Checks the German wording for fractions, matrices, judged answers and the chosen kind of
// exercise by comparing strings. Each test builds its input directly and hands it to the function
// that words it. The expectations build on each other: the matrix sentence contains the fraction
// words, and the sentence for the kind ends in what spokenPage gives for the same model.
TEST(SpokenRational, SaysFractionsInWords) {
    struct Case {
        std::int64_t numerator;
        std::int64_t denominator;
        const char* words;
    };
    const Case cases[] = {
        {0, 1, "null"},
        {7, 1, "sieben"},
        {-12, 1, "minus zw\u00F6lf"},
        {21, 1, "einundzwanzig"},
        {-99, 1, "minus neunundneunzig"},
        {40, 1, "vierzig"},
        {1234, 1, "1234"},
        {-3, 4, "minus drei Viertel"},
        {1, 2, "ein Halb"},
        {7, 2, "sieben Halbe"},
        {1, 3, "ein Drittel"},
        {-5, 12, "minus f\u00FCnf Zw\u00F6lftel"},
        {13, 7, "dreizehn Siebtel"},
        {1, 17, "eins durch siebzehn"},
    };
    for (const Case& c : cases) {
        // fraction() gives a result that may be empty, so it is asserted before it is
        // dereferenced.
        const auto value = stufenwerk::Rational::fraction(c.numerator, c.denominator);
        ASSERT_TRUE(value);
        EXPECT_EQ(spokenRational(*value), c.words) << c.numerator << "/" << c.denominator;
    }
}

TEST(SpokenMatrix, ReadsRowByRowWithTheBar) {
    stufenwerk::Matrix m = stufenwerk::Matrix::fromIntegers({{1, 0, 2}, {0, -1, 3}});
    m.at(1, 2) = *stufenwerk::Rational::fraction(-3, 4);
    // The second argument counts the columns left of the bar: 2 puts "Strich" before the third
    // entry, while 3, the full width, leaves no bar to read.
    EXPECT_EQ(spokenMatrix(m, 2),
              "Zeile 1: eins, null, Strich, zwei. Zeile 2: null, minus eins, Strich, minus drei "
              "Viertel.");
    EXPECT_EQ(spokenMatrix(m, 3), "Zeile 1: eins, null, zwei. Zeile 2: null, minus eins, minus "
                                  "drei Viertel.");
}

TEST(SpokenFeedback, NamesEachMarkedCellWithTheVerdict) {
    gausspage::Feedback f;
    f.outcome = gausspage::Outcome::StepRejected;
    f.message = "Rechenfehler in Zeile 2, Spalte 3: Z2 \u2212 3\u00B7Z1 ergibt \u22127/2";
    // Marks count rows and columns from 0 and the words from 1, so {1, 2} is read as Zeile 2,
    // Spalte 3. The flag turns "falsch" into "vermutlich falsch".
    f.marks = {{1, 2, false}, {2, 0, true}};
    EXPECT_EQ(spokenFeedback(f), f.message +
                                     ". Zeile 2, Spalte 3 ist falsch. Zeile 3, Spalte 1 ist "
                                     "vermutlich falsch.");
    EXPECT_EQ(spokenFeedback(gausspage::Feedback{}), "");
    // A message that ends a sentence of its own gets no second full stop.
    f.marks.clear();
    f.message = "Ziel erreicht, ohne Fehler. Neue Aufgabe.";
    EXPECT_EQ(spokenFeedback(f), f.message);
    f.marks = {{0, 0, false}};
    EXPECT_EQ(spokenFeedback(f), f.message + " Zeile 1, Spalte 1 ist falsch.");
}

TEST(SpokenKindChoice, NamesTheChosenKindThenTheBoard) {
    gausspage::GaussModel model(3);
    model.chooseKind(stufenwerk::KindChoice::Inverse);
    EXPECT_EQ(spokenKindChoice(model), "Art der Aufgabe: Inverse. " + spokenPage(model));
    model.chooseKind(stufenwerk::KindChoice::Mixed);
    // rfind from position 0 can match only at the start, so this tests a prefix and leaves the
    // entries open.
    EXPECT_EQ(spokenKindChoice(model).rfind("Art der Aufgabe: gemischt. Die Matrix: ", 0), 0U);
}

} // namespace
} // namespace spokengauss
