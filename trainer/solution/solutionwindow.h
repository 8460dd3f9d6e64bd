#pragma once

// The "Lösungsweg" window: a non-modal window that shows the worked solution of the last
// answered exercise as the typesetting sets it (`TypesetSolution`), with the learner's answer
// and its marks, scrolled, sized and placed beside the main window.

#include "exercise/worksteps.h"
#include "solution/typesetting.h"
#include "windowsize.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QScrollArea;

namespace solution {

class SolutionCanvas;

// Never more than the screen's share of either side (one rule for the windows of their own).
using windowsize::openingSize;

class SolutionWindow : public QWidget {
  public:
    explicit SolutionWindow(QWidget* parent = nullptr);
    ~SolutionWindow() override;

    // Shows the worked solution of `exercise`; called after each evaluation while open.
    void setExercise(const Exercise& exercise);
    // Shows a worked solution made elsewhere (the row-reduction page's).
    void setSolution(worksteps::WorkedSolution solution);

    // The size it opens with on a screen whose available area is `available`, its content laid
    // out for it; setExercise uses it for the window's own screen while the window is closed.
    QSize openingSizeOn(QSize available);

    // Called whenever it becomes the active window, the learner's window in front.
    void setOnActivated(std::function<void()> onActivated) {
        onActivated_ = std::move(onActivated);
    }

    // Before it first shows: beside the main window's frame `main` on the screen area
    // `available`, narrowed to the room there (or, where there is too little, to a narrow
    // column over the main window's edge) when its sentences can wrap to it.
    void placeBeside(const QRect& main, const QRect& available);

    const worksteps::WorkedSolution& workedSolution() const;
    // What screen readers get: the steps in plain text.
    QString plainText() const;
    // The typeset content's size, without the scroll area around it.
    QSize contentSize() const;
    // The width its laid-out lines take, margins included; at most the content's width.
    int linesWidth() const;
    // The canvas that paints the content, for rendering it whole, and the area around it.
    QWidget* canvas() const;
    QScrollArea* scrollArea() const;

  protected:
    // The trainer's page and solution keys act on the main window; Escape closes this one.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The scroll area's share of the window's size.
    QSize chrome() const;
    void layOutFor(int windowWidth);
    QSize availableSize() const;

    QScrollArea* scroll_ = nullptr;
    SolutionCanvas* canvas_ = nullptr;
    worksteps::WorkedSolution solution_;
    QString plain_;
    std::function<void()> onActivated_;
    bool shownBefore_ = false;
};

} // namespace solution
