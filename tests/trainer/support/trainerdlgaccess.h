#pragma once

// The tests' way inside the main window: the session and the child controls it keeps private,
// and the routines a test runs on their own (a page routine after placing a chosen exercise,
// the board's background, the result brackets). The learner's path never needs any of it.

#include "window/trainerdlg.h"

#include <QPixmap>

class TrainerDlgTestAccess {
  public:
    explicit TrainerDlgTestAccess(CTrainerDlg& dialog)
        : session(dialog.session), controls(dialog.controls), fonts(dialog.fonts),
          Bitmap_Library(dialog.Bitmap_Library), solutionControl(dialog.solutionControl),
          worksheetControl(dialog.worksheetControl), progressRecorder(dialog.progressRecorder),
          gaussPage(dialog.gaussPage), prozessePage(dialog.prozessePage),
          progressControl(dialog.progressControl), dialog_(dialog) {}

    Session& session;
    DialogControls& controls;
    DialogFonts& fonts;
    platform::PictureLibrary& Bitmap_Library;
    solution::SolutionControl& solutionControl;
    worksheet::WorksheetControl& worksheetControl;
    progress::ProgressRecorder& progressRecorder;
    gausspage::GaussPage& gaussPage;
    prozessepage::ProzessePage& prozessePage;
    progress::ProgressControl& progressControl;

    // The dialog's own routines.
    void Open_Exercise_Page(Page page) { dialog_.Open_Exercise_Page(page); }
    void Paint_Page() { dialog_.Paint_Page(); }
    void Run_Page_Routine(Page page) { dialog_.Run_Page_Routine(page); }
    void Draw_Bitmap(int number, int x, int y, int width, int height) {
        dialog_.Draw_Bitmap(number, x, y, width, height);
    }
    void Draw_Board() { dialog_.Draw_Board(); }
    void Draw_Result_Brackets() { dialog_.Draw_Result_Brackets(); }
    void Show_Inverse_Page() { dialog_.Show_Inverse_Page(); }
    void On_Form_Box_Change() { dialog_.On_Form_Box_Change(); }
    void Evaluate_Answer() { dialog_.Evaluate_Answer(); }
    platform::Point pressPoint() const { return dialog_.Press_Point; }
    Painting painting() { return dialog_.painting(); }

    // What tests read of the window itself, so that one arrow reaches all of it.
    const QImage& canvas() const { return dialog_.canvas(); }
    qreal canvasPixelRatio() const { return dialog_.canvasPixelRatio(); }
    platform::DialogResult result() const { return dialog_.result(); }
    bool hasEnded() const { return dialog_.hasEnded(); }
    bool isComplete() const { return dialog_.isComplete(); }
    QCursor cursor() const { return dialog_.cursor(); }
    QPixmap grab() { return dialog_.grab(); }
    void activateWindow() { dialog_.activateWindow(); }
    void setWindowState(Qt::WindowStates state) { dialog_.setWindowState(state); }
    template <class T>
    QList<T> findChildren(const QString& name, Qt::FindChildOptions options) const {
        return dialog_.findChildren<T>(name, options);
    }
    CTrainerDlg& window() { return dialog_; }

  private:
    CTrainerDlg& dialog_;
};
