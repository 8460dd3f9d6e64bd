// The library's C interface: unpacks the loose arguments into cell arrays and hands them to the
// generators and checkers, all drawing from the one load-time seeded generator.

#include "matwerk.h"

#include "basic_exercises.h"
#include "checkers.h"
#include "determinant_exercise.h"
#include "inverse_exercise.h"
#include "special_exercise.h"

#include <array>

using namespace matwerk::internal;

extern "C" {

// The brace list must stay in row-major order, because the generators address cells by position:
// a21 is index 3. With format 2 only a11 and a21 are written, and the other seven cells keep their
// old values.
void Matrix_erstellen(int* a11, int* a12, int* a13, int* a21, int* a22, int* a23, int* a31,
                      int* a32, int* a33, int format) {
    fill_matrix(engine_generator(), {a11, a12, a13, a21, a22, a23, a31, a32, a33}, format);
}

// Takes one value from the shared generator, so an extra call changes the matrices that follow.
int Matrix_Format() {
    return draw_format(engine_generator());
}

bool Matrix_Gleichheit() {
    return draw_equal_formats(engine_generator());
}

// The pointer is dereferenced before the call, so op must be valid even when choose is set and its
// old value is ignored.
std::string Operatorwahl(int* op, bool choose) {
    return choose_operator(engine_generator(), *op, choose);
}

// kind is written before the format is looked at, so it must be valid for every format. For
// example, kind 4 in format 3 with a first row 2, 5 and factor 3 gives a second row 6, 15, and
// 2*15 - 5*6 = 0.
void Determinante_erstellen(int* a11, int* a12, int* a13, int* a21, int* a22, int* a23, int* a31,
                            int* a32, int* a33, int format, int* kind) {
    make_determinant_exercise(engine_generator(), {a11, a12, a13, a21, a22, a23, a31, a32, a33},
                              format, kind);
}

void Inverse_erstellen(int* a11, int* a12, int* a13, int* a21, int* a22, int* a23, int* a31,
                       int* a32, int* a33, int format) {
    make_inverse_exercise(engine_generator(), {a11, a12, a13, a21, a22, a23, a31, a32, a33},
                          format);
}

// Works on integers, with the adjugate and determinant apart, so no fractions are compared. For
// the rows 1, 2 and 3, 4 the accepted answer is u = 4, -2, -3, 1 with d = -2.
bool InverseBerechnen(int a11, int a12, int a13, int a21, int a22, int a23, int a31, int a32,
                      int a33, int u11, int u12, int u13, int u21, int u22, int u23, int u31,
                      int u32, int u33, int d, int format) {
    return check_inverse_answer({a11, a12, a13, a21, a22, a23, a31, a32, a33},
                                {u11, u12, u13, u21, u22, u23, u31, u32, u33}, d, format);
}

int Spezial_erstellen(int* a11, int* a12, int* a13, int* a21, int* a22, int* a23, int* a31,
                      int* a32, int* a33) {
    return make_special_exercise(engine_generator(), {a11, a12, a13, a21, a22, a23, a31, a32, a33});
}

// The temporary arrays live until the call returns, which keeps the spans made from them valid. Op
// -1 multiplies cell by cell and is no matrix product: x = 3, 4 and y = 2, -1 need z = 6, -4.
bool Berechnen_Var2(int x1, int x2, int y1, int y2, int z1, int z2, int op) {
    return check_cells(std::array{x1, x2}, std::array{y1, y2}, std::array{z1, z2}, op);
}

bool Berechnen_Var3(int x1, int x2, int x3, int y1, int y2, int y3, int z1, int z2, int z3,
                    int op) {
    return check_cells(std::array{x1, x2, x3}, std::array{y1, y2, y3}, std::array{z1, z2, z3}, op);
}

bool Berechnen_Var4(int x1, int x2, int x3, int x4, int y1, int y2, int y3, int y4, int z1, int z2,
                    int z3, int z4, int op) {
    return check_cells(std::array{x1, x2, x3, x4}, std::array{y1, y2, y3, y4},
                       std::array{z1, z2, z3, z4}, op);
}

// No shape is passed, so six cells may be 2x3 or 3x2; x, y and z must list their cells in the same
// order.
bool Berechnen_Var6(int x1, int x2, int x3, int x4, int x5, int x6, int y1, int y2, int y3, int y4,
                    int y5, int y6, int z1, int z2, int z3, int z4, int z5, int z6, int op) {
    return check_cells(std::array{x1, x2, x3, x4, x5, x6}, std::array{y1, y2, y3, y4, y5, y6},
                       std::array{z1, z2, z3, z4, z5, z6}, op);
}

bool Berechnen_Var9(int x1, int x2, int x3, int x4, int x5, int x6, int x7, int x8, int x9, int y1,
                    int y2, int y3, int y4, int y5, int y6, int y7, int y8, int y9, int z1, int z2,
                    int z3, int z4, int z5, int z6, int z7, int z8, int z9, int op) {
    return check_cells(std::array{x1, x2, x3, x4, x5, x6, x7, x8, x9},
                       std::array{y1, y2, y3, y4, y5, y6, y7, y8, y9},
                       std::array{z1, z2, z3, z4, z5, z6, z7, z8, z9}, op);
}

} // extern "C"
