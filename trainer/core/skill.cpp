/*
 * Turns exercises into skill codes through the mode of their page, and codes back into a page or
 * label through the first registered mode that owns the code.
 */
#include "core/skill.h"

#include "exercise/skillcodes.h"
#include "modes/gauss/rules/gaussskills.h"
#include "modes/pagerules.h"
#include "modes/registry.h"
#include "words.h"

namespace progress {

namespace {

// Every engine page names its operation in the learner's words.
static_assert(words::kSkillOperations.size() == kEnginePages.size());

// Null when no mode owns the code; both callers test for it.
const modes::Mode* ownerOf(std::string_view skill) {
    for (const modes::Mode* mode : modes::kModes) {
        if (mode->ownsSkill(skill)) {
            return mode;
        }
    }
    return nullptr;
}

} // namespace

std::string skillOf(const Exercise& e) {
    const modes::Mode* mode = modes::find(e.page);
    return mode ? mode->skillOf(e) : std::string{};
}

std::string rowReductionSkill(const stufenwerk::Exercise& exercise) {
    return gaussskills::skillOf(exercise);
}

Page pageOfSkill(std::string_view skill) {
    const modes::Mode* mode = ownerOf(skill);
    return mode ? mode->page() : Page::MainMenu;
}

std::string skillLabel(std::string_view skill) {
    const modes::Mode* mode = ownerOf(skill);
    if (skill.find('.') == std::string_view::npos || mode == nullptr) {
        return std::string(skill);
    }
    // An owned code for which the mode has no label also comes back as the code itself.
    return mode->skillLabel(skill).value_or(std::string(skill));
}

} // namespace progress
