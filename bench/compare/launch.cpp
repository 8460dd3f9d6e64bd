/*
 * Controls a program under test from outside through POSIX calls and Linux's /proc. A process is
 * started, may be sampled for CPU time while it lives, and is finally ended and reaped, which is
 * when its peak memory becomes known. Its id must not be used again once it has been reaped.
 */
#include "launch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace compare {

pid_t startProgram(const std::string& program, const std::vector<std::string>& env) {
    // posix_spawn wants writable strings, so the entries are copied. The pointers stay good
    // because the copy is not changed after they are taken.
    std::vector<std::string> owned = env;
    std::vector<char*> envp;
    for (auto& entry : owned) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // This variant does not search the PATH, so the program must be given as a path.
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
}

double cpuMilliseconds(pid_t pid) {
    // schedstat's first field is the nanoseconds each thread has run; summed over the threads it
    // is the process's CPU time, far finer than the clock ticks of /proc/<pid>/stat.
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    double nanoseconds = 0.0;
    bool any = false;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "schedstat");
        double onCpu = 0.0;
        if (in >> onCpu) {
            nanoseconds += onCpu;
            any = true;
        }
    }
    // If no thread could be read, for instance because the process is gone, the result is -1
    // rather than a misleading 0.
    return any ? nanoseconds * 1e-6 : -1.0;
}

bool isRunning(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

Ending endProgram(pid_t pid) {
    using namespace std::chrono_literals;
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    pid_t reaped = 0;
    // wait4 returns 0 while the process still runs, so this polls every 5 ms for up to 5 seconds.
    // An error returns -1, which also ends the loop and leaves ok false.
    while ((reaped = wait4(pid, &status, WNOHANG, &usage)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    if (reaped == 0) {
        kill(pid, SIGKILL);
        reaped = wait4(pid, &status, 0, &usage);
    }
    Ending ending;
    ending.ok = reaped == pid;
    // Linux reports ru_maxrss in KiB: 98304 becomes 96 MiB.
    ending.maxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return ending;
}

} // namespace compare
