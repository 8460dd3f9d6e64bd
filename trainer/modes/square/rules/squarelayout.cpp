/*
 * Computes where everything on the determinant, inverse and special-matrix pages is painted and
 * returns it as sketches, without touching a window. The board functions place the exercise from
 * fixed coordinates and the placement tables. The feedback functions start with the verdict and,
 * for a wrong answer, repeat the exercise lower down by shifting those same placements, so moving
 * a board also moves its feedback. The inverse feedback also lays out fractions whose width
 * depends on the numbers, using an estimate of text width. Items are added in painting order.
 */
#include "modes/square/rules/squarelayout.h"
#include "exercise/cellmath.h"
#include "exercise/colours.h"
#include "modes/square/rules/squareplacements.h"
#include "words.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

using words::Word;

namespace {

constexpr SketchFont kV20 = SketchFont::Verdana20;
constexpr SketchFont kV48 = SketchFont::Verdana48;
constexpr SketchFont kV64 = SketchFont::Verdana64;
constexpr SketchFont kV80 = SketchFont::Verdana80;

// The right edge and top of "A =" on all three boards. Its y is the row the feedback shifts start
// from, so a change here moves the feedback labels too.
constexpr platform::Point kMatrixLabel{240, 148};

// --- page 5 ---

constexpr platform::Point kDeterminantQuestion{545, 125};
constexpr platform::Point kDeterminantLine{370, 148};
constexpr std::string_view kDeterminantZeroLine = "   ;   det A = 0";
constexpr std::string_view kDeterminantValueLine = ";      det A =";

// --- page 6 ---

struct InverseLabels {
    platform::Point inverseLabel; // "; A     ="
    platform::Point exponent;     // "-1"
    platform::Point numerator;    // "1"
    platform::Point barFrom;
    platform::Point barTo;
    int barWidth;
};
// Measured from the row at 148, the exponent and the numerator stand 10 higher and the bar 13
// lower. kInverseFeedbackLayout repeats these distances as numeratorRaise and barDrop; change both
// together to keep board and feedback alike.
constexpr InverseLabels kInverseLabels{{350, 148}, {380, 138}, {453, 138},
                                       {440, 161}, {480, 161}, 2};

// --- feedback ---

// The verdict stands this far below the top of the band, at its left.
constexpr int kVerdictInsetX = 10;
constexpr int kVerdictInsetY = 3;
// The tall "!" stands this far above the row it closes.
constexpr int kExclamationRaise = 20;
// "!" of Font_Verdana64, generously.
constexpr int kExclamationWidth = 25;
constexpr int kExclamationGap = 4;
// Rows of a matrix are 20 apart; the tall parentheses of two or three rows stand this far above
// the centre row, as on the boards.
constexpr int kRowPitch = 20;
constexpr int kBracketRise2Rows = 18;
constexpr int kBracketRise3Rows = 36;
// Room beside the estimated width of a number: under the fraction bar, between two columns.
constexpr int kBarPadding = 6;
constexpr int kColumnPadding = 8;

struct DeterminantFeedbackLayout {
    int shift;     // from the board's rows down into the band
    int solutionX; // right edge of det A
    int notX;      // ", nicht"
    int answerX;   // the learner's value, left-aligned
};
// The shift puts the feedback row at 148 + 244 = 392. The solution ends at 540 and the "not" text
// starts at 541, so the two meet whatever the solution's length.
constexpr DeterminantFeedbackLayout kDeterminantFeedbackLayout{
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
// The first line stands at 148 + 175 = 323 and the learner's at 413, 90 lower. Both start from the
// same fraction centre, so the two fractions stand under each other unless long numbers push the
// second aside.
constexpr InverseFeedbackLayout kInverseFeedbackLayout{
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
constexpr int kAdjugatePitch2x2 = 40;
constexpr int kAdjugatePitch3x3 = 50;
constexpr std::string_view kSingularNote = words::word(Word::SingularFeedback);
constexpr std::string_view kAdjugateLabel = "; adj A =";

struct SpecialFeedbackLayout {
    int shiftX;
    int shiftY;
    platform::Point sentence;
};
// The shifts put the label at 240 + 360 = 600 and on row 148 + 250 = 398, the same row as the
// sentence that starts at 205.
constexpr SpecialFeedbackLayout kSpecialFeedbackLayout{
    .shiftX = 360, .shiftY = 250, .sentence = {205, 398}};

// Unlike cellText this adds no leading blanks, which would count in estimatedWidth and push
// left-aligned numbers to the right.
std::string numberText(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

// Counts characters, a minus sign like a digit, because no font can be measured without a window.
// Places that depend on it add some padding.
int estimatedWidth(std::string_view digits) {
    return static_cast<int>(digits.size()) * kDigitAdvance;
}

// The cells keep a stride of 3 for each size: a 2x2 matrix is read from cells 0, 1, 3 and 4.
// Entries outside the size stay 0.
MatrixEntries squareEntries(const Cells& a, int size) {
    MatrixEntries entries{};
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            entries[i][j] = a[i * 3 + j];
        }
    }
    return entries;
}

SpecialShape shapeOf(SpecialKind specialKind) {
    if (specialKind == SpecialKind::Row) {
        return SpecialShape::Row;
    }
    if (specialKind == SpecialKind::Column) {
        return SpecialShape::Column;
    }
    return SpecialShape::Square;
}

// A row matrix shows the middle row, a column matrix the middle column of the nine cells.
MatrixEntries specialEntries(const Cells& a, SpecialKind specialKind) {
    // Moves the shown row or column to index 0, since Sketch::matrix reads as many entries from
    // there as the placement has rows and columns.
    MatrixEntries entries{};
    switch (shapeOf(specialKind)) {
    case SpecialShape::Row:
        entries[0] = {a[3], a[4], a[5]};
        break;
    case SpecialShape::Column:
        entries[0][0] = a[1];
        entries[1][0] = a[4];
        entries[2][0] = a[7];
        break;
    case SpecialShape::Square:
        entries = squareEntries(a, 3);
        break;
    }
    return entries;
}

void addLabel(Sketch& sketch, platform::Point at) {
    sketch.text({at.x, at.y, "A =", kV20, SketchAlign::Right});
}

void addQuestion(Sketch& sketch, platform::Point at) {
    sketch.text({at.x, at.y, "?", kV64, SketchAlign::Centre, colour::kWrongRed});
}

void addVerdict(Sketch& sketch, bool right, const std::string& verdict,
                const platform::Rect& band) {
    // The picture has a fixed place of its own; the band positions just the text.
    const picturebuttons::Picture& picture =
        right ? picturebuttons::kRightPicture : picturebuttons::kWrongPicture;
    sketch.picture(picture.number, picture.place);
    sketch.text({band.x + kVerdictInsetX, band.y + kVerdictInsetY, verdict, kV20, SketchAlign::Left,
                 right ? colour::kRightGreen : colour::kWrongRed});
}

void addExclamation(Sketch& sketch, int x, int rowY) {
    sketch.text(
        {x, rowY - kExclamationRaise, "!", kV64, SketchAlign::Left, colour::kExclamationBlue});
}

// A matrix of `rows` x `columns` whose "(" stands at openX, around the centre row centreY.
MatrixPlacement placementAround(int rows, int columns, int openX, int pitch, int closingGap,
                                int centreY) {
    // closeX is a placeholder until the last column is known. A single row keeps the small bracket
    // font on the centre row set here.
    MatrixPlacement p{rows, columns, {}, {}, kV20, centreY, openX, 0};
    for (int j = 0; j < columns; ++j) {
        p.columnX[j] = openX + pitch * (j + 1);
    }
    // Needs at least one column and at most three, the size of columnX.
    p.closeX = p.columnX[columns - 1] + closingGap;
    for (int i = 0; i < rows; ++i) {
        // Spreads the rows evenly around centreY. For 413, three rows stand at 393, 413 and 433
        // with the brackets at 377; two rows stand at 403 and 423 with the brackets at 395.
        p.rowY[i] = centreY + kRowPitch * i - kRowPitch * (rows - 1) / 2;
    }
    if (rows == 2) {
        p.bracketFont = kV48;
        p.bracketY = centreY - kBracketRise2Rows;
    } else if (rows == 3) {
        p.bracketFont = kV80;
        p.bracketY = centreY - kBracketRise3Rows;
    }
    return p;
}

int widestEntry(const MatrixEntries& entries, int size) {
    int widest = 0;
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            widest = std::max(widest, estimatedWidth(numberText(entries[i][j])));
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

// Works from the centre of the bar to the right, so long numbers widen the bar and the columns
// instead of overlapping. With short numbers, centre 460 and size 3, the bar is 60 wide, "("
// stands at 460 + 30 + 10 = 500, the columns end at 550, 600 and 650, and ")" stands at 665.
FractionTimesMatrix fractionLayout(int centreX, const std::string& denominator,
                                   const MatrixEntries& entries, int size, int centreY) {
    const InverseFeedbackLayout& l = kInverseFeedbackLayout;
    const int barWidth = std::max(l.minimumBarWidth, estimatedWidth(denominator) + kBarPadding);
    const int half = barWidth / 2;
    const int basePitch = size == 3 ? kAdjugatePitch3x3 : kAdjugatePitch2x2;
    // One pitch serves all columns, taken from the widest entry, so that the columns stay evenly
    // spaced.
    const int pitch = std::max(basePitch, widestEntry(entries, size) + kColumnPadding);
    return {
        centreX, half,
        placementAround(size, size, centreX + half + l.matrixGap, pitch, l.closingGap, centreY)};
}

// Expects f to come from fractionLayout with the same denominator, entries and centreY; other
// values would not fit the bar and columns measured there.
void addFractionTimesMatrix(Sketch& sketch, const FractionTimesMatrix& f,
                            const std::string& denominator, const MatrixEntries& entries,
                            int centreY) {
    const InverseFeedbackLayout& l = kInverseFeedbackLayout;
    sketch.text({f.centreX, centreY - l.numeratorRaise, "1", kV20, SketchAlign::Centre});
    sketch.line({f.centreX - f.barHalfWidth, centreY + l.barDrop},
                {f.centreX + f.barHalfWidth, centreY + l.barDrop}, kInverseLabels.barWidth,
                colour::kWhite);
    sketch.text({f.centreX, centreY + l.denominatorDrop, denominator, kV20, SketchAlign::Centre});
    sketch.matrix(f.matrix, entries);
}

} // namespace

const MatrixPlacement& determinantPlacement(Format format, DeterminantKind detKind) {
    // Proportional rows or columns have a wider layout of their own in the table.
    const bool wide = detKind == DeterminantKind::ProportionalRows ||
                      detKind == DeterminantKind::ProportionalColumns;
    // Anything but 3x3 counts as 2x2, so the search also has a format to look for when another one
    // comes in.
    const Format squareFormat = format == Format::Matrix3x3 ? Format::Matrix3x3 : Format::Matrix2x2;
    for (const DeterminantPlacement& row : kDeterminantPlacements) {
        if (row.format == squareFormat && row.wide == wide) {
            return row.placement;
        }
    }
    // The function returns a reference and needs a row to refer to even if none matches.
    return kDeterminantPlacements.back().placement;
}

const InversePlacement& inversePlacement(Format format) {
    // Relies on the order of the table: the 2x2 placement first, then the 3x3 one.
    return format == Format::Matrix3x3 ? kInversePlacements[1] : kInversePlacements[0];
}

const SpecialPlacement& specialPlacement(SpecialKind specialKind) {
    const SpecialShape shape = shapeOf(specialKind);
    for (const SpecialPlacement& row : kSpecialPlacements) {
        if (row.shape == shape) {
            return row;
        }
    }
    return kSpecialPlacements.back();
}

Sketch answerButtonsSketch(std::span<const AnswerButton> buttons) {
    Sketch sketch;
    for (const AnswerButton& button : buttons) {
        sketch.picture(button.normalPicture, buttonRect(button));
    }
    return sketch;
}

Sketch pressedAnswerButtonSketch(const AnswerButton& button) {
    Sketch sketch;
    // The pressed picture starts one pixel lower than the button's origin and has its own height,
    // so it cannot reuse buttonRect.
    sketch.picture(button.pressedPicture, {button.origin.x, button.origin.y + 1, kAnswerButtonWidth,
                                           kPressedButtonHeight});
    return sketch;
}

Sketch determinantBoard(const Cells& a, Format format, DeterminantKind detKind) {
    Sketch sketch;
    addLabel(sketch, kMatrixLabel);
    const MatrixPlacement& placement = determinantPlacement(format, detKind);
    // The size comes from the placement and not from the format, so the entries always match the
    // rows being drawn.
    sketch.matrix(placement, squareEntries(a, placement.rows));
    addQuestion(sketch, kDeterminantQuestion);
    // A zero determinant asks for its reason: the answer buttons appear and the check button's
    // place is filled white. Otherwise a value is asked and the check button is drawn.
    if (isZeroReason(detKind)) {
        sketch.fill(kCheckButtonRect, colour::kWhite);
        sketch.text({kDeterminantLine.x, kDeterminantLine.y, std::string(kDeterminantZeroLine)});
        sketch.append(answerButtonsSketch(kDeterminantAnswerButtons));
    } else {
        sketch.text({kDeterminantLine.x, kDeterminantLine.y, std::string(kDeterminantValueLine)});
        sketch.picture(kCheckButtonPicture, kCheckButtonRect);
    }
    return sketch;
}

Sketch inverseBoard(const Cells& a, Format format) {
    Sketch sketch;
    const InverseLabels& l = kInverseLabels;
    addLabel(sketch, kMatrixLabel);
    // The blanks after A leave room for the exponent, which is a separate text because it stands
    // higher.
    sketch.text({l.inverseLabel.x, l.inverseLabel.y, "; A     ="});
    sketch.text({l.exponent.x, l.exponent.y, "-1"});
    sketch.text({l.numerator.x, l.numerator.y, "1"});
    sketch.line(l.barFrom, l.barTo, l.barWidth, colour::kWhite);
    const InversePlacement& placement = inversePlacement(format);
    sketch.matrix(placement.placement, squareEntries(a, placement.placement.rows));
    addQuestion(sketch, placement.question);
    return sketch;
}

Sketch specialBoard(const Cells& a, SpecialKind specialKind) {
    Sketch sketch;
    addLabel(sketch, kMatrixLabel);
    const SpecialPlacement& placement = specialPlacement(specialKind);
    sketch.matrix(placement.placement, specialEntries(a, specialKind));
    addQuestion(sketch, placement.question);
    return sketch;
}

Sketch determinantFeedbackSketch(const DeterminantFeedback& f) {
    Sketch sketch;
    addVerdict(sketch, f.right, f.verdict, kDeterminantFeedbackBand);
    if (f.right) {
        return sketch;
    }
    const DeterminantFeedbackLayout& l = kDeterminantFeedbackLayout;
    const int rowY = kMatrixLabel.y + l.shift;
    addLabel(sketch, {kMatrixLabel.x, rowY});
    // shifted works on a copy, so the table entry that the board uses keeps its place.
    const MatrixPlacement placement =
        shifted(determinantPlacement(f.format, f.detKind), 0, l.shift);
    sketch.matrix(placement, squareEntries(f.a, placement.rows));
    if (isZeroReason(f.detKind)) {
        // A zero reason has no typed number to compare, so the line ends with the reason and the
        // value layout below is skipped.
        sketch.text({kDeterminantLine.x, rowY, std::string(kDeterminantZeroLine) + f.reason});
        return sketch;
    }
    sketch.text({kDeterminantLine.x, rowY, std::string(kDeterminantValueLine)});
    sketch.text({l.solutionX, rowY, cellText(f.solution), kV20, SketchAlign::Right});
    sketch.text({l.notX, rowY, f.notSentence});
    const std::string answer = numberText(f.answer);
    sketch.text({l.answerX, rowY, answer});
    // Follows the learner's number by its estimated width: it starts at 605, plus that width, plus
    // a gap of 4.
    addExclamation(sketch, l.answerX + estimatedWidth(answer) + kExclamationGap, rowY);
    return sketch;
}

Sketch inverseFeedbackSketch(const InverseFeedback& f) {
    Sketch sketch;
    const InverseFeedbackLayout& l = kInverseFeedbackLayout;
    addVerdict(sketch, f.right, f.verdict, kInverseFeedbackBand);
    // A determinant that cannot be given counts as 0 and so takes the singular path below. The
    // note appears after a right answer as well, which is why it comes before the early return.
    const int determinant = cellmath::determinant(f.a, f.format).value_or(0);
    if (determinant == 0) {
        sketch.text({f.right ? l.noteAfterRightX : l.noteAfterWrongX,
                     kInverseFeedbackBand.y + kVerdictInsetY, std::string(kSingularNote)});
    }
    if (f.right) {
        return sketch;
    }
    // Line 1: A, then its inverse as 1 / det A times the adjugate, ", nicht".
    const int line1Y = kMatrixLabel.y + l.line1Shift;
    addLabel(sketch, {kMatrixLabel.x, line1Y});
    const MatrixPlacement exercise = shifted(inversePlacement(f.format).placement, 0, l.line1Shift);
    // Any format but 3x3 is laid out as 2x2, as its placement has it.
    const int size = exercise.rows;
    sketch.matrix(exercise, squareEntries(f.a, size));
    const MatrixEntries adjugate = squareEntries(cellmath::adjugate(f.a, f.format), size);
    const std::string correctDeterminant = numberText(determinant);
    // Laid out for a zero determinant too, because its matrix part places the adjugate in both
    // branches.
    const FractionTimesMatrix correct =
        fractionLayout(l.fractionCentreX, correctDeterminant, adjugate, size, line1Y);
    if (determinant == 0) {
        // 1 / 0 is no number: the adjugate alone stands where the product would.
        sketch.text({kInverseLabels.inverseLabel.x, line1Y, std::string(kAdjugateLabel)});
        sketch.matrix(correct.matrix, adjugate);
    } else {
        sketch.text({kInverseLabels.inverseLabel.x, line1Y, "; A     ="});
        sketch.text({kInverseLabels.exponent.x, line1Y - l.numeratorRaise, "-1"});
        addFractionTimesMatrix(sketch, correct, correctDeterminant, adjugate, line1Y);
    }
    sketch.text({correct.matrix.closeX + l.notGap, line1Y, f.notSentence});

    // Line 2: the learner's answer in the same form, under the fraction of line 1 as far as it
    // fits; long numbers move it to the left.
    const MatrixEntries learner = squareEntries(f.learnerAdjugate, size);
    const std::string learnerDeterminant = numberText(f.learnerDeterminant);
    // A first try at the usual centre, needed to learn how far the line reaches.
    FractionTimesMatrix answer =
        fractionLayout(l.fractionCentreX, learnerDeterminant, learner, size, l.line2Y);
    const int exclamationX = answer.matrix.closeX + l.notGap;
    // The room up to the right limit includes the "!". If ")" stands at 850, the "!" starts at 865
    // and ends at 890, 15 past the limit of 875, so the centre moves from 460 to 445. One
    // correction is enough: the widths do not depend on the centre, so the whole line moves by the
    // same 15.
    const int overflow = exclamationX + kExclamationWidth - l.rightLimit;
    if (overflow > 0) {
        answer = fractionLayout(l.fractionCentreX - overflow, learnerDeterminant, learner, size,
                                l.line2Y);
    }
    addFractionTimesMatrix(sketch, answer, learnerDeterminant, learner, l.line2Y);
    // Worked out again from the final layout, since exclamationX still holds the place before a
    // move to the left.
    addExclamation(sketch, answer.matrix.closeX + l.notGap, l.line2Y);
    return sketch;
}

Sketch specialFeedbackSketch(const SpecialFeedback& f) {
    Sketch sketch;
    addVerdict(sketch, f.right, f.verdict, kSpecialFeedbackBand);
    if (f.right) {
        return sketch;
    }
    const SpecialFeedbackLayout& l = kSpecialFeedbackLayout;
    sketch.text({l.sentence.x, l.sentence.y, "A " + f.kindSentence});
    addLabel(sketch, {kMatrixLabel.x + l.shiftX, kMatrixLabel.y + l.shiftY});
    // The feedback repeats the board's own placement for this kind, so a row or column matrix
    // keeps its shape; entries and placement must be chosen by the same kind.
    const SpecialPlacement& placement = specialPlacement(f.specialKind);
    sketch.matrix(shifted(placement.placement, l.shiftX, l.shiftY),
                  specialEntries(f.a, f.specialKind));
    return sketch;
}
