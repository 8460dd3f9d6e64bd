#pragma once

// The session's own row reduction, apart from the program: exact fractions read from the
// cells' texts, the next step of plain Gauß-Jordan as the learner types it, and the result to
// state at the end.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace rowsteps {

struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;
};

// "-3/4", "7"; empty for anything else.
std::optional<Fraction> parse(const QString& text);
// "-3/4", "7", as the cells take it.
QString text(Fraction f);

enum class Kind { System, Rank, Inverse };

struct Board {
    int rows = 0;
    int columns = 0;
    int leftColumns = 0; // the steps go over these columns
    std::vector<Fraction> cells;
    Fraction at(int r, int c) const { return cells[static_cast<std::size_t>(r * columns + c)]; }
};

struct Step {
    QString command;       // "Z2 = Z2 - 3/2*Z1", "Z1 <-> Z3"
    std::vector<int> rows; // the rows it changes, in order
    Board after;
};

// The next step of plain Gauß-Jordan, or nothing once the board is in reduced form.
std::optional<Step> next(const Board& board);

// What the learner states for the board in reduced form.
QString result(const Board& board, Kind kind);

} // namespace rowsteps
