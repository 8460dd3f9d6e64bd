/*
 * Checks how typed row operations and matrix cells are read, from the text to the resulting value,
 * error code and German message. Commands are compared first by the text they write back, then by
 * the operation they stand for, and last by reading that text again. Cells are read one at a time,
 * then as a whole matrix, where the position of the first bad cell counts too. The tests share no
 * state, so each can run alone.
 */
#include "commandparser.h"

#include <gtest/gtest.h>

namespace stufenwerk {
namespace {

struct CommandCase {
    const char* typed;
    const char* reads; // the operation written back
};

// Different spellings must end in one normal form: Roman numerals become Z rows, a division
// becomes a factor and a decimal a fraction, so "Z3 : 2" and "Z3 = 0,5 Z3" both give 1/2·Z3.
// Without an equals sign the row named first is the target: "2II - 3I" changes Z2. Terms on the
// same row are summed, so "Z1 + Z2 − Z2" leaves Z1 = Z1, which still counts as an operation.
TEST(CommandParser, ReadsEveryWrittenForm) {
    const CommandCase cases[] = {
        {"Z2 = Z2 \u2212 3\u00B7Z1", "Z2 = Z2 \u2212 3\u00B7Z1"},
        {"II \u2212 3\u00B7I", "Z2 = Z2 \u2212 3\u00B7Z1"},
        {"Z2 = Z2 - 3*Z1", "Z2 = Z2 \u2212 3\u00B7Z1"},
        {"z2=z2-3z1", "Z2 = Z2 \u2212 3\u00B7Z1"},
        {"Z2 = -3Z1 + Z2", "Z2 = Z2 \u2212 3\u00B7Z1"},
        {"Z1 \u2194 Z3", "Z1 \u2194 Z3"},
        {"Z1 <-> Z3", "Z1 \u2194 Z3"},
        {"III <-> I", "Z3 \u2194 Z1"},
        {"Z3 = 1/2\u00B7Z3", "Z3 = 1/2\u00B7Z3"},
        {"Z3 : 2", "Z3 = 1/2\u00B7Z3"},
        {"Z3 = Z3 : -4", "Z3 = \u22121/4\u00B7Z3"},
        {"Z3 = 0,5 Z3", "Z3 = 1/2\u00B7Z3"},
        {"Z2 = 2\u00B7Z2 \u2212 3\u00B7Z1", "Z2 = 2\u00B7Z2 \u2212 3\u00B7Z1"},
        {"2II - 3I", "Z2 = 2\u00B7Z2 \u2212 3\u00B7Z1"},
        {"Z3 = Z3 \u2013 Z1 \u2212 2/3\u00B7Z2", "Z3 = Z3 \u2212 Z1 \u2212 2/3\u00B7Z2"},
        {"Z1 = Z1 + Z2 \u2212 Z2", "Z1 = Z1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const CommandReading reading = parseCommand(c.typed, 3);
        // Stops the test here on failure, because the next check dereferences the operation; the
        // parser's own message then tells why.
        ASSERT_TRUE(reading.operation.has_value()) << reading.message;
        EXPECT_EQ(reading.operation->text(), c.reads);
        EXPECT_EQ(reading.error, InputError::None);
    }
}

TEST(CommandParser, MeansTheRowsTheLearnerNamed) {
    const auto reading = parseCommand("Z2 = 2\u00B7Z2 \u2212 3\u00B7Z1", 3);
    ASSERT_TRUE(reading.operation);
    // Rows count from 0 inside the operation, so Z2 is 1 and Z1 is 0. The minus sign moves into
    // the second factor, -3.
    EXPECT_EQ(*reading.operation, RowOperation::combine(1, whole(2), 0, whole(-3)));
    EXPECT_EQ(*parseCommand("Z1 <-> Z3", 3).operation, RowOperation::swap(0, 2));
    EXPECT_EQ(*parseCommand("Z3 : 2", 3).operation,
              RowOperation::scale(2, *Rational::fraction(1, 2)));
}

struct ErrorCase {
    const char* typed;
    // Row count of the matrix the command is meant for; "Z3 ↔ Z1" fails with 2 rows, while Z1 and
    // Z3 can be swapped with 3.
    int rows;
    InputError error;
    const char* message;
};

// Whether an operation is allowed is judged after summing up: "Z2 = Z2 - Z2 + Z1" loses its own
// row, and the message quotes the shortened "Z2 = Z1". A missing row is named as it was typed, IV
// or Z4.
TEST(CommandParser, NamesWhatIsWrong) {
    const ErrorCase cases[] = {
        {"Z4 = Z4 - Z1", 3, InputError::RowMissing, "Z4 gibt es nicht: die Matrix hat 3 Zeilen"},
        {"Z3 \u2194 Z1", 2, InputError::RowMissing, "Z3 gibt es nicht: die Matrix hat 2 Zeilen"},
        {"IV - I", 3, InputError::RowMissing, "IV gibt es nicht: die Matrix hat 3 Zeilen"},
        {"Z0 : 2", 3, InputError::RowMissing, "Z0 gibt es nicht: die Matrix hat 3 Zeilen"},
        {"Z1 \u2194 Z1", 3, InputError::NotAllowed, "Z1 \u2194 Z1 ist keine erlaubte Umformung"},
        {"Z2 = 0\u00B7Z2", 3, InputError::NotAllowed,
         "Z2 = 0\u00B7Z2 ist keine erlaubte Umformung"},
        {"Z2 = Z1", 3, InputError::NotAllowed, "Z2 = Z1 ist keine erlaubte Umformung"},
        {"Z2 = Z2 - Z2 + Z1", 3, InputError::NotAllowed, "Z2 = Z1 ist keine erlaubte Umformung"},
        {"Z2 = 3/0\u00B7Z1 + Z2", 3, InputError::DivisionByZero,
         "Durch 0 kann man nicht teilen: \u201E3/0\u201C"},
        {"Z3 : 0", 3, InputError::DivisionByZero,
         "Durch 0 kann man nicht teilen: \u201EZ3 : 0\u201C"},
        {"Z2 = Z2 + 1 1/2 Z1", 3, InputError::MixedNumber,
         "\u201E1 1/2\u201C bitte als einen Bruch schreiben, z. B. 3/2 statt 1 1/2"},
        {"Z2 = Z2 + 99999999999999999999\u00B7Z1", 3, InputError::TooLarge,
         "Die Zahl \u201E99999999999999999999\u201C ist zu groß"},
        {"   ", 3, InputError::Empty,
         "Bitte eine Umformung eingeben, z. B. Z2 = Z2 \u2212 3\u00B7Z1"},
        {"Zeile 2 minus Zeile 1", 3, InputError::Unreadable,
         "Die Umformung \u201EZeile 2 minus Zeile 1\u201C ist nicht lesbar, z. B. Z2 = Z2 \u2212 "
         "3\u00B7Z1 oder Z1 \u2194 Z3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const CommandReading reading = parseCommand(c.typed, c.rows);
        EXPECT_FALSE(reading.operation.has_value());
        EXPECT_EQ(reading.error, c.error);
        // The full wording is compared, so a changed message in the parser needs the same change
        // in the table.
        EXPECT_EQ(reading.message, c.message);
    }
    // Forms that are no command at all.
    for (const char* typed :
         {"Z2 =", "= Z1", "3", "Z2 Z1", "Z2 = Z2 -", "Z1 \u2194", "Z2 = 3\u00B7",
          "Z1 <-> Z2 <-> Z3", "Z1 = Z1 = Z2", "\xC3\x28", "Z2 = 3/\u00B7Z2"}) {
        // Incomplete or doubled forms. A missing denominator, as in "3/·Z2", is unreadable and not
        // a division by zero.
        SCOPED_TRACE(typed);
        EXPECT_EQ(parseCommand(typed, 3).error, InputError::Unreadable);
    }
}

TEST(CommandParser, WrittenBackCommandsReadTheSame) {
    for (const char* typed :
         {"Z2 = 2\u00B7Z2 \u2212 3\u00B7Z1", "Z3 : -7", "I <-> II", "Z1 = -Z1 + 1/3 Z2 - 5Z3"}) {
        const auto first = parseCommand(typed, 3);
        ASSERT_TRUE(first.operation) << typed;
        // What text() writes must itself be a valid command, signs and fractions included, and
        // must mean the same operation.
        const auto again = parseCommand(first.operation->text(), 3);
        ASSERT_TRUE(again.operation) << first.operation->text();
        EXPECT_EQ(*again.operation, *first.operation);
    }
}

struct CellCase {
    const char* typed;
    // Empty in every row of the table that expects an error.
    std::optional<Rational> value;
    InputError error;
};

// A sign may stand only in front, so "3/-4" is unreadable. Two numbers with a space between them
// count as a mixed number even without a fraction, as in "1 2". A tiny decimal can be too large,
// since its denominator is a huge power of ten.
TEST(CellParser, ReadsFractionsDecimalsAndIntegers) {
    const CellCase cases[] = {
        {"-3/4", Rational::fraction(-3, 4), InputError::None},
        {"\u22123/4", Rational::fraction(-3, 4), InputError::None},
        {"0,75", Rational::fraction(3, 4), InputError::None},
        {"-0.5", Rational::fraction(-1, 2), InputError::None},
        {",5", Rational::fraction(1, 2), InputError::None},
        {" 7 ", whole(7), InputError::None},
        {"+7", whole(7), InputError::None},
        {"6/4", Rational::fraction(3, 2), InputError::None},
        {"0", kZero, InputError::None},
        {"", std::nullopt, InputError::Empty},
        {"  ", std::nullopt, InputError::Empty},
        {"abc", std::nullopt, InputError::Unreadable},
        {"3/", std::nullopt, InputError::Unreadable},
        {"3/-4", std::nullopt, InputError::Unreadable},
        {"1,2,3", std::nullopt, InputError::Unreadable},
        {"--1", std::nullopt, InputError::Unreadable},
        {"3/0", std::nullopt, InputError::DivisionByZero},
        {"1 1/2", std::nullopt, InputError::MixedNumber},
        {"1 2", std::nullopt, InputError::MixedNumber},
        {"99999999999999999999", std::nullopt, InputError::TooLarge},
        {"0,0000000000000000001", std::nullopt, InputError::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const CellReading reading = parseCell(c.typed);
        EXPECT_EQ(reading.value, c.value);
        EXPECT_EQ(reading.error, c.error);
    }
}

// Cells are listed row by row. In the 2 × 3 case the empty text has index 4, which is row 1,
// column 1 counted from 0, while the message says "Zeile 2, Spalte 2", counted from 1. The "x"
// after it goes unreported.
TEST(CellParser, AMatrixStopsAtItsFirstBadCell) {
    const auto good = readMatrix(2, 2, {"1", "-1/2", "0,25", "3"});
    ASSERT_TRUE(good.matrix);
    EXPECT_EQ(good.matrix->at(0, 1), Rational::fraction(-1, 2));
    EXPECT_EQ(good.matrix->at(1, 0), Rational::fraction(1, 4));

    const auto empty = readMatrix(2, 3, {"1", "2", "3", "4", "", "x"});
    EXPECT_FALSE(empty.matrix);
    EXPECT_EQ(empty.error, InputError::Empty);
    EXPECT_EQ(empty.row, 1);
    EXPECT_EQ(empty.column, 1);
    EXPECT_EQ(empty.message, "Zeile 2, Spalte 2 ist leer");

    const auto unreadable = readMatrix(1, 2, {"1", "x"});
    EXPECT_EQ(unreadable.message,
              "Zeile 1, Spalte 2: \u201Ex\u201C ist keine Zahl wie -3/4, 0,75 oder 7");
}

} // namespace
} // namespace stufenwerk
