#include "solution/solutionwindow.h"

#include "core/keyboard.h"
#include "words.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

using words::Word;

namespace solution {

namespace {

// The narrowest it opens with beside the main window or, centred on a 1366-pixel laptop, over
// its mode buttons only.
constexpr int kNarrowestBeside = 380;

} // namespace

// ---- The canvas: the whole solution, painted as it is exposed.

class SolutionCanvas : public QWidget {
  public:
    explicit SolutionCanvas(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAccessibleName(QString::fromUtf8(words::word(Word::SolutionTitle)));
    }

    // The solution stays owned by the window; the canvas lays it out anew for each width.
    void setSolution(const worksteps::WorkedSolution& solution) {
        solution_ = &solution;
        laidOutFor_ = -1;
    }

    // Breaks sentences and over-long formula lines at `lineWidth`; a formula piece that is wider
    // alone (a matrix, a fraction) stays whole and makes the canvas wider.
    void layout(qreal lineWidth) {
        if (solution_ == nullptr || lineWidth == laidOutFor_) {
            return;
        }
        laidOutFor_ = lineWidth;
        typeset_ = TypesetSolution(*solution_, lineWidth);
        setFixedSize(contentSize());
        update();
    }

    QSize contentSize() const { return typeset_.contentSize(); }

    // The width the laid-out lines take, margins included.
    int usedWidth() const { return typeset_.usedWidth(); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        typeset_.paint(painter, event->rect());
    }

  private:
    const worksteps::WorkedSolution* solution_ = nullptr;
    qreal laidOutFor_ = -1;
    TypesetSolution typeset_;
};

// ---- The window.

namespace {

// Forwarded to the main window, as if pressed there: switching pages and opening the other
// pages, and the worked solution itself.
bool isMainWindowKey(keyboard::Action action) {
    switch (action) {
    case keyboard::Action::OpenPage:
    case keyboard::Action::OpenEvaluation:
    case keyboard::Action::OpenInfo:
    case keyboard::Action::OpenHints:
    case keyboard::Action::OpenSolution:
        return true;
    default:
        return false;
    }
}

} // namespace

SolutionWindow::SolutionWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QString::fromUtf8(words::word(Word::SolutionTitle)));
    setAccessibleName(QString::fromUtf8(words::word(Word::SolutionTitle)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Base);
    scroll_->setFrameShape(QFrame::NoFrame);
    canvas_ = new SolutionCanvas(scroll_);
    scroll_->setWidget(canvas_);
    layout->addWidget(scroll_);
}

SolutionWindow::~SolutionWindow() = default;

QSize SolutionWindow::chrome() const {
    // Room for a vertical scroll bar is kept whether or not one shows, so that the lines do not
    // change when it comes or goes.
    return {scroll_->verticalScrollBar()->sizeHint().width() + 2, 2};
}

void SolutionWindow::layOutFor(int windowWidth) {
    canvas_->layout(windowWidth - chrome().width() - 2 * solutionMargin());
}

QSize SolutionWindow::availableSize() const {
    const QScreen* shown = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    return shown->availableGeometry().size();
}

void SolutionWindow::setExercise(const Exercise& exercise) {
    setSolution(worksteps::workedSolution(exercise));
}

void SolutionWindow::setSolution(worksteps::WorkedSolution solution) {
    solution_ = std::move(solution);
    plain_ = QString::fromStdString(worksteps::plainText(solution_));
    canvas_->setSolution(solution_);
    canvas_->setAccessibleDescription(plain_);
    setAccessibleDescription(plain_);
    // Only the first opening takes the opening size; opened again, it keeps the learner's (or
    // the room beside the main window's) width, as while open.
    if (!isVisible() && !shownBefore_) {
        resize(openingSizeOn(availableSize()));
        return;
    }
    const QSize most = openingSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), availableSize());
    // While open the learner's width stays: the sentences wrap to it. Only a formula wider than
    // the window widens it, and a taller solution makes it taller, so that nothing is cut off
    // unnoticed.
    layOutFor(width());
    const QSize needed(canvas_->usedWidth() + chrome().width(),
                       canvas_->contentSize().height() + chrome().height());
    resize(std::clamp(needed.width(), width(), std::max(width(), most.width())),
           std::clamp(needed.height(), height(), std::max(height(), most.height())));
}

QSize SolutionWindow::openingSizeOn(QSize available) {
    // As wide as its lines at a comfortable measure, and as tall as it is, within the share of
    // the screen; on a narrower screen the sentences wrap.
    canvas_->layout(comfortableMeasure());
    const QSize most = openingSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), available);
    const int width = std::min(canvas_->usedWidth() + chrome().width(), most.width());
    layOutFor(width);
    return {width, std::min(canvas_->contentSize().height() + chrome().height(), most.height())};
}

void SolutionWindow::placeBeside(const QRect& main, const QRect& available) {
    const windowsize::RoomBeside room = windowsize::roomBeside(main, available);
    // Where neither side has room for a readable column, it takes that column's width over the
    // main window's edge, so that it covers as little as it can.
    const int target = std::max({room.right, room.left, kNarrowestBeside});
    if (width() > target) {
        // The sentences wrap to the room; a formula that cannot keeps its width.
        const QSize most = openingSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), available.size());
        layOutFor(target);
        const int width =
            std::min(std::max(target, canvas_->usedWidth() + chrome().width()), most.width());
        layOutFor(width);
        resize(width, std::min(canvas_->contentSize().height() + chrome().height(), most.height()));
    }
    const QSize framed = parentWidget() != nullptr
                             ? windowsize::framedLike(*parentWidget()->window(), size())
                             : size();
    move(windowsize::placeBeside(main, framed, available));
}

void SolutionWindow::resizeEvent(QResizeEvent* event) {
    layOutFor(event->size().width());
    QWidget::resizeEvent(event);
}

void SolutionWindow::keyPressEvent(QKeyEvent* event) {
    QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    // Escape closes it, as it closes a dialog; the main window gets the focus back where it was.
    const keyboard::Action action =
        keyboard::commandFor(event->key(), static_cast<int>(event->modifiers().toInt())).action;
    if (action == keyboard::Action::Quit) {
        close();
        if (main != nullptr) {
            windowsize::returnToMain(*main);
        }
        return;
    }
    if (main != nullptr && isMainWindowKey(action)) {
        // The main window comes to the front first, so that what the key opens (this window,
        // for Ctrl+L) lies above it.
        main->raise();
        main->activateWindow();
        QKeyEvent press(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
        QKeyEvent release(QEvent::KeyRelease, event->key(), event->modifiers(), event->text());
        QApplication::sendEvent(main, &press);
        QApplication::sendEvent(main, &release);
        return;
    }
    QWidget::keyPressEvent(event);
}

void SolutionWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Back to the main window and the field the learner left there; without this the window
    // manager decides, and a screen reader may go on listening to the closed window.
    QWidget* main = parentWidget();
    if (!event->spontaneous() && main && main->isVisible()) {
        main->activateWindow();
    }
}

void SolutionWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shownBefore_ = true;
}

void SolutionWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && onActivated_) {
        onActivated_();
    }
}

const worksteps::WorkedSolution& SolutionWindow::workedSolution() const {
    return solution_;
}

QString SolutionWindow::plainText() const {
    return plain_;
}

QSize SolutionWindow::contentSize() const {
    return canvas_->contentSize();
}

int SolutionWindow::linesWidth() const {
    return canvas_->usedWidth();
}

QWidget* SolutionWindow::canvas() const {
    return canvas_;
}

QScrollArea* SolutionWindow::scrollArea() const {
    return scroll_;
}

} // namespace solution
