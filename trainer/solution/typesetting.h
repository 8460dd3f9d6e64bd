#pragma once

// The typesetting of worked solutions like a textbook: matrices in tall parentheses, fraction
// bars, scripts, the learner's answer with its marks. It lays out only what the steps unit
// returns and paints it with vector text and paths onto any painter, so it stays crisp at any
// device pixel ratio and prints as it shows. The "Lösungsweg" window shows a whole solution;
// a worksheet and its key print single formulas and steps. Needs fonts, not widgets.

#include "exercise/worksteps.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <memory>

class QPainter;

namespace solution {

// One formula, or one step of a worked solution, laid out in the window's units (pixels of its
// fonts) and painted onto any painter, whose transform scales it, with its top left at a point.
class TypesetBlock {
  public:
    TypesetBlock();
    ~TypesetBlock();
    TypesetBlock(const TypesetBlock&);
    TypesetBlock& operator=(const TypesetBlock&);

    QSizeF size() const;
    void paint(QPainter& painter, QPointF topLeft) const;

    struct Content;

  private:
    explicit TypesetBlock(std::shared_ptr<const Content> content);
    friend TypesetBlock typesetFormula(const worksteps::Formula& formula, qreal wrapWidth);
    friend TypesetBlock typesetStep(const worksteps::Step& step, qreal wrapWidth);

    std::shared_ptr<const Content> content_;
};

// Lines longer than wrapWidth are broken where they may be, as in the window.
TypesetBlock typesetFormula(const worksteps::Formula& formula, qreal wrapWidth);
TypesetBlock typesetStep(const worksteps::Step& step, qreal wrapWidth);

// A whole worked solution on its paper: the heading, the exercise, the steps and the learner's
// answer, inside a margin. Sentences and over-long formula lines break at `lineWidth`; a piece
// wider alone (a matrix, a fraction) stays whole and makes the page wider.
class TypesetSolution {
  public:
    // Nothing laid out yet: an empty page.
    TypesetSolution();
    TypesetSolution(const worksteps::WorkedSolution& solution, qreal lineWidth);

    // The page's size, margins included.
    QSize contentSize() const;
    // The width the laid-out lines take, margins included; at most the page's width.
    int usedWidth() const;
    // Paints the part of the page in `exposed`, paper first, with the page's top left at (0, 0).
    void paint(QPainter& painter, const QRect& exposed) const;

    struct Content;

  private:
    std::shared_ptr<const Content> content_;
};

// The margin around a whole solution, and the longest line a window that has the room opens
// with.
qreal solutionMargin();
qreal comfortableMeasure();

} // namespace solution
