#pragma once

// Shared pieces of the engine tests: a reference generator written independently of the engine,
// array wrappers around the pointer-taking exports, a cofactor determinant, and a replayer for
// hand-written draw scripts.

#include "matwerk.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine_test {

using Grid = std::array<int, 9>;

// Row-major positions, so expectations read like the matrix notation.
enum Pos : std::size_t { a11, a12, a13, a21, a22, a23, a31, a32, a33 };

// A value no generator ever writes, to see which cells a call left alone.
inline constexpr int kUntouched = 777;
inline constexpr Grid kUntouchedGrid{kUntouched, kUntouched, kUntouched, kUntouched, kUntouched,
                                     kUntouched, kUntouched, kUntouched, kUntouched};

// Same recurrence as the engine, kept separate so the tests do not trust the code under test.
struct ReferenceLcg {
    std::uint32_t state;

    int next() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7fffu);
    }
    int entry() {
        const bool negative = next() % 9 >= 6;
        const int magnitude = next() % 9 + 1;
        return negative ? -magnitude : magnitude;
    }
};

inline void create_matrix(Grid& m, int format) {
    Matrix_erstellen(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8], format);
}
inline void create_determinant(Grid& m, int format, int& kind) {
    Determinante_erstellen(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8], format,
                           &kind);
}
inline void create_inverse(Grid& m, int format) {
    Inverse_erstellen(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8], format);
}
inline int create_special(Grid& m) {
    return Spezial_erstellen(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8]);
}
inline bool check_inverse(const Grid& a, const Grid& u, int d, int format) {
    return InverseBerechnen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], u[0], u[1], u[2],
                            u[3], u[4], u[5], u[6], u[7], u[8], d, format);
}

// True if the engine's generator stands where `ref` stands: its next nine entries must match.
// Entries are compared because their residues mod 9 depend on the high state bits, so a call
// that drew one value too many or too few cannot pass by chance.
inline bool engine_continues_with(ReferenceLcg ref) {
    Grid m{};
    create_matrix(m, 7);
    for (const int v : m) {
        if (v != ref.entry()) {
            return false;
        }
    }
    return true;
}

// Determinant by expansion along the first row, on the upper-left n x n block.
inline long long cofactor_determinant(const std::vector<std::vector<long long>>& m) {
    const std::size_t n = m.size();
    if (n == 1) {
        return m[0][0];
    }
    long long sum = 0;
    for (std::size_t column = 0; column < n; ++column) {
        std::vector<std::vector<long long>> minor;
        for (std::size_t r = 1; r < n; ++r) {
            std::vector<long long> row;
            for (std::size_t c = 0; c < n; ++c) {
                if (c != column) {
                    row.push_back(m[r][c]);
                }
            }
            minor.push_back(row);
        }
        const long long sign = column % 2 == 0 ? 1 : -1;
        sum += sign * m[0][column] * cofactor_determinant(minor);
    }
    return sum;
}

inline std::vector<std::vector<long long>> block(const Grid& g, std::size_t n) {
    std::vector<std::vector<long long>> m(n, std::vector<long long>(n));
    for (std::size_t r = 0; r < n; ++r) {
        for (std::size_t c = 0; c < n; ++c) {
            m[r][c] = g[r * 3 + c];
        }
    }
    return m;
}

// --- Draw scripts -------------------------------------------------------------------------

enum class Action {
    zero,         // cell = 0
    one,          // cell = 1
    entry,        // cell = random entry
    entry_unlike, // cell = random entry, drawn again while it equals `source`
    factor,       // draw the proportionality factor k
    copy,         // cell = source
    scale,        // cell = k * source
    negate,       // cell = -source
};

struct Step {
    Action action;
    std::size_t cell = 0;
    std::size_t source = 0;
};
using Script = std::vector<Step>;

inline Script operator+(Script a, const Script& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Script each(Action action, const std::vector<std::size_t>& cells) {
    Script s;
    for (const std::size_t c : cells) {
        s.push_back({action, c});
    }
    return s;
}
inline Script entries(const std::vector<std::size_t>& cells) {
    return each(Action::entry, cells);
}
inline Script zeros(const std::vector<std::size_t>& cells) {
    return each(Action::zero, cells);
}
inline Script factor() {
    return {{Action::factor}};
}
// Cell-by-cell `action` from the source cells to the target cells.
inline Script derived(Action action, const std::vector<std::size_t>& targets,
                      const std::vector<std::size_t>& sources) {
    Script s;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        s.push_back({action, targets[i], sources[i]});
    }
    return s;
}

struct Replay {
    Grid cells;
    int redraws = 0;
    int factor = 1;
};

// Plays a script on the reference generator, as the engine should have drawn it.
inline Replay replay(ReferenceLcg& ref, const Script& script, Grid start) {
    Replay r{start};
    for (const Step& step : script) {
        int& cell = r.cells[step.cell];
        const int source = r.cells[step.source];
        switch (step.action) {
        case Action::zero:
            cell = 0;
            break;
        case Action::one:
            cell = 1;
            break;
        case Action::entry:
            cell = ref.entry();
            break;
        case Action::entry_unlike:
            cell = ref.entry();
            while (cell == source) {
                ++r.redraws;
                cell = ref.entry();
            }
            break;
        case Action::factor: {
            const int t = ref.next() % 9 + 1;
            r.factor = t < 7 ? ref.next() % 4 + 2 : -(ref.next() % 2 + 2);
            break;
        }
        case Action::copy:
            cell = source;
            break;
        case Action::scale:
            cell = r.factor * source;
            break;
        case Action::negate:
            cell = -source;
            break;
        }
    }
    return r;
}

} // namespace engine_test
