// Tests of the shipped shared library itself: what it exports, and that it seeds itself from
// the clock when it is loaded.

#include "exported_symbols.h"
#include "matwerk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace {

TEST(SharedLibrary, ExportsExactlyTheThirteenEntryPoints) {
    const std::vector<std::string> expected{
        "Berechnen_Var2",    "Berechnen_Var3",         "Berechnen_Var4",   "Berechnen_Var6",
        "Berechnen_Var9",    "Determinante_erstellen", "InverseBerechnen", "Inverse_erstellen",
        "Matrix_Format",     "Matrix_Gleichheit",      "Matrix_erstellen", "Operatorwahl",
        "Spezial_erstellen",
    };
    EXPECT_EQ(korvina::test::defined_dynamic_symbols(MATWERK_LIBRARY_PATH), expected);
}

// The sequence must come from a seed equal to the clock at load time (a few minutes of slack),
// at some small offset for draws that earlier tests in this process may have made.
TEST(SharedLibrary, IsSeededFromTheClockAtLoad) {
    constexpr int pattern_length = 24;
    std::vector<int> observed;
    for (int i = 0; i < pattern_length; ++i) {
        observed.push_back(Matrix_Format());
    }
    const auto now = static_cast<std::uint32_t>(std::time(nullptr));
    constexpr int max_earlier_draws = 1000;
    bool found = false;
    for (std::uint32_t seed = now - 600; seed <= now && !found; ++seed) {
        std::uint32_t state = seed;
        std::vector<int> stream;
        for (int draw = 0; draw < max_earlier_draws + pattern_length; ++draw) {
            state = state * 214013u + 2531011u;
            stream.push_back(static_cast<int>((state >> 16) & 0x7fffu) % 8);
        }
        found = std::search(stream.begin(), stream.end(), observed.begin(), observed.end()) !=
                stream.end();
    }
    EXPECT_TRUE(found) << "no seed near the current time explains the drawn formats";
}

TEST(SharedLibrary, EntryPointsWorkThroughTheLibrary) {
    int m[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    Matrix_erstellen(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8], 7);
    for (const int v : m) {
        EXPECT_TRUE(v != 0 && v >= -9 && v <= 9) << v;
    }
    int op = 5;
    EXPECT_EQ(Operatorwahl(&op, false), "+");
    EXPECT_EQ(op, 0);
    EXPECT_TRUE(Berechnen_Var2(1, 2, 3, 4, 4, 6, 0));
    EXPECT_FALSE(Berechnen_Var2(1, 2, 3, 4, 4, 7, 0));
    EXPECT_TRUE(InverseBerechnen(3, 4, 0, 1, 2, 0, 0, 0, 0, 2, -4, 0, -1, 3, 0, 0, 0, 0, 2, 3));
}

} // namespace
