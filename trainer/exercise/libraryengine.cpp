// The trainer's pages draw from the shipped library. Apart from the exercise maker, so that a
// program part that brings an engine of its own (a worksheet) links no library exports.

#include "exercise/nextexercise.h"

#include "matwerk.h"

namespace {

class LibraryEngine final : public ExerciseEngine {
  public:
    void makeMatrix(const CellPointers& c, int format) override {
        Matrix_erstellen(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], format);
    }
    int drawFormat() override { return Matrix_Format(); }
    bool drawEqualFormats() override { return Matrix_Gleichheit(); }
    void chooseOperator(int& code, bool choose) override { Operatorwahl(&code, choose); }
    void makeDeterminant(const CellPointers& c, int format, int& kind) override {
        Determinante_erstellen(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], format, &kind);
    }
    void makeInverse(const CellPointers& c, int format) override {
        Inverse_erstellen(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], format);
    }
    int makeSpecial(const CellPointers& c) override {
        return Spezial_erstellen(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
    }
};

} // namespace

ExerciseEngine& libraryEngine() {
    static LibraryEngine engine;
    return engine;
}
