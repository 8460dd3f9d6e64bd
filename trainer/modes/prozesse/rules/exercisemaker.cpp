/*
 * Builds an exercise from a kind and a seed by drawing, checking and drawing again. makeExercise
 * starts one generator and passes it to the draw function of the kind, which sets the matrix, the
 * given vector and the exact answer, or returns empty when the draw does not suit. The next try
 * goes on with the same generator, so the order of draws is part of the result: adding or moving
 * one changes what existing seeds produce. When the tries run out, a fixed exercise takes over.
 * Column c of a matrix holds what leaves state c, row r what reaches state r.
 */
#include "exercisemaker.h"

#include "generator.h"
#include "systems.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace prozesse {

using stufenwerk::SplitMix64;
using stufenwerk::whole;

namespace {

// Chosen by between(0, 4): tenths most often, else one of the simple fractions.
constexpr std::array<int, 5> kDenominators{10, 10, 2, 3, 4};
constexpr int kFifths = 5;
// Counts are multiples of a unit, times 1…kMostCountFactor.
constexpr int kMostCountFactor = 9;
// Beyond this a unit of counts makes numbers no one computes by hand.
constexpr std::int64_t kLargestUnit = 1000;
// The population of a stationary distribution lies in this range.
constexpr std::int64_t kSmallestPopulation = 100;
constexpr std::int64_t kLargestPopulation = 6000;
// Shares of a stationary distribution that are not short decimals are rounded to this.
constexpr int kRoundedPlaces = 2;
// Birth rates of a Leslie matrix, in halves; survival rates in tenths.
constexpr std::array<int, 5> kFirstBirthHalves{0, 0, 0, 1, 2};
// An upper limit in halves as well, so a birth rate is at most 6/2 = 3.
constexpr int kMostBirthHalves = 6;
constexpr int kFewestSurvivalTenths = 2;
constexpr int kMostSurvivalTenths = 9;

// Unwraps the result without a check, so callers must pass a denominator other than zero; here the
// arguments are small numbers set in this code.
Rational fraction(std::int64_t numerator, std::int64_t denominator) {
    return *Rational::fraction(numerator, denominator);
}

int drawDenominator(SplitMix64& random) {
    // Fifths come in rarely, as the fifth of the simple fractions.
    if (random.oneIn(8)) {
        return kFifths;
    }
    return kDenominators[static_cast<std::size_t>(
        random.between(0, static_cast<int>(kDenominators.size()) - 1))];
}

// A column of `n` multiples of 1/d with the sum 1, in a random order.
void drawColumn(SplitMix64& random, Table& m, int column, int d) {
    // One slot per possible state, so m.rows must not exceed kMostStates.
    std::array<int, kMostStates> parts{};
    int left = d;
    for (int k = 0; k + 1 < m.rows; ++k) {
        // Each part takes from what is left and the last row gets the rest, which makes the sum
        // exactly d. With d = 10 and three rows, draws of 6 and 1 leave 3, so the column is 0.6,
        // 0.1, 0.3 before the shuffle.
        parts[static_cast<std::size_t>(k)] = random.between(0, left);
        left -= parts[static_cast<std::size_t>(k)];
    }
    parts[static_cast<std::size_t>(m.rows - 1)] = left;
    // The first part may take everything and later ones only the remainder, so without this
    // shuffle the upper rows would tend to hold the large probabilities.
    for (int k = m.rows - 1; k > 0; --k) {
        std::swap(parts[static_cast<std::size_t>(k)],
                  parts[static_cast<std::size_t>(random.between(0, k))]);
    }
    for (int r = 0; r < m.rows; ++r) {
        m.at(r, column) = fraction(parts[static_cast<std::size_t>(r)], d);
    }
}

Table drawTransition(SplitMix64& random, int n) {
    // One denominator serves the whole matrix, which keeps the common denominator, and with it the
    // unit of the counts, small.
    const int d = drawDenominator(random);
    Table m = Table::zero(n, n);
    for (int c = 0; c < n; ++c) {
        drawColumn(random, m, c, d);
    }
    return m;
}

// The draw functions reject this matrix: every state would keep its share, so the answer would
// equal the given vector.
bool isIdentity(const Table& m) {
    for (int r = 0; r < m.rows; ++r) {
        for (int c = 0; c < m.columns; ++c) {
            if (m.at(r, c) != (r == c ? whole(1) : stufenwerk::kZero)) {
                return false;
            }
        }
    }
    return true;
}

std::int64_t commonDenominator(const Table& t) {
    std::int64_t d = 1;
    for (int k = 0; k < t.rows; ++k) {
        for (int c = 0; c < t.columns; ++c) {
            // Starting from 1, a table of whole numbers gives 1; entries with the denominators 2,
            // 5 and 10 give 10.
            d = std::lcm(d, t.at(k, c).denominator());
        }
    }
    return d;
}

// Counts, each a multiple of a unit that makes `steps` products with m whole; empty when that
// unit is too large for friendly numbers.
std::optional<Table> drawCounts(SplitMix64& random, const Table& m, int steps) {
    const std::int64_t d = commonDenominator(m);
    std::int64_t power = 1;
    for (int k = 0; k < steps; ++k) {
        power *= d;
        // Checked after every factor, so the power stops growing once it is too large. Tenths over
        // three steps reach exactly 1000, which still passes.
        if (power > kLargestUnit) {
            return std::nullopt;
        }
    }
    // Each product with m can bring in one more factor d in the denominator, and d to the power of
    // steps cancels them all. The lcm with 10 makes the counts end in 0: quarters over two steps
    // give 16, so the unit is 80 and the counts run from 80 to 720.
    const std::int64_t unit = std::lcm(power, std::int64_t{10});
    if (unit > kLargestUnit) {
        return std::nullopt;
    }
    Table x = Table::zero(m.columns, 1);
    for (int r = 0; r < x.rows; ++r) {
        x.at(r, 0) = *Rational::integer(unit * random.between(1, kMostCountFactor));
    }
    return x;
}

// Shares in tenths, none zero, with the sum 1.
Table drawShares(SplitMix64& random, int n) {
    Table x = Table::zero(n, 1);
    int left = 10;
    for (int r = 0; r + 1 < n; ++r) {
        // Holds back one tenth for each state still to come, so none ends at zero. With three
        // states the first part is at most 8; after a 5 the second is at most 4, and a 2 there
        // leaves 3 for the last.
        const int part = random.between(1, left - (n - 1 - r));
        x.at(r, 0) = fraction(part, 10);
        left -= part;
    }
    x.at(n - 1, 0) = fraction(left, 10);
    return x;
}

bool allWhole(const Table& t) {
    for (int k = 0; k < t.rows; ++k) {
        for (int c = 0; c < t.columns; ++c) {
            if (!t.at(k, c).isInteger()) {
                return false;
            }
        }
    }
    return true;
}

bool allShort(const Table& t, int places) {
    for (int k = 0; k < t.rows; ++k) {
        for (int c = 0; c < t.columns; ++c) {
            if (!isShortDecimal(t.at(k, c), places)) {
                return false;
            }
        }
    }
    return true;
}

// Takes x by value as its working vector and replaces it by m · x once per step; zero steps return
// it unchanged. An empty product ends the chain with an empty result.
std::optional<Table> applied(const Table& m, Table x, int steps) {
    for (int k = 0; k < steps; ++k) {
        auto next = product(m, x);
        if (!next) {
            return std::nullopt;
        }
        x = *next;
    }
    return x;
}

int drawStates(SplitMix64& random) {
    return random.between(kFewestStates, kMostStates);
}

std::optional<Exercise> tryGraph(SplitMix64& random) {
    Exercise e;
    e.kind = Kind::GraphToMatrix;
    e.states = drawStates(random);
    e.matrix = drawTransition(random, e.states);
    if (isIdentity(e.matrix)) {
        return std::nullopt;
    }
    // The learner reads the matrix off the graph, so the question and the answer are the same
    // table.
    e.answer = e.matrix;
    return e;
}

// Serves both forward kinds. AfterSteps may ask for the matrix M² instead of a vector, and then
// nothing is given; otherwise the vector is carried forward e.steps times.
std::optional<Exercise> tryForward(SplitMix64& random, Kind kind) {
    Exercise e;
    e.kind = kind;
    e.states = drawStates(random);
    e.matrix = drawTransition(random, e.states);
    if (isIdentity(e.matrix)) {
        return std::nullopt;
    }
    if (kind == Kind::AfterSteps) {
        e.asksPower = random.oneIn(3);
        // The power asked for is the square computed below, so steps must be 2 in that case.
        e.steps = e.asksPower ? 2 : random.between(2, 3);
    }
    if (e.asksPower) {
        // Unwrapped without a check, since the entries are fractions between 0 and 1 with
        // denominators of at most 10 and their products stay small.
        e.answer = *product(e.matrix, e.matrix);
        return e;
    }
    // Shares after one step stay short decimals unless M has thirds.
    const bool shares =
        kind == Kind::NextState && commonDenominator(e.matrix) % 3 != 0 && random.oneIn(3);
    if (shares) {
        e.given = drawShares(random, e.states);
    } else {
        auto counts = drawCounts(random, e.matrix, e.steps);
        if (!counts) {
            return std::nullopt;
        }
        e.given = *counts;
    }
    const auto answer = applied(e.matrix, e.given, e.steps);
    // Shares times quarters give at most fortieths, such as 1/40 = 0.025, which just fits the
    // three places of kShortDecimalPlaces. Counts must come out whole instead.
    if (!answer || !(shares ? allShort(*answer, kShortDecimalPlaces) : allWhole(*answer))) {
        return std::nullopt;
    }
    e.answer = *answer;
    return e;
}

std::optional<Exercise> tryBefore(SplitMix64& random) {
    Exercise e;
    e.kind = Kind::StateBefore;
    e.states = drawStates(random);
    e.matrix = drawTransition(random, e.states);
    // Without an inverse, several earlier states could lead to the same given one and the answer
    // would not be unique. The inverse itself is not used further.
    if (isIdentity(e.matrix) || !inverse(e.matrix)) {
        return std::nullopt;
    }
    // Works backwards from the answer: the earlier state is drawn first and one step forward
    // yields the given vector, so no system has to be solved and both vectors are whole.
    const auto before = drawCounts(random, e.matrix, 1);
    if (!before) {
        return std::nullopt;
    }
    const auto after = product(e.matrix, *before);
    if (!after || !allWhole(*after)) {
        return std::nullopt;
    }
    e.given = *after;
    e.answer = *before;
    return e;
}

std::optional<Exercise> tryStationary(SplitMix64& random) {
    Exercise e;
    e.kind = Kind::Stationary;
    e.states = drawStates(random);
    e.matrix = drawTransition(random, e.states);
    // Checked before solving, because a matrix that is not regular may have several stationary
    // distributions or one that is not approached from every start.
    if (!isRegular(e.matrix)) {
        return std::nullopt;
    }
    // Solved with the sum 1 first, because the denominators of the shares decide which totals give
    // whole numbers.
    const auto shares = stationaryDistribution(e.matrix, whole(1));
    if (!shares) {
        return std::nullopt;
    }
    const std::int64_t d = commonDenominator(*shares);
    const std::int64_t unit = std::lcm(d, std::int64_t{10});
    // A unit of at most half the largest population leaves at least two multiples to choose from.
    // The coin is drawn only when the unit passes, so larger units use up no random number here.
    const bool population = unit <= kLargestPopulation / 2 && random.oneIn(2);
    if (population) {
        // Rounded up, so the smallest multiple of the unit is not below the range.
        const std::int64_t fewest = (kSmallestPopulation + unit - 1) / unit;
        // Shares of 2/7 and 5/7 have the unit 70, so the factor runs from 2 to 85 and the total
        // from 140 to 5950.
        const std::int64_t most = std::max(fewest, kLargestPopulation / unit);
        e.total = *Rational::integer(
            unit * random.between(static_cast<int>(fewest), static_cast<int>(most)));
    } else {
        e.total = whole(1);
        // Only the wording and the judging round; the answer stored below stays exact. Shares of
        // 2/7 and 5/7 set roundTo, shares of 0.4 and 0.6 do not.
        if (!allShort(*shares, kRoundedPlaces)) {
            e.roundTo = kRoundedPlaces;
        }
    }
    const auto answer = stationaryDistribution(e.matrix, e.total);
    if (!answer) {
        return std::nullopt;
    }
    e.answer = *answer;
    return e;
}

std::optional<Exercise> tryPopulation(SplitMix64& random) {
    Exercise e;
    e.kind = Kind::Population;
    e.states = kAgeClasses;
    e.steps = random.between(1, 2);
    // Row 0 holds the births per age class and the entries below the diagonal the survival into
    // the next class. The rest stays zero, so nobody remains in the oldest class, and the columns
    // need not sum to 1.
    Table l = Table::zero(kAgeClasses, kAgeClasses);
    l.at(0, 0) = fraction(kFirstBirthHalves[static_cast<std::size_t>(
                              random.between(0, static_cast<int>(kFirstBirthHalves.size()) - 1))],
                          2);
    // Starts at 1 where the other two birth rates may be 0, so the matrix always has some births.
    l.at(0, 1) = fraction(random.between(1, kMostBirthHalves), 2);
    l.at(0, 2) = fraction(random.between(0, kMostBirthHalves), 2);
    l.at(1, 0) = fraction(random.between(kFewestSurvivalTenths, kMostSurvivalTenths), 10);
    l.at(2, 1) = fraction(random.between(kFewestSurvivalTenths, kMostSurvivalTenths), 10);
    e.matrix = l;
    const auto counts = drawCounts(random, l, e.steps);
    if (!counts) {
        return std::nullopt;
    }
    e.given = *counts;
    const auto answer = applied(l, e.given, e.steps);
    if (!answer || !allWhole(*answer)) {
        return std::nullopt;
    }
    e.answer = *answer;
    return e;
}

// The switch has no default, so a compiler that warns about missing cases can point here when a
// Kind is added.
std::optional<Exercise> tryKind(SplitMix64& random, Kind kind) {
    switch (kind) {
    case Kind::GraphToMatrix:
        return tryGraph(random);
    case Kind::NextState:
    case Kind::AfterSteps:
        return tryForward(random, kind);
    case Kind::StateBefore:
        return tryBefore(random);
    case Kind::Stationary:
        return tryStationary(random);
    case Kind::Population:
        return tryPopulation(random);
    }
    return std::nullopt;
}

// Fills row by row and reads the list without checking its length, so it must hold at least rows ·
// columns cells.
Table table(int rows, int columns, std::initializer_list<Rational> cells) {
    Table t = Table::zero(rows, columns);
    auto it = cells.begin();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            t.at(r, c) = *it++;
        }
    }
    return t;
}

std::array<Exercise, kKindCount> makeFallbacks() {
    // The index is the number of tenths, so tenth[7] is 0.7.
    const Rational tenth[] = {stufenwerk::kZero, fraction(1, 10), fraction(2, 10),
                              fraction(3, 10),   fraction(4, 10), fraction(5, 10),
                              fraction(6, 10),   fraction(7, 10), fraction(8, 10)};
    const Table small = table(2, 2, {tenth[7], tenth[2], tenth[3], tenth[8]});
    const Table before = table(2, 1, {whole(500), whole(300)});
    // One step of small on before: 0.7 · 500 + 0.2 · 300 = 410 and 0.3 · 500 + 0.8 · 300 = 390.
    const Table after = table(2, 1, {whole(410), whole(390)});

    Exercise graph;
    graph.kind = Kind::GraphToMatrix;
    graph.states = 3;
    graph.matrix = table(
        3, 3,
        {tenth[5], tenth[2], tenth[1], tenth[3], tenth[6], tenth[3], tenth[2], tenth[2], tenth[6]});
    graph.answer = graph.matrix;

    Exercise next;
    next.kind = Kind::NextState;
    next.matrix = small;
    next.given = before;
    next.answer = after;

    Exercise later = next;
    later.kind = Kind::AfterSteps;
    later.steps = 2;
    // The second step, from 410 and 390: 287 + 78 = 365 and 123 + 312 = 435. The sum stays 800.
    later.answer = table(2, 1, {whole(365), whole(435)});

    Exercise previous;
    previous.kind = Kind::StateBefore;
    previous.matrix = small;
    previous.given = after;
    previous.answer = before;

    Exercise stationary;
    stationary.kind = Kind::Stationary;
    stationary.matrix = small;
    stationary.total = whole(1000);
    // In balance 0.3 · 400 = 120 leave the first state and 0.2 · 600 = 120 come back.
    stationary.answer = table(2, 1, {whole(400), whole(600)});

    Exercise population;
    population.kind = Kind::Population;
    population.states = kAgeClasses;
    population.matrix = table(3, 3,
                              {stufenwerk::kZero, whole(1), whole(2), tenth[5], stufenwerk::kZero,
                               stufenwerk::kZero, stufenwerk::kZero, tenth[4], stufenwerk::kZero});
    population.given = table(3, 1, {whole(100), whole(50), whole(30)});
    // Births give 1 · 50 + 2 · 30 = 110, survival gives 0.5 · 100 = 50 and 0.4 · 50 = 20.
    population.answer = table(3, 1, {whole(110), whole(50), whole(20)});

    // Must keep the order of Kind, because makeExercise picks the entry by kindIndex.
    std::array<Exercise, kKindCount> all{graph, next, later, previous, stationary, population};
    for (Exercise& e : all) {
        e.fromFallback = true;
    }
    return all;
}

} // namespace

bool isShortDecimal(Rational value, int places) {
    std::int64_t d = value.denominator();
    int twos = 0;
    int fives = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++twos;
    }
    while (d % 5 == 0) {
        d /= 5;
        ++fives;
    }
    // A decimal needs as many places as the larger of the two exponents. 40 = 2³ · 5 needs three;
    // a denominator with a factor 3 leaves d above 1 and never passes.
    return d == 1 && std::max(twos, fives) <= places;
}

bool columnsSumToOne(const Table& m) {
    for (int c = 0; c < m.columns; ++c) {
        Rational sum;
        for (int r = 0; r < m.rows; ++r) {
            const auto next = stufenwerk::add(sum, m.at(r, c));
            if (!next) {
                return false;
            }
            sum = *next;
        }
        if (sum != whole(1)) {
            return false;
        }
    }
    return true;
}

// Works on the pattern of nonzero entries alone, since no entry is negative and sums therefore
// cannot cancel; this avoids growing fractions. A pure swap of two states alternates between two
// patterns and fails. The matrix must be square with at most kMostStates rows.
bool isRegular(const Table& m) {
    const int n = m.rows;
    using Pattern = std::array<std::array<bool, kMostStates>, kMostStates>;
    Pattern base{};
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            base[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = !m.at(r, c).isZero();
        }
    }
    Pattern power = base;
    // A primitive n × n pattern has a positive power no later than (n − 1)² + 1.
    const int bound = (n - 1) * (n - 1) + 1;
    for (int k = 1; k <= bound; ++k) {
        bool positive = true;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                positive =
                    positive && power[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            }
        }
        if (positive) {
            return true;
        }
        // The boolean product of power and base: an entry is set when some state j links the two,
        // which turns the pattern of the k-th power into the next.
        Pattern next{};
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                for (int j = 0; j < n; ++j) {
                    next[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                        next[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] ||
                        (power[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)] &&
                         base[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)]);
                }
            }
        }
        power = next;
    }
    return false;
}

std::optional<Table> stationaryDistribution(const Table& m, Rational total) {
    const auto system = stationarySystem(m, total);
    if (!system) {
        return std::nullopt;
    }
    const auto reduced = stufenwerk::reducedRowEchelon(*system);
    if (!reduced) {
        return std::nullopt;
    }
    // For the rows 0.7, 0.2 and 0.3, 0.8 with the total 1000, the equations −0.3a + 0.2b = 0 and a
    // + b = 1000 give 400 and 600.
    return uniqueSolution(*reduced);
}

std::span<const Exercise> fallbackExercises() {
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // between calls.
    static const std::array<Exercise, kKindCount> all = makeFallbacks();
    return all;
}

Exercise makeExercise(std::optional<Kind> kind, std::uint64_t seed) {
    return makeExercise(kind, seed, kGenerationTries);
}

Exercise makeExercise(std::optional<Kind> kind, std::uint64_t seed, int tries) {
    SplitMix64 random(seed);
    // A given kind uses up no random number, so the same seed can yield different numbers for a
    // fixed kind and for a drawn one that happens to match.
    const Kind chosen = kind ? *kind : static_cast<Kind>(random.between(0, kKindCount - 1));
    for (int k = 0; k < tries; ++k) {
        if (auto e = tryKind(random, chosen)) {
            return *e;
        }
    }
    return fallbackExercises()[static_cast<std::size_t>(kindIndex(chosen))];
}

} // namespace prozesse
