#pragma once

// A mode whose exercises, verdicts and words come from the engine and the text catalogue: the
// modes of pages 1 to 7.

#include "modes/mode.h"

namespace modes {

class EngineMode final : public Mode {
  public:
    using Mode::Mode;
    std::string name() const override;
    std::string boardWords(const Session& session) const override;
    std::string exerciseWords(const Session& session) const override;
    std::optional<worksteps::WorkedSolution> workedSolution(const Session& session) const override;
};

} // namespace modes
