// Tests of the shipped shared library itself: what it exports, and that it seeds itself from
// the clock when it is loaded.

#include "exported_symbols.h"
#include "matwerk.h"

#include <gtest/gtest.h>

#include <array>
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

// The entries must come from a seed equal to the clock at load time (ten minutes of slack), at
// some small offset for draws that earlier tests in this process may have made. Entries are
// compared rather than formats: a format uses only the low state bits, which any seed reaches
// within a few draws, while the residues mod 9 of an entry depend on the high bits.
TEST(SharedLibrary, IsSeededFromTheClockAtLoad) {
    std::array<int, 18> observed{};
    for (std::size_t first = 0; first < observed.size(); first += 9) {
        int* m = &observed[first];
        Matrix_erstellen(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8], 7);
    }
    const auto now = static_cast<std::uint32_t>(std::time(nullptr));
    constexpr std::size_t max_earlier_draws = 1000;
    constexpr std::size_t draws = max_earlier_draws + 2 * observed.size();
    auto entry = [](int sign, int magnitude) {
        return sign % 9 >= 6 ? -(magnitude % 9 + 1) : magnitude % 9 + 1;
    };
    int matches = 0;
    for (std::uint32_t seed = now - 600; seed <= now; ++seed) {
        std::uint32_t state = seed;
        std::array<int, draws> stream{};
        for (int& value : stream) {
            state = state * 214013u + 2531011u;
            value = static_cast<int>((state >> 16) & 0x7fffu);
        }
        for (std::size_t offset = 0; offset <= max_earlier_draws; ++offset) {
            bool same = true;
            for (std::size_t i = 0; i < observed.size() && same; ++i) {
                same = observed[i] == entry(stream[offset + 2 * i], stream[offset + 2 * i + 1]);
            }
            matches += same;
        }
    }
    EXPECT_EQ(matches, 1) << "exactly one seed near the current time explains the entries";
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
