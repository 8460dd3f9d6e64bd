#pragma once

// One lookup for every German word the trainer shows, prints or speaks beyond the catalogue's
// sections: an id names it, de.words holds it. The table is compiled in, so word() stays a
// constant expression for the tables that are built at compile time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace words {

enum class Word : std::uint16_t {
#define WORD(id, text) id,
#include "de.words"
#undef WORD
};

inline constexpr std::size_t kWordCount = 0
#define WORD(id, text) +1
#include "de.words"
#undef WORD
    ;

namespace detail {
// Sized by the count above: deducing the size of so long a list is beyond clang's limit of 256
// for a fold expression.
inline constexpr std::array<std::string_view, kWordCount> kTexts{
#define WORD(id, text) std::string_view{text},
#include "de.words"
#undef WORD
};
} // namespace detail

constexpr std::string_view word(Word id) {
    return detail::kTexts[static_cast<std::size_t>(id)];
}

// `pattern` with "%1" … "%9" replaced by the values by their number, so a sentence may use
// them in any order; a number without a value stays as it stands.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);
inline std::string fill(Word id, std::initializer_list<std::string_view> values) {
    return fill(word(id), values);
}

// ---- Ids in the order the code indexes them.

// The reasons of a zero determinant, by determinant kind 0 … 5.
inline constexpr std::array kReasonNames{
    Word::ReasonZeroRow,      Word::ReasonZeroColumn,       Word::ReasonEqualRows,
    Word::ReasonEqualColumns, Word::ReasonProportionalRows, Word::ReasonProportionalColumns,
};
// Why a reason the learner chose is not there, by the same kinds.
inline constexpr std::array kReasonsAbsent{
    Word::AbsentZeroRow,      Word::AbsentZeroColumn,       Word::AbsentEqualRows,
    Word::AbsentEqualColumns, Word::AbsentProportionalRows, Word::AbsentProportionalColumns,
};
// By special kind 0 … 7.
inline constexpr std::array kKindNames{
    Word::KindZero,      Word::KindIdentity,      Word::KindDiagonal, Word::KindTriangular,
    Word::KindSymmetric, Word::KindSkewSymmetric, Word::KindColumn,   Word::KindRow,
};
inline constexpr std::array kKindDefinitions{
    Word::DefinitionZero,       Word::DefinitionIdentity,  Word::DefinitionDiagonal,
    Word::DefinitionTriangular, Word::DefinitionSymmetric, Word::DefinitionSkewSymmetric,
    Word::DefinitionColumn,     Word::DefinitionRow,
};
// The hints page's lines below the catalogue's.
inline constexpr std::array kOwnHints{
    Word::HintKeys,         Word::HintAnswerKeys,       Word::HintWindowKeys,
    Word::HintRowReduction, Word::HintRowReductionGoal,
};
// The operation of a skill, by page 1 … 7.
inline constexpr std::array kSkillOperations{
    Word::SkillTranspose,   Word::SkillAddition, Word::SkillScalar,  Word::SkillProduct,
    Word::SkillDeterminant, Word::InverseWord,   Word::SkillSpecial,
};
// Page 8's skills, in the order of their codes.
inline constexpr std::array kGaussSkillLabels{
    Word::SkillSystemUnique, Word::SkillSystemNone,  Word::SkillSystemInfinite,
    Word::SkillRank3x3,      Word::SkillRank3x4,     Word::SkillInverse2x2,
    Word::SkillInverse3x3,   Word::SkillSingular2x2, Word::SkillSingular3x3,
};
// The result forms' labels, by result-form code.
inline constexpr std::array kResultFormLabels{
    Word::FormLabel1x2,        Word::FormLabel1x3,    Word::FormLabel2x1, Word::FormLabel2x2,
    Word::FormLabel2x3,        Word::FormLabel3x1,    Word::FormLabel3x2, Word::FormLabel3x3,
    Word::FormLabelNotDefined, Word::FormLabelScalar,
};

// Numbers read out on page 8: 0 … 19, the tens from twenty, and the denominators from 2 as the
// fraction's noun.
inline constexpr std::array kSpokenNumbers{
    Word::SpokenZero,    Word::SpokenOne,       Word::SpokenTwo,      Word::SpokenThree,
    Word::SpokenFour,    Word::SpokenFive,      Word::SpokenSix,      Word::SpokenSeven,
    Word::SpokenEight,   Word::SpokenNine,      Word::SpokenTen,      Word::SpokenEleven,
    Word::SpokenTwelve,  Word::SpokenThirteen,  Word::SpokenFourteen, Word::SpokenFifteen,
    Word::SpokenSixteen, Word::SpokenSeventeen, Word::SpokenEighteen, Word::SpokenNineteen,
};
inline constexpr int kFirstSpokenTen = 2;
inline constexpr std::array kSpokenTens{
    Word::SpokenTwenty, Word::SpokenThirty,  Word::SpokenForty,  Word::SpokenFifty,
    Word::SpokenSixty,  Word::SpokenSeventy, Word::SpokenEighty, Word::SpokenNinety,
};
inline constexpr int kFirstSpokenPart = 2;
inline constexpr std::array kSpokenParts{
    Word::SpokenHalves, Word::SpokenThirds,    Word::SpokenQuarters, Word::SpokenFifths,
    Word::SpokenSixths, Word::SpokenSevenths,  Word::SpokenEighths,  Word::SpokenNinths,
    Word::SpokenTenths, Word::SpokenElevenths, Word::SpokenTwelfths,
};
// Page 8's choice of kind, in the order of its box.
inline constexpr std::array kGaussKindNames{
    Word::GaussKindMixed,
    Word::GaussKindSystem,
    Word::GaussKindRank,
    Word::InverseWord,
};
// What page 8 says of each kind of exercise, in the order of stufenwerk::ExerciseKind.
struct KindWords {
    Word instruction;
    Word resultHint;
    // Of its worked solution and its recorded row.
    Word heading;
};
inline constexpr std::array<KindWords, 3> kGaussKindWords{{
    {Word::SystemInstruction, Word::SystemResultHint, Word::SystemHeading},
    {Word::RankInstruction, Word::RankResultHint, Word::RankHeading},
    {Word::InverseInstruction, Word::InverseResultHint, Word::InverseHeading},
}};

// Page 9's states A, B, C and the unknowns of their equations, by state.
inline constexpr std::array kProzesseStates{Word::ProzesseStateA, Word::ProzesseStateB,
                                            Word::ProzesseStateC};
inline constexpr std::array kProzesseUnknowns{Word::ProzesseUnknownA, Word::ProzesseUnknownB,
                                              Word::ProzesseUnknownC};
// Page 9's kinds of exercise and their skills' labels, in the order of prozesse::Kind.
inline constexpr std::array kProzesseKindNames{
    Word::ProzesseKindGraph,  Word::ProzesseKindNext,       Word::ProzesseKindAfter,
    Word::ProzesseKindBefore, Word::ProzesseKindStationary, Word::ProzesseKindPopulation};
inline constexpr std::array kProzesseSkillLabels{
    Word::ProzesseSkillGraph,  Word::ProzesseSkillNext,       Word::ProzesseSkillAfter,
    Word::ProzesseSkillBefore, Word::ProzesseSkillStationary, Word::ProzesseSkillPopulation};

} // namespace words
