// The progress window opened on a file that holds 10 000 answers (made, read, counted, filled
// and painted once), and the review's choice of the next skill over as many answers: from the
// rows, as a review starts, and from the schedule it keeps, as after each answer.

#include "core/review.h"
#include "core/statistics.h"
#include "progress/progresslog.h"
#include "progress/progresswindow.h"

#include <QDateTime>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

// Shared by the log that the window opens on and the rows handed to the schedule, so both are
// measured over the same number of answers.
constexpr int kAnswers = 10000;
// A month of answers, one every few minutes, oldest first.
constexpr std::int64_t kSpread = 30 * progress::kSecondsPerDay;

constexpr std::array<std::string_view, 12> kSkills{
    "transponieren.2x3",   "addieren.2x2",
    "subtrahieren.3x1",    "vervielfachen.3x3",
    "multiplizieren.2x2",  "multiplizieren.undefiniert",
    "determinante.3x3",    "determinante.grund-nullzeile",
    "inverse.2x2",         "inverse.3x3",
    "speziell.nullmatrix", "speziell.symmetrisch"};

// The first call fixes the time for the whole run, so the rows, the window's clock and the
// schedule agree however long the benchmarks take.
std::int64_t now() {
    static const std::int64_t fixed = QDateTime::currentSecsSinceEpoch();
    return fixed;
}

// Multiplying before dividing keeps the step of 259.2 s from being cut to whole seconds: row 1
// lies 259 s after the start, row 9999 260 s before now(). Stepping by 7, which shares no factor
// with 12, reaches every skill: 0, 7, 2, 9 and so on. As 3 divides 12, the skills at 0, 3, 6 and 9
// are wrong each time and the others right each time.
progress::AnswerRow rowNumber(int n) {
    return {now() - kSpread + kSpread * n / kAnswers,
            std::string(kSkills[static_cast<std::size_t>(n * 7 % kSkills.size())]), n % 3 != 0};
}

std::vector<progress::AnswerRow> rows() {
    std::vector<progress::AnswerRow> all;
    for (int n = 0; n < kAnswers; ++n) {
        all.push_back(rowNumber(n));
    }
    return all;
}

void BM_OpenProgressWindow(benchmark::State& state) {
    QTemporaryDir folder;
    progress::ProgressLog log(
        {folder.filePath(QStringLiteral("lernstand.sqlite")), QString(), false});
    log.open();
    for (int n = 0; n < kAnswers; ++n) {
        const progress::AnswerRow r = rowNumber(n);
        progress::RecordedAnswer a;
        a.timeUtc = r.timeUtc;
        a.skill = r.skill;
        a.right = r.right;
        a.exercise = "A = (1, 2; 3, 4). Gesucht: die Transponierte von A.";
        a.answer = "(1, 3; 2, 4)";
        log.record(a);
    }
    // Without this check a short or empty table could be timed as if it were full.
    if (log.rows().size() != kAnswers) {
        state.SkipWithError("the answers did not reach the file");
        return;
    }
    for (auto _ : state) {
        // Made inside the loop, so building and destroying the window both count; the filled log
        // is shared by all iterations.
        progress::ProgressWindow window(log, nullptr);
        window.setClock(now);
        window.refresh();
        window.show();
        // Paints at once instead of waiting for an event loop, which does not run here; the window
        // must be shown first.
        window.repaint();
        benchmark::DoNotOptimize(window.table()->rowCount());
    }
}

void BM_NextReviewSkillFromRows(benchmark::State& state) {
    const std::vector<progress::AnswerRow> all = rows();
    for (auto _ : state) {
        // Built anew each time, so going through the rows is part of the measurement.
        const progress::ReviewSchedule schedule(all);
        benchmark::DoNotOptimize(schedule.nextSkill(now(), "inverse.2x2"));
    }
}

void BM_NextReviewSkillAfterAnAnswer(benchmark::State& state) {
    progress::ReviewSchedule schedule(rows());
    std::int64_t t = now();
    for (auto _ : state) {
        // The schedule keeps growing across iterations; moving t on by a second makes each answer
        // later than all before it.
        schedule.record({++t, "inverse.2x2", false});
        benchmark::DoNotOptimize(schedule.nextSkill(t, "inverse.2x2"));
    }
}

BENCHMARK(BM_OpenProgressWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextReviewSkillFromRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextReviewSkillAfterAnAnswer)->Unit(benchmark::kMicrosecond);

} // namespace
