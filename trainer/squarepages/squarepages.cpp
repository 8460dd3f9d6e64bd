/*
 * Shows the determinant, inverse and special-matrix pages and handles their answer buttons. With
 * New_Exercise set, a page first has the engine fill exercise.matrixA and then clears the flag;
 * otherwise it repaints the exercise it already holds. The green area is filled before the sketch
 * is painted, as the fill would cover it. Pressing an answer button just changes its look;
 * releasing it stores and judges the choice, runs Evaluate_Answer() and shows the page again.
 */
#include "accessibility/fieldnames.h"
#include "matwerk.h"
#include "squarepages/answerbuttons.h"
#include "squarepages/sketchpainter.h"
#include "squarepages/squarelayout.h"
#include "textwerk.h"
#include "window/colours.h"
#include "window/trainerdlg.h"

#include <span>

namespace {

// The engine serves these two pages only with square matrices; other formats are drawn again.
int Draw_Square_Format() {
    int format = Matrix_Format();
    // Repeats until one of the two formats turns up, so callers can treat anything that is not
    // Format_3x3 as 2x2.
    while (format != Format_2x2 && format != Format_3x3) {
        format = Matrix_Format();
    }
    return format;
}

// The answer buttons that react on the current page: the determinant's while its exercise is
// answered with them, the special page's always.
std::span<const AnswerButton> Active_Answer_Buttons(int page, int detKind) {
    if (page == Page_Determinant && Is_Button_Exercise(detKind)) {
        return Determinant_Answer_Buttons;
    }
    if (page == Page_Special) {
        return Special_Answer_Buttons;
    }
    // An empty span stands for no reacting button, as on the determinant page while the answer is
    // typed into a field.
    return {};
}

void Fill(CTrainerDlg& dialog, const platform::Rect& rect, platform::Rgb colour) {
    platform::DrawingContext ctx(dialog);
    ctx.fillRect(rect, colour);
}

// The cells of the answer grid that a 2x2 or 3x3 result uses.
constexpr std::array<int, 4> Grid_Cells_2x2{0, 1, 3, 4};
// Cells are numbered row by row, three to a row, so cell (i, j) is 3 * i + j. The last cell of a
// 2x2 result, (1, 1), is therefore 4, and index 2 is left out.
constexpr std::array<int, 9> Grid_Cells_3x3{0, 1, 2, 3, 4, 5, 6, 7, 8};
// Follows the nine matrix cells 0 to 8 and takes the determinant on the inverse page. The
// determinant page uses cell 0 for its answer instead.
constexpr int Determinant_Grid_Cell = 9;

// Lines of the catalogue's page texts: the instruction, and page 5's second one for the buttons.
constexpr int Instruction_Line = 1;
constexpr int Button_Instruction_Line = 2;

} // namespace

void CTrainerDlg::Show_Determinant_Page() {
    if (New_Exercise) {
        exercise.formatA = Draw_Square_Format();
        Determinante_erstellen(&exercise.matrixA[0], &exercise.matrixA[1], &exercise.matrixA[2],
                               &exercise.matrixA[3], &exercise.matrixA[4], &exercise.matrixA[5],
                               &exercise.matrixA[6], &exercise.matrixA[7], &exercise.matrixA[8],
                               exercise.formatA, &exercise.detKind);
        // Has to come after Determinante_erstellen(), which writes detKind through its last
        // pointer; the kind decides which of the two instructions fits.
        controls.Instruction_Edit.setText(
            Text(Page_Determinant, Is_Button_Exercise(exercise.detKind) ? Button_Instruction_Line
                                                                        : Instruction_Line));
        New_Exercise = false;
    }
    Draw_Score_Box();
    Fill(*this, Determinant_Exercise_Area, colour::kBoardGreen);
    Paint_Sketch(*this, Determinant_Board(exercise.matrixA, exercise.formatA, exercise.detKind));

    platform::EditField& field = controls.Grid_Cell[0];
    if (Is_Button_Exercise(exercise.detKind)) {
        // Cell 0 may be left from an earlier exercise that was answered by typing. The return
        // keeps the focus call below from reaching a destroyed field.
        field.destroy();
        return;
    }
    if (field.exists()) {
        // An existing field is raised over the freshly painted board instead of being created
        // anew, so a repaint does not replace it.
        field.bringAboveCanvas();
    } else {
        platform::EditField::Style style;
        style.align = platform::TextAlign::Centre;
        field.create(*this, Determinant_Field_Rect, Determinant_Field_Id, style);
        field.setAccessibleName(fieldnames::kDeterminant);
    }
    field.setFocus();
}

void CTrainerDlg::Show_Inverse_Page() {
    controls.Instruction_Edit.setText(Text(Page_Inverse, Instruction_Line));
    Fill(*this, Inverse_Exercise_Area, colour::kBoardGreen);
    if (New_Exercise) {
        exercise.formatA = Draw_Square_Format();
        Inverse_erstellen(&exercise.matrixA[0], &exercise.matrixA[1], &exercise.matrixA[2],
                          &exercise.matrixA[3], &exercise.matrixA[4], &exercise.matrixA[5],
                          &exercise.matrixA[6], &exercise.matrixA[7], &exercise.matrixA[8],
                          exercise.formatA);
        // An inverse has the same format as its matrix, so the result form is copied from A before
        // On_Form_Box_Change() runs.
        exercise.resultForm = exercise.formatA;
        On_Form_Box_Change();
        New_Exercise = false;
    }
    Draw_Result_Brackets();
    // Draw_Square_Format() yields no third format, so the else branch means 2x2 and raises cells
    // 0, 1, 3 and 4.
    const std::span<const int> resultCells =
        exercise.formatA == Format_3x3 ? std::span<const int>(Grid_Cells_3x3) : Grid_Cells_2x2;
    platform::EditField& determinantField = controls.Grid_Cell[Determinant_Grid_Cell];
    if (determinantField.exists()) {
        determinantField.bringAboveCanvas();
    }
    for (int k : resultCells) {
        if (controls.Grid_Cell[k].exists()) {
            controls.Grid_Cell[k].bringAboveCanvas();
        }
    }
    Draw_Score_Box();
    Paint_Sketch(*this, Inverse_Board(exercise.matrixA, exercise.formatA));
    if (determinantField.exists()) {
        determinantField.setFocus();
    }
    // Show_Special_Page() fills this same rectangle with white, so the picture has to be drawn
    // again here.
    Draw_Bitmap(Check_Button_Picture, Check_Button_Rect.x, Check_Button_Rect.y, Check_Button_Rect.w,
                Check_Button_Rect.h);
}

void CTrainerDlg::Show_Special_Page() {
    controls.Instruction_Edit.setText(Text(Page_Special, Instruction_Line));
    Fill(*this, Check_Button_Rect, colour::kWhite);
    if (New_Exercise) {
        // The kind comes back as the return value, while the nine matrix entries are written
        // through the pointers.
        exercise.specialKind =
            Spezial_erstellen(&exercise.matrixA[0], &exercise.matrixA[1], &exercise.matrixA[2],
                              &exercise.matrixA[3], &exercise.matrixA[4], &exercise.matrixA[5],
                              &exercise.matrixA[6], &exercise.matrixA[7], &exercise.matrixA[8]);
        New_Exercise = false;
    }
    Draw_Score_Box();
    Fill(*this, Special_Exercise_Area, colour::kBoardGreen);
    Paint_Sketch(*this, Special_Board(exercise.matrixA, exercise.specialKind));
}

void CTrainerDlg::Draw_Determinant_Answer_Buttons() {
    Paint_Sketch(*this, Answer_Buttons_Sketch(Determinant_Answer_Buttons));
}

void CTrainerDlg::Draw_Special_Answer_Buttons() {
    Paint_Sketch(*this, Answer_Buttons_Sketch(Special_Answer_Buttons));
}

// Changes nothing but the button's look. The answer is taken in Release_Answer_Button(), which
// compares Press_Point with the point of release.
void CTrainerDlg::Press_Answer_Button(platform::Point p) {
    const auto button = Answer_Button_At(Active_Answer_Buttons(Current_Page, exercise.detKind), p);
    if (button) {
        Paint_Sketch(*this, Pressed_Answer_Button_Sketch(*button));
    }
}

// Returns false when the press and release do not make a click on an active button; nothing is
// then stored or repainted. True means the answer was evaluated and the page shown again.
bool CTrainerDlg::Release_Answer_Button(platform::Point release) {
    const auto button = Clicked_Answer_Button(Active_Answer_Buttons(Current_Page, exercise.detKind),
                                              Press_Point, release);
    if (!button) {
        return false;
    }
    // Taken before Evaluate_Answer() runs, so judging and showing go by the same page. Buttons are
    // active on two pages, so false means the special page.
    const bool determinantPage = Current_Page == Page_Determinant;
    exercise.chosenKind = button->kind;
    exercise.answerRight =
        determinantPage
            ? Determinant_Button_Right(exercise.detKind, button->kind, exercise.formatA,
                                       exercise.matrixA)
            : Special_Button_Right(exercise.specialKind, button->kind, exercise.matrixA);
    // A span of length one repaints just the clicked button, replacing its pressed look.
    Paint_Sketch(*this, Answer_Buttons_Sketch(std::span(&*button, 1)));
    Evaluate_Answer();
    if (determinantPage) {
        Show_Determinant_Page();
    } else {
        Show_Special_Page();
    }
    return true;
}
