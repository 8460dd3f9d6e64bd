#include "startup.h"

#include "launch.h"

#include <chrono>
#include <thread>

namespace compare {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kGiveUpAfter = 30s;
// Short enough not to delay the first frame noticeably, long enough not to steal the CPU from
// the program that is starting.
constexpr auto kPollInterval = 500us;
// What a program does right after its first frame (deferred loading, a second layout pass)
// belongs to its footprint too.
constexpr auto kSettleTime = 300ms;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

StartupRun measureStartup(XScreen& screen, const std::string& program,
                          const std::vector<std::string>& env) {
    StartupRun run;
    const auto started = Clock::now();
    const pid_t pid = startProgram(program, env);
    if (pid == 0) {
        return run;
    }
    unsigned long window = 0;
    bool painted = false;
    while (!painted && Clock::now() - started < kGiveUpAfter) {
        if (!window && (window = screen.mappedWindowOf(pid)) != 0) {
            run.mappedMs = millisecondsSince(started);
        }
        if (window && screen.isPainted(window)) {
            run.firstFrameMs = millisecondsSince(started);
            run.cpuMs = cpuMilliseconds(pid);
            painted = true;
        } else if (!isRunning(pid)) {
            return run;
        } else {
            std::this_thread::sleep_for(kPollInterval);
        }
    }
    if (painted) {
        run.windowSize = screen.sizeOf(window);
        std::this_thread::sleep_for(kSettleTime);
    }
    const Ending ending = endProgram(pid);
    run.ok = painted && ending.ok;
    run.maxRssMiB = ending.maxRssMiB;
    return run;
}

} // namespace compare
