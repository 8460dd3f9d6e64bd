#pragma once

// One start-up of a program, watched from outside on the X server: from just before the process
// is started to its first painted frame, and its peak memory.

#include "xscreen.h"

#include <string>
#include <vector>

namespace compare {

struct StartupRun {
    bool ok = false;
    double mappedMs = 0.0;     // the window appears
    double firstFrameMs = 0.0; // its content has been painted
    double cpuMs = 0.0;        // CPU time of the program up to the first frame
    double maxRssMiB = 0.0;
    std::string windowSize;
    int round = 0; // which turn of the contenders it was
};

// Starts `program` with `env`, waits for its first painted frame, lets it settle for a moment
// and ends it.
StartupRun measureStartup(XScreen& screen, const std::string& program,
                          const std::vector<std::string>& env);

} // namespace compare
