/*
 * Composes the drawings of the determinant, inverse and special-matrix pages, both the exercise
 * boards and the feedback below them, without painting anything. A board function picks a
 * placement from the constant tables, converts the nine cells into matrix entries and adds its
 * items to a sketch. The feedback functions start with the verdict, stop early for a right answer,
 * and otherwise repeat the board's placement shifted down. Only the fractions of the inverse
 * feedback are placed by computation, from estimated text widths. The determinant and adjugate
 * shown there are calculated here from the cells.
 */
#include "squarepages/squarelayout.h"
#include "window/colours.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

constexpr SketchFont V20 = SketchFont::Verdana20;
constexpr SketchFont V48 = SketchFont::Verdana48;
constexpr SketchFont V64 = SketchFont::Verdana64;
constexpr SketchFont V80 = SketchFont::Verdana80;

constexpr platform::Point Matrix_Label{240, 148};

// --- page 5 ---

struct DeterminantPlacement {
    int format;
    bool wide; // proportional lines have two-digit entries
    MatrixPlacement placement;
};

// A placement lists rows, columns, column x, row y, bracket font, bracket y, x of "(" and x of
// ")". The wide 2x2 row sets its columns 40 apart instead of 30 and moves the parentheses out from
// 255 and 320 to 245 and 340.
constexpr std::array<DeterminantPlacement, 4> Determinant_Placements{{
    {Format_2x2, true, {2, 2, {280, 320, 0}, {138, 158, 0}, V48, 130, 245, 340}},
    {Format_2x2, false, {2, 2, {280, 310, 0}, {138, 158, 0}, V48, 130, 255, 320}},
    {Format_3x3, true, {3, 3, {280, 320, 360}, {128, 148, 168}, V80, 112, 245, 375}},
    {Format_3x3, false, {3, 3, {280, 310, 340}, {128, 148, 168}, V80, 112, 255, 350}},
}};

constexpr platform::Point Determinant_Question{545, 125};
constexpr platform::Point Determinant_Line{370, 148};
constexpr std::string_view Determinant_Zero_Line = "   ;   det A = 0";
constexpr std::string_view Determinant_Value_Line = ";      det A =";

// --- page 6 ---

struct InversePlacement {
    int format;
    MatrixPlacement placement;
    platform::Point question;
};

// Inverse_Placement picks by index, so the 2x2 row must stay first and the 3x3 row second.
constexpr std::array<InversePlacement, 2> Inverse_Placements{{
    {Format_2x2, {2, 2, {280, 310, 0}, {138, 158, 0}, V48, 130, 255, 320}, {625, 130}},
    {Format_3x3, {3, 3, {270, 300, 330}, {128, 148, 168}, V80, 112, 245, 340}, {735, 130}},
}};

// Positions on the board. The feedback takes over only the x of the label and of the exponent and
// the bar's width; its heights come from its own rows.
struct InverseLabels {
    platform::Point inverseLabel; // "; A     ="
    platform::Point exponent;     // "-1"
    platform::Point numerator;    // "1"
    platform::Point barFrom;
    platform::Point barTo;
    int barWidth;
};
constexpr InverseLabels Inverse_Labels{{350, 148}, {380, 138}, {453, 138},
                                       {440, 161}, {480, 161}, 2};

// --- page 7 ---

enum class SpecialShape { Square, Column, Row };

struct SpecialPlacement {
    SpecialShape shape;
    MatrixPlacement placement;
    platform::Point question;
};

// Searched by shape. The single row keeps its parentheses in the small font on the row's own y,
// 148; the three-row shapes use the tall font from 112, which is 36 above their centre row.
constexpr std::array<SpecialPlacement, 3> Special_Placements{{
    {SpecialShape::Row, {1, 3, {280, 310, 340}, {148, 0, 0}, V20, 148, 255, 350}, {395, 125}},
    {SpecialShape::Column, {3, 1, {280, 0, 0}, {128, 148, 168}, V80, 112, 255, 290}, {345, 125}},
    {SpecialShape::Square,
     {3, 3, {280, 310, 340}, {128, 148, 168}, V80, 112, 255, 350},
     {395, 125}},
}};

// --- feedback ---

// The verdict stands this far below the top of the band, at its left.
constexpr int Verdict_Inset_X = 10;
constexpr int Verdict_Inset_Y = 3;
// The tall "!" stands this far above the row it closes.
constexpr int Exclamation_Raise = 20;
// "!" of Font_Verdana64, generously.
constexpr int Exclamation_Width = 25;
constexpr int Exclamation_Gap = 4;
// Rows of a matrix are 20 apart; the tall parentheses of two or three rows stand this far above
// the centre row, as on the boards.
constexpr int Row_Pitch = 20;
// Taken from the board tables: the centre row is 148, and the parentheses start at 130 for two
// rows (148 - 18) and at 112 for three (148 - 36).
constexpr int Bracket_Rise_2_Rows = 18;
constexpr int Bracket_Rise_3_Rows = 36;
// Room beside the estimated width of a number: under the fraction bar, between two columns.
constexpr int Bar_Padding = 6;
constexpr int Column_Padding = 8;

struct DeterminantFeedbackLayout {
    int shift;     // from the board's rows down into the band
    int solutionX; // right edge of det A
    int notX;      // ", nicht"
    int answerX;   // the learner's value, left-aligned
};
// The solution is right-aligned and ends at 540, so the text at 541 follows it directly whatever
// the number's length.
constexpr DeterminantFeedbackLayout Determinant_Feedback_Layout{
    .shift = 244, .solutionX = 540, .notX = 541, .answerX = 605};

struct InverseFeedbackLayout {
    int line1Shift; // the exercise line, from the board's rows
    int line2Y;     // centre row of the learner's line
    int fractionCentreX;
    int minimumBarWidth;
    int numeratorRaise;  // "1" above the centre row
    int barDrop;         // the bar below it
    int denominatorDrop; // the denominator's top
    int matrixGap;       // from the bar's end to "("
    int closingGap;      // from the last column to ")"
    int notGap;          // from ")" to ", nicht"
    int rightLimit;      // nothing of the learner's line goes further right
    int noteAfterRightX; // the note for a singular matrix, on the verdict's row
    int noteAfterWrongX;
};
// With the minimum bar the fraction spans 430 to 490 around 460, and "(" stands at 500. A 2x2
// matrix at the base pitch of 40 then has its columns at 540 and 580, ")" at 595 and the text
// after it at 610.
constexpr InverseFeedbackLayout Inverse_Feedback_Layout{
    .line1Shift = 175,
    .line2Y = 413,
    .fractionCentreX = 460,
    .minimumBarWidth = 60,
    .numeratorRaise = 10,
    .barDrop = 13,
    .denominatorDrop = 21,
    .matrixGap = 10,
    .closingGap = 15,
    .notGap = 15,
    .rightLimit = 875,
    .noteAfterRightX = 300,
    .noteAfterWrongX = 440,
};
// Adjugate columns are at least this far apart, wider for three-digit cofactors.
constexpr int Adjugate_Pitch_2x2 = 40;
constexpr int Adjugate_Pitch_3x3 = 50;
constexpr std::string_view Singular_Note = "det A = 0: A ist nicht invertierbar";
constexpr std::string_view Adjugate_Label = "; adj A =";

struct SpecialFeedbackLayout {
    int shiftX;
    int shiftY;
    platform::Point sentence;
};
// The shifts put the label's right edge at 240 + 360 = 600 and the centre row at 148 + 250 = 398,
// the same y as the sentence, so the sentence and the matrix read as one line.
constexpr SpecialFeedbackLayout Special_Feedback_Layout{
    .shiftX = 360, .shiftY = 250, .sentence = {205, 398}};

std::string Number_Text(int value) {
    // A 32-bit int needs at most 11 characters and the terminator, so 16 bytes hold any value.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

int Estimated_Width(std::string_view digits) {
    // Every character counts as one digit, the minus sign too, so "-12" is three advances wide. No
    // font is measured, which is why callers add padding.
    return static_cast<int>(digits.size()) * Digit_Advance;
}

// The cells have a stride of 3 at either size: for size 2, entry (1, 0) is cell 3, not cell 2.
// Entries outside the square stay 0.
MatrixEntries Square_Entries(const MatrixCells& a, int size) {
    MatrixEntries entries{};
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            entries[i][j] = a[i * 3 + j];
        }
    }
    return entries;
}

const MatrixPlacement& Determinant_Placement(int format, int detKind) {
    const bool wide = detKind == Det_Proportional_Rows || detKind == Det_Proportional_Columns;
    // Anything but 3x3 counts as 2x2. Together with `wide` that gives four combinations, each with
    // its row in the table, so the search succeeds as long as the table stays complete.
    const int squareFormat = format == Format_3x3 ? Format_3x3 : Format_2x2;
    for (const DeterminantPlacement& row : Determinant_Placements) {
        if (row.format == squareFormat && row.wide == wide) {
            return row.placement;
        }
    }
    return Determinant_Placements.back().placement;
}

const InversePlacement& Inverse_Placement(int format) {
    return format == Format_3x3 ? Inverse_Placements[1] : Inverse_Placements[0];
}

// Kinds other than row and column, unknown values included, are shown as a full 3x3 square.
SpecialShape Shape_Of(int specialKind) {
    if (specialKind == Special_Row) {
        return SpecialShape::Row;
    }
    if (specialKind == Special_Column) {
        return SpecialShape::Column;
    }
    return SpecialShape::Square;
}

// Returns a reference into the constant table, so it stays valid for as long as the program runs.
const SpecialPlacement& Special_Placement(int specialKind) {
    const SpecialShape shape = Shape_Of(specialKind);
    for (const SpecialPlacement& row : Special_Placements) {
        if (row.shape == shape) {
            return row;
        }
    }
    return Special_Placements.back();
}

// A row matrix shows the middle row, a column matrix the middle column of the nine cells.
MatrixEntries Special_Entries(const MatrixCells& a, int specialKind) {
    MatrixEntries entries{};
    switch (Shape_Of(specialKind)) {
    case SpecialShape::Row:
        // The placement of a row matrix has one row only, so cells 3 to 5 have to move up into row
        // 0; a column matrix likewise uses column 0.
        entries[0] = {a[3], a[4], a[5]};
        break;
    case SpecialShape::Column:
        entries[0][0] = a[1];
        entries[1][0] = a[4];
        entries[2][0] = a[7];
        break;
    case SpecialShape::Square:
        entries = Square_Entries(a, 3);
        break;
    }
    return entries;
}

void Add_Label(Sketch& sketch, platform::Point at) {
    // Right-aligned, so the text ends at at.x: on the boards that is 240, just before the "(" at
    // 245 or 255.
    sketch.text({at.x, at.y, "A =", V20, SketchAlign::Right});
}

void Add_Question(Sketch& sketch, platform::Point at) {
    sketch.text({at.x, at.y, "?", V64, SketchAlign::Centre, colour::kWrongRed});
}

// Only the sentence follows `band`. The picture has its place fixed in picturebuttons, so moving a
// band does not move it.
void Add_Verdict(Sketch& sketch, bool right, const std::string& verdict,
                 const platform::Rect& band) {
    const picturebuttons::Picture& picture =
        right ? picturebuttons::kRightPicture : picturebuttons::kWrongPicture;
    sketch.picture(picture.number, picture.place);
    sketch.text({band.x + Verdict_Inset_X, band.y + Verdict_Inset_Y, verdict, V20,
                 SketchAlign::Left, right ? colour::kRightGreen : colour::kWrongRed});
}

void Add_Exclamation(Sketch& sketch, int x, int rowY) {
    sketch.text(
        {x, rowY - Exclamation_Raise, "!", V64, SketchAlign::Left, colour::kExclamationBlue});
}

// A matrix of `rows` x `columns` whose "(" stands at openX, around the centre row centreY.
MatrixPlacement Placement_Around(int rows, int columns, int openX, int pitch, int closingGap,
                                 int centreY) {
    // Starts as a single row: small parentheses on the row's own y. Two and three rows replace the
    // font and height below, and closeX waits until the columns are known.
    MatrixPlacement p{rows, columns, {}, {}, V20, centreY, openX, 0};
    for (int j = 0; j < columns; ++j) {
        p.columnX[j] = openX + pitch * (j + 1);
    }
    // Reads the last column, so `columns` must be at least 1.
    p.closeX = p.columnX[columns - 1] + closingGap;
    for (int i = 0; i < rows; ++i) {
        // Spreads the rows evenly about centreY: around 413, two rows stand at 403 and 423, three
        // at 393, 413 and 433.
        p.rowY[i] = centreY + Row_Pitch * i - Row_Pitch * (rows - 1) / 2;
    }
    if (rows == 2) {
        p.bracketFont = V48;
        p.bracketY = centreY - Bracket_Rise_2_Rows;
    } else if (rows == 3) {
        p.bracketFont = V80;
        p.bracketY = centreY - Bracket_Rise_3_Rows;
    }
    return p;
}

int Widest_Entry(const MatrixEntries& entries, int size) {
    int widest = 0;
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            widest = std::max(widest, Estimated_Width(Number_Text(entries[i][j])));
        }
    }
    return widest;
}

// "1 / d" times a matrix, as on the inverse page's board: where its pieces go.
struct FractionTimesMatrix {
    int centreX;
    int barHalfWidth;
    MatrixPlacement matrix;
};

// Works from left to right: the denominator sets the bar's width, the bar's end sets "(", and the
// widest entry sets the column pitch. Long numbers therefore push the matrix to the right while
// the fraction stays centred on centreX.
FractionTimesMatrix Fraction_Layout(int centreX, const std::string& denominator,
                                    const MatrixEntries& entries, int size, int centreY) {
    const InverseFeedbackLayout& l = Inverse_Feedback_Layout;
    const int barWidth = std::max(l.minimumBarWidth, Estimated_Width(denominator) + Bar_Padding);
    const int half = barWidth / 2;
    const int basePitch = size == 3 ? Adjugate_Pitch_3x3 : Adjugate_Pitch_2x2;
    // One pitch serves all columns, so a single long entry widens the whole matrix evenly.
    const int pitch = std::max(basePitch, Widest_Entry(entries, size) + Column_Padding);
    return {
        centreX, half,
        Placement_Around(size, size, centreX + half + l.matrixGap, pitch, l.closingGap, centreY)};
}

// `centreY` must be the one `f` was laid out with: the matrix already carries its row heights,
// while the fraction's three pieces get theirs here.
void Add_Fraction_Times_Matrix(Sketch& sketch, const FractionTimesMatrix& f,
                               const std::string& denominator, const MatrixEntries& entries,
                               int centreY) {
    const InverseFeedbackLayout& l = Inverse_Feedback_Layout;
    sketch.text({f.centreX, centreY - l.numeratorRaise, "1", V20, SketchAlign::Centre});
    sketch.line({f.centreX - f.barHalfWidth, centreY + l.barDrop},
                {f.centreX + f.barHalfWidth, centreY + l.barDrop}, Inverse_Labels.barWidth,
                colour::kWhite);
    sketch.text({f.centreX, centreY + l.denominatorDrop, denominator, V20, SketchAlign::Centre});
    sketch.matrix(f.matrix, entries);
}

} // namespace

Sketch Answer_Buttons_Sketch(std::span<const AnswerButton> buttons) {
    Sketch sketch;
    for (const AnswerButton& button : buttons) {
        sketch.picture(button.normalPicture, Button_Rect(button));
    }
    return sketch;
}

Sketch Pressed_Answer_Button_Sketch(const AnswerButton& button) {
    Sketch sketch;
    // One pixel lower and one shorter keeps the bottom edge: a button at y 200 covers 200 to 231
    // normally and 201 to 231 when pressed.
    sketch.picture(button.pressedPicture, {button.origin.x, button.origin.y + 1,
                                           Answer_Button_Width, Pressed_Button_Height});
    return sketch;
}

Sketch Determinant_Board(const MatrixCells& a, int format, int detKind) {
    Sketch sketch;
    Add_Label(sketch, Matrix_Label);
    const MatrixPlacement& placement = Determinant_Placement(format, detKind);
    // The size comes from the chosen placement and not from `format`, so entries and layout agree
    // even when an unknown format falls back to 2x2.
    sketch.matrix(placement, Square_Entries(a, placement.rows));
    Add_Question(sketch, Determinant_Question);
    // A determinant that is zero by construction asks for the reason, so the line already states
    // the value and the check button's rectangle is filled white. A computed one leaves the value
    // open and shows the check button.
    if (Is_Button_Exercise(detKind)) {
        sketch.fill(Check_Button_Rect, colour::kWhite);
        sketch.text({Determinant_Line.x, Determinant_Line.y, std::string(Determinant_Zero_Line)});
        sketch.append(Answer_Buttons_Sketch(Determinant_Answer_Buttons));
    } else {
        sketch.text({Determinant_Line.x, Determinant_Line.y, std::string(Determinant_Value_Line)});
        sketch.picture(Check_Button_Picture, Check_Button_Rect);
    }
    return sketch;
}

Sketch Inverse_Board(const MatrixCells& a, int format) {
    Sketch sketch;
    const InverseLabels& l = Inverse_Labels;
    Add_Label(sketch, Matrix_Label);
    // The gap after "A" leaves room for the exponent, a separate text at x 380 and ten pixels
    // higher.
    sketch.text({l.inverseLabel.x, l.inverseLabel.y, "; A     ="});
    sketch.text({l.exponent.x, l.exponent.y, "-1"});
    sketch.text({l.numerator.x, l.numerator.y, "1"});
    sketch.line(l.barFrom, l.barTo, l.barWidth, colour::kWhite);
    const InversePlacement& placement = Inverse_Placement(format);
    sketch.matrix(placement.placement, Square_Entries(a, placement.placement.rows));
    Add_Question(sketch, placement.question);
    return sketch;
}

Sketch Special_Board(const MatrixCells& a, int specialKind) {
    Sketch sketch;
    Add_Label(sketch, Matrix_Label);
    const SpecialPlacement& placement = Special_Placement(specialKind);
    // Placement and entries both derive their shape from `specialKind`; passing different kinds
    // would put cells into rows or columns that the placement does not have.
    sketch.matrix(placement.placement, Special_Entries(a, specialKind));
    Add_Question(sketch, placement.question);
    return sketch;
}

// Expands along the first row for 3x3. For 2x2 it reads cells 0, 1, 3 and 4, so the rows (1, 2)
// and (3, 4) give 1 * 4 - 2 * 3 = -2. Any other format gives 0, which the inverse feedback treats
// as singular.
int Square_Determinant(const MatrixCells& a, int format) {
    if (format == Format_2x2) {
        return a[0] * a[4] - a[1] * a[3];
    }
    if (format == Format_3x3) {
        return a[0] * (a[4] * a[8] - a[5] * a[7]) - a[1] * (a[3] * a[8] - a[5] * a[6]) +
               a[2] * (a[3] * a[7] - a[4] * a[6]);
    }
    return 0;
}

// For 2x2 the diagonal is swapped and the other two entries change sign: (1, 2), (3, 4) becomes
// (4, -2), (-3, 1). Any other format than the two handled returns all zeros.
MatrixCells Adjugate(const MatrixCells& a, int format) {
    MatrixCells adj{};
    if (format == Format_2x2) {
        adj[0] = a[4];
        adj[1] = -a[1];
        adj[3] = -a[3];
        adj[4] = a[0];
    } else if (format == Format_3x3) {
        // Entry (i, j) is the cofactor of a(j, i): the minor of the other rows and columns.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Taking the other rows and columns in cyclic order builds the cofactor's sign in,
                // so no (-1)^(i+j) is needed. For i = 0, j = 1 the rows are 2, 0 and the columns
                // 1, 2, giving a[7] * a[2] - a[8] * a[1], the minor already negated.
                const int r0 = (j + 1) % 3;
                const int r1 = (j + 2) % 3;
                const int c0 = (i + 1) % 3;
                const int c1 = (i + 2) % 3;
                adj[i * 3 + j] = a[r0 * 3 + c0] * a[r1 * 3 + c1] - a[r0 * 3 + c1] * a[r1 * 3 + c0];
            }
        }
    }
    return adj;
}

Sketch Determinant_Feedback_Sketch(const DeterminantFeedback& f) {
    Sketch sketch;
    Add_Verdict(sketch, f.right, f.verdict, Determinant_Feedback_Band);
    // A right answer gets the verdict alone; the exercise is repeated only to correct a wrong one.
    if (f.right) {
        return sketch;
    }
    const DeterminantFeedbackLayout& l = Determinant_Feedback_Layout;
    // The board's centre row 148 lands at 392, and the placement below is shifted by the same
    // amount, so label, matrix and texts stay on one line.
    const int rowY = Matrix_Label.y + l.shift;
    Add_Label(sketch, {Matrix_Label.x, rowY});
    const MatrixPlacement placement =
        Shifted(Determinant_Placement(f.format, f.detKind), 0, l.shift);
    sketch.matrix(placement, Square_Entries(f.a, placement.rows));
    if (Is_Button_Exercise(f.detKind)) {
        // The exercise asked for a reason, so the line ends with the sentence for it and there are
        // no numbers to compare.
        sketch.text({Determinant_Line.x, rowY, std::string(Determinant_Zero_Line) + f.reason});
        return sketch;
    }
    sketch.text({Determinant_Line.x, rowY, std::string(Determinant_Value_Line)});
    sketch.text({l.solutionX, rowY, Cell_Text(f.solution), V20, SketchAlign::Right});
    sketch.text({l.notX, rowY, f.notSentence});
    const std::string answer = Number_Text(f.answer);
    sketch.text({l.answerX, rowY, answer});
    // The "!" follows the left-aligned answer by its estimated width, so it moves right with each
    // further character.
    Add_Exclamation(sketch, l.answerX + Estimated_Width(answer) + Exclamation_Gap, rowY);
    return sketch;
}

Sketch Inverse_Feedback_Sketch(const InverseFeedback& f) {
    Sketch sketch;
    const InverseFeedbackLayout& l = Inverse_Feedback_Layout;
    Add_Verdict(sketch, f.right, f.verdict, Inverse_Feedback_Band);
    const int determinant = Square_Determinant(f.a, f.format);
    // Stands before the early return so that a right answer about a singular matrix gets the note
    // too. The x differs because the two verdict sentences leave the row free from different
    // points on.
    if (determinant == 0) {
        sketch.text({f.right ? l.noteAfterRightX : l.noteAfterWrongX,
                     Inverse_Feedback_Band.y + Verdict_Inset_Y, std::string(Singular_Note)});
    }
    if (f.right) {
        return sketch;
    }
    // Any format but 3x3 is laid out as 2x2, as Inverse_Placement places it.
    const int size = f.format == Format_3x3 ? Square_Size(f.format) : Square_Size(Format_2x2);

    // Line 1: A, then its inverse as 1 / det A times the adjugate, ", nicht".
    const int line1Y = Matrix_Label.y + l.line1Shift;
    Add_Label(sketch, {Matrix_Label.x, line1Y});
    const MatrixPlacement exercise =
        Shifted(Inverse_Placement(f.format).placement, 0, l.line1Shift);
    sketch.matrix(exercise, Square_Entries(f.a, size));
    const MatrixEntries adjugate = Square_Entries(Adjugate(f.a, f.format), size);
    const std::string correctDeterminant = Number_Text(determinant);
    // Needed for a zero determinant as well: only its matrix part is drawn then, in the place it
    // would have after a fraction.
    const FractionTimesMatrix correct =
        Fraction_Layout(l.fractionCentreX, correctDeterminant, adjugate, size, line1Y);
    if (determinant == 0) {
        // 1 / 0 is no number: the adjugate alone stands where the product would.
        sketch.text({Inverse_Labels.inverseLabel.x, line1Y, std::string(Adjugate_Label)});
        sketch.matrix(correct.matrix, adjugate);
    } else {
        sketch.text({Inverse_Labels.inverseLabel.x, line1Y, "; A     ="});
        sketch.text({Inverse_Labels.exponent.x, line1Y - l.numeratorRaise, "-1"});
        Add_Fraction_Times_Matrix(sketch, correct, correctDeterminant, adjugate, line1Y);
    }
    // Placed from the computed ")" and not from a fixed x, since the matrix grows with its
    // entries; this holds with and without the fraction.
    sketch.text({correct.matrix.closeX + l.notGap, line1Y, f.notSentence});

    // Line 2: the learner's answer in the same form, under the fraction of line 1 as far as it
    // fits; long numbers move it to the left.
    const MatrixEntries learner = Square_Entries(f.learnerAdjugate, size);
    const std::string learnerDeterminant = Number_Text(f.learnerDeterminant);
    FractionTimesMatrix answer =
        Fraction_Layout(l.fractionCentreX, learnerDeterminant, learner, size, l.line2Y);
    const int exclamationX = answer.matrix.closeX + l.notGap;
    // How far the closing "!" would pass the right limit. With ")" at 860 it starts at 875, and
    // 875 + 25 - 875 = 25 pixels are too many.
    const int overflow = exclamationX + Exclamation_Width - l.rightLimit;
    if (overflow > 0) {
        // The widths do not depend on the centre, so a second layout that much further left ends
        // exactly at the limit: in that example the centre moves from 460 to 435.
        answer = Fraction_Layout(l.fractionCentreX - overflow, learnerDeterminant, learner, size,
                                 l.line2Y);
    }
    Add_Fraction_Times_Matrix(sketch, answer, learnerDeterminant, learner, l.line2Y);
    // Computed again from `answer`, because exclamationX still holds the position from before a
    // move to the left.
    Add_Exclamation(sketch, answer.matrix.closeX + l.notGap, l.line2Y);
    return sketch;
}

Sketch Special_Feedback_Sketch(const SpecialFeedback& f) {
    Sketch sketch;
    Add_Verdict(sketch, f.right, f.verdict, Special_Feedback_Band);
    if (f.right) {
        return sketch;
    }
    const SpecialFeedbackLayout& l = Special_Feedback_Layout;
    sketch.text({l.sentence.x, l.sentence.y, "A " + f.kindSentence});
    Add_Label(sketch, {Matrix_Label.x + l.shiftX, Matrix_Label.y + l.shiftY});
    const SpecialPlacement& placement = Special_Placement(f.specialKind);
    // Label and matrix take the same two shifts, which keeps their distance as on the board.
    sketch.matrix(Shifted(placement.placement, l.shiftX, l.shiftY),
                  Special_Entries(f.a, f.specialKind));
    return sketch;
}
