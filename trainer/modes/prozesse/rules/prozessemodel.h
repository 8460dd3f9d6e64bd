#pragma once

// The page's state as a value: the exercise on the board, the learner's choice of kind, the
// last try's verdict and the exercise answered last, with the learner's cells. Its exercises
// follow one another from its own seed, so the engine's sequence never moves.

#include "judgement.h"
#include "processexercise.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace prozesse {

// An exercise judged (not refused): what the learner wrote and the verdict on it.
struct AnsweredExercise {
    Exercise exercise;
    std::vector<std::string> cells;
    Judgement judgement;
    bool right() const { return judgement.outcome == Outcome::Right; }
};

// "gemischt" first, then the six kinds in their order.
inline constexpr int kKindChoiceCount = kKindCount + 1;

class ProzesseModel {
  public:
    explicit ProzesseModel(std::uint64_t seed) : seed_(seed) { draw(); }

    const Exercise& exercise() const { return exercise_; }
    // Empty for "gemischt".
    std::optional<Kind> kindChoice() const { return kind_; }
    // The choice as its place in the list: 0 "gemischt", then the kinds.
    int choiceIndex() const { return kind_ ? kindIndex(*kind_) + 1 : 0; }
    static std::optional<Kind> choiceAt(int index);

    // The last try on the board: a verdict, or a refused cell; empty while nothing was tried.
    const std::optional<Judgement>& lastTry() const { return lastTry_; }
    // The exercise on the board has been judged; the next try brings another one.
    bool answered() const { return answered_; }
    const std::optional<AnsweredExercise>& lastAnswered() const { return lastAnswered_; }

    // Another exercise of the chosen kind onto the board.
    void next();
    // Unless the board has one of `kind` already, one of it, whatever the learner chose: the
    // review's wish for the skill that is due.
    void followWish(Kind kind);
    // True when the choice changed, and with it the exercise on the board.
    bool chooseKind(std::optional<Kind> kind);
    // Page Up (-1) / Page Down (+1) through the list; false past either end.
    bool stepKind(int step);
    // Judges the cells (row by row) of the exercise on the board. A refused answer leaves the
    // exercise open; a judged one becomes the last answered.
    const Judgement& answer(const std::vector<std::string>& cells);

    // A chosen exercise onto the board (tests and scenes).
    void place(const Exercise& exercise);

  private:
    void draw() { draw(kind_); }
    void draw(std::optional<Kind> kind);

    std::uint64_t seed_;
    std::uint64_t drawn_ = 0;
    std::optional<Kind> kind_;
    Exercise exercise_;
    std::optional<Judgement> lastTry_;
    bool answered_ = false;
    std::optional<AnsweredExercise> lastAnswered_;
};

} // namespace prozesse
