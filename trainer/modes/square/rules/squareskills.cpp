/*
 * Turns an exercise into a skill code, a page word joined with a variant word, and turns such a
 * code back into a label for the learner. The variant is a reason or a special kind where the page
 * has one, otherwise the format of A. The code words here and the learner's words are tables with
 * the same index, so an entry found in one picks its partner in the other. The task and answer
 * functions write the text of a recorded row and do not use the codes.
 */
#include "modes/square/rules/squareskills.h"

#include "exercise/codes.h"
#include "exercise/recordedtext.h"
#include "exercise/skillcodes.h"
#include "words.h"

#include <array>

using namespace skillcodes;
using words::Word;

namespace squareskills {

namespace {

// ownsDeterminantSkill compares with exactly this text, so codes written with an earlier spelling
// would no longer be recognised after a change.
constexpr std::string_view kDeterminantWord = "determinante";
constexpr std::string_view kInverseWord = "inverse";
constexpr std::string_view kSpecialWord = "speziell";

// By DeterminantKind 0 .. 5.
constexpr std::array<std::string_view, kZeroReasonCount> kReasonWords{
    "grund-nullzeile",       "grund-nullspalte",           "grund-gleiche-zeilen",
    "grund-gleiche-spalten", "grund-proportionale-zeilen", "grund-proportionale-spalten"};

// By SpecialKind 0 .. 7.
constexpr std::array<std::string_view, kSpecialKindCount> kSpecialWords{
    "nullmatrix",  "einheitsmatrix",    "diagonalmatrix", "dreiecksmatrix",
    "symmetrisch", "schiefsymmetrisch", "spaltenvektor",  "zeilenvektor"};

// The learner's words stand by the same kinds as the codes' words.
static_assert(words::kReasonNames.size() == kReasonWords.size());
// The label functions read one table with an index found in the other, so a shorter one would be
// read past its end. Only the counts are checked: entries in a different order would still compile
// and give wrong labels.
static_assert(words::kKindNames.size() == kSpecialWords.size());

} // namespace

// A zero reason takes precedence over the format, so a 2x2 and a 3x3 matrix built with a zero row
// share one code.
std::string determinantSkill(const Exercise& exercise) {
    return joined(kDeterminantWord, isZeroReason(exercise.detKind)
                                        ? std::string(wordAt(kReasonWords, exercise.detKind))
                                        : formatWord(exercise.formatA));
}

bool ownsDeterminantSkill(std::string_view skill) {
    return firstWord(skill) == kDeterminantWord;
}

// Tries the reason words first and treats any other variant as a format. The page word is not
// compared here; that is the job of ownsDeterminantSkill.
std::optional<std::string> determinantLabel(std::string_view skill) {
    if (const std::optional<int> reason = indexOf(kReasonWords, variantOf(skill))) {
        return words::fill(Word::SkillKindLabel, {words::word(Word::SkillZeroDeterminant),
                                                  words::word(words::kReasonNames[*reason])});
    }
    return formatLabel(Page::Determinant, variantOf(skill));
}

std::string inverseSkill(const Exercise& exercise) {
    return joined(kInverseWord, formatWord(exercise.formatA));
}

bool ownsInverseSkill(std::string_view skill) {
    return firstWord(skill) == kInverseWord;
}

std::optional<std::string> inverseLabel(std::string_view skill) {
    return formatLabel(Page::Inverse, variantOf(skill));
}

std::string specialSkill(const Exercise& exercise) {
    return joined(kSpecialWord, wordAt(kSpecialWords, exercise.specialKind));
}

bool ownsSpecialSkill(std::string_view skill) {
    return firstWord(skill) == kSpecialWord;
}

std::optional<std::string> specialLabel(std::string_view skill) {
    if (const std::optional<int> kind = indexOf(kSpecialWords, variantOf(skill))) {
        return words::fill(Word::SkillKindLabel,
                           {operationOf(Page::Special), words::word(words::kKindNames[*kind])});
    }
    // These codes carry no format, so an unknown variant has no second table to try.
    return std::nullopt;
}

std::string determinantTask(const Exercise& exercise) {
    return std::string(isZeroReason(exercise.detKind) ? words::word(Word::AskReason)
                                                      : words::word(Word::AskDeterminant));
}

// A typed value stands in the first cell of the answer; a button exercise is recorded with the
// name of a reason instead.
std::string determinantAnswer(const Exercise& exercise) {
    return isZeroReason(exercise.detKind)
               ? recordedtext::wordOrNoAnswer<DeterminantKind>(words::kReasonNames, exercise)
               : std::to_string(exercise.answer[0]);
}

std::string inverseTask(const Exercise&) {
    return std::string(words::word(Word::AskInverse));
}

std::string inverseAnswer(const Exercise& exercise) {
    // The session keeps the determinant typed under the fraction bar in s11.
    const int determinant = exercise.solution[0];
    // Parentheses keep a minus sign apart from the fraction around it: -2 becomes (-2), while 5
    // stays 5.
    const std::string denominator =
        determinant < 0 ? "(" + std::to_string(determinant) + ")" : std::to_string(determinant);
    return words::fill(Word::RecordedInverse,
                       {denominator, recordedtext::matrixText(exercise.answer, exercise.formatA)});
}

std::string specialTask(const Exercise&) {
    return std::string(words::word(Word::AskKind));
}

std::string specialAnswer(const Exercise& exercise) {
    return recordedtext::wordOrNoAnswer<SpecialKind>(words::kKindNames, exercise);
}

} // namespace squareskills
