#pragma once

// Page 9, "Prozesse": exercises of its own from its model, a page object with its own fields,
// the check on Enter and the exercise's kind on Page Up / Page Down.

#include "exercise/mode.h"

namespace modes::processes {

class ProzesseMode final : public OwnExercisesMode {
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

inline constexpr ProzesseMode kProzesse{{.page = Page::Prozesse,
                                         .enter = EnterKey::Check,
                                         .pageKeys = PageKeys::ProcessKind,
                                         .ownPage = true}};

} // namespace modes::processes
