#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace bildwerk {

// The program's sign: a small framed board with a matrix in chalk. Drawn into a square box,
// transparent around its rounded corners.
void drawAppEmblem(QPainter& painter, const QRectF& box);

// The header: the sign beside the word mark.
void drawHeader(QPainter& painter, const QRectF& picture, const QString& productName);

// A round green tick or red cross on white.
void drawVerdict(QPainter& painter, const QRectF& picture, bool right);

// The sign for a result that does not exist, on the board.
void drawUndefinedSign(QPainter& painter, const QRectF& picture);

} // namespace bildwerk
