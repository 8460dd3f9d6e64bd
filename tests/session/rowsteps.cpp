/*
 * Reduces a board of exact fractions one row operation at a time. The caller passes each step's
 * resulting board back to next() until it returns nothing, and only then asks result(), which
 * relies on the reduced form. No state is kept between calls. Fractions stay in lowest terms with
 * a positive denominator, so the tests for zero and one and the text output can look at the fields
 * directly.
 */
#include "rowsteps.h"

#include <numeric>

namespace rowsteps {

namespace {

// Moves the sign to the numerator and divides by the gcd: 6/-4 becomes -6/4, then -3/2. Zero
// becomes 0/1, since gcd(0, 5) is 5.
Fraction normal(std::int64_t num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);
    return g > 1 ? Fraction{num / g, den / g} : Fraction{num, den};
}

Fraction times(Fraction a, Fraction b) {
    return normal(a.num * b.num, a.den * b.den);
}

Fraction plus(Fraction a, Fraction b) {
    return normal(a.num * b.den + b.num * a.den, a.den * b.den);
}

bool isZero(Fraction f) {
    return f.num == 0;
}

bool isOne(Fraction f) {
    return f.num == 1 && f.den == 1;
}

QString row(int r) {
    return QStringLiteral("Z%1").arg(r + 1);
}

} // namespace

std::optional<Fraction> parse(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    bool ok = false;
    const std::int64_t num = parts.value(0).toLongLong(&ok);
    bool okDen = true;
    // Without a slash the denominator is 1. "3/" and "/2" fail because an empty part is no number,
    // and "1/2/3" fails by its part count.
    const std::int64_t den = parts.size() == 2 ? parts[1].toLongLong(&okDen) : 1;
    if (!ok || !okDen || den == 0 || parts.size() > 2) {
        return std::nullopt;
    }
    return normal(num, den);
}

QString text(Fraction f) {
    return f.den == 1 ? QString::number(f.num) : QStringLiteral("%1/%2").arg(f.num).arg(f.den);
}

// Starts again at the first column on every call; finished columns just advance step. For rows (0
// 2 | 4) and (1 3 | 5) successive calls give "Z1 <-> Z2", "Z2 = 1/2*Z2" and "Z1 = Z1 - 3*Z2",
// ending at (1 0 | -1) and (0 1 | 2).
std::optional<Step> next(const Board& b) {
    int step = 0;
    for (int c = 0; c < b.leftColumns && step < b.rows; ++c) {
        int found = step;
        while (found < b.rows && isZero(b.at(found, c))) {
            ++found;
        }
        // No pivot in this column: step stays, so the next column tries the same row.
        if (found == b.rows) {
            continue;
        }
        // Values are read from b and written to the copy, so the swap needs no temporary.
        Board after = b;
        const auto set = [&](int r, int col, Fraction f) {
            after.cells[static_cast<std::size_t>(r * b.columns + col)] = f;
        };
        if (found != step) {
            for (int col = 0; col < b.columns; ++col) {
                set(step, col, b.at(found, col));
                set(found, col, b.at(step, col));
            }
            return Step{row(step) + " <-> " + row(found), {step, found}, after};
        }
        const Fraction pivot = b.at(step, c);
        if (!isOne(pivot)) {
            // The pivot is not zero here, so the inverse exists; -2/3 gives -3/2.
            const Fraction inverse = normal(pivot.den, pivot.num);
            for (int col = 0; col < b.columns; ++col) {
                set(step, col, times(inverse, b.at(step, col)));
            }
            return Step{row(step) + " = " + text(inverse) + "*" + row(step), {step}, after};
        }
        // Clears rows above the pivot as well as below it, one row per call.
        for (int r = 0; r < b.rows; ++r) {
            const Fraction f = b.at(r, c);
            if (r == step || isZero(f)) {
                continue;
            }
            const Fraction minus{-f.num, f.den};
            for (int col = 0; col < b.columns; ++col) {
                set(r, col, plus(b.at(r, col), times(minus, b.at(step, col))));
            }
            // The sign goes into the operator and a factor of 1 is dropped: an entry of 3/2 gives
            // "Z2 = Z2 - 3/2*Z1", an entry of -1 gives "Z2 = Z2 + Z1".
            const bool negative = minus.num < 0;
            const Fraction size{negative ? -minus.num : minus.num, minus.den};
            const QString factor = isOne(size) ? QString() : text(size) + "*";
            return Step{row(r) + " = " + row(r) + (negative ? " - " : " + ") + factor + row(step),
                        {r},
                        after};
        }
        ++step;
    }
    return std::nullopt;
}

QString result(const Board& b, Kind kind) {
    // Column of the row's first nonzero entry below limit, or -1 if there is none.
    const auto lead = [&](int r, int limit) {
        for (int c = 0; c < limit; ++c) {
            if (!isZero(b.at(r, c))) {
                return c;
            }
        }
        return -1;
    };
    if (kind == Kind::Rank) {
        int rank = 0;
        for (int r = 0; r < b.rows; ++r) {
            rank += lead(r, b.columns) >= 0 ? 1 : 0;
        }
        return QStringLiteral("Rang = %1").arg(rank);
    }
    if (kind == Kind::Inverse) {
        // In reduced form a singular left block has a zero last row. An invertible one yields the
        // empty string, which the caller must handle separately.
        return lead(b.rows - 1, b.leftColumns) < 0 ? QStringLiteral("nicht invertierbar")
                                                   : QString();
    }
    const int unknowns = b.leftColumns;
    std::vector<Fraction> x(static_cast<std::size_t>(unknowns));
    std::vector<bool> pivot(static_cast<std::size_t>(unknowns), false);
    for (int r = 0; r < b.rows; ++r) {
        const int c = lead(r, b.columns);
        // The row reads 0 = nonzero.
        if (c == unknowns) {
            return QStringLiteral("keine Loesung");
        }
        if (c >= 0) {
            pivot[static_cast<std::size_t>(c)] = true;
            x[static_cast<std::size_t>(c)] = b.at(r, unknowns);
        }
    }
    const auto vector = [](const std::vector<Fraction>& v) {
        QStringList parts;
        for (const Fraction& f : v) {
            parts << text(f);
        }
        return parts.join(QStringLiteral("; "));
    };
    QString out = vector(x);
    // Each free unknown adds a direction: itself 1, each pivot unknown the negated coefficient.
    // Rows (1 0 2 | 3) and (0 1 -1 | 4) give "3; 4; 0 + t*(-2; 1; 1)".
    for (int free = 0; free < unknowns; ++free) {
        if (pivot[static_cast<std::size_t>(free)]) {
            continue;
        }
        std::vector<Fraction> v(static_cast<std::size_t>(unknowns));
        v[static_cast<std::size_t>(free)] = Fraction{1, 1};
        for (int r = 0; r < b.rows; ++r) {
            const int c = lead(r, unknowns);
            if (c >= 0) {
                const Fraction f = b.at(r, free);
                v[static_cast<std::size_t>(c)] = Fraction{-f.num, f.den};
            }
        }
        out += " + t*(" + vector(v) + ")";
    }
    return out;
}

} // namespace rowsteps
