#include "progress/recordedanswer.h"

#include "accessibility/spokenboard.h"
#include "exercise/pagerules.h"
#include "exercise/resultforms.h"
#include "exercise/trainertexts.h"
#include "progress/skill.h"

namespace progress {

namespace {

namespace words = trainertexts;

template <std::size_t N>
std::string wordOrNoAnswer(const std::array<std::string_view, N>& names, int index) {
    return std::string(index >= 0 && index < static_cast<int>(N)
                           ? names[static_cast<std::size_t>(index)]
                           : words::kNoAnswer);
}

std::string inFields(const Exercise& e) {
    if (e.resultForm == kFormNone) {
        return std::string(words::kNoFormAnswer);
    }
    if (e.resultForm == kFormScalar) {
        return std::to_string(e.answer[0]);
    }
    if (e.resultForm == kFormNotDefined) {
        return std::string(resultFormLabel(kFormNotDefined));
    }
    return spokenboard::matrixInWords(e.answer, e.resultForm);
}

std::string inverseAnswer(const Exercise& e) {
    // The session keeps the determinant typed under the fraction bar in s11.
    const int determinant = e.solution[0];
    const std::string denominator =
        determinant < 0 ? "(" + std::to_string(determinant) + ")" : std::to_string(determinant);
    return words::fill(words::kRecordedInverse,
                       {denominator, spokenboard::matrixInWords(e.answer, e.formatA)});
}

} // namespace

std::string exerciseText(const Exercise& judged) {
    return spokenboard::exerciseInWords(judged.page, judged);
}

std::string answerText(const Exercise& e) {
    switch (e.page) {
    case kPageDeterminant:
        return isZeroReason(e.detKind) ? wordOrNoAnswer(words::kReasonNames, e.chosenKind)
                                       : std::to_string(e.answer[0]);
    case kPageInverse:
        return inverseAnswer(e);
    case kPageSpecial:
        return wordOrNoAnswer(words::kKindNames, e.chosenKind);
    default:
        return inFields(e);
    }
}

RecordedAnswer recordedAnswer(const Exercise& judged, std::int64_t timeUtc, double seconds,
                              bool solutionOpened) {
    RecordedAnswer row;
    row.timeUtc = timeUtc;
    row.page = judged.page;
    row.skill = skillOf(judged);
    row.exercise = exerciseText(judged);
    row.answer = answerText(judged);
    row.right = judged.answerRight;
    row.seconds = seconds;
    row.solutionOpened = solutionOpened;
    return row;
}

} // namespace progress
