#pragma once

// Page 8, row reduction: exercises of its own from stufenwerk, a page object with its own fields,
// a step or the goal on Enter and the exercise's kind on Page Up / Page Down.

#include "exercise/mode.h"

namespace modes::gauss {

class GaussMode final : public Mode {
  public:
    using Mode::Mode;
    // Its exercises come from stufenwerk through its model, never from the engine, and its
    // steps and goals are judged there.
    bool makeExercise(Exercise&, ExerciseEngine&) const override { return false; }
    void judge(Exercise&) const override {}
    void judgeButton(Exercise&, AnswerKind) const override {}
    std::string name() const override;
    std::string boardWords(const SessionView& session) const override;
    std::string exerciseWords(const SessionView& session) const override;
    std::optional<worksteps::WorkedSolution>
    workedSolution(const SessionView& session) const override;
    // Its exercises are not the engine's: its worked solution comes from the finished exercise.
    void addWorkedSteps(const Exercise&, worksteps::WorkedSolution&) const override {}
};

inline constexpr GaussMode kGauss{{.page = Page::Gauss,
                                   .enter = EnterKey::RowReductionStep,
                                   .pageKeys = PageKeys::RowReductionKind,
                                   .ownPage = true}};

} // namespace modes::gauss
