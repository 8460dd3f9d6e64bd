/*
 * Keeps the board's exercise and its last try in step: whatever replaces the exercise also clears
 * the try, while the exercise answered last stays for its worked solution.
 */
#include "prozessemodel.h"

#include "exercisemaker.h"

namespace prozesse {

std::optional<Kind> ProzesseModel::choiceAt(int index) {
    // Index 0, the mixed choice, is as empty as an index out of range, so stepKind tests the range
    // first. 1 gives GraphToMatrix, 6 Population.
    if (index <= 0 || index >= kKindChoiceCount) {
        return std::nullopt;
    }
    return static_cast<Kind>(index - 1);
}

void ProzesseModel::draw(std::optional<Kind> kind) {
    // Consecutive seeds: each is spread by the maker's own SplitMix64.
    exercise_ = makeExercise(kind, seed_ + drawn_++);
    lastTry_.reset();
    answered_ = false;
}

void ProzesseModel::next() {
    draw();
}

void ProzesseModel::followWish(Kind kind) {
    // kind_ stays untouched, so the following next() returns to the learner's own choice.
    if (exercise_.kind != kind) {
        draw(kind);
    }
}

bool ProzesseModel::chooseKind(std::optional<Kind> kind) {
    if (kind == kind_) {
        return false;
    }
    kind_ = kind;
    draw();
    return true;
}

bool ProzesseModel::stepKind(int step) {
    const int index = choiceIndex() + step;
    if (index < 0 || index >= kKindChoiceCount) {
        return false;
    }
    return chooseKind(choiceAt(index));
}

const Judgement& ProzesseModel::answer(const std::vector<std::string>& cells) {
    lastTry_ = judge(exercise_, cells);
    if (lastTry_->outcome != Outcome::Refused) {
        answered_ = true;
        lastAnswered_ = AnsweredExercise{exercise_, cells, *lastTry_};
    }
    return *lastTry_;
}

void ProzesseModel::place(const Exercise& exercise) {
    exercise_ = exercise;
    lastTry_.reset();
    answered_ = false;
}

} // namespace prozesse
