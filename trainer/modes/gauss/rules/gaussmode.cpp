/*
 * Answers what the program asks of the row-reduction mode by handing each question to the helper
 * that knows the answer: the word table, the spoken texts, the worked solution or the skills.
 * Nothing is stored here, so the spoken texts and the solution depend on the session view passed
 * in.
 */
#include "modes/gauss/rules/gaussmode.h"

#include "modes/gauss/rules/gaussmodel.h"
#include "modes/gauss/rules/gaussskills.h"
#include "modes/gauss/rules/gausssteps.h"
#include "modes/gauss/rules/spokengauss.h"
#include "words.h"

namespace modes::gauss {

std::string GaussMode::name() const {
    return std::string(words::word(words::Word::GaussModeName));
}

std::string GaussMode::boardWords(const SessionView& session) const {
    return spokengauss::spokenPage(session.rowReduction);
}

std::string GaussMode::exerciseWords(const SessionView& session) const {
    return spokengauss::spokenExercise(session.rowReduction);
}

std::optional<worksteps::WorkedSolution>
GaussMode::workedSolution(const SessionView& session) const {
    // Empty until an exercise has been finished, and again after a restart.
    if (const auto& finished = session.rowReduction.lastFinished()) {
        return gausspage::gaussSolution(*finished);
    }
    return std::nullopt;
}

bool GaussMode::ownsSkill(std::string_view skill) const {
    return gaussskills::ownsSkill(skill);
}

std::optional<std::string> GaussMode::skillLabel(std::string_view skill) const {
    return gaussskills::skillLabel(skill);
}

} // namespace modes::gauss
