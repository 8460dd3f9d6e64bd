/*
 * Checks the five answer checkers, which compare a result z with x and y cell by cell under an
 * operation code. A single wrapper picks the checker by cell count, so each table of operands runs
 * through all sizes. The tests cover fixed examples, then a deviation in each single position,
 * then operation codes outside the known three. No random generator is involved, so the tests need
 * no seeding.
 */
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace engine_test;

// Calls the checker for n cells with the first n values of each group.
bool check(std::size_t n, const Grid& x, const Grid& y, const Grid& z, int op) {
    // An n without a case here records a test failure and also returns false, so an expectation of
    // false could still hold but the test would not pass.
    switch (n) {
    case 2:
        return Berechnen_Var2(x[0], x[1], y[0], y[1], z[0], z[1], op);
    case 3:
        return Berechnen_Var3(x[0], x[1], x[2], y[0], y[1], y[2], z[0], z[1], z[2], op);
    case 4:
        return Berechnen_Var4(x[0], x[1], x[2], x[3], y[0], y[1], y[2], y[3], z[0], z[1], z[2],
                              z[3], op);
    case 6:
        return Berechnen_Var6(x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4],
                              y[5], z[0], z[1], z[2], z[3], z[4], z[5], op);
    case 9:
        return Berechnen_Var9(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], y[0], y[1],
                              y[2], y[3], y[4], y[5], y[6], y[7], y[8], z[0], z[1], z[2], z[3],
                              z[4], z[5], z[6], z[7], z[8], op);
    }
    ADD_FAILURE() << "no checker for " << n << " cells";
    return false;
}

// Must stay in step with the cases in check().
constexpr std::size_t kSizes[] = {2, 3, 4, 6, 9};

// Each example runs at all five sizes with one expected verdict, so that verdict must already
// follow from the first two cells. A wrong example therefore needs its wrong cell among those two,
// as with the product 3 * 4 left at 0 in the first cell.
TEST(Checkers, Examples) {
    struct Case {
        const char* what;
        int op;
        Grid x, y, z;
        bool right;
    };
    const Grid zero{};
    // Code 0 stands for x + y, 1 for x - y and -1 for x * y. The checkers have no separate scalar
    // argument, so a scalar is written into all cells of y.
    const Case cases[] = {
        {"zeros, addition", 0, zero, zero, zero, true},
        {"zeros, subtraction", 1, zero, zero, zero, true},
        {"zeros, product", -1, zero, zero, zero, true},
        {"sum",
         0,
         {1, -2, 3, 9, -9, 4, 5, 6, 7},
         {2, 2, -3, 9, -9, 1, 1, 1, 1},
         {3, 0, 0, 18, -18, 5, 6, 7, 8},
         true},
        {"first minus second",
         1,
         {5, 5, 5, 5, 5, 5, 5, 5, 5},
         {7, 7, 7, 7, 7, 7, 7, 7, 7},
         {-2, -2, -2, -2, -2, -2, -2, -2, -2},
         true},
        {"second minus first is wrong",
         1,
         {5, 5, 5, 5, 5, 5, 5, 5, 5},
         {7, 7, 7, 7, 7, 7, 7, 7, 7},
         {2, 2, 2, 2, 2, 2, 2, 2, 2},
         false},
        {"scalar -2 times a",
         -1,
         {3, -4, 1, 9, 2, 2, 2, 2, 2},
         {-2, -2, -2, -2, -2, -2, -2, -2, -2},
         {-6, 8, -2, -18, -4, -4, -4, -4, -4},
         true},
        {"a cell left at 0 where the product is not",
         -1,
         {3, 1, 1, 1, 1, 1, 1, 1, 1},
         {4, 4, 4, 4, 4, 4, 4, 4, 4},
         {0, 4, 4, 4, 4, 4, 4, 4, 4},
         false},
        {"transposition: second operand all zero",
         0,
         {4, -7, 2, 1, 1, 1, 1, 1, 1},
         zero,
         {4, -7, 2, 1, 1, 1, 1, 1, 1},
         true},
        // Plain 32-bit arithmetic: wraps around, never undefined.
        {"sum wraps",
         0,
         {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
         true},
    };
    for (const Case& c : cases) {
        for (const std::size_t n : kSizes) {
            EXPECT_EQ(check(n, c.x, c.y, c.z, c.op), c.right) << c.what << ", n = " << n;
        }
    }
}

// For every checker and operation: the right answer passes, one wrong cell anywhere fails.
TEST(Checkers, OneWrongCellInAnyPositionFails) {
    // The operands mix signs and include the equal pair 7 and 7, whose difference is 0. The first
    // cells, 3 and -2, give 1 for the sum, 5 for the difference and -6 for the product.
    const Grid x{3, -1, 7, -9, 2, 5, -4, 8, 1};
    const Grid y{-2, 6, 7, 3, -9, 5, 1, -1, 9};
    struct Operation {
        int code;
        // A plain function pointer is enough because the lambdas below capture nothing.
        int (*apply)(int, int);
    };
    const Operation operations[] = {
        {0, [](int p, int q) { return p + q; }},
        {1, [](int p, int q) { return p - q; }},
        {-1, [](int p, int q) { return p * q; }},
    };
    for (const Operation& op : operations) {
        Grid right{};
        for (std::size_t i = 0; i < 9; ++i) {
            right[i] = op.apply(x[i], y[i]);
        }
        for (const std::size_t n : kSizes) {
            // The correct answer is tried first; without it, a checker that rejects everything
            // would pass the loop below.
            EXPECT_TRUE(check(n, x, y, right, op.code)) << "op " << op.code << " n " << n;
            for (std::size_t wrong_at = 0; wrong_at < n; ++wrong_at) {
                // A deviation of one catches a checker that is too lenient, and the large one an
                // error far from the answer.
                for (const int delta : {-1, 1, 1000}) {
                    // A fresh copy each time keeps exactly one cell wrong; changes would otherwise
                    // pile up.
                    Grid z = right;
                    z[wrong_at] += delta;
                    EXPECT_FALSE(check(n, x, y, z, op.code))
                        << "op " << op.code << " n " << n << " cell " << wrong_at;
                }
            }
            // Values beyond the checker's n are not its business.
            Grid z = right;
            // For n = 9 this loop does nothing and the check below repeats the one for the right
            // answer.
            for (std::size_t i = n; i < 9; ++i) {
                z[i] += 50;
            }
            EXPECT_TRUE(check(n, x, y, z, op.code)) << "op " << op.code << " n " << n;
        }
    }
}

TEST(Checkers, UnknownOperationCodesAcceptAnything) {
    const Grid x{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Grid y{9, 8, 7, 6, 5, 4, 3, 2, 1};
    // The first cell already fits none of the known operations: 1 and 9 give 10, -8 or 9, not
    // -100. Acceptance can therefore only come from the unknown code.
    const Grid z{-100, 55, 0, 13, -7, 42, 1, 1, 1};
    for (const int op : {2, -2, 7, 100, INT_MIN, INT_MAX}) {
        for (const std::size_t n : kSizes) {
            EXPECT_TRUE(check(n, x, y, z, op)) << "op " << op << " n " << n;
        }
    }
}

} // namespace
