// Korvina beside the floor (a bare Qt window of the same size) and its nearest peer (kbruch), all
// under one X server: start-up to the first painted frame and peak memory, watched from outside the
// same way for all three; then the answer cycle, page switch and repaint figures from the
// in-program benchmarks. Ends with one table.

#include "benchresults.h"
#include "instructions.h"
#include "sessionbus.h"
#include "startup.h"
#include "xscreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// POSIX leaves the declaration of this array to the program. It ends with a null pointer, which is
// what stops the loop in contenderEnvironment.
extern char** environ;

namespace {

using compare::Median;
using compare::Medians;
using compare::StartupRun;

// Counted starts of each contender; measureStartups makes one more, because its round 0 is not
// recorded. With all 15 recorded, the median is a value that was really measured, the eighth in
// order.
constexpr int kStartupRuns = 15;
constexpr int kBenchmarkRepetitions = 5;
// The two ratio limits are met at equality (<=), the millisecond limits below only strictly under
// them (<).
constexpr double kStartupTarget = 1.3;
constexpr double kMemoryTarget = 1.3;
constexpr double kResponseTargetMs = 4.0;
constexpr double kSolutionShownTargetMs = 50.0;
constexpr double kSolutionUpdateTargetMs = 4.0;
constexpr int kSceneRepeats = 5;

// A program with its start-up results. An empty `program` means it is not installed and is passed
// over. `runs` holds just the successful counted starts, so it can be shorter than kStartupRuns or
// empty, and an index into it is not a round number.
struct Contender {
    const char* label;
    std::string program;
    std::vector<StartupRun> runs;
};

// Takes its values by copy because it sorts them. An empty list gives 0.0, so callers that must
// tell "not measured" from zero have to look at the list themselves.
double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    // An even count averages the two middle values: {1, 2, 4, 8} has mid 2 and gives (2 + 4) / 2 =
    // 3. An odd count has a single middle: with three values, index 1.
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// `field` is a pointer to a member of StartupRun, such as &StartupRun::cpuMs, so one function
// serves every row of the table.
template <typename Field> double medianOf(const Contender& c, Field field) {
    std::vector<double> values;
    for (const StartupRun& run : c.runs) {
        values.push_back(run.*field);
    }
    return median(values);
}

// The ratio of two contenders taken within each turn, where both met the same moment of a shared
// machine, and the median of those: steadier than the ratio of medians when the machine is busy.
double medianRatioPerTurn(const Contender& a, const Contender& b, double StartupRun::*field) {
    // Example: 110, 260 and 150 ms against 100, 200 and 150 ms give the ratios 1.1, 1.3 and 1.0,
    // hence 1.1, whereas the two medians, 150 and 150, would give 1.0.
    std::vector<double> ratios;
    for (const StartupRun& x : a.runs) {
        for (const StartupRun& y : b.runs) {
            // Pairs by the recorded round, not by position: a failed start leaves a gap, after
            // which equal positions would belong to different turns. A turn that either side
            // missed drops out, and a zero divisor is skipped.
            if (x.round == y.round && y.*field > 0.0) {
                ratios.push_back(x.*field / y.*field);
            }
        }
    }
    return median(ratios);
}

// The environment every contender starts in: this one, without anything that would change how
// Qt draws, on the X server, with a throwaway home so that kbruch finds no settings of a user and
// writes none. No bus of the caller's: the session bus, where there is one, is the comparison's
// own.
std::vector<std::string> contenderEnvironment(const QString& home) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Without a '=' find returns npos, and substr then takes the whole entry as the name.
        const std::string name = entry.substr(0, entry.find('='));
        // rfind with position 0 can match only at the start, so this is a prefix test:
        // QT_SCALE_FACTOR goes, MY_QT_X stays. DISPLAY is not in the list and passes through,
        // which is how the contenders reach the same X server.
        if (name.rfind("QT_", 0) == 0 || name.rfind("KORVINA_", 0) == 0 ||
            name.rfind("XDG_", 0) == 0 || name == "HOME" || name == "DBUS_SESSION_BUS_ADDRESS" ||
            name == "AT_SPI_BUS_ADDRESS") {
            continue;
        }
        env.push_back(entry);
    }
    const std::string h = home.toStdString();
    // HOME and everything beginning with QT_ or XDG_ was dropped above, so each of these names
    // occurs once and no inherited value competes with it. The directories themselves are made by
    // measureStartups.
    env.insert(env.end(), {"QT_QPA_PLATFORM=xcb", "HOME=" + h, "XDG_CONFIG_HOME=" + h + "/config",
                           "XDG_DATA_HOME=" + h + "/data", "XDG_CACHE_HOME=" + h + "/cache",
                           "XDG_RUNTIME_DIR=" + h + "/runtime"});
    return env;
}

void rule() {
    std::printf("=================================================================================="
                "==========\n");
}

const char* verdict(bool met) {
    return met ? "ok" : "OVER";
}

// One table of start-ups: Korvina, the floor and, where it ran, the peer.
void printStartup(const char* title, const std::vector<Contender>& contenders) {
    // The order is fixed by measureStartups: Korvina, the bare window, then kbruch in the table
    // without a bus. The first two must be present.
    const Contender& korvina = contenders[0];
    const Contender& floor = contenders[1];
    // Null when the table has no third contender or when that one has no successful start; its
    // columns then show dashes. A non-null peer therefore has a runs[0] to read below.
    const Contender* peer =
        contenders.size() > 2 && !contenders[2].runs.empty() ? &contenders[2] : nullptr;
    std::printf("%-34s %10s %10s %10s %8s %9s\n", title, korvina.label, floor.label,
                peer ? peer->label : "-", "K/floor", "K/peer");
    std::printf("%-34s %10s %10s %10s\n", "  window, px",
                korvina.runs.empty() ? "-" : korvina.runs[0].windowSize.c_str(),
                floor.runs.empty() ? "-" : floor.runs[0].windowSize.c_str(),
                peer ? peer->runs[0].windowSize.c_str() : "-");
    // The pointer to member lets one loop print figures that live in different fields of
    // StartupRun.
    struct Row {
        const char* name;
        double StartupRun::*field;
        double target; // 0: no target
    };
    const Row rows[] = {
        {"  window mapped, wall ms", &StartupRun::mappedMs, 0.0},
        {"  first painted frame, wall ms", &StartupRun::firstFrameMs, 0.0},
        {"  CPU ms up to the first frame", &StartupRun::cpuMs, 0.0},
        {"  peak memory (max RSS), MiB", &StartupRun::maxRssMiB, kMemoryTarget},
    };
    for (const Row& row : rows) {
        const double k = medianOf(korvina, row.field);
        const double f = medianOf(floor, row.field);
        // The peer's figures go through text buffers because the cell may hold a dash instead of a
        // number. The widths match those of the numeric columns, so the table stays aligned either
        // way.
        char peerText[16] = "-";
        char peerRatio[16] = "-";
        if (peer) {
            const double p = medianOf(*peer, row.field);
            std::snprintf(peerText, sizeof peerText, "%.1f", p);
            std::snprintf(peerRatio, sizeof peerRatio, "%.2f", k / p);
        }
        std::printf("%-34s %10.1f %10.1f %10s %8.2f %9s", row.name, k, f, peerText, k / f,
                    peerRatio);
        // Only the memory row has a limit here. The two start-up times are judged further down, on
        // their ratio within a turn.
        if (row.target > 0.0) {
            std::printf("   K/floor <= %.1f: %s", row.target, verdict(k / f <= row.target));
        }
        std::printf("\n");
    }
    // These rows print no times, just the paired ratio; the empty strings fill the three contender
    // columns so that the ratio lands under K/floor.
    const Row paired[] = {
        {"  mapped, ratio within a turn", &StartupRun::mappedMs, kStartupTarget},
        {"  first frame, ratio within a turn", &StartupRun::firstFrameMs, kStartupTarget},
    };
    for (const Row& row : paired) {
        const double ratio = medianRatioPerTurn(korvina, floor, row.field);
        std::printf("%-34s %10s %10s %10s %8.2f %9s   K/floor <= %.1f: %s\n", row.name, "", "", "",
                    ratio, "", row.target, verdict(ratio <= row.target));
    }
}

// The three special numbers are those passed to the page switch table in main; any other number is
// shown as it is, so 5 becomes "page 5".
std::string pageName(int page) {
    switch (page) {
    case 101:
        return "hints";
    case 102:
        return "information";
    case 103:
        return "evaluation";
    default:
        return "page " + std::to_string(page);
    }
}

// Null when the benchmark did not run or reports another name. The pointer refers into the map, so
// it must not outlive it.
const Median* find(const Medians& m, const std::string& name) {
    const auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

// Wall and CPU milliseconds and millions of instructions, or dashes for what was not measured.
void printFigures(const Median* m, const compare::InstructionCounts& counts,
                  const std::string& scene) {
    // The two halves are independent: times come from the benchmark programs, instructions from
    // callgrind, and either part can be left out or fail. Each half keeps its column width when it
    // prints dashes.
    if (m) {
        std::printf(" %9.2f %9.2f", m->wallMs, m->cpuMs);
    } else {
        std::printf(" %9s %9s", "-", "-");
    }
    const auto ir = counts.find(scene);
    if (ir != counts.end()) {
        // Scaled to millions: 12,500,000 instructions print as 12.50.
        std::printf(" %9.2f", ir->second * 1e-6);
    } else {
        std::printf(" %9s", "-");
    }
}

void printResponse(const char* what, const std::vector<int>& pages, const Medians& results,
                   const std::string& benchmark, const compare::InstructionCounts& counts,
                   const std::string& scene) {
    for (const int page : pages) {
        // Page 5 of the answer cycle is looked up as BM_AnswerCycle/5 here and as cycle/5 among
        // the instruction counts. Both must match the reported names exactly, or the row shows
        // dashes.
        const Median* m = find(results, benchmark + "/" + std::to_string(page));
        const std::string name = std::string(what) + ", " + pageName(page);
        std::printf("  %-32s", name.c_str());
        printFigures(m, counts, scene + "/" + std::to_string(page));
        if (m) {
            // Wall time decides first and CPU time is the fallback on a busy machine: 5.2 ms wall
            // with 3.1 ms CPU prints "ok in CPU time only", 5.2 with 4.5 prints "OVER". Without a
            // median there is no verdict.
            const bool wallMet = m->wallMs < kResponseTargetMs;
            const bool cpuMet = m->cpuMs < kResponseTargetMs;
            std::printf("   < %.0f ms: %s", kResponseTargetMs,
                        wallMet ? "ok" : (cpuMet ? "ok in CPU time only" : "OVER"));
        }
        std::printf("\n");
    }
}

// Both scale factors report the same benchmark and scene names, so their results have to arrive in
// separate maps; merged into one, they would hide each other.
void printRepaint(const std::vector<int>& pages, const Medians& scale1, const Medians& scale2,
                  const compare::InstructionCounts& counts1,
                  const compare::InstructionCounts& counts2) {
    std::printf("  %-32s %9s %9s %9s %9s %9s %9s\n", "Full repaint with feedback", "x1 wall",
                "x1 CPU", "x1 M instr", "x2 wall", "x2 CPU", "x2 M instr");
    for (const int page : pages) {
        const std::string key = "BM_FullRepaint/" + std::to_string(page);
        const std::string scene = "repaint/" + std::to_string(page);
        std::printf("  %-32s", pageName(page).c_str());
        printFigures(find(scale1, key), counts1, scene);
        printFigures(find(scale2, key), counts2, scene);
        std::printf("\n");
    }
}

// Ctrl+L until the worked solution is painted, and what the open window adds to an answer cycle
// (the cycle with it open less the cycle with it never opened).
void printSolution(const std::vector<int>& pages, const Medians& results) {
    std::printf("%-34s %9s %9s\n", "Worked solution (Lösungsweg)", "wall ms", "CPU ms");
    for (const int page : pages) {
        // Google Benchmark appends the fixed iteration count and the manual timing to the name. If
        // the benchmark is registered with another count, this key must change too, or the row
        // falls back to dashes.
        const Median* m =
            find(results, "BM_SolutionOpen/" + std::to_string(page) + "/iterations:20/manual_time");
        const std::string name = "Ctrl+L -> shown, " + pageName(page);
        std::printf("  %-32s", name.c_str());
        if (m) {
            std::printf(" %9.2f %9s   < %.0f ms: %s", m->wallMs, "-", kSolutionShownTargetMs,
                        verdict(m->wallMs < kSolutionShownTargetMs));
        } else {
            std::printf(" %9s %9s", "-", "-");
        }
        std::printf("\n");
    }
    // The last argument tells the two cases apart: /0 is the window never opened, /1 the window
    // open. With 6.5 ms open and 3.0 ms closed the row shows 3.50, under the limit of 4. Noise can
    // make the difference negative, which is printed as it is.
    for (const int page : pages) {
        const std::string key = "BM_AnswerCycleSolution/" + std::to_string(page);
        const Median* closed = find(results, key + "/0");
        const Median* open = find(results, key + "/1");
        const std::string name = "cycle, open - never, " + pageName(page);
        std::printf("  %-32s", name.c_str());
        if (closed && open) {
            const double wall = open->wallMs - closed->wallMs;
            const double cpu = open->cpuMs - closed->cpuMs;
            std::printf(" %9.2f %9.2f   < %.0f ms: %s", wall, cpu, kSolutionUpdateTargetMs,
                        wall < kSolutionUpdateTargetMs
                            ? "ok"
                            : (cpu < kSolutionUpdateTargetMs ? "ok in CPU time only" : "OVER"));
        } else {
            std::printf(" %9s %9s", "-", "-");
        }
        std::printf("\n");
    }
}

// insert keeps an entry that is already there, so for a name reported by two programs the earlier
// one in the list wins. A failed run is an empty map and adds nothing.
Medians merged(std::initializer_list<Medians> parts) {
    Medians all;
    for (const Medians& part : parts) {
        all.insert(part.begin(), part.end());
    }
    return all;
}

// Which parts to run: all of them, or those named on the command line. korvina=PATH measures
// another build of the program at start-up (an earlier one, for a before and after).
struct Parts {
    bool startup = true;
    bool inProgram = true;
    bool instructions = true;
    bool solution = true;
    std::string korvinaProgram = KORVINA_PROGRAM;
};

Parts partsFrom(int argc, char** argv) {
    // Only the four flags are set here; korvinaProgram is left out of the list and keeps its
    // default from the build. The flags start off so that naming one part leaves the others out.
    Parts parts{false, false, false, false};
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        const std::string part = argv[i];
        // Choosing a program does not count as naming a part: korvina=PATH alone still runs
        // everything, korvina=PATH startup runs just the start-ups.
        if (part.rfind("korvina=", 0) == 0) {
            parts.korvinaProgram = part.substr(std::string("korvina=").size());
            continue;
        }
        named = true;
        // Or-assignment keeps what earlier arguments switched on, so several parts can be named in
        // any order.
        parts.startup |= part == "startup";
        parts.inProgram |= part == "inprogram";
        parts.instructions |= part == "instructions";
        parts.solution |= part == "solution";
    }
    if (!named) {
        parts.startup = parts.inProgram = parts.instructions = parts.solution = true;
    }
    return parts;
}

// The contenders take turns, so that a busy moment of the machine does not fall on one of them
// only. One start each that is not counted comes first: it fills the file cache, and kbruch builds
// its caches in the throwaway home.
void measureStartups(compare::XScreen& screen, std::vector<Contender>& contenders,
                     const std::vector<std::string>& env) {
    // The bound is inclusive: round 0 is the uncounted start, rounds 1 to 15 are recorded.
    for (int round = 0; round <= kStartupRuns; ++round) {
        for (Contender& c : contenders) {
            if (c.program.empty()) {
                continue;
            }
            const StartupRun run = compare::measureStartup(screen, c.program, env);
            // A failed start is reported and left out, not retried, so the contenders can end up
            // with different numbers of runs.
            if (!run.ok) {
                std::fprintf(stderr, "%s: no painted frame within the time allowed\n", c.label);
                continue;
            }
            // The round is stored with the run because medianRatioPerTurn needs it to find the
            // other contender's start of the same turn.
            if (round > 0) {
                c.runs.push_back(run);
                c.runs.back().round = round;
            }
        }
    }
}

// Start-ups without a session bus, as under CI, beside kbruch too; then Korvina and the floor
// again with a session bus and the AT-SPI bus, as on a desktop.
struct Startups {
    std::vector<Contender> withoutBus;
    std::vector<Contender> withBus;
};

Startups measureStartups(compare::XScreen& screen, const std::string& korvinaProgram) {
    // Removed with all its contents when this function returns, so both series of starts must
    // finish inside it. They share it, and the second finds the caches the first one left.
    QTemporaryDir home;
    for (const char* sub : {"config", "data", "cache", "runtime"}) {
        QDir(home.path()).mkpath(QString::fromLatin1(sub));
    }
    // The XDG base directory specification wants the runtime directory open to its owner alone,
    // while mkpath leaves the mode to the umask.
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::vector<std::string> env = contenderEnvironment(home.path());
    // Empty when kbruch is not on the PATH; the empty program name then makes the start-up loop
    // skip it and main print a note.
    const QString kbruch = QStandardPaths::findExecutable(QStringLiteral("kbruch"));

    Startups startups;
    // Positions matter: printStartup reads the first two by index, and main looks at the third to
    // see whether kbruch was found.
    startups.withoutBus = {
        {"Korvina", korvinaProgram, {}},
        {"bare Qt", BARE_WINDOW_PROGRAM, {}},
        {"kbruch", kbruch.toStdString(), {}},
    };
    std::fprintf(stderr, "Start-up without a session bus: %d runs of each contender...\n",
                 kStartupRuns);
    measureStartups(screen, startups.withoutBus, env);

    // Made only after the first series, which must run with no such bus, and kept until the
    // function returns, so that it outlives the second series.
    const compare::SessionBus bus;
    if (!bus.isRunning()) {
        return startups;
    }
    // contenderEnvironment removed the caller's bus address, so this entry is the only one of its
    // name.
    env.push_back(bus.environmentEntry());
    startups.withBus = {
        {"Korvina", korvinaProgram, {}},
        {"bare Qt", BARE_WINDOW_PROGRAM, {}},
    };
    std::fprintf(stderr, "Start-up with a session bus: %d runs of each contender...\n",
                 kStartupRuns);
    measureStartups(screen, startups.withBus, env);
    return startups;
}

} // namespace

int main(int argc, char** argv) {
    // The parts run one after another, so that they do not compete for the CPU, and the table is
    // printed once all are done. Progress and errors go to stderr, which leaves stdout to the
    // table.
    QCoreApplication app(argc, argv);
    const Parts parts = partsFrom(argc, argv);
    compare::XScreen screen;
    if (!screen.isOpen()) {
        std::fprintf(stderr, "No X server (run under xvfb-run -a).\n");
        return 1;
    }
    // A part that is not wanted leaves its results empty, and the printing below takes empty
    // results as the sign to leave out a table or show dashes.
    const Startups startups =
        parts.startup ? measureStartups(screen, parts.korvinaProgram) : Startups{};

    Medians inProgram;
    Medians scaled;
    if (parts.inProgram) {
        std::fprintf(stderr, "In-program benchmarks, %d repetitions each...\n",
                     kBenchmarkRepetitions);
        const std::vector<std::string> onX = {"QT_QPA_PLATFORM=xcb"};
        const std::vector<std::string> onXScaled = {"QT_QPA_PLATFORM=xcb", "QT_SCALE_FACTOR=2"};
        // The page switches come from two programs: the first covers pages 1 to 4, the last the
        // square pages and the three behind the buttons.
        inProgram = merged({
            compare::runBenchmarks(MATRIXPAGES_BENCH, "BM_AnswerCycle|BM_PageSwitch|BM_FullRepaint",
                                   kBenchmarkRepetitions, onX),
            compare::runBenchmarks(SQUAREPAGES_BENCH, "BM_AnswerCycle|BM_FullRepaint",
                                   kBenchmarkRepetitions, onX),
            compare::runBenchmarks(PAGESWITCH_BENCH, "BM_PageSwitch", kBenchmarkRepetitions, onX),
        });
        // Just the repaints are measured again with two device pixels per logical pixel in each
        // direction, four times the area to fill.
        scaled = merged({
            compare::runBenchmarks(MATRIXPAGES_BENCH, "BM_FullRepaint", kBenchmarkRepetitions,
                                   onXScaled),
            compare::runBenchmarks(SQUAREPAGES_BENCH, "BM_FullRepaint", kBenchmarkRepetitions,
                                   onXScaled),
        });
    }

    Medians solution;
    if (parts.solution) {
        std::fprintf(stderr, "Worked-solution benchmarks, %d repetitions each...\n",
                     kBenchmarkRepetitions);
        solution = compare::runBenchmarks(SOLUTION_BENCH, "BM_SolutionOpen|BM_AnswerCycleSolution",
                                          kBenchmarkRepetitions, {"QT_QPA_PLATFORM=xcb"});
    }

    // Both stay empty when the build defines no KORVINA_SCENES, and the instruction columns then
    // show dashes.
    compare::InstructionCounts counts;
    compare::InstructionCounts countsScaled;
#ifdef KORVINA_SCENES
    if (parts.instructions) {
        std::fprintf(stderr, "Instruction counts under callgrind, %d operations each...\n",
                     kSceneRepeats);
        const std::vector<std::string> offscreen = {"QT_QPA_PLATFORM=offscreen"};
        counts = compare::countInstructions(KORVINA_SCENES, kSceneRepeats, false, offscreen);
        // The `true` limits this run to the repaints, the only scenes whose scaled counts are
        // printed.
        countsScaled =
            compare::countInstructions(KORVINA_SCENES, kSceneRepeats, true,
                                       {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=2"});
    }
#endif

    const std::vector<int> exercisePages = {1, 2, 3, 4, 5, 6, 7};
    std::printf("\n");
    rule();
    std::printf("KORVINA BESIDE THE FLOOR (a bare Qt window, 917 x 629) AND ITS PEER (kbruch)\n");
    std::printf(
        "One Xvfb server for everything. Start-up is watched from outside alike for all three:\n"
        "from just before the process starts until its window is mapped and painted; memory is\n"
        "the peak resident size once it has settled. Times are medians of %d start-ups and of %d\n"
        "benchmark repetitions on the X server; the machine may be shared, so wall time (what a\n"
        "learner waits) stands beside CPU time (the program's own work). Instructions are\n"
        "counted by callgrind on the offscreen platform, per operation, averaged over %d.\n",
        kStartupRuns, kBenchmarkRepetitions, kSceneRepeats);
    rule();
    // Empty only if the start-up part was not asked for, since measureStartups puts its three
    // contenders in even when none of them starts.
    if (!startups.withoutBus.empty()) {
        printStartup("Start-up, no session bus", startups.withoutBus);
        std::printf("  (Korvina's worked-solution window is never opened here: it is made only\n"
                    "   when first asked for)\n");
        if (startups.withoutBus[2].program.empty()) {
            std::printf("  (kbruch is not installed; `make bench` installs it)\n");
        }
        std::printf("\n");
        if (startups.withBus.empty()) {
            std::printf("  (no session bus could be started: dbus-daemon and at-spi2-core)\n\n");
        } else {
            printStartup("Start-up, session and AT-SPI bus", startups.withBus);
            std::printf("\n");
        }
    }
    // Times and instructions share these tables, so either part is enough to print them; the
    // columns of the other show dashes.
    if (parts.inProgram || parts.instructions) {
        std::printf("%-34s %9s %9s %9s\n", "In the program", "wall ms", "CPU ms", "M instr");
        printResponse("Enter -> feedback -> next", exercisePages, inProgram, "BM_AnswerCycle",
                      counts, "cycle");
        printResponse("Page switch to", {1, 2, 3, 4, 5, 6, 7, 101, 102, 103}, inProgram,
                      "BM_PageSwitch", counts, "switch");
        printRepaint(exercisePages, inProgram, scaled, counts, countsScaled);
    }
    if (parts.solution) {
        printSolution(exercisePages, solution);
    }
    rule();
    // The exit status does not reflect the verdicts: a row marked OVER still ends in 0, and only a
    // missing X server gives 1.
    return 0;
}
