#pragma once

// A mode whose exercises, verdicts and words come from the engine and the text catalogue: the
// modes of pages 1 to 7.

#include "exercise/mode.h"

namespace modes {

// What a page of the engine does with its exercise, each in its mode's rules.
struct EngineRules {
    bool (*make)(Exercise& exercise, ExerciseEngine& engine) = nullptr;
    void (*judge)(Exercise& exercise) = nullptr;
    // Null on a page without answer buttons.
    void (*judgeButton)(Exercise& exercise, AnswerKind kind) = nullptr;
    void (*steps)(const Exercise& answered, worksteps::WorkedSolution& worked) = nullptr;
    std::string (*skill)(const Exercise& exercise) = nullptr;
    bool (*ownsSkill)(std::string_view skill) = nullptr;
    std::optional<std::string> (*skillLabel)(std::string_view skill) = nullptr;
    // What the recorded row says the exercise asked and the learner answered.
    std::string (*recordedTask)(const Exercise& exercise) = nullptr;
    std::string (*recordedAnswer)(const Exercise& exercise) = nullptr;
};

class EngineMode final : public Mode {
  public:
    constexpr EngineMode(const ModeFacts& facts, const EngineRules& rules)
        : Mode(facts), rules_(rules) {}

    bool makeExercise(Exercise& exercise, ExerciseEngine& engine) const override;
    void judge(Exercise& exercise) const override;
    void judgeButton(Exercise& exercise, AnswerKind kind) const override;
    std::string name() const override;
    std::string boardWords(const SessionView& session) const override;
    std::string exerciseWords(const SessionView& session) const override;
    std::optional<worksteps::WorkedSolution>
    workedSolution(const SessionView& session) const override;
    void addWorkedSteps(const Exercise& answered, worksteps::WorkedSolution& worked) const override;
    std::string skillOf(const Exercise& exercise) const override { return rules_.skill(exercise); }
    bool ownsSkill(std::string_view skill) const override { return rules_.ownsSkill(skill); }
    std::optional<std::string> skillLabel(std::string_view skill) const override {
        return rules_.skillLabel(skill);
    }
    std::string recordedTask(const Exercise& exercise) const override {
        return rules_.recordedTask(exercise);
    }
    std::string recordedAnswer(const Exercise& exercise) const override {
        return rules_.recordedAnswer(exercise);
    }

  private:
    EngineRules rules_;
};

} // namespace modes
