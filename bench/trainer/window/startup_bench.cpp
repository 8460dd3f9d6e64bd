// Start-up of the real program: from starting the process to its first painted frame, and its
// peak memory, beside a bare Qt window of the same size. Each iteration starts a fresh process.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double secondsToFirstFrame = 0.0;
    double maxRssMiB = 0.0;
};

// Spawns the program with its stdout on a pipe, reads until the pipe closes, then reaps it. A
// failed pipe, a failed spawn or a missing report line gives a Run with ok false.
Run runOnce(const char* program) {
    int out[2];
    if (pipe(out) != 0) {
        return {};
    }
    // The learner's file goes to a folder of the bench's own, never into the user's data.
    static const std::string dataHome = [] {
        // Runs once per bench process, so all iterations share one folder; if mkdtemp fails, /tmp
        // itself is used.
        char folder[] = "/tmp/korvina-startup-XXXXXX";
        return std::string(mkdtemp(folder) ? folder : "/tmp");
    }();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        // 14 is the length of "XDG_DATA_HOME=". The inherited entry is dropped so that the one
        // appended below is the only one.
        if (std::string_view(*e).substr(0, 14) != "XDG_DATA_HOME=") {
            env.emplace_back(*e);
        }
    }
    env.emplace_back("XDG_DATA_HOME=" + dataHome);
    if (!std::getenv("QT_QPA_PLATFORM")) {
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    }
    env.emplace_back("KORVINA_FIRST_FRAME_REPORT=1");
    // Pointers are taken only once env is complete, because a later emplace_back could move the
    // strings and leave them dangling.
    std::vector<char*> envp;
    for (auto& s : env) {
        envp.push_back(s.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};

    // Read just before the spawn, so process creation and loading count towards the figure.
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or the read loop below would never see end of file.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    std::string output;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    // wait4 reaps this child and fills in the usage of this child alone, so one run's peak does
    // not leak into the next.
    wait4(pid, &status, 0, &usage);

    Run run;
    long long frame = 0;
    const auto at = output.find("first-frame-ns ");
    if (at == std::string::npos ||
        std::sscanf(output.c_str() + at, "first-frame-ns %lld", &frame) != 1) {
        return run;
    }
    const long long start =
        std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
    // A printed frame time is not enough: a crash or a non-zero exit code afterwards still makes
    // the run fail.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Both readings come from the monotonic clock, so they can be subtracted across processes: a
    // difference of 250000000 ns gives 0.25 s.
    run.secondsToFirstFrame = static_cast<double>(frame - start) * 1e-9;
    // Linux gives ru_maxrss in KiB, so 51200 becomes 50 MiB.
    run.maxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

void startToFirstFrame(benchmark::State& state, const char* program) {
    double rss = 0.0;
    for (auto _ : state) {
        const Run run = runOnce(program);
        if (!run.ok) {
            state.SkipWithError("the program did not report its first frame");
            return;
        }
        // Reports the child's own interval as the iteration time, which leaves out its shutdown
        // and the pipe handling; this needs UseManualTime at registration.
        state.SetIterationTime(run.secondsToFirstFrame);
        rss = std::max(rss, run.maxRssMiB);
    }
    state.counters["max_rss_MiB"] = rss;
}

} // namespace

BENCHMARK_CAPTURE(startToFirstFrame, Korvina, KORVINA_PROGRAM)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startToFirstFrame, BareQtWindow, BARE_WINDOW_PROGRAM)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
