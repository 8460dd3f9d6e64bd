#include "exercise/cellmath.h"

namespace cellmath {

std::optional<int> determinant(const Cells& a, Format format) {
    if (format == Format::Matrix2x2) {
        return wrapSub(wrapMul(a[0], a[4]), wrapMul(a[1], a[3]));
    }
    if (format == Format::Matrix3x3) {
        // Sarrus: three products down to the right, minus three down to the left.
        const auto term = [&](int x, int y, int z) { return wrapMul(wrapMul(a[x], a[y]), a[z]); };
        int d = term(0, 4, 8);
        d = wrapAdd(d, term(1, 5, 6));
        d = wrapAdd(d, term(2, 3, 7));
        d = wrapSub(d, term(2, 4, 6));
        d = wrapSub(d, term(0, 5, 7));
        return wrapSub(d, term(1, 3, 8));
    }
    return std::nullopt;
}

Cells adjugate(const Cells& a, Format format) {
    Cells adj{};
    if (format == Format::Matrix2x2) {
        adj[0] = a[4];
        adj[1] = wrapNeg(a[1]);
        adj[3] = wrapNeg(a[3]);
        adj[4] = a[0];
    } else if (format == Format::Matrix3x3) {
        // Entry (i, j) is the cofactor of a(j, i). Taking the other rows and columns cyclically
        // gives the minor with its sign already applied.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const int r0 = (j + 1) % 3;
                const int r1 = (j + 2) % 3;
                const int c0 = (i + 1) % 3;
                const int c1 = (i + 2) % 3;
                adj[i * 3 + j] = wrapSub(wrapMul(a[r0 * 3 + c0], a[r1 * 3 + c1]),
                                         wrapMul(a[r0 * 3 + c1], a[r1 * 3 + c0]));
            }
        }
    }
    return adj;
}

} // namespace cellmath
