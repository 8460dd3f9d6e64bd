#pragma once

// Starting a program under test, reading its CPU time while it runs, and ending it with its peak
// memory.

#include <sys/types.h>

#include <string>
#include <vector>

namespace compare {

// Starts `program` with exactly the environment `env` (NAME=value), its output discarded.
// Returns its process id, or 0 if it could not be started.
pid_t startProgram(const std::string& program, const std::vector<std::string>& env);

// Time the process's threads have spent on a CPU so far, in milliseconds; negative if unknown.
double cpuMilliseconds(pid_t pid);

// True while the process has not ended (it is reaped if it has, and then cannot be ended below).
bool isRunning(pid_t pid);

struct Ending {
    bool ok = false;
    double maxRssMiB = 0.0;
};

// Asks the process to end (SIGTERM, then SIGKILL after a grace period), reaps it and reports its
// peak resident memory.
Ending endProgram(pid_t pid);

} // namespace compare
