#pragma once

// The row-reduction page in the window: it gathers the command, the cells of the new matrix and
// the result from their fields, hands them to the model and paints what the model holds. The
// fields exist only while the page is shown.

#include "controls.h"
#include "gausspage/gaussmodel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CTrainerDlg;
class QObject;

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
    explicit GaussPage(std::uint64_t seed);
    ~GaussPage();
    GaussPage(const GaussPage&) = delete;
    GaussPage& operator=(const GaussPage&) = delete;

    GaussModel& model() { return model_; }
    const GaussModel& model() const { return model_; }

    // Opening the page: title, instruction, the fields for the exercise on the board, and the
    // page painted. The dialog has drawn the board and the buttons.
    void open(CTrainerDlg& dialog);
    // Everything of the page on the board and below it, from the model (every repaint).
    void paint(CTrainerDlg& dialog);
    // The fields, the button and the message go, as every page switch removes the answer input.
    void removeInput(CTrainerDlg& dialog);

    // Enter: a step, or "Ziel erreicht" while the result field has the focus.
    void enter(CTrainerDlg& dialog);
    // The check button: the fields as the next step.
    void submitStep(CTrainerDlg& dialog);
    // "Ziel erreicht" (its button and Alt+Z).
    void claimGoal(CTrainerDlg& dialog);
    // The learner's choice of kind, by the box or by Page Up (-1) / Page Down (+1); said aloud.
    void chooseKind(CTrainerDlg& dialog, KindChoice choice);
    // False past either end of the choice.
    bool stepKind(CTrainerDlg& dialog, int step);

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
    // The exercise on the board (the review's wish followed) gets its fields, and the session
    // hears of it; one with tries that the wish replaces is given up.
    void showNext(CTrainerDlg& dialog);
    // At the first opening of a sitting: the exercise an earlier one left in progress.
    void resumeKept(CTrainerDlg& dialog);
    // The path has a new try: the session keeps the exercise as it now stands.
    void keepPath(CTrainerDlg& dialog);
    void createFields(CTrainerDlg& dialog);
    void destroyFields();
    // The fields show the board's matrix, ready to be changed into the next one.
    void fillCells();
    // Rows the command leaves alone are greyed, read-only and skipped by Tab.
    void followCommand();
    // Each cell's colours: greyed, marked red or plain.
    void colourCells();
    // A click on a greyed field: the message area says why it takes nothing.
    void explainUntouched(CTrainerDlg& dialog, int row);
    void afterTry(CTrainerDlg& dialog);

    GaussModel model_;
    GaussFonts fonts_;
    std::string notice_;
    std::unique_ptr<QObject> clickWatch_;
    platform::EditField command_;
    platform::EditField result_;
    std::array<platform::EditField, stufenwerk::kMaxRows * stufenwerk::kMaxColumns> cells_;
    platform::PushButton goal_;
    platform::DropDownList kindBox_;
    bool resumeAsked_ = false;
};

} // namespace gausspage
