#pragma once

// matwerk: the exercise engine. Makes every random choice of the trainer, builds the exercise
// matrices and checks answers.
//
// A matrix is nine cells a11, a12, a13, a21, ... a33 in row-major order. Generators take nine
// pointers to those cells and write only the cells of the requested format; all pointers must be
// valid. Format codes: 0 = 1x2, 1 = 1x3, 2 = 2x1, 3 = 2x2, 4 = 2x3, 5 = 3x1, 6 = 3x2, 7 = 3x3.
// The generator is seeded once from the clock when the library is loaded.

#include <string>

#define MATWERK_API __attribute__((visibility("default")))

extern "C" {

// Fills the cells of `format` with random entries (-9..-1, 1..9) in row order. A code outside
// 0..7 writes nothing and draws nothing.
MATWERK_API void Matrix_erstellen(int* a11, int* a12, int* a13, int* a21, int* a22, int* a23,
                                  int* a31, int* a32, int* a33, int format);

// A random format code 0..7.
MATWERK_API int Matrix_Format();

// True about two times in three: the trainer then gives two operands compatible formats.
MATWERK_API bool Matrix_Gleichheit();

// Operator code 0 = addition, 1 = subtraction, read and written through `op`. With `choose` a new
// code is drawn; without, the code is kept if it is 1 and otherwise set to 0. Returns "+" or " - ".
MATWERK_API std::string Operatorwahl(int* op, bool choose);

// A 2x2 (format 3) or 3x3 (format 7) determinant exercise. `kind` receives 0..5 for a matrix whose
// determinant is zero for a visible reason (zero row, zero column, equal rows, equal columns,
// proportional rows, proportional columns) and 6..9 for a random matrix. For any other format only
// the kind is drawn and written.
MATWERK_API void Determinante_erstellen(int* a11, int* a12, int* a13, int* a21, int* a22, int* a23,
                                        int* a31, int* a32, int* a33, int format, int* kind);

// A random 2x2 (format 3) or 3x3 (format 7) matrix for the inverse exercise; a zero determinant is
// corrected once by adding 1 to a11. Other formats write nothing.
MATWERK_API void Inverse_erstellen(int* a11, int* a12, int* a13, int* a21, int* a22, int* a23,
                                   int* a31, int* a32, int* a33, int format);

// True if u is the adjugate of a and d its determinant (formats 3 and 7); true for other formats.
MATWERK_API bool InverseBerechnen(int a11, int a12, int a13, int a21, int a22, int a23, int a31,
                                  int a32, int a33, int u11, int u12, int u13, int u21, int u22,
                                  int u23, int u31, int u32, int u33, int d, int format);

// A special 3x3 matrix; returns its kind: 0 zero, 1 identity, 2 diagonal, 3 triangular,
// 4 symmetric, 5 skew-symmetric, 6 column matrix (middle column only), 7 row matrix (middle row).
MATWERK_API int Spezial_erstellen(int* a11, int* a12, int* a13, int* a21, int* a22, int* a23,
                                  int* a31, int* a32, int* a33);

// Answer checkers: true if every z_i equals x_i + y_i (op 0), x_i - y_i (op 1) or x_i * y_i
// (op -1); any other op compares nothing and gives true.
MATWERK_API bool Berechnen_Var2(int x1, int x2, int y1, int y2, int z1, int z2, int op);
MATWERK_API bool Berechnen_Var3(int x1, int x2, int x3, int y1, int y2, int y3, int z1, int z2,
                                int z3, int op);
MATWERK_API bool Berechnen_Var4(int x1, int x2, int x3, int x4, int y1, int y2, int y3, int y4,
                                int z1, int z2, int z3, int z4, int op);
MATWERK_API bool Berechnen_Var6(int x1, int x2, int x3, int x4, int x5, int x6, int y1, int y2,
                                int y3, int y4, int y5, int y6, int z1, int z2, int z3, int z4,
                                int z5, int z6, int op);
MATWERK_API bool Berechnen_Var9(int x1, int x2, int x3, int x4, int x5, int x6, int x7, int x8,
                                int x9, int y1, int y2, int y3, int y4, int y5, int y6, int y7,
                                int y8, int y9, int z1, int z2, int z3, int z4, int z5, int z6,
                                int z7, int z8, int z9, int op);

} // extern "C"
