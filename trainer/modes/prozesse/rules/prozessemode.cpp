#include "prozessemode.h"

#include "exercise/session.h"
#include "prozessesteps.h"
#include "spokenprozesse.h"
#include "words.h"

namespace modes::processes {

std::string ProzesseMode::name() const {
    return std::string(words::word(words::Word::ProzesseModeName));
}

std::string ProzesseMode::boardWords(const Session& session) const {
    return prozesse::spokenPage(session.processes());
}

std::string ProzesseMode::exerciseWords(const Session& session) const {
    return prozesse::spokenExercise(session.processes().exercise());
}

std::optional<worksteps::WorkedSolution>
ProzesseMode::workedSolution(const Session& session) const {
    if (const auto& answered = session.processes().lastAnswered()) {
        return prozesse::processSolution(*answered);
    }
    return std::nullopt;
}

} // namespace modes::processes
