// The window and the core, seeded alike and driven through the same learner actions, put the
// same exercises on the board and count the same answers: the core asks the engine exactly as
// the window's routines do.

#include "dialogdriver.h"
#include "wronganswer.h"

#include "core/trainercore.h"
#include "modes/pagerules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays one list of actions twice from the same seed, first through the dialog and then through
// TrainerCore. The first run records the exercise and the counts after each action; the second
// compares its own with them at the same index. An action either opens a page or, with open left
// at MainMenu, answers wrongly on the page shown. One random draw too many or too few on either
// side would shift the exercises that follow, which is how a difference in the calls shows up.
struct Action {
    const char* name;
    Page open = Page::MainMenu; // MainMenu: answer on the page shown instead
};

// The wrong answer of answerWrongly, through the core: the same button where one is pressed.
void answerWronglyThroughTheCore(core::TrainerCore& trainer) {
    const Exercise& e = trainer.session().exercise();
    if (e.page == Page::Determinant && isZeroReason(e.detKind)) {
        // The remainder keeps the index within the six buttons: number 5 leads to index 0.
        trainer.pressAnswerButton(
            kDeterminantAnswerButtons[static_cast<std::size_t>((number(e.detKind) + 1) % 6)].kind);
    } else if (e.page == Page::Special) {
        // Wraps in the same way over eight buttons: number 6 leads to index 1.
        trainer.pressAnswerButton(
            kSpecialAnswerButtons[static_cast<std::size_t>((number(e.specialKind) + 3) % 8)].kind);
    } else {
        for (const core::AnswerField& field : trainer.view().board.fields) {
            trainer.typeCell(field.cell, "-88");
        }
        trainer.check();
    }
}

} // namespace

TEST(CoreAndWindow, ShowTheSameExercisesAndCountsForTheSameActions) {
    const std::vector<Action> actions{
        {"page 2", Page::Sum},
        {"answer"},
        {"answer"},
        {"page 1", Page::Transpose},
        {"answer"},
        {"page 4", Page::Product},
        {"answer"},
        {"page 5", Page::Determinant},
        {"answer"},
        {"answer"},
        {"answer"},
        {"hints", Page::Hints},
        {"page 6", Page::Inverse},
        {"answer"},
        {"page 7", Page::Special},
        {"answer"},
        {"answer"},
        {"page 3", Page::Scalar},
        {"answer"},
        {"evaluation", Page::Evaluation},
        {"page 2", Page::Sum},
        {"answer"},
    };
    constexpr std::uint32_t kSeed = 2024;
    DialogDriver d(kSeed);
    std::vector<Exercise> shown;
    std::vector<Scores> counted;
    for (const Action& action : actions) {
        if (action.open != Page::MainMenu) {
            d.openPage(action.open);
        } else {
            answerWrongly(d);
        }
        d.flush();
        // Openings are recorded as well as answers, so shown[i] and counted[i] belong to
        // actions[i].
        shown.push_back(d->session.exercise());
        counted.push_back(d->session.scores());
    }

    // The first run has used up random numbers, so without a new seed the core would start at
    // another place in the sequence.
    DialogDriver::seed(kSeed);
    core::TrainerCore trainer;
    trainer.start();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const Action& action = actions[i];
        // The comma operator answers first and takes the view afterwards, so the counts in it
        // include this answer.
        const core::View view = action.open != Page::MainMenu
                                    ? trainer.openPage(action.open)
                                    : (answerWronglyThroughTheCore(trainer), trainer.view());
        SCOPED_TRACE(std::to_string(i) + ": " + action.name);
        const Exercise& e = trainer.session().exercise();
        EXPECT_EQ(e.page, shown[i].page);
        EXPECT_EQ(e.matrixA, shown[i].matrixA);
        EXPECT_EQ(e.matrixB, shown[i].matrixB);
        EXPECT_EQ(e.formatA, shown[i].formatA);
        EXPECT_EQ(e.formatB, shown[i].formatB);
        EXPECT_EQ(e.operatorCode, shown[i].operatorCode);
        EXPECT_EQ(e.scalar, shown[i].scalar);
        EXPECT_EQ(e.detKind, shown[i].detKind);
        EXPECT_EQ(e.specialKind, shown[i].specialKind);
        // count.page is the index into the session's count arrays, so the order of view.counts
        // does not matter here.
        for (const core::PageCount& count : view.counts) {
            EXPECT_EQ(count.right, counted[i].Right_Count[count.page]);
            EXPECT_EQ(count.wrong, counted[i].Wrong_Count[count.page]);
        }
    }
}
