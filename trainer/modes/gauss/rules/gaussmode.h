#pragma once

// Page 8, row reduction: exercises of its own from stufenwerk, a page object with its own fields,
// a step or the goal on Enter and the exercise's kind on Page Up / Page Down.

#include "exercise/mode.h"

namespace modes::gauss {

class GaussMode final : public OwnExercisesMode {
  public:
    using OwnExercisesMode::OwnExercisesMode;
    std::string name() const override;
    std::string boardWords(const SessionView& session) const override;
    std::string exerciseWords(const SessionView& session) const override;
    std::optional<worksteps::WorkedSolution>
    workedSolution(const SessionView& session) const override;
    bool ownsSkill(std::string_view skill) const override;
    std::optional<std::string> skillLabel(std::string_view skill) const override;
};

inline constexpr GaussMode kGauss{{.page = Page::Gauss,
                                   .enter = EnterKey::RowReductionStep,
                                   .pageKeys = PageKeys::RowReductionKind,
                                   .ownPage = true}};

} // namespace modes::gauss
