/*
 * Makes the exercises on determinants, inverses and special matrices, and stores the verdict on an
 * answer in answerRight. The engine writes through pointers to the exercise's own cells and speaks
 * integer codes, which are turned into enums here. A button's verdict has to be stored before
 * judgeDeterminant runs, which leaves it alone for a zero reason.
 */
#include "modes/square/rules/squareexercises.h"

#include "exercise/codes.h"
#include "matwerk.h"
#include "modes/matrix/rules/judging.h"
#include "modes/square/rules/answerbuttons.h"

#include <variant>

namespace squareexercises {

namespace {

// Pages 5 and 6 ask only 2x2 and 3x3 matrices: other formats are drawn again.
Format squareFormat(ExerciseEngine& engine) {
    // Repeats until the format is square; each rejected draw still takes one from the engine.
    Format format = formatFromEngine(engine.drawFormat());
    while (format != Format::Matrix2x2 && format != Format::Matrix3x3) {
        format = formatFromEngine(engine.drawFormat());
    }
    return format;
}

} // namespace

bool makeDeterminant(Exercise& e, ExerciseEngine& engine) {
    e.formatA = squareFormat(engine);
    // The kind goes in as a code and is read back after the call, so detKind follows what the
    // engine leaves in it.
    int kind = engineCode(e.detKind);
    engine.makeDeterminant(cellPointers(e.matrixA), engineCode(e.formatA), kind);
    e.detKind = determinantKindFromEngine(kind);
    return false;
}

bool makeInverse(Exercise& e, ExerciseEngine& engine) {
    e.formatA = squareFormat(engine);
    engine.makeInverse(cellPointers(e.matrixA), engineCode(e.formatA));
    return false;
}

bool makeSpecial(Exercise& e, ExerciseEngine& engine) {
    e.specialKind = specialKindFromEngine(engine.makeSpecial(cellPointers(e.matrixA)));
    return false;
}

void judgeDeterminant(Exercise& e) {
    // A reason was judged by the answer button before this call.
    if (!isZeroReason(e.detKind)) {
        e.answerRight = judging::judgeDeterminantValue(e.matrixA, e.formatA, e.answer, e.solution);
    }
}

void judgeInverse(Exercise& e) {
    const Cells& a = e.matrixA;
    const Cells& u = e.answer;
    e.answerRight =
        InverseBerechnen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], u[0], u[1], u[2],
                         u[3], u[4], u[5], u[6], u[7], u[8], e.solution[0], engineCode(e.formatA));
}

void judgeSpecial(Exercise&) {}

void judgeReasonButton(Exercise& e, AnswerKind kind) {
    // Null when the variant holds the other page's kind, which makes the answer wrong without a
    // comparison.
    const auto* reason = std::get_if<DeterminantKind>(&kind);
    e.answerRight =
        reason != nullptr && determinantButtonRight(e.detKind, *reason, e.formatA, e.matrixA);
}

void judgeKindButton(Exercise& e, AnswerKind kind) {
    const auto* special = std::get_if<SpecialKind>(&kind);
    e.answerRight = special != nullptr && specialButtonRight(e.specialKind, *special, e.matrixA);
}

} // namespace squareexercises
