#pragma once

// Every evaluation passes through here, however the answer came (Enter, the check button, an
// answer button, a number key). Once the handler that judged has put up the next exercise, a
// listening screen reader hears the verdict, after a wrong answer the correct result, and then
// the new exercise, wherever the learner is.

#include <string>

class Session;
namespace accessibility {
class AccessibleHost;
}

namespace spokenverdict {

void answerJudged(accessibility::AccessibleHost& host, const Session& session);

// What the board says now, in words: the exercise, after an answer with the verdict first; on the
// row-reduction page what the session's row reduction holds.
std::string boardWords(const Session& session);

// The exercise on the board, in the words that follow "Neue Aufgabe:" after an answer (on the
// row-reduction page the matrix so far), for a page that opens.
std::string exerciseWords(const Session& session);

} // namespace spokenverdict
