#pragma once

// The row-reduction page in the window: it gathers the command, the cells of the new matrix and
// the result from their fields, hands them to the session through its host and paints what the
// session's model holds. The fields exist only while the page is shown.

#include "controls.h"
#include "modes/gauss/page/pagehost.h"
#include "modes/gauss/rules/gaussmodel.h"

#include <array>
#include <cstdint>
#include <string>

namespace gausspage {

// Control ids of the page's fields and button.
inline constexpr int kCommandFieldId = 21000;
inline constexpr int kResultFieldId = 21001;
inline constexpr int kGoalButtonId = 21002;
inline constexpr int kKindBoxId = 21003;
inline constexpr int kFirstCellFieldId = 21010;

// The page's own fonts, all smoothed (the board's values, a fraction's parts, the row labels,
// the fields and their labels, the message).
struct GaussFonts {
    platform::Font value;
    platform::Font fraction;
    platform::Font label;
    platform::Font field;
    platform::Font message;
};

// A seed from the clock, so that each run of the program has its own sequence of exercises.
std::uint64_t clockSeed();

class GaussPage {
  public:
    // The host outlives the page.
    explicit GaussPage(PageHost& host);
    ~GaussPage();
    GaussPage(const GaussPage&) = delete;
    GaussPage& operator=(const GaussPage&) = delete;

    // The session's row-reduction state, which the page shows.
    const GaussModel& model() const { return host_.rowReduction(); }

    // Opening the page: title, instruction, the fields for the exercise on the board, and the
    // page painted. The window has drawn the board and the buttons.
    void open();
    // Everything of the page on the board and below it, from the model (every repaint).
    void paint();
    // The fields, the button and the message go, as every page switch removes the answer input.
    void removeInput();

    // Enter: a step, or "Ziel erreicht" while the result field has the focus.
    void enter();
    // The check button: the fields as the next step.
    void submitStep();
    // "Ziel erreicht" (its button and Alt+Z).
    void claimGoal();
    // The learner's choice of kind, by the box or by Page Up (-1) / Page Down (+1); said aloud.
    void chooseKind(KindChoice choice);
    // False past either end of the choice.
    bool stepKind(int step);

    // The fields, for tests and the screen reader's checks.
    platform::EditField& commandField() { return command_; }
    platform::EditField& resultField() { return result_; }
    platform::EditField& cellField(int row, int column);
    const platform::PushButton& goalButton() const { return goal_; }
    // What the message area says now: a notice after a click on a greyed field, else the last
    // try's message.
    const std::string& message() const;
    platform::DropDownList& kindBox() { return kindBox_; }

  private:
    // The exercise on the board (the review's wish followed) gets its fields.
    void showNext();
    // At the first opening of a sitting: the exercise an earlier one left in progress.
    void resumeKept();
    void createFields();
    void destroyFields();
    // The fields show the board's matrix, ready to be changed into the next one.
    void fillCells();
    // Rows the command leaves alone are greyed, read-only and skipped by Tab.
    void followCommand();
    // Each cell's colours: greyed, marked red or plain.
    void colourCells();
    // A click on a greyed field: the message area says why it takes nothing.
    void explainUntouched(int row);
    void afterTry();

    PageHost& host_;
    GaussFonts fonts_;
    std::string notice_;
    platform::EditField command_;
    platform::EditField result_;
    std::array<platform::EditField, stufenwerk::kMaxRows * stufenwerk::kMaxColumns> cells_;
    platform::PushButton goal_;
    platform::DropDownList kindBox_;
    bool resumeAsked_ = false;
};

} // namespace gausspage
