/*
 * Fills the caller's exercise for an engine page: formats are drawn first where the page needs
 * them, then the engine writes the cells through pointers into the exercise. Formats and kinds are
 * converted between the engine's integer codes and the program's enums around each call. A seeded
 * engine gives the same exercise only while the order and number of these calls stay the same, so
 * swapping two of them changes what is drawn.
 */
#include "exercise/nextexercise.h"
#include "exercise/pagerules.h"

#include "exercise/codes.h"
#include "modes/matrix/rules/judging.h"

namespace {

// The pointers lead into `m` itself, so they hold only as long as that matrix lives.
ExerciseEngine::CellPointers pointers(Cells& m) {
    return {&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8]};
}

// Pages 5 and 6 ask only 2x2 and 3x3 matrices: other formats are drawn again.
Format squareFormat(ExerciseEngine& engine) {
    Format format = formatFromEngine(engine.drawFormat());
    while (format != Format::Matrix2x2 && format != Format::Matrix3x3) {
        format = formatFromEngine(engine.drawFormat());
    }
    return format;
}

bool makeSum(Exercise& e, ExerciseEngine& engine) {
    const bool sameFormat = engine.drawEqualFormats();
    e.formatA = formatFromEngine(engine.drawFormat());
    if (sameFormat) {
        e.formatB = e.formatA;
    } else {
        // Drawing again until B differs makes the returned false certain to mean formats that
        // cannot be added.
        do {
            e.formatB = formatFromEngine(engine.drawFormat());
        } while (e.formatB == e.formatA);
    }
    engine.makeMatrix(pointers(e.matrixA), engineCode(e.formatA));
    engine.makeMatrix(pointers(e.matrixB), engineCode(e.formatB));
    return sameFormat;
}

void makeScalar(Exercise& e, ExerciseEngine& engine) {
    e.formatA = formatFromEngine(engine.drawFormat());
    engine.makeMatrix(pointers(e.matrixA), engineCode(e.formatA));
    // The engine's entries are the scalar's range; a factor of 1 would be no exercise.
    ExerciseEngine::CellPointers scalarFirst = pointers(e.matrixB);
    // Slot 0 now leads to the scalar and the other eight still lead to matrix B, so each try may
    // also overwrite cells of B.
    scalarFirst[0] = &e.scalar;
    do {
        engine.makeMatrix(scalarFirst, engineCode(e.formatA));
    } while (e.scalar == 1);
}

bool makeProduct(Exercise& e, ExerciseEngine& engine) {
    e.formatA = formatFromEngine(engine.drawFormat());
    // Here A's format is drawn before the choice of fitting formats, the reverse of makeSum.
    const bool sameFormat = engine.drawEqualFormats();
    // A matrix multiplies with one of its transposed format, say 2x3 by 3x2. In the other case B's
    // format is drawn once and not compared, so it may still fit although false is returned.
    e.formatB = sameFormat ? judging::transposedFormat(e.formatA).value_or(e.formatA)
                           : formatFromEngine(engine.drawFormat());
    engine.makeMatrix(pointers(e.matrixA), engineCode(e.formatA));
    engine.makeMatrix(pointers(e.matrixB), engineCode(e.formatB));
    return sameFormat;
}

} // namespace

bool makeNextExercise(Page page, Exercise& e, ExerciseEngine& engine) {
    // This comes before the first write, so on other pages even the exercise's page stays as it
    // was.
    if (!isEnginePage(page)) {
        return false;
    }
    e.page = page;
    switch (page) {
    case Page::Transpose:
        e.formatA = formatFromEngine(engine.drawFormat());
        engine.makeMatrix(pointers(e.matrixA), engineCode(e.formatA));
        return false;
    case Page::Sum:
        return makeSum(e, engine);
    case Page::Scalar:
        makeScalar(e, engine);
        return false;
    case Page::Product:
        return makeProduct(e, engine);
    case Page::Determinant: {
        e.formatA = squareFormat(engine);
        // The kind goes in as the exercise holds it and is read back after the call, because the
        // engine takes it by reference.
        int kind = engineCode(e.detKind);
        engine.makeDeterminant(pointers(e.matrixA), engineCode(e.formatA), kind);
        e.detKind = determinantKindFromEngine(kind);
        return false;
    }
    case Page::Inverse:
        e.formatA = squareFormat(engine);
        engine.makeInverse(pointers(e.matrixA), engineCode(e.formatA));
        return false;
    case Page::Special:
        e.specialKind = specialKindFromEngine(engine.makeSpecial(pointers(e.matrixA)));
        return false;
    default:
        return false;
    }
}

void operatorChoice(Exercise& e, bool newExercise, ExerciseEngine& engine) {
    engine.chooseOperator(e.operatorCode, newExercise);
}
