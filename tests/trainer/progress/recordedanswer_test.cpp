// The recorded answer in words and the teacher's table, as plain values.

#include "codenumbers.h"
#include "core/csvtable.h"
#include "core/recordedanswer.h"

#include <gtest/gtest.h>

namespace {

using progress::csvField;

// A field is wrapped in quotes when it holds a semicolon, a quote or a line break, and a quote
// inside it is doubled, so sag "ja" is written as "sag ""ja""". The empty field stays empty,
// without a pair of quotes.
TEST(TeachersTable, FieldsAreQuotedOnlyWhereTheyMustBe) {
    const struct {
        const char* field;
        const char* written;
    } cases[] = {
        {"addieren.2x2", "addieren.2x2"},
        {"-3", "-3"}, // a negative answer stays a number for the spreadsheet
        {"(1, 2; 3, 4)", "\"(1, 2; 3, 4)\""},
        {"sag \"ja\"", "\"sag \"\"ja\"\"\""},
        {"zwei\nZeilen", "\"zwei\nZeilen\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvField(c.field), c.written) << c.field;
    }
}

TEST(TeachersTable, TimesAreUtcCalendarDates) {
    EXPECT_EQ(progress::utcTimeText(0), "1970-01-01T00:00:00Z");
    // One second before noon on a leap day: 2000 is divisible by 400 and so keeps its 29 February,
    // which a plain century rule would drop.
    EXPECT_EQ(progress::utcTimeText(951'825'599), "2000-02-29T11:59:59Z");
    EXPECT_EQ(progress::utcTimeText(1'800'000'000), "2027-01-15T08:00:00Z");
}

TEST(TeachersTable, MarkHeaderAndOneLinePerAnswer) {
    progress::RecordedAnswer a;
    a.timeUtc = 0;
    a.page = Page::Product;
    a.skill = "multiplizieren.skalar";
    a.exercise = "x";
    a.answer = "-7";
    a.right = false;
    a.seconds = 12.34;
    a.solutionOpened = true;
    const std::string table = progress::csvTable({a});
    // The table opens with the three-byte UTF-8 byte order mark, so the header is looked for from
    // offset 3. Offsets and header.size() count bytes, and an umlaut takes two.
    EXPECT_EQ(table.substr(0, 3), "\xEF\xBB\xBF");
    const std::string header =
        "Zeit;Modus;Fähigkeit;Aufgabe;Antwort;Ergebnis;Sekunden;Lösungsweg\r\n";
    EXPECT_EQ(table.substr(3, header.size()), header);
    // Taking the rest without a length also pins that nothing follows the single row. 12.34
    // seconds come out as 12,3, with one decimal and a decimal comma.
    EXPECT_EQ(
        table.substr(3 + header.size()),
        "1970-01-01T00:00:00Z;Matrizen - Multiplikation;multiplizieren.skalar;x;-7;falsch;12,3;"
        "ja\r\n");
}

// A rank exercise finished with one rejected step on the way, then its row and its CSV line.
TEST(RecordedAnswer, AFinishedRowReductionIsItsStartMatrixPathAndResult) {
    stufenwerk::Exercise rank;
    rank.kind = stufenwerk::ExerciseKind::Rank;
    rank.start = stufenwerk::Matrix::fromIntegers({{2, 4, 6}, {1, 3, 5}, {1, 1, 1}});
    rank.leftColumns = 3;
    // Must agree with the start matrix, which reduces to two non-zero rows below.
    rank.rank = 2;
    gausspage::GaussModel model(1);
    model.placeExercise(rank);
    // Nine cells, row by row. The steps below are accepted with zeros in the untouched rows, so
    // only the row a step changes is judged.
    const std::vector<std::string> anyRows(9, "0");
    // Row is counted from 0, so 1 means Z2, and its cells start at index 3. Three cells at most
    // fit for row 2, as the copy has no bounds check.
    auto withRow = [&](int row, std::vector<std::string> cells) {
        std::vector<std::string> all = anyRows;
        std::copy(cells.begin(), cells.end(), all.begin() + 3 * row);
        return all;
    };
    // The right row is (1, 3, 5) - (1, 2, 3) = (0, 1, 2), so the 3 is wrong in column 3.
    model.step("Z2 = Z2 - 1/2*Z1", withRow(1, {"0", "1", "3"})); // a slip in the last cell
    model.step("Z3 = 0*Z3", anyRows);                            // not allowed
    model.step("Z2 = Z2 - 1/2*Z1", withRow(1, {"0", "1", "2"}));
    model.step("Z3 = Z3 - 1/2*Z1", withRow(2, {"0", "-1", "-2"}));
    model.step("Z3 = Z3 + Z2", withRow(2, {"0", "0", "0"}));
    // Rejected, but kept in the recorded path like the rejected steps. The exercise stays open for
    // the next claim.
    ASSERT_FALSE(model.claimGoal("Rang = 3"));
    // Has to stop the test on failure, because lastFinished() is dereferenced next.
    ASSERT_TRUE(model.claimGoal("Rang = 2")) << model.feedback().message;
    const gausspage::FinishedExercise& finished = *model.lastFinished();

    const progress::RecordedAnswer a = progress::recordedRowReduction(finished, 0, 61.0, false);
    EXPECT_EQ(a.page, Page::Gauss);
    EXPECT_EQ(a.skill, "gauss.rang-3x3");
    // The last claim was accepted, yet the row does not count as right: the path holds rejected
    // tries.
    EXPECT_FALSE(a.right);
    EXPECT_EQ(a.exercise, "Gau\u00DF-Verfahren: Rang [2, 4, 6; 1, 3, 5; 1, 1, 1]");
    // Every try that counted stands with its message, in the order tried.
    EXPECT_EQ(a.answer,
              "Z2 = Z2 \u2212 1/2\u00B7Z1 (abgelehnt: Rechenfehler in Zeile 2, Spalte 3: Z2 \u2212 "
              "1/2\u00B7Z1 ergibt 2); Z3 = 0*Z3 (abgelehnt: Z3 = 0\u00B7Z3 ist keine erlaubte "
              "Umformung); Z2 = Z2 \u2212 1/2\u00B7Z1; Z3 = Z3 "
              "\u2212 1/2\u00B7Z1; Z3 = Z3 + Z2; Ergebnis Rang = 3 (abgelehnt: \u201ERang = "
              "3\u201C stimmt nicht). Ergebnis: [2, 4, 6; 0, 1, 2; 0, 0, 0], Rang = 2");

    const std::string table = progress::csvTable({a});
    EXPECT_NE(table.find("\r\n1970-01-01T00:00:00Z;Gau\u00DF-Verfahren;gauss.rang-3x3;"),
              std::string::npos)
        << table;
}

// The form by its name, or the matrix form of a format.
template <class Form> Exercise judged(Page page, Form resultForm) {
    Exercise e;
    e.page = page;
    e.formatA = Format::Matrix2x2;
    e.formatB = Format::Matrix2x2;
    // Cells lie in a grid three wide even for a 2x2 matrix, which therefore uses indexes 0, 1, 3
    // and 4.
    e.matrixA = {1, 2, 0, 3, 4, 0, 0, 0, 0};
    e.resultForm = asForm(resultForm);
    e.answer = {5, -6, 0, 7, 8, 0, 0, 0, 0};
    return e;
}

TEST(RecordedAnswer, TheLearnersAnswerInWordsOnEveryKindOfPage) {
    Exercise reason = judged(Page::Determinant, ResultForm::None);
    reason.detKind = DeterminantKind::EqualRows;
    // Differs from detKind on purpose: the words must name the button the learner chose, not the
    // correct reason.
    reason.chosenKind = DeterminantKind::ZeroColumn;
    Exercise value = judged(Page::Determinant, ResultForm::None);
    value.detKind = DeterminantKind::FirstComputed;
    value.answer[0] = -3;
    Exercise inverse = judged(Page::Inverse, Format::Matrix2x2);
    // The determinant, 1*4 - 2*3 = -2. It is read from the solution and put in brackets as 1/(-2),
    // while the matrix after it is the learner's answer.
    inverse.solution[0] = -2;
    Exercise special = judged(Page::Special, ResultForm::None);
    special.chosenKind = SpecialKind::Symmetric;
    Exercise unanswered = judged(Page::Special, ResultForm::None);
    Exercise scalar = judged(Page::Product, ResultForm::Scalar);
    scalar.answer[0] = -11;

    const struct {
        const char* what;
        Exercise exercise;
        const char* words;
    } cases[] = {
        {"a matrix in the chosen form", judged(Page::Transpose, Format::Matrix2x2),
         "(5, -6; 7, 8)"},
        {"not defined", judged(Page::Sum, ResultForm::NotDefined), "nicht definiert"},
        {"no form chosen", judged(Page::Scalar, ResultForm::None), "keine Ergebnisform"},
        {"a scalar product", scalar, "-11"},
        {"a reason button", reason, "eine Nullspalte"},
        {"a determinant", value, "-3"},
        {"an inverse", inverse, "1/(-2) · (5, -6; 7, 8)"},
        {"a kind button", special, "symmetrische Matrix"},
        {"no button", unanswered, "keine Antwort"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(progress::answerText(c.exercise), c.words) << c.what;
    }
}

TEST(RecordedAnswer, CarriesPageSkillExerciseAndVerdict) {
    Exercise e = judged(Page::Transpose, Format::Matrix2x2);
    // The verdict is taken from this flag and not worked out again: (5, -6; 7, 8) is not the
    // transpose of (1, 2; 3, 4), yet the row is right.
    e.answerRight = true;
    const progress::RecordedAnswer row = progress::recordedAnswer(e, 42, 3.5, true);
    EXPECT_EQ(row.timeUtc, 42);
    EXPECT_EQ(row.page, Page::Transpose);
    EXPECT_EQ(row.skill, "transponieren.2x2");
    // The first 18 characters cover the matrix and the full stop with its space. The wording after
    // them is left open.
    EXPECT_EQ(row.exercise.substr(0, 18), "A = (1, 2; 3, 4). ");
    EXPECT_EQ(row.answer, "(5, -6; 7, 8)");
    EXPECT_TRUE(row.right);
    EXPECT_DOUBLE_EQ(row.seconds, 3.5);
    EXPECT_TRUE(row.solutionOpened);
}

} // namespace
