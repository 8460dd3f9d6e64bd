#pragma once

// A mode as one object: its page and number, what its page asks of the learner and of the keys,
// its name, the board in words and the worked solution of its last answer. The registry
// (modes/registry.h) lists every mode once; whatever serves every mode asks there instead of
// naming one.

#include "exercise/exercise.h"
#include "exercise/worksteps.h"

#include <optional>
#include <string>
#include <string_view>

class ExerciseEngine;
namespace prozesse {
class ProzesseModel;
}
namespace gausspage {
class GaussModel;
}

// What a mode reads of the session to speak its board and show its worked solution. The session
// sits above the modes, as it makes and judges through them, so a mode gets this view of it.
struct SessionView {
    const Exercise& exercise;     // on the board
    const Exercise& lastExercise; // the last one answered
    bool feedbackShown;
    const gausspage::GaussModel& rowReduction;
    const prozesse::ProzesseModel& processes;
};

// What the plain Enter does on a page.
enum class EnterKey {
    Check,            // the check button's action
    RowReductionStep, // page 8: the step, or the goal from the result field
    EndsDialog,       // the dialog's own Enter ends it, as it always has there
    Nothing,
};

// What the plain Page Up / Page Down move on a page.
enum class PageKeys { Nothing, ResultForm, RowReductionKind, ProcessKind };

namespace modes {

// The answer buttons a mode's page shows beside or instead of the fields.
enum class AnswerButtons {
    None,
    ZeroReasons,  // the reasons of a zero determinant, while the exercise names one
    SpecialKinds, // the kinds of special matrix, always
};

struct ModeFacts {
    Page page = Page::MainMenu;
    // Its exercises and verdicts come from the engine.
    bool fromEngine = false;
    // It asks for the result's form in a form box, which Page Up / Page Down move as well.
    bool formBox = false;
    // What Enter does while the check button stands on it.
    EnterKey enter = EnterKey::Check;
    PageKeys pageKeys = PageKeys::Nothing;
    AnswerButtons answerButtons = AnswerButtons::None;
    // Its page is an object of its own with its own fields, which the window opens and hands the
    // check to, instead of the classic page routines.
    bool ownPage = false;
    // Its exercise has a second matrix, B, beside A.
    bool twoOperands = false;
};

class Mode {
  public:
    constexpr explicit Mode(const ModeFacts& facts) : facts_(facts) {}
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;

    constexpr Page page() const { return facts_.page; }
    // The number of the button column, the Alt+digit keys and a worksheet's modes.
    constexpr int number() const { return static_cast<int>(facts_.page); }
    constexpr bool fromEngine() const { return facts_.fromEngine; }
    constexpr bool hasFormBox() const { return facts_.formBox; }
    constexpr EnterKey enterKey() const { return facts_.enter; }
    constexpr PageKeys pageKeys() const { return facts_.pageKeys; }
    constexpr AnswerButtons answerButtons() const { return facts_.answerButtons; }
    constexpr bool hasOwnPage() const { return facts_.ownPage; }
    constexpr bool hasTwoOperands() const { return facts_.twoOperands; }

    // The next exercise from the engine, asked in the order the page has always asked it; returns
    // the engine's choice of compatible formats where the page draws one.
    virtual bool makeExercise(Exercise& exercise, ExerciseEngine& engine) const = 0;
    // The verdict on the answer in `exercise`, with the solution where judging makes it.
    virtual void judge(Exercise& exercise) const = 0;
    // The verdict on a press of the answer button naming `kind`; a button of another page's
    // table names nothing the exercise asks for.
    virtual void judgeButton(Exercise& exercise, AnswerKind kind) const = 0;
    // As the score box, the evaluation page and screen readers say it.
    virtual std::string name() const = 0;
    // The board in words as it stands, with the feedback of an answer judged on it.
    virtual std::string boardWords(const SessionView& session) const = 0;
    // The exercise on the board in words, as a new one is read out.
    virtual std::string exerciseWords(const SessionView& session) const = 0;
    // The worked solution of the answer judged last; nothing while there is none.
    virtual std::optional<worksteps::WorkedSolution>
    workedSolution(const SessionView& session) const = 0;
    // The steps of an engine's exercise answered on this page, added to `worked`.
    virtual void addWorkedSteps(const Exercise& answered,
                                worksteps::WorkedSolution& worked) const = 0;
    // The skill code of an exercise on the board; empty where the mode records its own.
    virtual std::string skillOf(const Exercise&) const { return {}; }
    // Whether `skill` is one of this mode's codes, say in a learner's file.
    virtual bool ownsSkill(std::string_view skill) const = 0;
    // One of this mode's codes as the learner reads it; nullopt for a variant this version lacks.
    virtual std::optional<std::string> skillLabel(std::string_view skill) const = 0;
    // What a recorded row says the exercise on the board asked and the learner answered; empty
    // where the mode records rows of its own.
    virtual std::string recordedTask(const Exercise&) const { return {}; }
    virtual std::string recordedAnswer(const Exercise&) const { return {}; }

  protected:
    // Modes are constant objects of the registry, never deleted through this class.
    ~Mode() = default;

  private:
    ModeFacts facts_;
};

// A mode whose exercises come from a model of its own, never from the engine: they are made and
// judged there, and its worked solution is that of its own answered exercise.
class OwnExercisesMode : public Mode {
  public:
    using Mode::Mode;
    bool makeExercise(Exercise&, ExerciseEngine&) const final { return false; }
    void judge(Exercise&) const final {}
    void judgeButton(Exercise&, AnswerKind) const final {}
    void addWorkedSteps(const Exercise&, worksteps::WorkedSolution&) const final {}

  protected:
    ~OwnExercisesMode() = default;
};

} // namespace modes
