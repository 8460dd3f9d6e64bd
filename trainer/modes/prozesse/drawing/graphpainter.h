#pragma once

// The transition graph drawn onto any QPainter: the states as circles, an arrow for every
// probability above 0 with its value, a loop where a state keeps some of its own. The page
// draws it on the green board, the worksheet on paper; no widgets.
//
// The graph is laid out once in its own units (GraphLayout), then scaled to fit the target
// rectangle, kept in proportion and centred, so the board and the sheet get the same picture.

#include "graph.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <array>
#include <vector>

class QPainter;

namespace prozesse {

enum class GraphLook { Board, Sheet };

struct Spot {
    double x;
    double y;
};

// Where the states of a graph of 2 or 3 stand, in the layout's units, and the way each state's
// loop points: away from the other states, so it crosses no arrow. The layout then takes the
// size of what it covers.
struct StatePlan {
    std::array<Spot, kMostStates> centres;
    std::array<Spot, kMostStates> loopDirections;
};

struct GraphGeometry {
    std::array<StatePlan, 2> plans; // for 2 and for 3 states
    double stateRadius;
    double loopRadius;
    // How far a loop's centre lies beyond the state's edge, as a share of the loop's radius;
    // below 1 the loop meets the circle at an angle, so its arrow head reads as entering it.
    double loopReach;
    // Between two states with arrows both ways, how far each arrow bows to its right-hand side.
    double bow;
    double headLength;
    double headHalfWidth;
    // Free room between a line and the box of its label.
    double labelGap;
    int labelPixels;
    int statePixels;
};

inline constexpr GraphGeometry kGraphGeometry{
    .plans = {{
        {{{{0, 0}, {240, 0}, {}}}, {{{-1, 0}, {1, 0}, {}}}},
        {{{{0, 260}, {300, 260}, {150, 0}}}, {{{-1, 0}, {1, 0}, {0, -1}}}},
    }},
    .stateRadius = 26,
    .loopRadius = 19,
    .loopReach = 0.6,
    .bow = 20,
    .headLength = 12,
    .headHalfWidth = 5,
    .labelGap = 6,
    .labelPixels = 18,
    .statePixels = 22,
};

// How each look draws: chalk on the board, black on the worksheet's paper. The board's text is
// in the face its Verdana resolves to, the sheet's numbers in the serif of its formulas.
struct LookSpec {
    QRgb ink;
    const char* family;
    double lineWidth;
};
inline constexpr std::array<LookSpec, 2> kGraphLooks{{
    {qRgb(255, 255, 255), "DejaVu Sans", 2.2},
    {qRgb(0, 0, 0), "DejaVu Serif", 1.4},
}};

struct StateShape {
    QPointF centre;
    QString name;
};

struct ArrowShape {
    int from;
    int to;
    QPainterPath line;
    QPolygonF head;
    QString text;
    // The box the label is centred in: its advance by the font's height.
    QRectF label;
};

struct GraphLayout {
    // From the origin: everything drawn lies inside.
    QSizeF size;
    double stateRadius;
    std::vector<StateShape> states;
    std::vector<ArrowShape> arrows;
};

QFont labelFont(GraphLook look);
QFont stateFont(GraphLook look);

GraphLayout layoutGraph(const Graph& graph, GraphLook look);
// From the layout's units into `target`: the largest uniform scale that fits, centred.
QTransform placing(const GraphLayout& layout, const QRectF& target);

// Antialiased; the painter's state is left as it was found.
void drawGraph(QPainter& painter, const QRectF& target, const Graph& graph, GraphLook look);

} // namespace prozesse
