#pragma once

// The "Lösungsweg" window: a non-modal window that typesets the worked solution of the last
// answered exercise like a textbook (matrices in tall parentheses, fraction bars, scripts) and
// the learner's answer with its marks. It lays out only what the steps unit returns and paints it
// with vector text and paths, so it stays crisp at any device pixel ratio.

#include "solution/worksteps.h"

#include <QString>
#include <QWidget>

class QScrollArea;

namespace solution {

class SolutionCanvas;

class SolutionWindow : public QWidget {
  public:
    explicit SolutionWindow(QWidget* parent = nullptr);
    ~SolutionWindow() override;

    // Shows the worked solution of `exercise`; called after each evaluation while open.
    void setExercise(const Exercise& exercise);

    const worksteps::WorkedSolution& workedSolution() const;
    // What screen readers get: the steps in plain text.
    QString plainText() const;
    // The typeset content's size, without the scroll area around it.
    QSize contentSize() const;
    // The canvas that paints the content, for rendering it whole.
    QWidget* canvas() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QScrollArea* scroll_ = nullptr;
    SolutionCanvas* canvas_ = nullptr;
    worksteps::WorkedSolution solution_;
    QString plain_;
};

} // namespace solution
