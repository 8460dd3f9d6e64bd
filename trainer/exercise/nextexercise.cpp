#include "exercise/nextexercise.h"

#include "matrixpages/judging.h"
#include "matwerk.h"

namespace {

void generateMatrix(Cells& m, int format) {
    Matrix_erstellen(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8], format);
}

// Pages 5 and 6 ask only 2x2 and 3x3 matrices: other formats are drawn again.
int squareFormat() {
    int format = Matrix_Format();
    while (format != kFormat2x2 && format != kFormat3x3) {
        format = Matrix_Format();
    }
    return format;
}

bool makeSum(Exercise& e) {
    const bool sameFormat = Matrix_Gleichheit();
    e.formatA = Matrix_Format();
    if (sameFormat) {
        e.formatB = e.formatA;
    } else {
        do {
            e.formatB = Matrix_Format();
        } while (e.formatB == e.formatA);
    }
    generateMatrix(e.matrixA, e.formatA);
    generateMatrix(e.matrixB, e.formatB);
    return sameFormat;
}

void makeScalar(Exercise& e) {
    e.formatA = Matrix_Format();
    generateMatrix(e.matrixA, e.formatA);
    // The engine's entries are the scalar's range; a factor of 1 would be no exercise.
    do {
        Matrix_erstellen(&e.scalar, &e.matrixB[1], &e.matrixB[2], &e.matrixB[3], &e.matrixB[4],
                         &e.matrixB[5], &e.matrixB[6], &e.matrixB[7], &e.matrixB[8], e.formatA);
    } while (e.scalar == 1);
}

bool makeProduct(Exercise& e) {
    e.formatA = Matrix_Format();
    const bool sameFormat = Matrix_Gleichheit();
    e.formatB =
        sameFormat ? judging::transposedFormat(e.formatA).value_or(e.formatA) : Matrix_Format();
    generateMatrix(e.matrixA, e.formatA);
    generateMatrix(e.matrixB, e.formatB);
    return sameFormat;
}

} // namespace

bool makeNextExercise(int page, Exercise& e) {
    if (page < kPageTranspose || page > kPageSpecial) {
        return false;
    }
    e.page = page;
    Cells& a = e.matrixA;
    switch (page) {
    case kPageTranspose:
        e.formatA = Matrix_Format();
        generateMatrix(a, e.formatA);
        return false;
    case kPageSum:
        return makeSum(e);
    case kPageScalar:
        makeScalar(e);
        return false;
    case kPageProduct:
        return makeProduct(e);
    case kPageDeterminant:
        e.formatA = squareFormat();
        Determinante_erstellen(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8],
                               e.formatA, &e.detKind);
        return false;
    case kPageInverse:
        e.formatA = squareFormat();
        Inverse_erstellen(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], e.formatA);
        return false;
    case kPageSpecial:
        e.specialKind =
            Spezial_erstellen(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8]);
        return false;
    default:
        return false;
    }
}

void operatorChoice(Exercise& e, bool newExercise) {
    Operatorwahl(&e.operatorCode, newExercise);
}
