/*
 * Answers the trainer's questions about this mode by passing the session's process model, or a
 * skill's name, on to the functions of prozesse.
 */
#include "prozessemode.h"

#include "judgement.h"
#include "prozessemodel.h"
#include "prozessesteps.h"
#include "spokenprozesse.h"
#include "words.h"

namespace modes::processes {

std::string ProzesseMode::name() const {
    return std::string(words::word(words::Word::ProzesseModeName));
}

std::string ProzesseMode::boardWords(const SessionView& session) const {
    return prozesse::spokenPage(session.processes);
}

std::string ProzesseMode::exerciseWords(const SessionView& session) const {
    return prozesse::spokenExercise(session.processes.exercise());
}

std::optional<worksteps::WorkedSolution>
ProzesseMode::workedSolution(const SessionView& session) const {
    // This is the exercise judged last, not necessarily the one on the board: drawing another
    // keeps it. Before the first judged try there is none.
    if (const auto& answered = session.processes.lastAnswered()) {
        return prozesse::processSolution(*answered);
    }
    return std::nullopt;
}

bool ProzesseMode::ownsSkill(std::string_view skill) const {
    return prozesse::kindOfSkill(skill).has_value();
}

std::optional<std::string> ProzesseMode::skillLabel(std::string_view skill) const {
    return std::string(prozesse::skillLabel(skill));
}

} // namespace modes::processes
