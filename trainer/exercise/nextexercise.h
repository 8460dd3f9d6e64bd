#pragma once

// Making an exercise apart from painting it: the page routines ask for the next exercise here,
// then paint what the value holds. The engine is asked in the order the pages have always asked
// it, so a seeded engine gives the same exercises as before.

#include "exercise/exercise.h"

#include <array>

// The engine calls an exercise is made with, one for each of the engine's generator exports. They
// take the engine's own codes; the exercise maker converts them (exercise/codes.h).
// The trainer's pages use the shipped library; a worksheet passes an engine object of its own,
// so that it makes exactly the exercises a page would make from the same seed.
class ExerciseEngine {
  public:
    using CellPointers = std::array<int*, 9>;

    virtual ~ExerciseEngine() = default;
    virtual void makeMatrix(const CellPointers& cells, int format) = 0;
    virtual int drawFormat() = 0;
    virtual bool drawEqualFormats() = 0;
    virtual void chooseOperator(int& code, bool choose) = 0;
    virtual void makeDeterminant(const CellPointers& cells, int format, int& kind) = 0;
    virtual void makeInverse(const CellPointers& cells, int format) = 0;
    virtual int makeSpecial(const CellPointers& cells) = 0;
};

// The engine's cell arguments for the nine cells of a matrix.
inline ExerciseEngine::CellPointers cellPointers(Cells& m) {
    return {&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8]};
}

// The shipped library's exports, the engine of the trainer's own pages.
ExerciseEngine& libraryEngine();

// The next exercise of exercise page page (1 .. 7) into exercise; any other page leaves it alone.
// Page 2's operator is not chosen here: the engine is asked for it on every repaint of that
// page, before this runs (see operatorChoice).
// Returns the engine's choice of compatible formats on pages 2 and 4, otherwise false.
bool makeNextExercise(Page page, Exercise& exercise, ExerciseEngine& engine = libraryEngine());

// Page 2's operator. The engine keeps the last one unless a new exercise is due.
void operatorChoice(Exercise& exercise, bool newExercise, ExerciseEngine& engine = libraryEngine());
