#pragma once

#include "controls.h"
#include "dialogwindow.h"
#include "drawingcontext.h"
#include "font.h"
#include "geometry.h"
#include "picturelibrary.h"

#include <QIcon>
#include <QString>

#include <array>

// Page numbers of Current_Page.
enum Page : int {
    Page_Main_Menu = 0,
    Page_Transpose = 1,
    Page_Sum = 2,
    Page_Scalar = 3,
    Page_Product = 4,
    Page_Determinant = 5,
    Page_Inverse = 6,
    Page_Special = 7,
    Page_Resource_Error = 100,
    Page_Hints = 101,
    Page_Info = 102,
    Page_Evaluation = 103,
};

// Values of Result_Form beyond the format codes 0 .. 7.
enum ResultFormCode : int {
    Form_None = -1,
    Form_Not_Defined = 8,
    Form_Scalar = 9,
    Form_Special_Page = 10,
    Form_Determinant_Page = 11,
};

using Cells = std::array<int, 9>;

// The main window: one object that owns every piece of the trainer's state. Its member routines
// live in one source unit per concern (start-up, navigation, painting, pages, answer grid,
// evaluation, scores, feedback).
class CTrainerDlg : public platform::DialogWindow {
  public:
    // pictureDirectory: where the picture library is bound from; empty means the program's own
    // directory.
    explicit CTrainerDlg(QString pictureDirectory = {});
    ~CTrainerDlg() override;

    // --- start-up and window (trainerdlg.cpp) ---
    void onInitDialog() override;
    void onPaint() override;

    // --- navigation (navigation.cpp) ---
    void onLeftButtonDown(platform::Point p) override;
    void onLeftButtonUp(platform::Point p) override;
    bool preTranslateKey(const platform::KeyMessage& message) override;
    void Restore_Buttons();
    void Open_Exercise_Page(int page);
    void Open_Hints_Page();
    void Open_Info_Page();
    void Open_Evaluation_Page();
    void Run_Page_Routine(int page);
    void Draw_Button_Set(int page);
    // The left column with the button of selectedPage selected (No_Selected_Page: none).
    void Draw_Button_Column(int selectedPage);
    // Hints, information and evaluation buttons, the one of selectedPage selected.
    void Draw_Bottom_Row(int selectedPage);
    static constexpr int No_Selected_Page = -1;

    // --- painting (painting.cpp) ---
    void Paint_Page();
    void Draw_Bitmap(int number, int x, int y, int width, int height);
    void Draw_Board();
    void Draw_Result_Brackets();
    void Reset_Answer_Input();

    // --- pages without exercises (infopages.cpp) ---
    void Show_Hints_Page();
    void Show_Info_Page();

    // --- exercise pages with result matrices (matrixpages.cpp) ---
    void Show_Transpose_Page();
    void Show_Sum_Page();
    void Show_Scalar_Page();
    void Show_Product_Page();

    // --- determinant, inverse and special-matrix pages (squarepages.cpp) ---
    void Show_Determinant_Page();
    void Show_Inverse_Page();
    void Show_Special_Page();
    void Draw_Determinant_Answer_Buttons();
    void Draw_Special_Answer_Buttons();
    // Pressed look of the answer button under p, where the page's answer buttons react.
    void Press_Answer_Button(platform::Point p);
    // A counted click on an answer button; true when one acted.
    bool Release_Answer_Button(platform::Point release);

    // --- answer grid (answergrid.cpp) ---
    void On_Form_Box_Change();
    void On_Product_Form_Box_Change();

    // --- evaluation (evaluation.cpp) ---
    void Evaluate_Answer();

    // --- scores (scores.cpp) ---
    void Draw_Score_Box();
    void Show_Evaluation_Page();

    // --- feedback (feedback.cpp, solutionline.cpp, squarefeedback.cpp) ---
    void Draw_Feedback();
    void Draw_Answer(int x, int y);
    int Draw_Operand_B(int x, int y);
    int Draw_Sum_Solution(int x, int y);
    // Empties the answer fields after an evaluation ("nicht definiert" stays in its field).
    void Clear_Answer_Fields();
    // The first operand of the last sum exercise with its sign; returns where the next piece
    // starts.
    int Draw_Operand_A(int x, int y);
    // The last product (a matrix, a scalar or the undefined picture), then ", nicht".
    int Draw_Product_Solution(int x, int y);
    void Draw_Determinant_Feedback();
    void Draw_Inverse_Feedback();
    void Draw_Special_Feedback();

    // --- members, in the order of the original dialog class ---
    QIcon App_Icon;
    // Bound and released around every single picture; see Draw_Bitmap.
    platform::PictureLibrary Bitmap_Library;
    int Current_Page = Page_Main_Menu;
    Cells Matrix_A{};
    Cells Matrix_B{};
    Cells Answer{};
    Cells Solution{};
    Cells Last_Matrix_A{};
    Cells Last_Matrix_B{};
    Cells Last_Answer{};
    Cells Last_Solution{};
    int Operator = 0;
    int Last_Operator = 0;
    int Format_A = 0;
    int Last_Format_A = 0;
    int Format_B = 0;
    int Last_Format_B = 0;
    int Result_Form = Form_None;
    int Last_Result_Form = Form_None;
    int Scalar = 0;
    int Last_Scalar = 0;
    int Det_Kind = 0;
    int Last_Det_Kind = 0;
    int Special_Kind = 0;
    int Last_Special_Kind = 0;
    platform::Point Press_Point{};
    platform::Font Font_Verdana20;
    platform::Font Font_Verdana48;
    platform::Font Font_Verdana64;
    platform::Font Font_Verdana80;
    platform::Font Font_Verdana84;
    platform::Font Font_Verdana14;
    platform::Font Font_Sans12;
    platform::Font Font_Sans14;
    platform::Font Font_Title;
    platform::Font Font_Instruction;
    std::array<double, 10> Right_Count{};
    std::array<double, 10> Wrong_Count{};
    bool New_Exercise = true;
    bool Answer_Right = false;
    bool Feedback_Shown = false;
    bool Same_Format = false;
    platform::PushButton Exit_Button;
    platform::FocusSink Focus_Sink;
    platform::EditField Title_Edit;
    platform::EditField Instruction_Edit;
    std::array<platform::EditField, 10> Grid_Cell;
    platform::DropDownList Form_Box;
    platform::DropDownList Product_Form_Box;
};
