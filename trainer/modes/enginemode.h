#pragma once

// A mode whose exercises, verdicts and words come from the engine and the text catalogue: the
// modes of pages 1 to 7.

#include "modes/mode.h"

namespace modes {

class EngineMode final : public Mode {
  public:
    using Make = bool (*)(Exercise& exercise, ExerciseEngine& engine);
    using Judge = void (*)(Exercise& exercise);
    using Steps = void (*)(const Exercise& answered, worksteps::WorkedSolution& worked);

    constexpr EngineMode(const ModeFacts& facts, Make make, Judge judge, Steps steps)
        : Mode(facts), make_(make), judge_(judge), steps_(steps) {}

    bool makeExercise(Exercise& exercise, ExerciseEngine& engine) const override;
    void judge(Exercise& exercise) const override;
    std::string name() const override;
    std::string boardWords(const Session& session) const override;
    std::string exerciseWords(const Session& session) const override;
    std::optional<worksteps::WorkedSolution> workedSolution(const Session& session) const override;
    void addWorkedSteps(const Exercise& answered, worksteps::WorkedSolution& worked) const override;

  private:
    Make make_;
    Judge judge_;
    Steps steps_;
};

} // namespace modes
