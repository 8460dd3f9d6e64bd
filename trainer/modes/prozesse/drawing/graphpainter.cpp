#include "graphpainter.h"

#include "numbertext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace prozesse {
namespace {

const GraphGeometry& g = kGraphGeometry;

QPointF pointOf(Spot spot) {
    return {spot.x, spot.y};
}

double lengthOf(QPointF v) {
    return std::hypot(v.x(), v.y());
}

QPointF unit(QPointF v) {
    return v / lengthOf(v);
}

// A quarter turn clockwise on the screen: to the right of someone walking along v.
QPointF rightOf(QPointF v) {
    return {-v.y(), v.x()};
}

const LookSpec& specOf(GraphLook look) {
    return kGraphLooks[look == GraphLook::Board ? 0 : 1];
}

QFont fontOf(GraphLook look, int pixels, bool bold) {
    QFont font(QString::fromLatin1(specOf(look).family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Unhinted, so the measured boxes scale with the picture onto any device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The tip of the head at `tip`, pointing along `direction`.
QPolygonF headAt(QPointF tip, QPointF direction) {
    const QPointF base = tip - direction * g.headLength;
    const QPointF side = rightOf(direction) * g.headHalfWidth;
    return QPolygonF({tip, base + side, base - side});
}

// The label's box just clear of `point`, on the side `away` points to: its nearest edge lies
// labelGap beyond the point whatever the direction.
QRectF labelBeside(QPointF point, QPointF away, QSizeF box) {
    const double reach =
        std::abs(away.x()) * box.width() / 2 + std::abs(away.y()) * box.height() / 2;
    const QPointF centre = point + away * (g.labelGap + reach);
    return {centre.x() - box.width() / 2, centre.y() - box.height() / 2, box.width(), box.height()};
}

struct Labeller {
    QFontMetricsF metrics;
    QSizeF boxOf(const QString& text) const {
        return {metrics.horizontalAdvance(text), metrics.height()};
    }
};

// A loop on the state at `centre`, leaving and entering it on the side `out` points to.
void loopShape(ArrowShape& arrow, QPointF centre, QPointF out, const Labeller& labeller) {
    const double r = g.loopRadius;
    const double d = g.stateRadius + g.loopReach * r;
    const QPointF loopCentre = centre + out * d;
    // Where the loop's circle crosses the state's.
    const double along = (d * d + g.stateRadius * g.stateRadius - r * r) / (2 * d);
    const double across = std::sqrt(g.stateRadius * g.stateRadius - along * along);
    const QPointF leave = centre + out * along - rightOf(out) * across;
    const QPointF enter = centre + out * along + rightOf(out) * across;
    const double start = std::atan2(leave.y() - loopCentre.y(), leave.x() - loopCentre.x());
    const double end = std::atan2(enter.y() - loopCentre.y(), enter.x() - loopCentre.x());
    // The long way round, through the far side of the loop.
    constexpr double kTurn = 2 * std::numbers::pi;
    const auto turnedFromStart = [&](double angle) {
        return std::fmod(std::fmod(angle - start, kTurn) + kTurn, kTurn);
    };
    double sweep = turnedFromStart(end);
    if (turnedFromStart(std::atan2(out.y(), out.x())) > sweep) {
        sweep -= kTurn;
    }
    // Stop where the head begins, so the line does not show past its tip.
    const double drawn = sweep - std::copysign(g.headLength / r, sweep);
    constexpr int kSteps = 40;
    for (int k = 0; k <= kSteps; ++k) {
        const double angle = start + drawn * k / kSteps;
        const QPointF p = loopCentre + QPointF(std::cos(angle), std::sin(angle)) * r;
        if (k == 0) {
            arrow.line.moveTo(p);
        } else {
            arrow.line.lineTo(p);
        }
    }
    const double last = start + drawn;
    const QPointF headBase = loopCentre + QPointF(std::cos(last), std::sin(last)) * r;
    arrow.head = headAt(enter, unit(enter - headBase));
    arrow.label = labelBeside(loopCentre + out * r, out, labeller.boxOf(arrow.text));
}

// An arrow between two states, straight or bowed to its right-hand side by `bow`; its label
// stands on the side `labelSide` from the arrow's middle.
void linkShape(ArrowShape& arrow, QPointF from, QPointF to, double bow, QPointF labelSide,
               const Labeller& labeller) {
    const QPointF middle = (from + to) / 2;
    const QPointF bend = rightOf(unit(to - from)) * bow;
    // A quadratic curve reaches half of its control point's offset at its middle.
    const QPointF control = middle + bend * 2;
    const QPointF start = from + unit(control - from) * g.stateRadius;
    const QPointF tip = to + unit(control - to) * g.stateRadius;
    const QPointF direction = unit(tip - control);
    arrow.line.moveTo(start);
    arrow.line.quadTo(control, tip - direction * g.headLength);
    arrow.head = headAt(tip, direction);
    // Beside the middle of the curve as drawn, which bows deeper than `bend` once its ends are
    // cut back to the circles.
    arrow.label =
        labelBeside((start + control * 2 + tip) / 4, labelSide, labeller.boxOf(arrow.text));
}

// Moves the picture to the origin and sizes it to what it covers, strokes included, so a label
// wider than the plan foresaw still fits the target.
void shrinkToFit(GraphLayout& layout, double lineWidth) {
    const double r = layout.stateRadius;
    QRectF covered;
    for (const StateShape& state : layout.states) {
        covered |= QRectF(state.centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
    }
    for (const ArrowShape& arrow : layout.arrows) {
        covered |= arrow.line.boundingRect() | arrow.head.boundingRect() | arrow.label;
    }
    covered.adjust(-lineWidth, -lineWidth, lineWidth, lineWidth);
    const QPointF shift = -covered.topLeft();
    for (StateShape& state : layout.states) {
        state.centre += shift;
    }
    for (ArrowShape& arrow : layout.arrows) {
        arrow.line.translate(shift);
        arrow.head.translate(shift);
        arrow.label.translate(shift);
    }
    layout.size = covered.size();
}

} // namespace

QFont labelFont(GraphLook look) {
    return fontOf(look, g.labelPixels, false);
}

QFont stateFont(GraphLook look) {
    return fontOf(look, g.statePixels, true);
}

GraphLayout layoutGraph(const Graph& graph, GraphLook look) {
    const auto count = graph.states.size();
    const StatePlan& plan = g.plans[count <= kFewestStates ? 0 : 1];
    GraphLayout layout{{}, g.stateRadius, {}, {}};
    QPointF middleOfAll;
    for (std::size_t s = 0; s < count; ++s) {
        const QPointF centre = pointOf(plan.centres[s]);
        layout.states.push_back(
            {centre, QString::fromUtf8(graph.states[s].data(),
                                       static_cast<qsizetype>(graph.states[s].size()))});
        middleOfAll += centre / static_cast<double>(count);
    }
    const auto hasArrow = [&](int from, int to) {
        return std::any_of(graph.arrows.begin(), graph.arrows.end(),
                           [&](const Arrow& a) { return a.from == from && a.to == to; });
    };
    const Labeller labeller{QFontMetricsF(labelFont(look))};
    for (const Arrow& a : graph.arrows) {
        ArrowShape arrow{a.from, a.to, {}, {}, QString::fromStdString(germanNumber(a.probability)),
                         {}};
        const QPointF from = layout.states[static_cast<std::size_t>(a.from)].centre;
        const QPointF to = layout.states[static_cast<std::size_t>(a.to)].centre;
        if (a.isLoop()) {
            loopShape(arrow, from, pointOf(plan.loopDirections[static_cast<std::size_t>(a.from)]),
                      labeller);
        } else if (hasArrow(a.to, a.from)) {
            // Both ways: each bows to its own side, its label beyond the bow.
            linkShape(arrow, from, to, g.bow, rightOf(unit(to - from)), labeller);
        } else {
            // One way: straight, the label on the side away from the other states.
            QPointF side = rightOf(unit(to - from));
            const QPointF outward = (from + to) / 2 - middleOfAll;
            if (QPointF::dotProduct(side, outward) < 0 ||
                (lengthOf(outward) < 1e-9 && side.y() > 0)) {
                side = -side;
            }
            linkShape(arrow, from, to, 0, side, labeller);
        }
        layout.arrows.push_back(std::move(arrow));
    }
    shrinkToFit(layout, specOf(look).lineWidth);
    return layout;
}

QTransform placing(const GraphLayout& layout, const QRectF& target) {
    const double scale =
        std::min(target.width() / layout.size.width(), target.height() / layout.size.height());
    const QPointF offset(target.left() + (target.width() - layout.size.width() * scale) / 2,
                         target.top() + (target.height() - layout.size.height() * scale) / 2);
    return QTransform::fromTranslate(offset.x(), offset.y()).scale(scale, scale);
}

void drawGraph(QPainter& painter, const QRectF& target, const Graph& graph, GraphLook look) {
    const GraphLayout layout = layoutGraph(graph, look);
    const QColor ink = QColor::fromRgb(specOf(look).ink);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(placing(layout, target), true);

    QPen pen(ink, specOf(look).lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const StateShape& state : layout.states) {
        painter.drawEllipse(state.centre, layout.stateRadius, layout.stateRadius);
    }
    for (const ArrowShape& arrow : layout.arrows) {
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(arrow.line);
        painter.setBrush(ink);
        painter.drawPolygon(arrow.head);
    }

    painter.setFont(stateFont(look));
    for (const StateShape& state : layout.states) {
        const double r = layout.stateRadius;
        painter.drawText(QRectF(state.centre.x() - r, state.centre.y() - r, 2 * r, 2 * r),
                         Qt::AlignCenter, state.name);
    }
    painter.setFont(labelFont(look));
    for (const ArrowShape& arrow : layout.arrows) {
        painter.drawText(arrow.label, Qt::AlignCenter, arrow.text);
    }
    painter.restore();
}

} // namespace prozesse
