#pragma once

// Runs a Google Benchmark program and reads the medians of its repeated runs.

#include <map>
#include <string>
#include <vector>

namespace compare {

struct Median {
    double wallMs = 0.0;
    double cpuMs = 0.0;
};

// Benchmark name (as the program reports it, e.g. "BM_AnswerCycle/5") to its medians.
using Medians = std::map<std::string, Median>;

// Runs `program` with the benchmarks matching `filter`, `repetitions` times each, in the current
// environment plus `extraEnv` (NAME=value). Empty if it failed; the reason goes to stderr.
Medians runBenchmarks(const std::string& program, const std::string& filter, int repetitions,
                      const std::vector<std::string>& extraEnv);

// The medians out of Google Benchmark's JSON report.
Medians mediansFromJson(const std::string& json);

} // namespace compare
