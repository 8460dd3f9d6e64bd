#pragma once

// What a page asks of the learner, decided from its code and the exercise on the board: whether
// it is an exercise page, whether it is answered with answer buttons or the check button. The
// dialog, the screen reader's tree, the tests and the fuzz targets all ask here; what belongs to
// a mode comes from the registry.

#include "exercise/exercise.h"
#include "exercise/textlines.h"
#include "modes/registry.h"
#include "modes/square/rules/answerbuttons.h"

#include <array>
#include <cstddef>
#include <span>

constexpr bool isExercisePage(Page page) {
    return modes::find(page) != nullptr;
}

// An exercise page whose exercises and verdicts come from the engine.
constexpr bool isEnginePage(Page page) {
    const modes::Mode* mode = modes::find(page);
    return mode && mode->fromEngine();
}

// The pages whose exercises the engine makes, in the order of the mode names (a worksheet's
// modes, the skills of the learner's file).
inline constexpr std::array<Page, modes::kEngineModeCount> kEnginePages = [] {
    std::array<Page, modes::kEngineModeCount> pages{};
    std::size_t next = 0;
    for (const modes::Mode* mode : modes::kModes) {
        if (mode->fromEngine()) {
            pages[next++] = mode->page();
        }
    }
    return pages;
}();

// The exercise pages in the order of the button column and the score table: the engine's pages,
// then the row-reduction page.
inline constexpr std::array<Page, modes::kModes.size()> kExercisePages = [] {
    std::array<Page, modes::kModes.size()> pages{};
    for (std::size_t k = 0; k < pages.size(); ++k) {
        pages[k] = modes::kModes[k]->page();
    }
    return pages;
}();
static_assert(kEnginePages.back() == kLastEnginePage && kExercisePages.back() == kLastExercisePage);

// Pages 1 to 4 ask for the result's form in a form box, which Page Up / Page Down move as well.
constexpr bool hasFormBox(Page page) {
    const modes::Mode* mode = modes::find(page);
    return mode && mode->hasFormBox();
}

// A determinant exercise answered with the buttons: its kind names a reason.
constexpr bool isButtonExercise(Page page, DeterminantKind detKind) {
    const modes::Mode* mode = modes::find(page);
    return mode && mode->answerButtons() == modes::AnswerButtons::ZeroReasons &&
           isZeroReason(detKind);
}

// A page whose answer buttons stand whatever the exercise.
constexpr bool hasSpecialAnswers(Page page) {
    const modes::Mode* mode = modes::find(page);
    return mode && mode->answerButtons() == modes::AnswerButtons::SpecialKinds;
}

// Answered by a click on an answer button instead of the check button or Enter.
constexpr bool isAnsweredByButtons(Page page, DeterminantKind detKind) {
    return hasSpecialAnswers(page) || isButtonExercise(page, detKind);
}

// The check button stands on every exercise page answered in fields.
constexpr bool isCheckButtonShown(Page page, DeterminantKind detKind) {
    return isExercisePage(page) && !isAnsweredByButtons(page, detKind);
}

// The catalogue line of a page's instruction: page 5 asks for a reason instead of a value while
// its exercise is answered with the buttons.
constexpr int instructionLine(Page page, DeterminantKind detKind) {
    return isButtonExercise(page, detKind) ? kButtonInstructionLine : kInstructionLine;
}

// The painted buttons a page shows. Every page but the error page shows the left column, the
// bottom row and the quit button (`common`); what else stands on it depends on the page and, on
// page 5, on the exercise.
struct PageButtons {
    bool common = false;
    bool check = false;
    bool determinantAnswers = false;
    bool specialAnswers = false;
    bool links = false; // the web and mail links of the information page
    friend bool operator==(const PageButtons&, const PageButtons&) = default;
};

constexpr PageButtons pageButtons(Page page, DeterminantKind detKind) {
    const bool common = isExercisePage(page) || page == Page::MainMenu || page == Page::Hints ||
                        page == Page::Info || page == Page::Evaluation;
    if (!common) {
        return {};
    }
    return {true, isCheckButtonShown(page, detKind), isButtonExercise(page, detKind),
            hasSpecialAnswers(page), page == Page::Info};
}

// What the plain Enter does on a page.
constexpr EnterKey enterKeyOn(Page page, DeterminantKind detKind) {
    if (isCheckButtonShown(page, detKind)) {
        return modes::find(page)->enterKey();
    }
    if (page == Page::Evaluation || page == Page::ResourceError) {
        return EnterKey::EndsDialog;
    }
    return EnterKey::Nothing;
}

// What the plain Page Up / Page Down move on a page.
constexpr PageKeys pageKeysOn(Page page) {
    const modes::Mode* mode = modes::find(page);
    return mode ? mode->pageKeys() : PageKeys::Nothing;
}

// The answer buttons the page shows: the determinant's while its exercise is answered with them,
// the special page's always, none elsewhere.
inline std::span<const AnswerButton> shownAnswerButtons(Page page, DeterminantKind detKind) {
    const PageButtons shown = pageButtons(page, detKind);
    if (shown.determinantAnswers) {
        return kDeterminantAnswerButtons;
    }
    if (shown.specialAnswers) {
        return kSpecialAnswerButtons;
    }
    return {};
}
