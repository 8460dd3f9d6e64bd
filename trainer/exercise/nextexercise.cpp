#include "exercise/nextexercise.h"
#include "exercise/pagerules.h"

#include "matrixpages/judging.h"

namespace {

ExerciseEngine::CellPointers pointers(Cells& m) {
    return {&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8]};
}

// Pages 5 and 6 ask only 2x2 and 3x3 matrices: other formats are drawn again.
int squareFormat(ExerciseEngine& engine) {
    int format = engine.drawFormat();
    while (format != kFormat2x2 && format != kFormat3x3) {
        format = engine.drawFormat();
    }
    return format;
}

bool makeSum(Exercise& e, ExerciseEngine& engine) {
    const bool sameFormat = engine.drawEqualFormats();
    e.formatA = engine.drawFormat();
    if (sameFormat) {
        e.formatB = e.formatA;
    } else {
        do {
            e.formatB = engine.drawFormat();
        } while (e.formatB == e.formatA);
    }
    engine.makeMatrix(pointers(e.matrixA), e.formatA);
    engine.makeMatrix(pointers(e.matrixB), e.formatB);
    return sameFormat;
}

void makeScalar(Exercise& e, ExerciseEngine& engine) {
    e.formatA = engine.drawFormat();
    engine.makeMatrix(pointers(e.matrixA), e.formatA);
    // The engine's entries are the scalar's range; a factor of 1 would be no exercise.
    ExerciseEngine::CellPointers scalarFirst = pointers(e.matrixB);
    scalarFirst[0] = &e.scalar;
    do {
        engine.makeMatrix(scalarFirst, e.formatA);
    } while (e.scalar == 1);
}

bool makeProduct(Exercise& e, ExerciseEngine& engine) {
    e.formatA = engine.drawFormat();
    const bool sameFormat = engine.drawEqualFormats();
    e.formatB =
        sameFormat ? judging::transposedFormat(e.formatA).value_or(e.formatA) : engine.drawFormat();
    engine.makeMatrix(pointers(e.matrixA), e.formatA);
    engine.makeMatrix(pointers(e.matrixB), e.formatB);
    return sameFormat;
}

} // namespace

bool makeNextExercise(int page, Exercise& e, ExerciseEngine& engine) {
    if (!isEnginePage(page)) {
        return false;
    }
    e.page = page;
    switch (page) {
    case kPageTranspose:
        e.formatA = engine.drawFormat();
        engine.makeMatrix(pointers(e.matrixA), e.formatA);
        return false;
    case kPageSum:
        return makeSum(e, engine);
    case kPageScalar:
        makeScalar(e, engine);
        return false;
    case kPageProduct:
        return makeProduct(e, engine);
    case kPageDeterminant:
        e.formatA = squareFormat(engine);
        engine.makeDeterminant(pointers(e.matrixA), e.formatA, e.detKind);
        return false;
    case kPageInverse:
        e.formatA = squareFormat(engine);
        engine.makeInverse(pointers(e.matrixA), e.formatA);
        return false;
    case kPageSpecial:
        e.specialKind = engine.makeSpecial(pointers(e.matrixA));
        return false;
    default:
        return false;
    }
}

void operatorChoice(Exercise& e, bool newExercise, ExerciseEngine& engine) {
    engine.chooseOperator(e.operatorCode, newExercise);
}
