// Every picture number the trainer's tables draw exists in the picture catalogue, at the size the
// table draws it: a renumbered or resized picture fails here rather than on the screen.

#include "catalogue.h"
#include "codenumbers.h"
#include "core/picturebuttons.h"
#include "modes/square/rules/answerbuttons.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

// A picture as a table asks for it; where only serves to name the culprit in a failure message.
struct DrawnPicture {
    std::string where;
    int number;
    int width;
    int height;
};

// Flattens the button tables and the single page pictures into one list, so that one loop can
// check them all.
std::vector<DrawnPicture> drawnPictures() {
    using namespace picturebuttons;
    std::vector<DrawnPicture> drawn;
    for (const PictureButton& b : kPictureButtons) {
        const std::string where = "picture button " + std::to_string(static_cast<int>(b.button));
        for (int number : {b.normal, b.pressed, b.selected}) {
            // A button may lack a picture for a state. The marker for that is no catalogue number,
            // and looking it up would fail the test.
            if (number != kNoPicture) {
                drawn.push_back({where, number, b.place.w, b.place.h});
            }
        }
    }
    for (const Picture& p : {Header_Picture, kMainMenuPicture, kInfoPagePicture, kRightPicture,
                             kWrongPicture, kUndefinedPicture}) {
        drawn.push_back({"page picture", p.number, p.place.w, p.place.h});
    }
    // Each answer button gives two entries, as its pressed picture has a height of its own.
    const auto addAnswerButtons = [&](std::span<const AnswerButton> buttons) {
        for (const AnswerButton& b : buttons) {
            const std::string where = "answer button of kind " + std::to_string(number(b.kind));
            drawn.push_back({where, b.normalPicture, kAnswerButtonWidth, kAnswerButtonHeight});
            drawn.push_back(
                {where + " pressed", b.pressedPicture, kAnswerButtonWidth, kPressedButtonHeight});
        }
    };
    addAnswerButtons(kDeterminantAnswerButtons);
    addAnswerButtons(kSpecialAnswerButtons);
    return drawn;
}

TEST(PictureContract, EveryDrawnPictureIsInTheCatalogueAtItsDrawnSize) {
    const std::vector<DrawnPicture> drawn = drawnPictures();
    // With empty tables the loop below would check nothing and pass.
    ASSERT_GE(drawn.size(), 60U) << "the tables lost their pictures";
    for (const DrawnPicture& d : drawn) {
        const bildwerk::PictureEntry* entry = bildwerk::findPicture(d.number);
        // Stops the test here because the entry is dereferenced next; the two size checks only
        // report, so both measures appear.
        ASSERT_NE(entry, nullptr) << d.where << ": picture " << d.number
                                  << " is not in the catalogue";
        EXPECT_EQ(entry->size.width, d.width) << d.where << ": picture " << d.number;
        EXPECT_EQ(entry->size.height, d.height) << d.where << ": picture " << d.number;
    }
}

} // namespace
