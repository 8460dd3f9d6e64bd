#pragma once

#include "controls.h"
#include "dialogwindow.h"
#include "drawingcontext.h"
#include "font.h"
#include "geometry.h"
#include "picturelibrary.h"

#include "exercise/session.h"
#include "gausspage/gausspage.h"
#include "progress/progressrecorder.h"
#include "solution/solutioncontrol.h"
#include "worksheet/worksheetcontrol.h"

#include <QIcon>
#include <QString>

#include <array>

// The fonts of the board and the two text lines above it, made once at start-up.
struct DialogFonts {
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
};

// The real child widgets of the window.
struct DialogControls {
    platform::PushButton Exit_Button;
    platform::FocusSink Focus_Sink;
    platform::EditField Title_Edit;
    platform::EditField Instruction_Edit;
    // The answer grid: nine result cells and the inverse page's determinant field.
    std::array<platform::EditField, 10> Grid_Cell;
    platform::DropDownList Form_Box;
    platform::DropDownList Product_Form_Box;
};

// The main window: one object that owns every piece of the trainer's state. Its member routines
// live in one source unit per concern (start-up, navigation, paint dispatch, drawing, pages, answer
// grid, evaluation, scores, feedback).
class CTrainerDlg : public platform::DialogWindow {
  public:
    // pictureDirectory: where the picture library is bound from; empty means the program's own
    // directory.
    explicit CTrainerDlg(QString pictureDirectory = {});
    ~CTrainerDlg() override;

    // --- start-up and window (trainerdlg.cpp) ---
    void onInitDialog() override;
    void onPaint() override;
    // Opens the learner's answer file, which the first frame never waits for.
    void onFirstFrame() override;

    // --- navigation (navigation.cpp) ---
    void onLeftButtonDown(platform::Point p) override;
    void onLeftButtonUp(platform::Point p) override;
    bool preTranslateKey(const platform::KeyMessage& message) override;
    void Open_Exercise_Page(int page);

    // --- the top paint dispatcher (pagedispatch.cpp) ---
    void Paint_Page();
    void Run_Page_Routine(int page);

    // --- drawing routines every page calls (drawing.cpp) ---
    void Draw_Bitmap(int number, int x, int y, int width, int height);
    void Draw_Board();
    void Draw_Result_Brackets();
    void Reset_Answer_Input();

    // --- determinant, inverse and special-matrix pages (squarepages.cpp) ---
    void Show_Inverse_Page();

    // --- answer grid (answergrid.cpp) ---
    void On_Form_Box_Change();
    void On_Product_Form_Box_Change();

    // --- evaluation (evaluation.cpp) ---
    void Evaluate_Answer();

    // --- scores (scores.cpp) ---
    void Draw_Score_Box();

    // --- feedback (feedback.cpp, solutionline.cpp, squarefeedback.cpp) ---
    void Draw_Answer(int x, int y);
    int Draw_Operand_B(int x, int y);
    int Draw_Sum_Solution(int x, int y);
    // The first operand of the last sum exercise with its sign; returns where the next piece
    // starts.
    int Draw_Operand_A(int x, int y);
    // The last product (a matrix, a scalar or the undefined picture), then ", nicht".
    int Draw_Product_Solution(int x, int y);

    // --- state ---
    // The page, the exercise on the board and the last one answered, the counts.
    Session session;
    DialogFonts fonts;
    DialogControls controls;
    platform::Point Press_Point{};
    // Bound and released around every single picture; see Draw_Bitmap.
    platform::PictureLibrary Bitmap_Library;
    // Shown with the feedback of an answer; opens the worked solution of lastExercise.
    solution::SolutionControl solutionControl;
    worksheet::WorksheetControl worksheetControl;
    // Records every judged answer into the learner's file, when the program attached one.
    progress::ProgressRecorder progressRecorder;
    // The row-reduction page: its exercises, the learner's path and its fields.
    gausspage::GaussPage gaussPage{gausspage::clockSeed()};

  private:
    // --- navigation (navigation.cpp) ---
    void Restore_Buttons();
    void Open_Hints_Page();
    void Open_Info_Page();
    void Open_Evaluation_Page();
    void Draw_Button_Set(int page);
    static constexpr int kNoSelectedPage = -1;

    // --- picture buttons (buttondrawing.cpp) ---
    // The left column with the button of selectedPage selected (kNoSelectedPage: none).
    void Draw_Button_Column(int selectedPage);
    // Hints, information and evaluation buttons, the one of selectedPage selected.
    void Draw_Bottom_Row(int selectedPage);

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
    void Show_Special_Page();
    void Draw_Determinant_Answer_Buttons();
    void Draw_Special_Answer_Buttons();
    // Pressed look of the answer button under p, where the page's answer buttons react.
    void Press_Answer_Button(platform::Point p);
    // A counted click on an answer button; true when one acted.
    bool Release_Answer_Button(platform::Point release);

    // --- scores (scores.cpp) ---
    void Show_Evaluation_Page();

    // --- evaluation (evaluation.cpp) ---
    // The learner's cells and the inverse page's determinant field, as the judge reads them.
    FieldAnswer Gather_Answer() const;
    // The feedback of the answer just judged, in the window and for the screen reader.
    void Show_Verdict();

    // --- feedback (feedback.cpp, solutionline.cpp, squarefeedback.cpp) ---
    void Draw_Feedback();
    // Empties the answer fields after an evaluation ("nicht definiert" stays in its field).
    void Clear_Answer_Fields();
    void Draw_Determinant_Feedback();
    void Draw_Inverse_Feedback();
    void Draw_Special_Feedback();

    QIcon App_Icon;
};
