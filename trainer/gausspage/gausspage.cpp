/*
 * Carries the learner's input from the fields to the model and paints what the model then holds.
 * Enter leads to submitStep or claimGoal; both read the fields, let the model judge them, and end
 * in afterTry, which repaints and, for a screen reader, speaks the page. The model's board and
 * feedback are the shared state: the fields are filled, greyed and coloured from them, and paint
 * reads nothing else about the exercise. Since a finished exercise may be followed by one of
 * another size, showNext settles the exercise first and then builds the fields anew, while the
 * goal button is created once and afterwards just hidden or shown.
 */
#include "gausspage/gausspage.h"

#include "accessibility/accessibility.h"
#include "accessibility/fieldnames.h"
#include "gausspage/gausslayout.h"
#include "gausspage/gausspagetexts.h"
#include "gausspage/gausssteps.h"
#include "gausspage/spokengauss.h"
#include "gausstexts.h"
#include "window/buttondrawing.h"
#include "window/colours.h"
#include "window/picturebuttons.h"
#include "window/trainerdlg.h"

#include <QLineEdit>
#include <QWidget>

#include <chrono>

namespace gausspage {

namespace {

using gausslayout::cellCentre;
using platform::DrawingContext;
using platform::Point;
using platform::Rect;
using platform::TextAlign;
using stufenwerk::ExerciseKind;

// Offsets of a stacked fraction's parts from the cell's centre.
constexpr int kNumeratorTop = -17;
constexpr int kDenominatorTop = 1;
constexpr int kIntegerTop = -9;
// The line reaches 9 to each side of the centre, 18 in all; the minus at -16 is therefore centred
// 7 to the left of the line's end.
constexpr int kFractionHalfWidth = 9;
constexpr int kMinusOffset = -16;

// Decides the message's colour, not the score: a goal claimed too early is red here although it
// does not count against the exercise.
bool isFault(Outcome outcome) {
    return outcome == Outcome::InputError || outcome == Outcome::StepRejected ||
           outcome == Outcome::GoalTooEarly || outcome == Outcome::GoalWrong;
}

// A value on the board, its fraction stacked: the numerator over a line over the denominator.
void drawValue(DrawingContext& ctx, const DialogFonts& fonts, Point centre,
               const stufenwerk::Rational& value) {
    ctx.setTextAlign(TextAlign::Centre);
    // The fraction is drawn without its sign, which gets a place of its own beside the line: -3/4
    // becomes 3 over 4 with the minus to the left, not -3 over 4. A whole number takes
    // value.text() as it is and returns before that.
    const std::int64_t numerator = value.numerator() < 0 ? -value.numerator() : value.numerator();
    if (value.isInteger()) {
        ctx.selectFont(fonts.Font_Sans14);
        ctx.drawText(centre.x, centre.y + kIntegerTop, value.text());
        return;
    }
    ctx.selectFont(fonts.Font_Sans12);
    ctx.drawText(centre.x, centre.y + kNumeratorTop, std::to_string(numerator));
    ctx.drawLine({centre.x - kFractionHalfWidth, centre.y},
                 {centre.x + kFractionHalfWidth, centre.y}, colour::kWhite, 1);
    ctx.drawText(centre.x, centre.y + kDenominatorTop, std::to_string(value.denominator()));
    if (value.sign() < 0) {
        ctx.drawText(centre.x + kMinusOffset, centre.y + kIntegerTop, "\u2212");
    }
}

// Square brackets around the rows and the bar before the right-hand columns.
void drawFrame(DrawingContext& ctx, const gausslayout::MatrixPlace& place, int rows, int columns,
               int leftColumns) {
    using namespace gausslayout;
    // The frame is measured from the centres of the first and the last cell, so there must be at
    // least one row and one column. It follows the matrix when the next exercise has another size.
    const Point first = cellCentre(place, 0, 0, leftColumns);
    const Point last = cellCentre(place, rows - 1, columns - 1, leftColumns);
    const int top = first.y - kBracketOverhang;
    const int bottom = last.y + kBracketOverhang;
    const int left = first.x - kBracketReach;
    const int right = last.x + kBracketReach;
    // The serif is negative at the right bracket, so that the short strokes of both brackets point
    // inwards.
    for (const auto& [x, serif] :
         {std::pair{left, kBracketSerif}, std::pair{right, -kBracketSerif}}) {
        ctx.drawLine({x, top}, {x, bottom}, colour::kWhite, 2);
        ctx.drawLine({x, top}, {x + serif, top}, colour::kWhite, 2);
        ctx.drawLine({x, bottom}, {x + serif, bottom}, colour::kWhite, 2);
    }
    // With no left-hand columns, or with nothing to the right of them, there is nothing to divide
    // and the bar is left out.
    if (leftColumns > 0 && leftColumns < columns) {
        // Across the bar two columns are a pitch plus the gap apart, so half of that back from the
        // first right-hand column is the middle. With a pitch of 40 and a gap of 10, for instance,
        // the bar would stand 25 before that column's centre.
        const int bar = cellCentre(place, 0, leftColumns, leftColumns).x -
                        (place.columnPitch + place.barGap) / 2;
        ctx.drawLine({bar, top + kBracketSerif}, {bar, bottom - kBracketSerif}, colour::kWhite, 1);
    }
}

void drawMark(DrawingContext& ctx, const DialogFonts& fonts, Point centre) {
    ctx.selectFont(fonts.Font_Sans14);
    ctx.setTextColour(colour::kWrongRed);
    ctx.setTextAlign(TextAlign::Centre);
    ctx.drawText(centre.x + gausslayout::kMarkOffset.x, centre.y + gausslayout::kMarkOffset.y,
                 "\u2717");
    // Back to the white that paint has set for the board, or whatever is drawn after a mark would
    // come out red.
    ctx.setTextColour(colour::kWhite);
}

} // namespace

std::uint64_t clockSeed() {
    // The count is in the clock's own ticks; two calls within one tick give the same seed and so
    // the same sequence.
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

platform::EditField& GaussPage::cellField(int row, int column) {
    // The stride is kMaxColumns, not the width of the current board, so a cell keeps its slot
    // whatever the exercise's size: row 1, column 2 is slot kMaxColumns + 2. The range is not
    // checked; callers stay within the board's rows and columns.
    return cells_[static_cast<std::size_t>(row * stufenwerk::kMaxColumns + column)];
}

void GaussPage::open(CTrainerDlg& dialog) {
    // Done at the first opening alone, since the button outlives the fields. It has to exist
    // before showNext, because createFields puts it into the tab order. Its handler keeps a
    // reference to the dialog, which must therefore live as long as the button does.
    if (!goal_.widget()) {
        goal_.create(dialog, gausslayout::kGoalButton, kGoalButtonId, texts::kGoalButton);
        goal_.setFont(dialog.fonts.Font_Sans12);
        goal_.setTakesFocus(true);
        goal_.onClicked([this, &dialog] { claimGoal(dialog); });
    }
    showNext(dialog);
    paint(dialog);
}

void GaussPage::showNext(CTrainerDlg& dialog) {
    // The wish may put another exercise on the board, so it comes before createFields, which takes
    // kind, rows and columns from the model. Nothing is painted here; the callers do that
    // afterwards.
    model_.followWish(dialog.session.rowReductionWish());
    // The next exercise may be of another kind and size.
    createFields(dialog);
    dialog.session.showRowReduction();
}

void GaussPage::createFields(CTrainerDlg& dialog) {
    // The previous exercise may have had more cells than this one; without this its surplus fields
    // would stay on the page. It also hides the goal button, which is why that is shown again
    // further down.
    destroyFields();
    const Matrix& board = model_.current();
    const int left = model_.exercise().leftColumns;

    platform::EditField::Style style;
    command_.create(dialog, gausslayout::kCommandField, kCommandFieldId, style);
    command_.setFont(dialog.fonts.Font_Sans12);
    command_.setAccessibleName(texts::kCommandLabel);
    command_.widget()->setAccessibleDescription(
        QString::fromUtf8(texts::kCommandDescription.data(),
                          static_cast<qsizetype>(texts::kCommandDescription.size())));
    // With the widget itself as the context object, Qt drops the connection when the field is
    // destroyed, and each new command field gets a fresh one. The cells do not exist yet at this
    // point; followCommand passes over missing ones.
    QObject::connect(command_.widget(), &QLineEdit::textChanged, command_.widget(),
                     [this] { followCommand(); });

    // One style object serves all the fields: centred for the cells, then set back to left for the
    // result field.
    style.align = TextAlign::Centre;
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            platform::EditField& cell = cellField(r, c);
            cell.create(dialog, gausslayout::fieldRect(r, c, left),
                        kFirstCellFieldId + r * stufenwerk::kMaxColumns + c, style);
            cell.setFont(dialog.fonts.Font_Sans12);
            cell.setAccessibleName(stufenwerk::texts::fill(
                texts::kCellName, {std::to_string(r + 1), std::to_string(c + 1)}));
            cell.setAccessibleEmptyValue(fieldnames::kEmptyValue);
        }
    }
    style.align = TextAlign::Left;
    result_.create(dialog, gausslayout::kResultField, kResultFieldId, style);
    result_.setFont(dialog.fonts.Font_Sans12);
    result_.setAccessibleName(texts::kResultLabel);
    const std::string_view hint = wordsOf(model_.exercise().kind).resultHint;
    result_.widget()->setAccessibleDescription(
        QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size())));
    // The result field has just been created anew while the button is an old widget, so their
    // order for Tab must be set again each time.
    QWidget::setTabOrder(result_.widget(), goal_.widget());
    goal_.setVisible(true);
    // Needs the cells created above; it gives them the board's values as the starting point of the
    // first step.
    fillCells();
    command_.setFocus();
}

void GaussPage::removeInput(CTrainerDlg& dialog) {
    // The command field exists just as long as the page's other fields. Without it the page is not
    // shown, and wiping the message area could blot out what another page has there.
    if (command_.exists()) {
        DrawingContext ctx(dialog);
        ctx.fillRect(gausslayout::kMessageArea, colour::kWhite);
    }
    destroyFields();
}

void GaussPage::destroyFields() {
    command_.destroy();
    result_.destroy();
    // Goes through all slots, not the board's rows and columns: by now the model may already hold
    // the next exercise, whose size says nothing about the fields still standing.
    for (auto& cell : cells_) {
        cell.destroy();
    }
    // Hidden, not destroyed: claimGoal can run from this button's own click and gets here through
    // showNext, so the button must survive its handler.
    goal_.setVisible(false);
}

void GaussPage::fillCells() {
    const Matrix& board = model_.current();
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            cellField(r, c).setText(board.at(r, c).asciiText());
        }
    }
    // Sets the colours of all the board's cells, so red left from a rejected try goes once the
    // next step is accepted.
    markCells();
}

void GaussPage::followCommand() {
    if (!command_.exists()) {
        return;
    }
    // While the command is empty or half typed and unreadable, all rows count as changed and stay
    // open for typing.
    const RowSet changed = model_.changedRows(command_.text());
    const Matrix& board = model_.current();
    for (int r = 0; r < board.rows(); ++r) {
        const bool untouched = !changed[static_cast<std::size_t>(r)];
        for (int c = 0; c < board.columns(); ++c) {
            platform::EditField& cell = cellField(r, c);
            QLineEdit* edit = cell.widget();
            if (!edit) {
                continue;
            }
            if (untouched) {
                // Puts the board's value back, so that numbers typed into this row before the
                // command left it out do not linger in a field that no longer counts.
                cell.setText(board.at(r, c).asciiText());
            }
            // Set in both directions, because a row greyed for one command must open again when
            // the text changes to another that touches it.
            edit->setReadOnly(untouched);
            edit->setFocusPolicy(untouched ? Qt::NoFocus : Qt::StrongFocus);
            edit->setEnabled(!untouched);
        }
    }
}

void GaussPage::markCells() {
    const Matrix& board = model_.current();
    const Feedback& feedback = model_.feedback();
    // After a goal claimed too early the marks name cells of the board, not of the new matrix. The
    // fields then stay black, and paint puts the crosses on the board instead.
    const bool onFields =
        feedback.outcome == Outcome::StepRejected || feedback.outcome == Outcome::InputError;
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            bool marked = false;
            for (const CellMark& mark : feedback.marks) {
                marked = marked || (onFields && mark.row == r && mark.column == c);
            }
            cellField(r, c).setColours(marked ? colour::kWrongRed : colour::kBlack, colour::kWhite);
        }
    }
}

void GaussPage::paint(CTrainerDlg& dialog) {
    const Exercise& exercise = model_.exercise();
    const Matrix& board = model_.current();
    const Feedback& feedback = model_.feedback();
    dialog.Draw_Board();
    dialog.controls.Title_Edit.setText(texts::kTitle);
    dialog.controls.Instruction_Edit.setText(wordsOf(exercise.kind).instruction);
    {
        // The block ends this drawing context before the picture and the button are drawn through
        // dialog.painting().
        DrawingContext ctx(dialog);
        ctx.setBackgroundTransparent(true);
        ctx.setTextColour(colour::kWhite);
        for (int r = 0; r < board.rows(); ++r) {
            for (int c = 0; c < board.columns(); ++c) {
                drawValue(ctx, dialog.fonts,
                          cellCentre(gausslayout::kBoardMatrix, r, c, exercise.leftColumns),
                          board.at(r, c));
            }
        }
        drawFrame(ctx, gausslayout::kBoardMatrix, board.rows(), board.columns(),
                  exercise.leftColumns);
        drawFrame(ctx, gausslayout::kFieldMatrix, board.rows(), board.columns(),
                  exercise.leftColumns);
        // Takes the arrow's height from row rows / 2: of three rows the middle one, of two the
        // lower. Only y is used, so column and left-hand columns can be 0.
        const int middle = cellCentre(gausslayout::kBoardMatrix, board.rows() / 2, 0, 0).y;
        ctx.selectFont(dialog.fonts.Font_Verdana20);
        ctx.setTextAlign(TextAlign::Centre);
        ctx.drawText(gausslayout::kArrow.x, middle + gausslayout::kArrow.y, "\u2192");

        ctx.selectFont(dialog.fonts.Font_Sans12);
        ctx.setTextAlign(TextAlign::Left);
        ctx.drawText(gausslayout::kCommandLabel.x, gausslayout::kCommandLabel.y,
                     texts::kCommandLabel);
        ctx.drawText(gausslayout::kResultLabel.x, gausslayout::kResultLabel.y, texts::kResultLabel);
        ctx.drawText(gausslayout::kResultHint.x, gausslayout::kResultHint.y,
                     wordsOf(exercise.kind).resultHint);

        // A too-early goal marks the board's cell, a rejected step the new matrix's.
        const bool onBoard = feedback.outcome == Outcome::GoalTooEarly;
        for (const CellMark& mark : feedback.marks) {
            const auto& place = onBoard ? gausslayout::kBoardMatrix : gausslayout::kFieldMatrix;
            drawMark(ctx, dialog.fonts,
                     cellCentre(place, mark.row, mark.column, exercise.leftColumns));
        }

        ctx.setBackgroundTransparent(false);
        // From here on the text stands on white, so the message needs its own colour in place of
        // the board's white. Both areas are cleared first, as an earlier message or picture may
        // not apply to the last try.
        ctx.fillRect(gausslayout::kMessageArea, colour::kWhite);
        ctx.fillRect(picturebuttons::kRightPicture.place, colour::kWhite);
        ctx.selectFont(dialog.fonts.Font_Sans12);
        ctx.setTextAlign(TextAlign::Left);
        ctx.setTextColour(isFault(feedback.outcome) ? colour::kWrongRed : colour::kBlack);
        ctx.drawText(gausslayout::kMessageArea.x, gausslayout::kMessageArea.y, feedback.message);
    }
    // The board already shows the next exercise here; the picture belongs to the one just
    // finished. It can be the wrong-picture although the result was accepted, when there were
    // counted faults on the way.
    if (feedback.outcome == Outcome::GoalReached && model_.lastFinished()) {
        buttondrawing::drawPicture(dialog.painting(), model_.lastFinished()->right
                                                          ? picturebuttons::kRightPicture
                                                          : picturebuttons::kWrongPicture);
    }
    buttondrawing::drawButton(dialog.painting(), picturebuttons::Button::Check,
                              buttondrawing::Look::Normal);
    dialog.Draw_Score_Box();
    // Comes after all the painting, so that the fields lie above the canvas. The check allows for
    // a repaint while the page has no fields.
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            if (cellField(r, c).exists()) {
                cellField(r, c).bringAboveCanvas();
            }
        }
    }
}

void GaussPage::enter(CTrainerDlg& dialog) {
    // The focus alone decides: from the command field, a cell or anywhere else, Enter submits a
    // step.
    if (result_.hasFocus()) {
        claimGoal(dialog);
    } else {
        submitStep(dialog);
    }
}

void GaussPage::submitStep(CTrainerDlg& dialog) {
    // The check button or a key may arrive while the page has no fields; there is nothing to read
    // then.
    if (!command_.exists()) {
        return;
    }
    const Matrix& board = model_.current();
    std::vector<std::string> texts;
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            // Packed row by row with the board's own width, unlike the slots in cells_: on a board
            // of four columns, row 1, column 2 is entry 6.
            texts.push_back(cellField(r, c).text());
        }
    }
    const Feedback& feedback = model_.step(command_.text(), texts);
    if (feedback.outcome == Outcome::StepAccepted) {
        // The model's board is already the new matrix, so fillCells copies it into the fields as
        // the start of the next step. After a rejected try the typed values are left standing for
        // correction.
        command_.setText("");
        fillCells();
        command_.setFocus();
    } else {
        markCells();
        // The learner lands where the fault is: the command, or the first marked cell.
        if (feedback.commandFault || feedback.marks.empty()) {
            command_.setFocus();
        } else {
            cellField(feedback.marks.front().row, feedback.marks.front().column).setFocus();
        }
    }
    afterTry(dialog);
}

void GaussPage::claimGoal(CTrainerDlg& dialog) {
    if (!command_.exists()) {
        return;
    }
    // True means that the model has filled lastFinished() and moved on, so both uses of it below
    // have a value, and current() is no longer the matrix the learner finished with.
    if (model_.claimGoal(result_.text())) {
        // The session hears of the finished exercise before showNext asks it for a wish, so the
        // wish can take this result into account.
        dialog.session.finishRowReduction(*model_.lastFinished());
        // Worked out only for an open window; the key that opens one works it out then.
        if (dialog.solutionControl.isWindowOpen()) {
            dialog.solutionControl.follow(gaussSolution(*model_.lastFinished()));
        }
        dialog.solutionControl.setShown(true);
        showNext(dialog);
    } else {
        // A refused claim leaves the typed result and cells alone; just the colours are brought in
        // line with the new feedback.
        markCells();
    }
    afterTry(dialog);
}

void GaussPage::afterTry(CTrainerDlg& dialog) {
    paint(dialog);
    // The spoken text covers the whole page, so it is put together just when someone is listening.
    if (accessibility::isHeard(dialog)) {
        accessibility::announce(dialog, spokengauss::spokenPage(model_));
    }
}

} // namespace gausspage
