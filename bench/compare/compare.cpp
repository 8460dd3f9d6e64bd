// Korvina beside the floor (a bare Qt window of the same size) and its nearest peer (kbruch), all
// under one X server: start-up to the first painted frame and peak memory, watched from outside the
// same way for all three; then the answer cycle, page switch and repaint figures from the
// in-program benchmarks. Ends with one table.

#include "benchresults.h"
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

extern char** environ;

namespace {

using compare::Median;
using compare::Medians;
using compare::StartupRun;

constexpr int Startup_Runs = 7;
constexpr int Benchmark_Repetitions = 5;
constexpr double Startup_Target = 1.3;
constexpr double Memory_Target = 1.3;
constexpr double Response_Target_Ms = 4.0;

struct Contender {
    const char* label;
    std::string program;
    std::vector<StartupRun> runs;
};

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

template <typename Field> double medianOf(const Contender& c, Field field) {
    std::vector<double> values;
    for (const StartupRun& run : c.runs) {
        values.push_back(run.*field);
    }
    return median(values);
}

// The environment every contender starts in: this one, without anything that would change how
// Qt draws, on the X server, with a throwaway home so that kbruch finds no settings of a user and
// writes none.
std::vector<std::string> contenderEnvironment(const QString& home) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name.rfind("QT_", 0) == 0 || name.rfind("KORVINA_", 0) == 0 ||
            name.rfind("XDG_", 0) == 0 || name == "HOME") {
            continue;
        }
        env.push_back(entry);
    }
    const std::string h = home.toStdString();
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

void printStartup(const std::vector<Contender>& contenders) {
    const Contender& korvina = contenders[0];
    const Contender& floor = contenders[1];
    const Contender& peer = contenders[2];
    const bool havePeer = !peer.runs.empty();
    std::printf("%-34s %10s %10s %10s %8s %9s\n", "Start-up (median of runs)", korvina.label,
                floor.label, peer.label, "K/floor", "K/kbruch");
    std::printf("%-34s %10s %10s %10s\n", "  window, px",
                korvina.runs.empty() ? "-" : korvina.runs[0].windowSize.c_str(),
                floor.runs.empty() ? "-" : floor.runs[0].windowSize.c_str(),
                havePeer ? peer.runs[0].windowSize.c_str() : "-");
    struct Row {
        const char* name;
        double StartupRun::*field;
        double target; // 0: no target
    };
    const Row rows[] = {
        {"  window mapped, wall ms", &StartupRun::mappedMs, 0.0},
        {"  first painted frame, wall ms", &StartupRun::firstFrameMs, Startup_Target},
        {"  CPU ms up to the first frame", &StartupRun::cpuMs, 0.0},
        {"  peak memory (max RSS), MiB", &StartupRun::maxRssMiB, Memory_Target},
    };
    for (const Row& row : rows) {
        const double k = medianOf(korvina, row.field);
        const double f = medianOf(floor, row.field);
        const double p = havePeer ? medianOf(peer, row.field) : 0.0;
        char peerText[16] = "-";
        char peerRatio[16] = "-";
        if (havePeer) {
            std::snprintf(peerText, sizeof peerText, "%.1f", p);
            std::snprintf(peerRatio, sizeof peerRatio, "%.2f", k / p);
        }
        std::printf("%-34s %10.1f %10.1f %10s %8.2f %9s", row.name, k, f, peerText, k / f,
                    peerRatio);
        if (row.target > 0.0) {
            std::printf("   K/floor <= %.1f: %s", row.target, verdict(k / f <= row.target));
        }
        std::printf("\n");
    }
}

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

const Median* find(const Medians& m, const std::string& name) {
    const auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

void printResponse(const char* what, const std::vector<int>& pages, const Medians& results,
                   const std::string& benchmark) {
    for (const int page : pages) {
        const Median* m = find(results, benchmark + "/" + std::to_string(page));
        const std::string name = std::string(what) + ", " + pageName(page);
        if (!m) {
            std::printf("  %-32s %10s %10s\n", name.c_str(), "-", "-");
            continue;
        }
        const bool wallMet = m->wallMs < Response_Target_Ms;
        const bool cpuMet = m->cpuMs < Response_Target_Ms;
        std::printf("  %-32s %10.2f %10.2f   < %.0f ms: %s\n", name.c_str(), m->wallMs, m->cpuMs,
                    Response_Target_Ms,
                    wallMet ? "ok" : (cpuMet ? "ok in CPU time, over in wall time" : "OVER"));
    }
}

void printRepaint(const std::vector<int>& pages, const Medians& scale1, const Medians& scale2) {
    std::printf("  %-32s %10s %10s %10s %10s\n", "Full repaint with feedback", "x1 wall", "x1 CPU",
                "x2 wall", "x2 CPU");
    for (const int page : pages) {
        const std::string key = "BM_FullRepaint/" + std::to_string(page);
        const Median* one = find(scale1, key);
        const Median* two = find(scale2, key);
        std::printf("  %-32s", pageName(page).c_str());
        for (const Median* m : {one, two}) {
            if (m) {
                std::printf(" %10.2f %10.2f", m->wallMs, m->cpuMs);
            } else {
                std::printf(" %10s %10s", "-", "-");
            }
        }
        std::printf("\n");
    }
}

Medians merged(std::initializer_list<Medians> parts) {
    Medians all;
    for (const Medians& part : parts) {
        all.insert(part.begin(), part.end());
    }
    return all;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    compare::XScreen screen;
    if (!screen.isOpen()) {
        std::fprintf(stderr, "No X server (run under xvfb-run -a).\n");
        return 1;
    }
    QTemporaryDir home;
    for (const char* sub : {"config", "data", "cache", "runtime"}) {
        QDir(home.path()).mkpath(QString::fromLatin1(sub));
    }
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const std::vector<std::string> env = contenderEnvironment(home.path());
    const QString kbruch = QStandardPaths::findExecutable(QStringLiteral("kbruch"));

    std::vector<Contender> contenders = {
        {"Korvina", KORVINA_PROGRAM, {}},
        {"bare Qt", BARE_WINDOW_PROGRAM, {}},
        {"kbruch", kbruch.toStdString(), {}},
    };
    // One start each that is not counted: it fills the file cache, and kbruch builds its caches in
    // the throwaway home. The counted runs take turns, so that a busy moment of the machine does
    // not fall on one contender only.
    std::fprintf(stderr, "Start-up: %d runs of each contender...\n", Startup_Runs);
    for (int round = 0; round <= Startup_Runs; ++round) {
        for (Contender& c : contenders) {
            if (c.program.empty()) {
                continue;
            }
            const StartupRun run = compare::measureStartup(screen, c.program, env);
            if (!run.ok) {
                std::fprintf(stderr, "%s: no painted frame within the time allowed\n", c.label);
                continue;
            }
            if (round > 0) {
                c.runs.push_back(run);
            }
        }
    }

    std::fprintf(stderr, "In-program benchmarks, %d repetitions each...\n", Benchmark_Repetitions);
    const std::vector<std::string> onX = {"QT_QPA_PLATFORM=xcb"};
    const std::vector<std::string> onXScaled = {"QT_QPA_PLATFORM=xcb", "QT_SCALE_FACTOR=2"};
    const Medians inProgram = merged({
        compare::runBenchmarks(MATRIXPAGES_BENCH, "BM_AnswerCycle|BM_PageSwitch|BM_FullRepaint",
                               Benchmark_Repetitions, onX),
        compare::runBenchmarks(SQUAREPAGES_BENCH, "BM_AnswerCycle|BM_FullRepaint",
                               Benchmark_Repetitions, onX),
        compare::runBenchmarks(PAGESWITCH_BENCH, "BM_PageSwitch", Benchmark_Repetitions, onX),
    });
    const Medians scaled = merged({
        compare::runBenchmarks(MATRIXPAGES_BENCH, "BM_FullRepaint", Benchmark_Repetitions,
                               onXScaled),
        compare::runBenchmarks(SQUAREPAGES_BENCH, "BM_FullRepaint", Benchmark_Repetitions,
                               onXScaled),
    });

    const std::vector<int> exercisePages = {1, 2, 3, 4, 5, 6, 7};
    std::printf("\n");
    rule();
    std::printf("KORVINA BESIDE THE FLOOR (a bare Qt window, 917 x 629) AND ITS PEER (kbruch)\n");
    std::printf("One Xvfb server for everything. Start-up is watched from outside alike for all "
                "three:\nfrom just before the process starts until its window is mapped and "
                "painted; memory is\nthe peak resident size once it has settled. Medians of %d "
                "start-ups and of %d benchmark\nrepetitions. The machine may be shared: wall time "
                "is what a learner waits, CPU time the\nprogram's own work.\n",
                Startup_Runs, Benchmark_Repetitions);
    rule();
    printStartup(contenders);
    if (kbruch.isEmpty()) {
        std::printf("  (kbruch is not installed; `make bench` installs it)\n");
    }
    std::printf("\n%-34s %10s %10s\n", "In the program (on the X server)", "wall ms", "CPU ms");
    printResponse("Enter -> feedback -> next", exercisePages, inProgram, "BM_AnswerCycle");
    printResponse("Page switch to", {1, 2, 3, 4, 5, 6, 7, 101, 102, 103}, inProgram,
                  "BM_PageSwitch");
    printRepaint(exercisePages, inProgram, scaled);
    rule();
    return 0;
}
