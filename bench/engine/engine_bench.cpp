// Cost of one generated exercise per mode and of one answer check, through the shipped library.

#include "matwerk.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// The library writes through nine separate pointers, so p() hands out the address of one cell. The
// benchmarks keep a Matrix across iterations, and a cell that a fill leaves alone keeps its
// earlier value.
struct Matrix {
    std::array<int, 9> c{};
    int* p(std::size_t i) { return &c[i]; }
};

void create(Matrix& m, int format) {
    Matrix_erstellen(m.p(0), m.p(1), m.p(2), m.p(3), m.p(4), m.p(5), m.p(6), m.p(7), m.p(8),
                     format);
}

void BM_TransposeExercise(benchmark::State& state) {
    Matrix a;
    for (auto _ : state) {
        // The format is drawn inside the timed loop because choosing it is part of making an
        // exercise.
        const int format = Matrix_Format();
        create(a, format);
        benchmark::DoNotOptimize(a.c);
    }
}
BENCHMARK(BM_TransposeExercise);

void BM_SumExercise(benchmark::State& state) {
    Matrix a;
    Matrix b;
    int op = 0;
    for (auto _ : state) {
        const std::string label = Operatorwahl(&op, true);
        benchmark::DoNotOptimize(label);
        const bool same = Matrix_Gleichheit();
        const int format_a = Matrix_Format();
        // Equal formats take a single draw, different ones a second, so the work per iteration
        // varies with the answer of Matrix_Gleichheit.
        const int format_b = same ? format_a : Matrix_Format();
        create(a, format_a);
        create(b, format_b);
        benchmark::DoNotOptimize(a.c);
        benchmark::DoNotOptimize(b.c);
    }
}
BENCHMARK(BM_SumExercise);

// The scalar comes from a format-0 fill into its own cell, drawn again while it is 1.
void BM_ScalarExercise(benchmark::State& state) {
    Matrix a;
    Matrix b;
    int scalar = 1;
    for (auto _ : state) {
        const int format = Matrix_Format();
        create(a, format);
        // The body runs before the test, so every iteration draws a new scalar although the
        // variable still holds the last one. Repeated fills count towards the time. b only takes
        // the eight cells that go with the scalar and is not looked at afterwards.
        do {
            Matrix_erstellen(&scalar, b.p(1), b.p(2), b.p(3), b.p(4), b.p(5), b.p(6), b.p(7),
                             b.p(8), format);
        } while (scalar == 1);
        benchmark::DoNotOptimize(a.c);
        benchmark::DoNotOptimize(scalar);
    }
}
BENCHMARK(BM_ScalarExercise);

void BM_ProductExercise(benchmark::State& state) {
    // Indexed by format, so Matrix_Format has to stay within 0 to 7 here. The table is its own
    // inverse: 0 pairs with 2, 1 with 5 and 4 with 6, while 3 and 7, the formats square_format
    // accepts, map to themselves.
    static constexpr std::array<int, 8> transposed{2, 5, 0, 3, 6, 1, 4, 7};
    Matrix a;
    Matrix b;
    for (auto _ : state) {
        const bool same = Matrix_Gleichheit();
        const int format_a = Matrix_Format();
        // With same set, a first format of 4 gives 6 for the second without another draw.
        const int format_b =
            same ? transposed[static_cast<std::size_t>(format_a)] : Matrix_Format();
        create(a, format_a);
        create(b, format_b);
        benchmark::DoNotOptimize(a.c);
        benchmark::DoNotOptimize(b.c);
    }
}
BENCHMARK(BM_ProductExercise);

// Draws until the format is 3 or 7. The number of draws has no upper limit, and they are part of
// the time of the determinant and inverse benchmarks, which call this in their loops.
int square_format() {
    int format = Matrix_Format();
    while (format != 3 && format != 7) {
        format = Matrix_Format();
    }
    return format;
}

void BM_DeterminantExercise(benchmark::State& state) {
    Matrix a;
    int kind = 0;
    for (auto _ : state) {
        const int format = square_format();
        Determinante_erstellen(a.p(0), a.p(1), a.p(2), a.p(3), a.p(4), a.p(5), a.p(6), a.p(7),
                               a.p(8), format, &kind);
        benchmark::DoNotOptimize(a.c);
        benchmark::DoNotOptimize(kind);
    }
}
BENCHMARK(BM_DeterminantExercise);

void BM_InverseExercise(benchmark::State& state) {
    Matrix a;
    for (auto _ : state) {
        const int format = square_format();
        Inverse_erstellen(a.p(0), a.p(1), a.p(2), a.p(3), a.p(4), a.p(5), a.p(6), a.p(7), a.p(8),
                          format);
        benchmark::DoNotOptimize(a.c);
    }
}
BENCHMARK(BM_InverseExercise);

void BM_SpecialExercise(benchmark::State& state) {
    Matrix a;
    for (auto _ : state) {
        // Takes no format, unlike the other fills; the kind comes back as the return value and is
        // kept alive along with the cells.
        const int kind = Spezial_erstellen(a.p(0), a.p(1), a.p(2), a.p(3), a.p(4), a.p(5), a.p(6),
                                           a.p(7), a.p(8));
        benchmark::DoNotOptimize(a.c);
        benchmark::DoNotOptimize(kind);
    }
}
BENCHMARK(BM_SpecialExercise);

// Checks are timed on right answers, so every cell is compared.
void BM_CheckVar2(benchmark::State& state) {
    int x = 3;
    for (auto _ : state) {
        // Makes the compiler treat x as changed on each pass, so it can neither compute the check
        // in advance nor move it out of the loop. The other checks do the same.
        benchmark::DoNotOptimize(x);
        // The sum 3 + 5 = 8 and 4 + 6 = 10, with 0 as the last argument. Writing the answer as x +
        // 5 keeps it tied to the operand.
        benchmark::DoNotOptimize(Berechnen_Var2(x, 4, 5, 6, x + 5, 10, 0));
    }
}
BENCHMARK(BM_CheckVar2);

void BM_CheckVar3(benchmark::State& state) {
    int x = 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        // A difference, marked by the final 1: 3 - 6, 4 - 7 and 5 - 8 all give -3.
        benchmark::DoNotOptimize(Berechnen_Var3(x, 4, 5, 6, 7, 8, x - 6, -3, -3, 1));
    }
}
BENCHMARK(BM_CheckVar3);

void BM_CheckVar4(benchmark::State& state) {
    int x = 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        // Multiplication by the scalar -2, which fills all four cells of the second operand; the
        // final -1 goes with it. The products are -6, -8, -10 and -12.
        benchmark::DoNotOptimize(
            Berechnen_Var4(x, 4, 5, 6, -2, -2, -2, -2, x * -2, -8, -10, -12, -1));
    }
}
BENCHMARK(BM_CheckVar4);

void BM_CheckVar6(benchmark::State& state) {
    int x = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        // Adding 1 to each of 1 to 6 gives 2 to 7.
        benchmark::DoNotOptimize(
            Berechnen_Var6(x, 2, 3, 4, 5, 6, 1, 1, 1, 1, 1, 1, x + 1, 3, 4, 5, 6, 7, 0));
    }
}
BENCHMARK(BM_CheckVar6);

void BM_CheckVar9(benchmark::State& state) {
    int x = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        // Adding nine zeros returns the first matrix, so x stands both as operand and as answer.
        benchmark::DoNotOptimize(Berechnen_Var9(x, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0,
                                                0, x, 2, 3, 4, 5, 6, 7, 8, 9, 0));
    }
}
BENCHMARK(BM_CheckVar9);

void BM_CheckInverse2x2(benchmark::State& state) {
    int a11 = 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a11);
        // A = (3 4; 1 2) has det A = 3 * 2 - 4 * 1 = 2 and adj A = (2 -4; -1 3). The unused third
        // row and column are zero, and the last two arguments are the determinant and format 3.
        benchmark::DoNotOptimize(
            InverseBerechnen(a11, 4, 0, 1, 2, 0, 0, 0, 0, 2, -4, 0, -1, a11, 0, 0, 0, 0, 2, 3));
    }
}
BENCHMARK(BM_CheckInverse2x2);

void BM_CheckInverse3x3(benchmark::State& state) {
    // A = (2 0 1; 1 3 2; 1 1 2), det A = 6, adj A = (4 1 -3; 0 3 -3; -2 -2 6).
    int a11 = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a11);
        // Row one of A times column one of adj A gives 2 * 4 + 0 * 0 + 1 * -2 = 6, the determinant
        // passed before format 7.
        benchmark::DoNotOptimize(
            InverseBerechnen(a11, 0, 1, 1, 3, 2, 1, 1, 2, 4, 1, -3, 0, 3, -3, -2, -2, 6, 6, 7));
    }
}
BENCHMARK(BM_CheckInverse3x3);

} // namespace

BENCHMARK_MAIN();
