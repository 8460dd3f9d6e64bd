#pragma once

#include "controls.h"
#include "dialogwindow.h"
#include "drawingcontext.h"
#include "font.h"
#include "geometry.h"
#include "picturelibrary.h"

#include "accessibility/accessiblehost.h"
#include "core/session.h"
#include "drawing/painting.h"
#include "modes/gauss/page/gausspage.h"
#include "modes/gauss/page/pagehost.h"
#include "modes/prozesse/page/prozessepage.h"
#include "progress/progresscontrol.h"
#include "progress/progressrecorder.h"
#include "solution/solutioncontrol.h"
#include "window/afteranswer.h"
#include "window/keyactions.h"
#include "worksheet/worksheetcontrol.h"

#include <QIcon>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AnswerButton;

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

namespace modes {
class Mode;
}
class TrainerDlgTestAccess;

// The main window: one object that owns every piece of the trainer's state. Its member routines
// live in one source unit per concern (start-up, navigation, paint dispatch, drawing, pages, answer
// grid, evaluation, scores, feedback). Only what Qt and main need is public; the session is the
// dialog's own, and the routines gather input for it and paint what it holds. The row-reduction
// page and the keys reach the window only as its host.
class CTrainerDlg : public platform::DialogWindow,
                    public accessibility::AccessibleHost,
                    private gausspage::PageHost,
                    private prozessepage::ProcessHost,
                    private keyactions::KeyHost {
  public:
    // pictureDirectory: where the picture library is bound from; empty means the program's own
    // directory.
    explicit CTrainerDlg(QString pictureDirectory = {});
    ~CTrainerDlg() override;

    // Records every judged answer into the learner's file, which is opened when first needed.
    void attachAnswerLog(std::unique_ptr<progress::ProgressLog> log);

    // --- start-up and window (trainerdlg.cpp) ---
    // Before the map: the icon and the session; the fonts are only described.
    void onInitDialog() override;
    // The main menu's own controls, which the first frame shows: the worksheet, progress and
    // review buttons.
    void onShown() override;
    // The template's controls, hidden on the main menu or empty there, with their fonts and names:
    // made when first needed (see DialogWindow::completeWindow).
    void onCompleteWindow() override;
    void onPaint() override;

    // --- navigation (navigation.cpp) ---
    void onLeftButtonDown(platform::Point p) override;
    void onLeftButtonUp(platform::Point p) override;
    bool preTranslateKey(const platform::KeyMessage& message) override;

  private:
    // Tests reach inside through their own peer.
    friend class TrainerDlgTestAccess;

    // --- what the screen readers' tree reads and presses (accessiblehost.h) ---
    platform::DialogWindow& dialogWindow() override { return *this; }
    const Session& shownSession() const override { return session; }
    const platform::EditField& titleField() const override { return controls.Title_Edit; }
    const platform::EditField& instructionField() const override {
        return controls.Instruction_Edit;
    }
    const platform::DropDownList& formBox() const override { return controls.Form_Box; }
    const platform::DropDownList& productFormBox() const override {
        return controls.Product_Form_Box;
    }
    void press(platform::Point p) override {
        onLeftButtonDown(p);
        onLeftButtonUp(p);
    }

    // What the drawing helpers paint with.
    Painting painting() override { return {*this, fonts, Bitmap_Library}; }

    // --- the row-reduction page's host (gausshost.cpp) ---
    void drawBoard() override;
    void drawScoreBox() override;
    void showHeading(std::string_view title, std::string_view instruction) override;
    const gausspage::GaussModel& rowReduction() const override;
    void resumeRowReduction(const gausspage::KeptExercise& kept) override;
    void showRowReduction() override;
    bool chooseRowReductionKind(gausspage::KindChoice choice) override;
    const gausspage::Feedback& stepRowReduction(std::string_view command,
                                                const std::vector<std::string>& cells) override;
    bool claimRowReductionGoal(std::string_view result) override;
    std::optional<gausspage::KeptExercise> keptRowReduction() override;
    bool isHeard() const override;
    void announce(const std::string& words) override;

    // --- the process page's host (prozessehost.cpp; the painting, board, heading and screen
    // reader above serve both pages) ---
    const prozesse::ProzesseModel& processes() const override;
    void showProcess() override;
    bool chooseProcessKind(std::optional<prozesse::Kind> kind) override;
    const prozesse::Judgement& answerProcess(const std::vector<std::string>& cells) override;

    // --- the keys' host (keyhost.cpp) ---
    const Session& keySession() const override;
    void clickButton(picturebuttons::Button button) override;
    // squarepages.cpp, beside the mouse's press and release
    void pressAnswerButton(int index) override;
    void releaseAnswerButton(int index) override;
    void check() override;
    void enterRowReduction() override;
    bool stepResultForm(int step) override;
    bool stepRowReductionKind(int step) override;
    bool stepProcessKind(int step) override;
    solution::SolutionControl& solutionButton() override;
    void claimGoal() override;
    void openWorksheet() override;
    void openProgress() override;
    void review() override;

    // --- navigation (navigation.cpp) ---
    void Open_Exercise_Page(Page page);
    // The shared first steps of every page switch.
    void Leave_Page();

    // --- the top paint dispatcher (pagedispatch.cpp) ---
    void Paint_Page();
    // Any mode's page: the engine's pages by their classic routine, a page of its own by itself.
    void Paint_Exercise_Page(const modes::Mode& mode);
    void Run_Page_Routine(Page page);

    // --- drawing routines every page calls (drawing.cpp) ---
    void Draw_Bitmap(int number, int x, int y, int width, int height);
    void Draw_Board();
    void Draw_Result_Brackets();
    void Reset_Answer_Input();

    // --- determinant, inverse and special-matrix pages (squarepages.cpp) ---
    void Show_Inverse_Page();

    // --- answer grid (answergrid.cpp) ---
    // The page's form box shows the session's result form: the box is its view, and a change the
    // program makes goes to the session first. The learner's pick reaches the session through the
    // box's change routines.
    void Show_Result_Form();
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
    // The page, the exercise on the board and the last one answered, the counts; the
    // row-reduction page's exercises, from the clock.
    Session session{gausspage::clockSeed()};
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
    // The row-reduction page's fields and painting; its state is the session's.
    gausspage::GaussPage gaussPage{*this};
    // The process page's fields and painting; its state is the session's.
    prozessepage::ProzessePage prozessePage{*this};
    // "Lernstand …", "Wiederholen" and the review; told of each answer after the recorder.
    progress::ProgressControl progressControl;
    // The solution button and the screen reader's verdict; told of each answer after the review.
    AnswerFollower answerFollower{*this, session, solutionControl};

    // --- navigation (navigation.cpp) ---
    void Restore_Buttons();
    void Open_Hints_Page();
    void Open_Info_Page();
    void Open_Evaluation_Page();
    void Draw_Button_Set(Page page);
    // What a click on the button runs, once the click has hit it where it reacts.
    void Click_Button(picturebuttons::Button button);
    // The check button's action, also Enter's.
    void Check_Answer();
    // Page Up / Page Down on pages 1 to 4: the form one item on or back, in the session and its
    // box; false past either end.
    bool Step_Result_Form(int step);
    static constexpr std::optional<Page> kNoSelectedPage = std::nullopt;

    // --- picture buttons (buttondrawing.cpp) ---
    // The left column with the button of selectedPage selected (kNoSelectedPage: none).
    void Draw_Button_Column(std::optional<Page> selectedPage);
    // Hints, information and evaluation buttons, the one of selectedPage selected.
    void Draw_Bottom_Row(std::optional<Page> selectedPage);

    // --- pages without exercises (infopages.cpp) ---
    void Show_Hints_Page();
    void Show_Info_Page();

    // --- exercise pages with result matrices (matrixpages.cpp) ---
    // Steps shared by the four pages: the exercise area cleared, the score box, the prompt and
    // the answer grid on top with the caret in its first cell; white board text selected.
    void Begin_Exercise_Painting(platform::DrawingContext& ctx, const platform::Rect& area);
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
    // The answer the button names, judged and shown, and the page's next exercise.
    void Answer_With_Button(const AnswerButton& button);

    // --- scores (scores.cpp) ---
    void Show_Evaluation_Page();

    // --- evaluation (evaluation.cpp) ---
    // The learner's cells and the inverse page's determinant field, as the judge reads them.
    FieldAnswer Gather_Answer() const;
    // The feedback of the answer just judged, in the window (the session's listeners did the rest).
    void Show_Verdict();

    // --- feedback (feedback.cpp, solutionline.cpp, squarefeedback.cpp) ---
    void Draw_Feedback();
    // Empties the answer fields after an evaluation ("nicht definiert" stays in its field).
    void Clear_Answer_Fields();
    void Draw_Determinant_Feedback();
    void Draw_Inverse_Feedback();
    void Draw_Special_Feedback();

    QIcon App_Icon;
    // The first picture drawn binds the picture library for the first time, which is the start-up
    // test for it (see Draw_Bitmap).
    bool pictureLibraryTested = false;
};
