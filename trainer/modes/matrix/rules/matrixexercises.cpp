/*
 * Fills an Exercise from the engine and judges the finished one. The make functions draw formats
 * before matrices, because makeMatrix needs the format's code. The judge functions pass the
 * exercise's fields to the rules in judging and store the verdict in answerRight.
 */
#include "modes/matrix/rules/matrixexercises.h"

#include "exercise/codes.h"
#include "modes/matrix/rules/judging.h"

namespace matrixexercises {

namespace {

// The snapshot keeps the exercise as the transpose check sees it: no second operand, and nothing
// left over beside or below a 2 x 3 or 3 x 2 operand. The learner's cells stay as typed.
void zeroTransposeFill(Cells& a, Cells& b, Format formatA) {
    b.fill(0);
    // Cells are numbered three to a row: 6, 7, 8 are the third row and 2, 5, 8 the third column.
    if (formatA == Format::Matrix2x3) {
        a[6] = a[7] = a[8] = 0;
    } else if (formatA == Format::Matrix3x2) {
        a[2] = a[5] = a[8] = 0;
    }
}

} // namespace

bool makeTranspose(Exercise& e, ExerciseEngine& engine) {
    e.formatA = formatFromEngine(engine.drawFormat());
    engine.makeMatrix(cellPointers(e.matrixA), engineCode(e.formatA));
    return false;
}

bool makeSum(Exercise& e, ExerciseEngine& engine) {
    // Asked before the first format, whereas makeProduct asks after it. Swapping the calls would
    // give the engine's draws another meaning.
    const bool sameFormat = engine.drawEqualFormats();
    e.formatA = formatFromEngine(engine.drawFormat());
    if (sameFormat) {
        e.formatB = e.formatA;
    } else {
        // Draws again until the formats differ, so a false return here means that the sum is not
        // defined.
        do {
            e.formatB = formatFromEngine(engine.drawFormat());
        } while (e.formatB == e.formatA);
    }
    engine.makeMatrix(cellPointers(e.matrixA), engineCode(e.formatA));
    engine.makeMatrix(cellPointers(e.matrixB), engineCode(e.formatB));
    return sameFormat;
}

bool makeScalar(Exercise& e, ExerciseEngine& engine) {
    e.formatA = formatFromEngine(engine.drawFormat());
    engine.makeMatrix(cellPointers(e.matrixA), engineCode(e.formatA));
    // The engine's entries are the scalar's range; a factor of 1 would be no exercise.
    ExerciseEngine::CellPointers scalarFirst = cellPointers(e.matrixB);
    // The first entry is redirected into e.scalar; the other pointers still lead into matrixB,
    // which serves as scratch space.
    scalarFirst[0] = &e.scalar;
    do {
        engine.makeMatrix(scalarFirst, engineCode(e.formatA));
    } while (e.scalar == 1);
    return false;
}

bool makeProduct(Exercise& e, ExerciseEngine& engine) {
    e.formatA = formatFromEngine(engine.drawFormat());
    const bool sameFormat = engine.drawEqualFormats();
    // A compatible B takes A's transposed format, such as 3 x 2 for 2 x 3. A freely drawn B can
    // still happen to fit, so false does not mean an undefined product.
    e.formatB = sameFormat ? judging::transposedFormat(e.formatA).value_or(e.formatA)
                           : formatFromEngine(engine.drawFormat());
    engine.makeMatrix(cellPointers(e.matrixA), engineCode(e.formatA));
    engine.makeMatrix(cellPointers(e.matrixB), engineCode(e.formatB));
    return sameFormat;
}

void judgeTranspose(Exercise& e) {
    // Must run before judging, and it changes the exercise itself, not a copy.
    zeroTransposeFill(e.matrixA, e.matrixB, e.formatA);
    e.answerRight = judging::judgeTranspose(e.matrixA, e.formatA, e.resultForm, e.answer);
}

void judgeSum(Exercise& e) {
    e.answerRight = judging::judgeSum(e.matrixA, e.formatA, e.matrixB, e.formatB, e.operatorCode,
                                      e.resultForm, e.answer);
}

void judgeScalar(Exercise& e) {
    e.answerRight =
        judging::judgeScalarMultiple(e.matrixA, e.formatA, e.scalar, e.resultForm, e.answer);
}

void judgeProduct(Exercise& e) {
    e.answerRight = judging::judgeProduct(e.matrixA, e.formatA, e.matrixB, e.formatB, e.resultForm,
                                          e.answer, e.solution);
}

} // namespace matrixexercises
