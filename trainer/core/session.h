#pragma once

// The learner's session as a value: the page, the exercise on the board and the last one
// answered, the counts, and whether a new exercise is due. Its operations are named after what
// the learner does, and they ask the engine in the order the pages have always asked it, so a
// seeded engine replays the same session with or without a window. No Qt: the dialog gathers
// the learner's input, hands it in here and paints what the session holds.

#include "exercise/codes.h"
#include "exercise/exercise.h"
#include "exercise/mode.h"
#include "exercise/wish.h"
#include "modes/gauss/rules/gaussmodel.h"
#include "modes/prozesse/rules/prozessemodel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Right and wrong answers, counted by page code; only the exercise pages count, the
// other slots stay empty.
class PageCounts {
  public:
    static constexpr int kSlots = 10;
    constexpr int& operator[](Page page) { return counts_[tableIndex(page)]; }
    constexpr int operator[](Page page) const { return counts_[tableIndex(page)]; }
    // Zero for a page without a slot (the pages beyond the menu's codes).
    constexpr int countOf(Page page) const { return hasSlot(page) ? (*this)[page] : 0; }
    static constexpr bool hasSlot(Page page) {
        return page >= Page::MainMenu && tableIndex(page) < static_cast<std::size_t>(kSlots);
    }
    friend constexpr bool operator==(const PageCounts&, const PageCounts&) = default;

  private:
    std::array<int, kSlots> counts_{};
};

struct Scores {
    static constexpr int kSlots = PageCounts::kSlots;
    PageCounts Right_Count;
    PageCounts Wrong_Count;
};

// What the learner hands in when answering in fields: the nine cells of the answer grid and, on
// the inverse page, the determinant under the fraction bar.
struct FieldAnswer {
    Cells cells{};
    int determinantField = 0;
};

// One judged answer, whichever page judged it: one of the engine's pages (the fields or an answer
// button), the row-reduction page's exercise, finished and counted, or the process page's.
// Exactly one of the pointers is set; each points into the session, valid while the listeners
// are told.
struct JudgedAnswer {
    Page page = Page::MainMenu;
    bool right = false;
    // As lastExercise() holds it.
    const Exercise* exercise = nullptr;
    // As rowReduction().lastFinished() holds it.
    const gausspage::FinishedExercise* rowReduction = nullptr;
    // As processes().lastAnswered() holds it.
    const prozesse::AnsweredExercise* process = nullptr;

    static JudgedAnswer of(const Exercise& judged) {
        return {judged.page, judged.answerRight, &judged, nullptr, nullptr};
    }
    static JudgedAnswer of(const gausspage::FinishedExercise& finished) {
        return {Page::Gauss, finished.right, nullptr, &finished, nullptr};
    }
    static JudgedAnswer of(const prozesse::AnsweredExercise& answered) {
        return {Page::Prozesse, answered.right(), nullptr, nullptr, &answered};
    }
};

// Told what follows in the learner's session: a new exercise on the board and each judged answer.
// A judged answer is one event, told to the listeners in the order they were added, after the
// judging, the counts and the feedback flag; whatever follows an answer listens to it, and no
// caller repeats it. The listener outlives the session's use of it; the session neither owns nor
// copies its state.
class SessionListener {
  public:
    virtual ~SessionListener() = default;
    virtual void exerciseShown(const Exercise& shown) = 0;
    virtual void answerJudged(const JudgedAnswer& judged) = 0;
    // The row-reduction page keeps its own exercises on the board; a finished one is judged above.
    virtual void rowReductionShown() {}
    // A try went onto the path of the exercise on the board; it is to be kept until the exercise
    // is finished or given up.
    virtual void rowReductionTried(const gausspage::KeptExercise& /*kept*/) {}
    // The exercise on the board, with tries on its path, made way unfinished for another one.
    virtual void rowReductionGivenUp() {}
};

class Session {
  public:
    // The row-reduction page's exercises follow one another from `rowReductionSeed`.
    // The process page's follow from the same seed, through a generator of their own.
    explicit Session(std::uint64_t rowReductionSeed = 0)
        : rowReduction_(rowReductionSeed), processes_(rowReductionSeed) {}

    Page page() const { return page_; }
    const Exercise& exercise() const { return exercise_; }
    const Exercise& lastExercise() const { return lastExercise_; }
    const Scores& scores() const { return scores_; }
    bool newExerciseDue() const { return newExerciseDue_; }
    // An answer was judged on this engine page and its feedback stands until the page is left.
    bool feedbackShown() const { return feedbackShown_; }
    // What a mode reads of it to speak the board and show the worked solution.
    SessionView view() const {
        return {exercise_, lastExercise_, feedbackShown_, rowReduction_, processes_};
    }
    // The worked solution of the answer judged last is offered: an answer was judged on this page
    // (on the row-reduction page, an exercise finished). The solution button shows exactly then.
    bool solutionOffered() const {
        return feedbackShown_ || rowReductionFinishedHere_ || processAnsweredHere_;
    }
    // The engine's choice of compatible formats for the operands of pages 2 and 4.
    bool sameFormat() const { return sameFormat_; }

    // A fresh start on `page` (the main menu, or the error page when pictures are missing):
    // nothing counted, no result form, a new exercise due.
    void start(Page page);

    // Any page switch: the feedback of the last answer goes.
    void leavePage();
    // An exercise page: a new exercise is due there, and no answer button is chosen yet.
    void openExercisePage(Page page);
    // The hints, information or evaluation page.
    void openPage(Page page);

    // Run by the page routine on every paint of an exercise page: page 2 asks the engine for its
    // operator, then a due exercise is made. True when a new exercise came onto the board.
    bool showExercise();

    // The form chosen in a form box (or fixed by the page); ResultForm::None when the grid goes.
    void chooseResultForm(ResultForm form);

    // The learner answers in fields (Enter or the check button). Judges, counts on the current
    // page and keeps the exercise as the last one answered; a new one is due. Does nothing off the
    // exercise pages; returns whether it judged.
    bool answer(const FieldAnswer& fields);
    // The learner clicks an answer button of page 5 or 7 naming `kind`; the fields count as well,
    // as they do for any answer.
    bool answerWithButton(AnswerKind kind, const FieldAnswer& fields);

    // The row-reduction page keeps its own exercises (stufenwerk's, not the engine's): the
    // exercise on the board, the learner's path and the exercise finished last. Its counts are in
    // scores() with every other page's; the engine is never asked.
    const gausspage::GaussModel& rowReduction() const { return rowReduction_; }
    // The exercise an earlier sitting left in progress, taken up again; one judged otherwise now
    // cannot be taken up as it was, so the listeners keep it no longer.
    void resumeRowReduction(const gausspage::KeptExercise& kept);
    // A row-reduction exercise comes onto the board (the page opened, or the next one after a
    // finished one): the review's wish is followed, the listeners are told, and one with tries
    // that the wish replaced is given up.
    void showRowReduction();
    // The learner's choice of kind. True when another exercise came onto the board; one with
    // tries that it replaced is given up.
    bool chooseRowReductionKind(gausspage::KindChoice choice);
    // A step (see GaussModel::step); a try that went onto the path is kept by the listeners.
    const gausspage::Feedback& stepRowReduction(std::string_view command,
                                                const std::vector<std::string>& cells);
    // "Ziel erreicht". True when the exercise was finished: right when no try counted against
    // it, counted on the page, its solution offered and told to the listeners as a judged answer;
    // showRowReduction brings the next one.
    // Otherwise a counted try is kept by the listeners.
    bool claimRowReductionGoal(std::string_view result);

    // The process page keeps its own exercises as well (its model's, not the engine's).
    const prozesse::ProzesseModel& processes() const { return processes_; }
    // The exercise on the board once the page shows it: after a judged answer, the next one; the
    // review's wish is followed.
    void showProcess();
    // The learner's choice of kind; empty is "gemischt". True when another exercise came.
    bool chooseProcessKind(std::optional<prozesse::Kind> kind);
    // The learner's cells, row by row. A judged answer is counted on the page, its solution
    // offered and told to the listeners; a refused one changes nothing but the message.
    const prozesse::Judgement& answerProcess(const std::vector<std::string>& cells);

    void addListener(SessionListener* listener) { listeners_.push_back(listener); }

    // The review's wish for the exercises to come: while one is set, a due exercise is drawn from
    // the engine again until the wish takes it (or kMostWishDraws were looked at). Only the review
    // sets one, so the ordinary pages ask the engine exactly as before.
    using ExerciseWish = std::function<bool(const Exercise&)>;
    void setExerciseWish(ExerciseWish wish) { wish_ = std::move(wish); }
    // The same for the row-reduction page, which draws its exercises itself.
    using RowReductionWish = std::function<bool(const stufenwerk::Exercise&)>;
    void setRowReductionWish(RowReductionWish wish) { rowReductionWish_ = std::move(wish); }
    // The same for the process page: the kind whose skill is due; empty for none.
    void setProcessWish(std::optional<prozesse::Kind> kind) { processWish_ = kind; }

    // The exercise on the board, to place a chosen one instead of the engine's (tests and
    // demonstrations). The learner's operations never need it.
    Exercise& editBoard() { return exercise_; }
    // Shows the current page as `page` without the steps of opening it (tests).
    void showAs(Page page) { page_ = page; }
    // The row-reduction page's model, to place a chosen exercise or restart its sequence (tests
    // and scenes).
    gausspage::GaussModel& editRowReduction() { return rowReduction_; }
    prozesse::ProzesseModel& editProcesses() { return processes_; }

  private:
    void judge();
    void tellAnswerJudged(const JudgedAnswer& judged);
    void tellRowReductionShown();
    void tellRowReductionTried();
    void giveUpRowReduction();

    Page page_ = Page::MainMenu;
    Exercise exercise_;
    Exercise lastExercise_;
    Scores scores_;
    bool newExerciseDue_ = true;
    bool feedbackShown_ = false;
    bool rowReductionFinishedHere_ = false;
    bool processAnsweredHere_ = false;
    bool sameFormat_ = false;
    std::vector<SessionListener*> listeners_;
    ExerciseWish wish_;
    RowReductionWish rowReductionWish_;
    std::optional<prozesse::Kind> processWish_;
    gausspage::GaussModel rowReduction_;
    prozesse::ProzesseModel processes_;
};
