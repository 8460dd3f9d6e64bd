#pragma once

// Instructions per operation, counted by callgrind over the scenes of korvina_scenes.

#include <map>
#include <string>
#include <vector>

namespace compare {

// Scene name (e.g. "cycle/6", "switch/101", "repaint/3") to instructions per operation.
using InstructionCounts = std::map<std::string, double>;

// Runs `scenes` under callgrind with each operation repeated `repeats` times; only the full
// repaints when `repaintsOnly`. `extraEnv` (NAME=value) is added to the current environment.
// Empty if valgrind is missing or the run failed.
InstructionCounts countInstructions(const std::string& scenes, int repeats, bool repaintsOnly,
                                    const std::vector<std::string>& extraEnv);

} // namespace compare
