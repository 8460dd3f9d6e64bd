/*
 * Puts an exercise, the verdict on an answer, the hints and the scores into German sentences to be
 * read aloud. Board_In_Words joins two of these: Feedback_In_Words for the exercise just judged,
 * which adds the correct result after a wrong answer, then Exercise_In_Words for the one now on
 * the board. Both spell their matrices through Matrix_In_Words, which reads a cell grid from its
 * top left corner according to a format number. Nothing is kept between calls; the words come from
 * the arguments and the text catalogue.
 */
#include "accessibility/spokenboard.h"

#include "exercise/exercise.h"
#include "matrixpages/judging.h"
#include "squarepages/answerbuttons.h"
#include "squarepages/squarelayout.h"
#include "textwerk.h"
#include "window/scoretext.h"

#include <string_view>

namespace spokenboard {

namespace {

constexpr int Mode_Names = 98;
constexpr int Not_Defined_Text = 99;
constexpr int First_Kind_Sentence = 2;
constexpr int First_Hint_Line = 2;
constexpr int Last_Hint_Line = 13;
constexpr int Format_1x3 = 1;
constexpr int Format_3x1 = 5;

std::string notDefined() {
    return Text(Not_Defined_Text, 0);
}

std::string operation(int op) {
    return op == judging::Addition ? " plus " : " minus ";
}

// Page 7 shows only the middle row of a row matrix and the middle column of a column matrix.
std::string shownSpecialMatrix(const Cells& a, int kind) {
    // The middle row moves to the top of the grid because Matrix_In_Words starts reading at row 0.
    if (kind == Special_Row) {
        return Matrix_In_Words({a[3], a[4], a[5]}, Format_1x3);
    }
    // The grid stays three cells wide even for a single column, so the values go to indexes 0, 3
    // and 6. The zeros between them only fill the rows and are not spoken.
    if (kind == Special_Column) {
        return Matrix_In_Words({a[1], 0, 0, a[4], 0, 0, a[7]}, Format_3x1);
    }
    return Matrix_In_Words(a, Format_3x3);
}

// Gives an empty string when judging knows no transposed format. Otherwise all nine cells are
// mirrored, whatever the shape: the cell in row 0, column 2 lands in row 2, column 0. The new
// format then decides which of them are spoken.
std::string transposed(const Cells& a, int format) {
    const std::optional<int> result = judging::transposedFormat(format);
    if (!result) {
        return {};
    }
    Cells t{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            t[static_cast<std::size_t>(judging::cellIndex(j, i))] =
                a[static_cast<std::size_t>(judging::cellIndex(i, j))];
        }
    }
    return Matrix_In_Words(t, *result);
}

// Multiplies the whole grid, cells outside the format included, since Matrix_In_Words leaves those
// out.
std::string scaled(const Cells& a, int format, int scalar) {
    Cells product{};
    for (std::size_t k = 0; k < product.size(); ++k) {
        // Wider arithmetic: nothing here may overflow whatever the cells hold.
        product[k] = static_cast<int>(static_cast<long long>(a[k]) * scalar);
    }
    return Matrix_In_Words(product, format);
}

// The formats of A and B alone decide the kind of result. A scalar stands in the first cell of the
// solution; for a matrix the form is itself the format number to read the solution with.
std::string productInWords(const Exercise& e, const Cells& solution) {
    const int form = judging::productForm(e.formatA, e.formatB);
    if (form == judging::Not_Defined_Form) {
        return notDefined();
    }
    if (form == judging::Scalar_Form) {
        return std::to_string(solution[0]);
    }
    return Matrix_In_Words(solution, form);
}

// The inverse stays a fraction times the adjugate, so only whole numbers are spoken: for (2, 1; 1,
// 3) with determinant 5 it is "1 / 5 mal (3, -1; -1, 2)". A format without a determinant counts as
// 0 here and gets the sentence for a matrix that cannot be inverted.
std::string inverseInWords(const Exercise& e) {
    const std::string a = Matrix_In_Words(e.matrixA, e.formatA);
    const std::string adjugate = Matrix_In_Words(Adjugate(e.matrixA, e.formatA), e.formatA);
    const int det = judging::determinant(e.matrixA, e.formatA).value_or(0);
    if (det == 0) {
        return "det " + a + " = 0, adj A = " + adjugate + "; A ist nicht invertierbar.";
    }
    return "die Inverse von " + a + " ist 1 / " + std::to_string(det) + " mal " + adjugate + ".";
}

// The correct result of the judged exercise, to follow the catalogue's "Richtig ...".
std::string solutionInWords(int page, const Exercise& e) {
    const std::string a = Matrix_In_Words(e.matrixA, e.formatA);
    switch (page) {
    case Page_Transpose:
        return "die Transponierte von " + a + " ist " + transposed(e.matrixA, e.formatA) + ".";
    case Page_Sum: {
        // A sum or difference exists only for equal formats; combineCells is not called for
        // unequal ones.
        const std::string result =
            e.formatA == e.formatB
                ? Matrix_In_Words(judging::combineCells(e.matrixA, e.matrixB, e.operatorCode),
                                  e.formatA)
                : notDefined();
        return a + operation(e.operatorCode) + Matrix_In_Words(e.matrixB, e.formatB) + " ist " +
               result + ".";
    }
    case Page_Scalar:
        return std::to_string(e.scalar) + " mal " + a + " ist " +
               scaled(e.matrixA, e.formatA, e.scalar) + ".";
    case Page_Product:
        // The product is read from the solution stored in the exercise, while the transpose, sum
        // and scalar cases work theirs out again from the matrices.
        return a + " mal " + Matrix_In_Words(e.matrixB, e.formatB) + " ist " +
               productInWords(e, e.solution) + ".";
    case Page_Determinant:
        // In these exercises the answer is a reason and not a number, so the text for the kind
        // follows the 0 directly, with no blank added here.
        if (Is_Button_Exercise(e.detKind)) {
            return "det " + a + " = 0" + Text_nicht(e.detKind);
        }
        return "det " + a + " = " + std::to_string(e.solution[0]) + ".";
    case Page_Inverse:
        return inverseInWords(e);
    case Page_Special:
        return shownSpecialMatrix(e.matrixA, e.specialKind) + " " +
               Text(7, e.specialKind + First_Kind_Sentence);
    default:
        return {};
    }
}

// Each phrase completes "Gesucht: " and ends with its own full stop. The views point to string
// literals, so they stay valid after the return.
std::string_view task(int page, const Exercise& e) {
    switch (page) {
    case Page_Transpose:
        return "die Transponierte von A.";
    case Page_Sum:
        return e.operatorCode == judging::Addition ? "die Summe A plus B."
                                                   : "die Differenz A minus B.";
    case Page_Scalar:
        return {}; // names the scalar; built by the caller
    case Page_Product:
        return "das Produkt A mal B.";
    case Page_Determinant:
        return Is_Button_Exercise(e.detKind) ? "der Grund, warum det A = 0 ist."
                                             : "die Determinante von A.";
    case Page_Inverse:
        return "die Inverse von A, als 1 / det A mal adjunkte Matrix.";
    case Page_Special:
        return "die Art dieser speziellen Matrix.";
    default:
        return {};
    }
}

} // namespace

// Commas part the cells of a row and semicolons the rows: a 2x2 matrix reads "(1, 2; 3, 4)". An
// unknown format gives an empty string, and this check must come before the format is used as an
// index into the shape table.
std::string Matrix_In_Words(const Cells& cells, int format) {
    if (!judging::isFormat(format)) {
        return {};
    }
    const judging::Shape shape = judging::Format_Shapes[static_cast<std::size_t>(format)];
    std::string words = "(";
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            // The first cell of a later row gets the semicolon; the very first cell gets no
            // separator.
            if (j > 0) {
                words += ", ";
            } else if (i > 0) {
                words += "; ";
            }
            words += std::to_string(cells[static_cast<std::size_t>(judging::cellIndex(i, j))]);
        }
    }
    return words + ")";
}

std::string Exercise_In_Words(int page, const Exercise& e) {
    if (page < 1 || page > 7) {
        return {};
    }
    std::string words = "A = ";
    // On page 7 only the part of the matrix that the board shows is spoken, so the listener learns
    // no more than a reader sees.
    words += page == 7 ? shownSpecialMatrix(e.matrixA, e.specialKind)
                       : Matrix_In_Words(e.matrixA, e.formatA);
    words += ". ";
    // Only the sum and product pages have a second matrix.
    if (page == 2 || page == 4) {
        words += "B = " + Matrix_In_Words(e.matrixB, e.formatB) + ". ";
    }
    words += "Gesucht: ";
    // This sentence contains a number and must be built as a string, which the view returned by
    // task() could not own.
    if (page == 3) {
        words += "das Produkt " + std::to_string(e.scalar) + " mal A.";
    } else {
        words += task(page, e);
    }
    return words;
}

// Expects the exercise that was answered, not the one that replaced it, because the correct result
// is worked out from its matrices.
std::string Feedback_In_Words(int page, const Exercise& judged) {
    const std::string verdict = Text_berechnen(1, judged.answerRight);
    if (judged.answerRight) {
        return verdict;
    }
    return verdict + " " + solutionInWords(page, judged);
}

// Without a judged exercise only the current one is read. With one, the verdict comes first, and
// both are worded for the same page.
std::string Board_In_Words(int page, const Exercise& exercise,
                           const std::optional<Exercise>& judged) {
    const std::string now = Exercise_In_Words(page, exercise);
    if (!judged) {
        return now;
    }
    return Feedback_In_Words(page, *judged) + " Neue Aufgabe: " + now;
}

std::string Hints_In_Words() {
    std::string words;
    for (int line = First_Hint_Line; line <= Last_Hint_Line; ++line) {
        const std::string text = Text(101, line);
        // Continuation lines start with blanks that only indent them on the board.
        const std::size_t start = text.find_first_not_of(' ');
        // An empty or all-blank line is skipped before the separator is added, so it leaves no
        // double blank in the text.
        if (start == std::string::npos) {
            continue;
        }
        if (!words.empty()) {
            words += ' ';
        }
        words.append(text, start);
    }
    return words;
}

std::string Scores_In_Words(const std::array<double, 10>& right,
                            const std::array<double, 10>& wrong) {
    std::string words;
    // The mode number is the index into both arrays, so slot 0 and the slots after 7 are not read.
    for (std::size_t mode = 1; mode <= 7; ++mode) {
        if (!words.empty()) {
            words += ' ';
        }
        words += Text(Mode_Names, static_cast<int>(mode)) + ": " +
                 scoretext::countText(right[mode]) + " richtig, " +
                 scoretext::countText(wrong[mode]) + " falsch, " +
                 std::to_string(scoretext::roundedPercentage(right[mode], wrong[mode])) +
                 " Prozent richtig.";
    }
    return words;
}

} // namespace spokenboard
