/*
 * Turns a row-reduction exercise into a skill code and a skill code back into a label for the
 * learner. A code is the word "gauss" joined with a variant word from one table. gaussWordIndex
 * picks the table row from the exercise's kind, solutions, size and rank, and skillLabel searches
 * the same table and uses the position found to index the label list. The two lists therefore have
 * to keep the same order; the assertion below compares their lengths only.
 */
#include "modes/gauss/rules/gaussskills.h"

#include "exercise/skillcodes.h"
#include "words.h"

#include <array>
#include <cstddef>

namespace gaussskills {

namespace {

constexpr std::string_view kGaussWord = "gauss";

// The variants, by the kind: a system by its solutions, a rank by its columns, an inverse by
// its size, the singular ones last.
constexpr std::array<std::string_view, 9> kGaussWords{"lgs-eindeutig",
                                                      "lgs-keine",
                                                      "lgs-unendlich",
                                                      "rang-3x3",
                                                      "rang-3x4",
                                                      "inverse-2x2",
                                                      "inverse-3x3",
                                                      "inverse-2x2-singulaer",
                                                      "inverse-3x3-singulaer"};
// Where the rank, inverse and singular words begin in kGaussWords; inserting a word before one of
// them means moving its number too.
constexpr std::size_t kFirstRankWord = 3;
constexpr std::size_t kFirstInverseWord = 5;
constexpr std::size_t kFirstSingularWord = 7;
static_assert(words::kGaussSkillLabels.size() == kGaussWords.size());

std::size_t gaussWordIndex(const stufenwerk::Exercise& e) {
    using stufenwerk::ExerciseKind;
    using stufenwerk::SolutionSet;
    switch (e.kind) {
    case ExerciseKind::System:
        return e.solutions == SolutionSet::Unique ? 0 : (e.solutions == SolutionSet::Empty ? 1 : 2);
    case ExerciseKind::Rank:
        return kFirstRankWord + (e.start.columns() == stufenwerk::kRankFewestColumns ? 0 : 1);
    case ExerciseKind::Inverse:
        break;
    }
    // A singular inverse is one whose rank is below the size of A. A 3x3 matrix of rank 2 gives
    // size 1 and 7 + 1 = 8, "inverse-3x3-singulaer"; with rank 3 it gives 5 + 1 = 6,
    // "inverse-3x3".
    const std::size_t size = e.leftColumns == stufenwerk::kInverseSmallest ? 0 : 1;
    return (e.rank < e.leftColumns ? kFirstSingularWord : kFirstInverseWord) + size;
}

} // namespace

std::string skillOf(const stufenwerk::Exercise& exercise) {
    return skillcodes::joined(kGaussWord, kGaussWords[gaussWordIndex(exercise)]);
}

bool ownsSkill(std::string_view skill) {
    return skillcodes::firstWord(skill) == kGaussWord;
}

std::optional<std::string> skillLabel(std::string_view skill) {
    // Only the variant is looked up here; ownsSkill is the test of the first word. A variant
    // outside the table gives no label.
    const std::optional<int> variant =
        skillcodes::indexOf(kGaussWords, skillcodes::variantOf(skill));
    if (!variant) {
        return std::nullopt;
    }
    return std::string(words::word(words::kGaussSkillLabels[static_cast<std::size_t>(*variant)]));
}

} // namespace gaussskills
