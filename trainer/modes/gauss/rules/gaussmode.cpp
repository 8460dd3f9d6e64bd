#include "modes/gauss/rules/gaussmode.h"

#include "exercise/session.h"
#include "modes/gauss/rules/gausssteps.h"
#include "modes/gauss/rules/spokengauss.h"
#include "words.h"

namespace modes::gauss {

std::string GaussMode::name() const {
    return std::string(words::word(words::Word::GaussModeName));
}

std::string GaussMode::boardWords(const Session& session) const {
    return spokengauss::spokenPage(session.rowReduction());
}

std::string GaussMode::exerciseWords(const Session& session) const {
    return spokengauss::spokenExercise(session.rowReduction());
}

std::optional<worksteps::WorkedSolution> GaussMode::workedSolution(const Session& session) const {
    if (const auto& finished = session.rowReduction().lastFinished()) {
        return gausspage::gaussSolution(*finished);
    }
    return std::nullopt;
}

} // namespace modes::gauss
