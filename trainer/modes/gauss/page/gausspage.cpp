/*
 * Runs the row-reduction page: it builds the input fields for the current exercise, passes steps
 * and results to the host and redraws the board from the model. open creates the goal button and
 * kind box once, while the command, cell and result fields are rebuilt for each exercise shown.
 * Enter leads to submitStep or claimGoal, which let the host judge the input and then repaint and
 * announce through afterTry. The model holds the matrix and the feedback; the page itself adds a
 * passing notice that takes the place of the feedback's message. Whether the command field exists
 * tells the methods if the input is in place.
 */
#include "modes/gauss/page/gausspage.h"

#include "core/fieldnames.h"
#include "core/picturebuttons.h"
#include "drawing/buttondrawing.h"
#include "drawing/ownpagefonts.h"
#include "exercise/colours.h"
#include "modes/gauss/page/gausslayout.h"
#include "modes/gauss/rules/gausssteps.h"
#include "modes/gauss/rules/spokengauss.h"
#include "words.h"

#include <algorithm>
#include <chrono>

using words::Word;

namespace gausspage {

namespace {

using gausslayout::cellCentre;
using platform::DrawingContext;
using platform::Point;
using platform::Rect;
using platform::Smoothing;
using platform::TextAlign;
using stufenwerk::ExerciseKind;

// A stacked fraction's digits stay 11 px high, legible at arm's length on a laptop's screen.
constexpr platform::FontSpec kFractionFont{"Verdana", 19, 0, 0, 400};
constexpr platform::FontSpec kLabelFont{"Verdana", 16, 0, 0, 400};
// The message is the page's verdict: the face and size of the other pages' verdicts.
constexpr platform::FontSpec kMessageFont{"Verdana", 20, 0, 0, 400};

// The outcomes whose message is painted red. Others, such as an accepted step or a reached goal,
// stay black.
bool isFault(Outcome outcome) {
    return outcome == Outcome::InputError || outcome == Outcome::StepRejected ||
           outcome == Outcome::GoalTooEarly || outcome == Outcome::GoalWrong;
}

// A value on the board, its fraction stacked: the numerator over a line over the denominator,
// the sign before the line.
void drawValue(DrawingContext& ctx, const GaussFonts& fonts, Point centre,
               const stufenwerk::Rational& value) {
    using namespace gausslayout;
    // Set anew for each value, because a negative fraction leaves the context right-aligned after
    // its sign.
    ctx.setTextAlign(TextAlign::Centre);
    if (value.isInteger()) {
        ctx.selectFont(fonts.value);
        ctx.drawText(centre.x, centre.y + kIntegerTop, value.text());
        return;
    }
    // The sign is taken off here and drawn separately, so it neither widens the line nor shifts
    // the digits off centre.
    const std::string numerator =
        std::to_string(value.numerator() < 0 ? -value.numerator() : value.numerator());
    const std::string denominator = std::to_string(value.denominator());
    // For −11/13 both parts have two digits: 2 * 10 / 2 + 2 = 12, so the line runs 12 to either
    // side of the centre and the sign ends 14 left of it.
    const int halfLine =
        static_cast<int>(std::max(numerator.size(), denominator.size())) * kFractionDigit / 2 +
        kFractionLineOverhang;
    ctx.selectFont(fonts.fraction);
    ctx.drawText(centre.x, centre.y + kNumeratorTop, numerator);
    ctx.drawLine({centre.x - halfLine, centre.y}, {centre.x + halfLine, centre.y}, colour::kWhite,
                 1);
    ctx.drawText(centre.x, centre.y + kDenominatorTop, denominator);
    if (value.sign() < 0) {
        ctx.selectFont(fonts.value);
        ctx.setTextAlign(TextAlign::Right);
        ctx.drawText(centre.x - halfLine - kFractionSignGap, centre.y + kFractionSignTop, "\u2212");
    }
}

// Square brackets around the rows and the bar before the right-hand columns.
void drawFrame(DrawingContext& ctx, const gausslayout::MatrixPlace& place, int rows, int columns,
               int leftColumns) {
    using namespace gausslayout;
    // The frame is measured from the centres of the two corner cells, so it fits both matrices at
    // any size. For 3 rows and 4 columns with 3 on the left, the board's last centre is 254 + 132
    // + 16 = 402, and the brackets stand at 228 and 428.
    const Point first = cellCentre(place, 0, 0, leftColumns);
    const Point last = cellCentre(place, rows - 1, columns - 1, leftColumns);
    const int top = first.y - kBracketOverhang;
    const int bottom = last.y + kBracketOverhang;
    const int left = first.x - kBracketReach;
    const int right = last.x + kBracketReach;
    // The right bracket's serif is negative so that both pairs point inwards.
    for (const auto& [x, serif] :
         {std::pair{left, kBracketSerif}, std::pair{right, -kBracketSerif}}) {
        ctx.drawLine({x, top}, {x, bottom}, colour::kWhite, 2);
        ctx.drawLine({x, top}, {x + serif, top}, colour::kWhite, 2);
        ctx.drawLine({x, bottom}, {x + serif, bottom}, colour::kWhite, 2);
    }
    // With no columns on one side there is nothing to separate, and no bar is drawn.
    if (leftColumns > 0 && leftColumns < columns) {
        // Half the widened gap back from the first right-hand column. In the board example above
        // that is 402 - 30 = 372, midway between the centres 342 and 402.
        const int bar = cellCentre(place, 0, leftColumns, leftColumns).x -
                        (place.columnPitch + place.barGap) / 2;
        ctx.drawLine({bar, top + kBracketSerif}, {bar, bottom - kBracketSerif}, colour::kWhite, 1);
    }
}

// "Z1" … beside the board's rows, as the commands name them.
void drawRowLabels(DrawingContext& ctx, const GaussFonts& fonts, int rows, int leftColumns) {
    using namespace gausslayout;
    // The labels end 8 left of the bracket: 254 - 26 - 8 = 220. White is put back at the end
    // because paint goes on drawing with this context.
    ctx.selectFont(fonts.label);
    ctx.setTextColour(colour::kRowLabelGreen);
    ctx.setTextAlign(TextAlign::Right);
    for (int r = 0; r < rows; ++r) {
        const Point c = cellCentre(kBoardMatrix, r, 0, leftColumns);
        ctx.drawText(c.x - kBracketReach + kRowLabel.x, c.y + kRowLabel.y, stufenwerk::rowName(r));
    }
    ctx.setTextColour(colour::kWhite);
}

// Places a cross by the cell's centre and leaves the text colour white again. On a field it ends
// at the field's right edge, 21 right of the centre; on the board it starts 6 right of the centre.
void drawMark(DrawingContext& ctx, const GaussFonts& fonts, Point centre, bool onBoard) {
    using namespace gausslayout;
    ctx.selectFont(fonts.value);
    ctx.setTextColour(colour::kWrongRed);
    const Point offset = onBoard ? kBoardMarkOffset : kFieldMarkOffset;
    ctx.setTextAlign(onBoard ? TextAlign::Left : TextAlign::Right);
    ctx.drawText(centre.x + offset.x, centre.y + offset.y, "\u2717");
    ctx.setTextColour(colour::kWhite);
}

} // namespace

// The system clock's tick count since its epoch. Two calls within one tick give the same value.
std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The fonts are given by position, so this list must follow the member order of GaussFonts. No
// control is created here; that waits for open.
GaussPage::GaussPage(PageHost& host)
    : host_(host), fonts_{platform::Font(ownpagefonts::kValue, Smoothing::Always),
                          platform::Font(kFractionFont, Smoothing::Always),
                          platform::Font(kLabelFont, Smoothing::Always),
                          platform::Font(ownpagefonts::kField, Smoothing::Always),
                          platform::Font(kMessageFont, Smoothing::Always)} {}

GaussPage::~GaussPage() = default;

// A notice hides the feedback's message until it is cleared. The result is a reference to one of
// the two strings, so use it before either changes.
const std::string& GaussPage::message() const {
    return notice_.empty() ? model().feedback().message : notice_;
}

// The row stride is kMaxColumns, not the board's width, so a cell keeps its slot whatever the size
// of the exercise. The indices are not checked.
platform::EditField& GaussPage::cellField(int row, int column) {
    return cells_[static_cast<std::size_t>(row * stufenwerk::kMaxColumns + column)];
}

// May be called again after removeInput: the button and box are then still there, only hidden. A
// kept exercise is resumed before showNext, which builds the fields from the model.
void GaussPage::open() {
    if (!goal_.exists()) {
        platform::DialogWindow& window = host_.painting().window;
        const platform::Font& font = host_.painting().fonts.Font_Sans12;
        goal_.create(window, gausslayout::kGoalButton, kGoalButtonId,
                     words::word(Word::GoalReached));
        goal_.setFont(font);
        goal_.setTakesFocus(true);
        goal_.onClicked([this] { claimGoal(); });
        kindBox_.create(window, gausslayout::kKindBox, kKindBoxId, false);
        // The position of a name in the box is later used as an index into kKindChoices, so both
        // lists must have the same order.
        for (const Word name : words::kGaussKindNames) {
            kindBox_.addItem(words::word(name));
        }
        kindBox_.setFont(font);
        kindBox_.setAccessibleName(words::word(Word::KindBoxName));
        kindBox_.onSelectionChanged([this] {
            const int index = kindBox_.currentIndex();
            // A negative index or one past the list is ignored.
            if (index >= 0 && index < static_cast<int>(kKindChoices.size())) {
                chooseKind(kKindChoices[static_cast<std::size_t>(index)]);
            }
        });
    }
    resumeKept();
    showNext();
    paint();
}

// Asks the host once in the page's lifetime. The flag is set before asking, so finding nothing
// also counts and later openings do not ask again.
void GaussPage::resumeKept() {
    if (resumeAsked_) {
        return;
    }
    resumeAsked_ = true;
    if (const std::optional<KeptExercise> kept = host_.keptRowReduction()) {
        host_.resumeRowReduction(*kept);
    }
}

// The host must act first, because createFields takes the size and values from the model's current
// exercise.
void GaussPage::showNext() {
    host_.showRowReduction();
    notice_.clear();
    // The next exercise may be of another kind and size.
    createFields();
}

// The fields are rebuilt only when the host reports a change; otherwise what the learner typed
// stays. The box is set in both cases, since a call from stepKind has not gone through it.
void GaussPage::chooseKind(KindChoice choice) {
    if (!command_.exists()) {
        return;
    }
    if (host_.chooseRowReductionKind(choice)) {
        createFields();
    }
    kindBox_.setCurrentIndex(static_cast<int>(kindIndex(choice)));
    paint();
    if (host_.isHeard()) {
        host_.announce(spokengauss::spokenKindChoice(model()));
    }
}

// Returns false, changing nothing, when there is no choice in that direction or the input is not
// in place.
bool GaussPage::stepKind(int step) {
    const std::optional<KindChoice> next = steppedKind(model().kindChoice(), step);
    if (!next || !command_.exists()) {
        return false;
    }
    chooseKind(*next);
    return true;
}

// Removes the old fields first, so it can be called whether or not any exist. It ends with the
// cells filled from the board and the focus on the command.
void GaussPage::createFields() {
    destroyFields();
    platform::DialogWindow& window = host_.painting().window;
    const Matrix& board = model().current();
    const int left = model().exercise().leftColumns;

    platform::EditField::Style style;
    command_.create(window, gausslayout::kCommandField, kCommandFieldId, style);
    command_.setFont(fonts_.field);
    command_.setAccessibleName(words::word(Word::CommandLabel));
    command_.setAccessibleDescription(words::word(Word::CommandDescription));
    // Each edit of the command decides anew which rows can be typed in.
    command_.onTextChanged([this] { followCommand(); });

    // One style object serves all the fields: left for the command, centred for the cells, then
    // left again for the result.
    style.align = TextAlign::Centre;
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            platform::EditField& cell = cellField(r, c);
            // The identifier uses the same row stride as cellField, so it too does not depend on
            // the exercise's width.
            cell.create(window, gausslayout::fieldRect(r, c, left),
                        kFirstCellFieldId + r * stufenwerk::kMaxColumns + c, style);
            cell.setFont(fonts_.field);
            // The row is captured by value because the loop variable is gone when the click comes.
            cell.onDisabledClick([this, r] { explainUntouched(r); });
            // Spoken names count rows and columns from 1, while the code counts from 0.
            cell.setAccessibleName(words::fill(words::word(Word::CellName),
                                               {std::to_string(r + 1), std::to_string(c + 1)}));
            cell.setAccessibleEmptyValue(fieldnames::kEmptyValue);
        }
    }
    style.align = TextAlign::Left;
    result_.create(window, gausslayout::kResultField, kResultFieldId, style);
    result_.setFont(fonts_.field);
    result_.setAccessibleName(words::word(Word::ResultWord));
    result_.setAccessibleDescription(words::word(wordsOf(model().exercise().kind).resultHint));
    // The goal button dates from open and is older than these fields, so the result field has to
    // be put before it explicitly.
    result_.setTabOrderBefore(goal_);
    goal_.setVisible(true);
    kindBox_.setCurrentIndex(static_cast<int>(kindIndex(model().kindChoice())));
    kindBox_.setVisible(true);
    // Sets text in all the board's cells without testing for them, so it must follow the loop that
    // creates them.
    fillCells();
    command_.setFocus();
}

// Paints white over the message, the verdict picture and the kind label, which have no control of
// their own to remove. The test must come before destroyFields, which takes the command field
// away.
void GaussPage::removeInput() {
    if (command_.exists()) {
        DrawingContext ctx(host_.painting().window);
        ctx.fillRect(gausslayout::kMessageArea, colour::kWhite);
        ctx.fillRect(gausslayout::kVerdictPicture, colour::kWhite);
        ctx.fillRect(gausslayout::kKindLabelArea, colour::kWhite);
    }
    notice_.clear();
    destroyFields();
}

// Goes through all cell slots, not just those of the current board, because the exercise may
// already have changed to a smaller one. The button and box are hidden rather than destroyed,
// since open creates them only once.
void GaussPage::destroyFields() {
    command_.destroy();
    result_.destroy();
    for (auto& cell : cells_) {
        cell.destroy();
    }
    goal_.setVisible(false);
    kindBox_.setVisible(false);
}

void GaussPage::fillCells() {
    const Matrix& board = model().current();
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            cellField(r, c).setText(board.at(r, c).asciiText());
        }
    }
    // Setting the cell texts does not trigger this, as only the command field has a change
    // handler. The call brings the enabled state and colours up to date.
    followCommand();
}

// Rows the command leaves alone are put back to the board's values and disabled; rows it changes
// are enabled and keep what was typed. If the command is edited from changing row 1 to changing
// row 2, the entries typed in row 1 are therefore replaced.
void GaussPage::followCommand() {
    if (!command_.exists()) {
        return;
    }
    notice_.clear();
    const RowSet changed = model().changedRows(command_.text());
    const Matrix& board = model().current();
    for (int r = 0; r < board.rows(); ++r) {
        const bool untouched = !changed[static_cast<std::size_t>(r)];
        for (int c = 0; c < board.columns(); ++c) {
            platform::EditField& cell = cellField(r, c);
            if (!cell.exists()) {
                continue;
            }
            if (untouched) {
                cell.setText(board.at(r, c).asciiText());
            }
            cell.setEnabled(!untouched);
        }
    }
    colourCells();
}

// Must run after the enabled state is settled, because a disabled cell is greyed even if it is
// marked.
void GaussPage::colourCells() {
    const Matrix& board = model().current();
    const Feedback& feedback = model().feedback();
    // Only these outcomes have marks that belong to the fields. Those of a too-early goal point at
    // the board, where paint draws them.
    const bool onFields =
        feedback.outcome == Outcome::StepRejected || feedback.outcome == Outcome::InputError;
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            platform::EditField& cell = cellField(r, c);
            if (!cell.exists()) {
                continue;
            }
            const bool marked =
                onFields &&
                std::any_of(feedback.marks.begin(), feedback.marks.end(),
                            [&](const CellMark& m) { return m.row == r && m.column == c; });
            if (!cell.isEnabled()) {
                cell.setColours(colour::kGreyedText, colour::kGreyedField);
            } else {
                cell.setColours(marked ? colour::kWrongRed : colour::kBlack, colour::kWhite);
            }
        }
    }
}

// Answers a click on a disabled cell. An empty notice means there is nothing to explain, and the
// page is not repainted.
void GaussPage::explainUntouched(int row) {
    notice_ = model().untouchedRowNotice(command_.text(), row);
    if (notice_.empty()) {
        return;
    }
    paint();
    if (host_.isHeard()) {
        host_.announce(notice_);
    }
}

// Redraws the whole page from the model: the board first, then values, frames and texts, then the
// buttons and score. It changes no page state, so it can be repeated at any time.
void GaussPage::paint() {
    const GaussModel& gauss = model();
    const Exercise& exercise = gauss.exercise();
    const Matrix& board = gauss.current();
    const Feedback& feedback = gauss.feedback();
    host_.drawBoard();
    host_.showHeading(words::word(Word::GaussModeName),
                      words::word(wordsOf(exercise.kind).instruction));
    const Painting painting = host_.painting();
    {
        // This context lives only in the inner block, so it has ended before the picture and
        // button are drawn through painting.
        DrawingContext ctx(painting.window);
        ctx.setBackgroundTransparent(true);
        ctx.setTextColour(colour::kWhite);
        for (int r = 0; r < board.rows(); ++r) {
            for (int c = 0; c < board.columns(); ++c) {
                drawValue(ctx, fonts_,
                          cellCentre(gausslayout::kBoardMatrix, r, c, exercise.leftColumns),
                          board.at(r, c));
            }
        }
        drawFrame(ctx, gausslayout::kBoardMatrix, board.rows(), board.columns(),
                  exercise.leftColumns);
        drawFrame(ctx, gausslayout::kFieldMatrix, board.rows(), board.columns(),
                  exercise.leftColumns);
        drawRowLabels(ctx, fonts_, board.rows(), exercise.leftColumns);
        // Two and three rows both give row 1: y = 170 + 52 = 222, with the arrow's text starting
        // at 209. The column arguments do not matter, as only y is used.
        const int middle = cellCentre(gausslayout::kBoardMatrix, board.rows() / 2, 0, 0).y;
        ctx.selectFont(fonts_.value);
        ctx.setTextAlign(TextAlign::Centre);
        ctx.drawText(gausslayout::kArrow.x, middle + gausslayout::kArrow.y, "\u2192");

        ctx.selectFont(fonts_.field);
        ctx.setTextAlign(TextAlign::Left);
        ctx.drawText(gausslayout::kCommandLabel.x, gausslayout::kCommandLabel.y,
                     words::word(Word::CommandLabel));
        ctx.drawText(gausslayout::kResultLabel.x, gausslayout::kResultLabel.y,
                     words::word(Word::ResultWord));
        ctx.drawText(gausslayout::kResultHint.x, gausslayout::kResultHint.y,
                     words::word(wordsOf(exercise.kind).resultHint));
        ctx.setBackgroundTransparent(false);
        ctx.fillRect(gausslayout::kKindLabelArea, colour::kWhite);
        ctx.setBackgroundTransparent(true);
        ctx.setTextColour(colour::kBlack);
        ctx.setTextAlign(TextAlign::Right);
        // Right-aligned to x = 600 + 150 = 750, just short of the kind box at 756.
        ctx.drawText(gausslayout::kKindLabelArea.x + gausslayout::kKindLabelArea.w,
                     gausslayout::kKindLabelArea.y, words::word(Word::KindLabel));
        ctx.setTextColour(colour::kWhite);

        // A too-early goal marks the board's cell, a rejected step the new matrix's.
        const bool onBoard = feedback.outcome == Outcome::GoalTooEarly;
        // The cross is drawn in addition to the red text of colourCells, and on the board it is
        // the only mark.
        for (const CellMark& mark : feedback.marks) {
            const auto& place = onBoard ? gausslayout::kBoardMatrix : gausslayout::kFieldMatrix;
            drawMark(ctx, fonts_, cellCentre(place, mark.row, mark.column, exercise.leftColumns),
                     onBoard);
        }

        // The area is filled before the message, which stays inside it.
        ctx.setBackgroundTransparent(false);
        ctx.setBackgroundColour(colour::kWhite);
        ctx.fillRect(gausslayout::kVerdictPicture, colour::kWhite);
        ctx.selectFont(fonts_.message);
        ctx.setTextAlign(TextAlign::Left);
        // A notice is black even after a fault, because the outcome belongs to the feedback
        // message it replaces.
        ctx.setTextColour(notice_.empty() && isFault(feedback.outcome) ? colour::kWrongRed
                                                                       : colour::kBlack);
        ctx.drawTextInRect(gausslayout::kMessageArea, message());
    }
    // The picture shows the verdict on the finished exercise. claimGoal has already called
    // showNext by the time this is painted, so it does not speak for the new input fields.
    if (feedback.outcome == Outcome::GoalReached && gauss.lastFinished()) {
        const picturebuttons::Picture& verdict = gauss.lastFinished()->right
                                                     ? picturebuttons::kRightPicture
                                                     : picturebuttons::kWrongPicture;
        buttondrawing::drawPicture(painting, {verdict.number, gausslayout::kVerdictPicture});
    }
    buttondrawing::drawButton(painting, picturebuttons::Button::Check, buttondrawing::Look::Normal);
    host_.drawScoreBox();
    // Done last, after all drawing on the canvas, so that the cell fields lie on top of it.
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            if (cellField(r, c).exists()) {
                cellField(r, c).bringAboveCanvas();
            }
        }
    }
}

// One key serves two actions; the result field's focus and text decide whether Enter claims the
// goal or submits a step.
void GaussPage::enter() {
    if (enterStatesResult(result_.hasFocus(), result_.text())) {
        claimGoal();
    } else {
        submitStep();
    }
}

// Sends the command and all cell texts to the host to be judged. An accepted step clears the
// command and loads the new matrix; otherwise the input stays for correction.
void GaussPage::submitStep() {
    if (!command_.exists()) {
        return;
    }
    notice_.clear();
    const Matrix& board = model().current();
    std::vector<std::string> texts;
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            // Row by row, disabled cells included: on a board of 4 columns, row 1, column 2
            // becomes entry 6. Untouched rows send the board's values that followCommand put
            // there.
            texts.push_back(cellField(r, c).text());
        }
    }
    const Feedback& feedback = host_.stepRowReduction(command_.text(), texts);
    if (feedback.outcome == Outcome::StepAccepted) {
        // Cleared before fillCells, whose followCommand would otherwise apply the old command to
        // the new matrix.
        command_.setText("");
        fillCells();
        command_.setFocus();
    } else {
        // Feedback has changed, so marks from an earlier try are removed as well as new ones
        // shown.
        colourCells();
        // The learner lands where the fault is: the command, or the first marked cell.
        if (feedback.commandFault || feedback.marks.empty()) {
            command_.setFocus();
        } else {
            cellField(feedback.marks.front().row, feedback.marks.front().column).setFocus();
        }
    }
    afterTry();
}

// The host judges the result text. True means the exercise is finished and the next one is shown;
// false keeps the current fields and what is in them.
void GaussPage::claimGoal() {
    if (!command_.exists()) {
        return;
    }
    notice_.clear();
    // A finished exercise is a judged answer: the session's listeners follow it.
    if (host_.claimRowReductionGoal(result_.text())) {
        showNext();
    } else {
        // Takes the red of an earlier rejected step off the fields, since the marks of a too-early
        // goal belong to the board.
        colourCells();
    }
    afterTry();
}

// Both callers have cleared the notice, so the message painted here is the model's feedback. The
// announcement is built from the same model after the repaint.
void GaussPage::afterTry() {
    paint();
    if (host_.isHeard()) {
        host_.announce(spokengauss::spokenPage(model()));
    }
}

} // namespace gausspage
