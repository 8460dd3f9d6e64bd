#pragma once

// Reading a verdict and a count from a screenshot of the window.

#include <QImage>
#include <QRect>
#include <QString>

namespace pixels {

enum class Verdict { None, Right, Wrong, Unclear };
QString nameOf(Verdict v);

// The verdict text: pure green RGB(0, 255, 0) or pure red RGB(255, 0, 0) inside the band.
Verdict verdictText(const QImage& window, const QRect& band);
// The verdict picture: a green tick or a red cross.
Verdict verdictPicture(const QImage& window, const QRect& place);

bool sameCrop(const QImage& a, const QImage& b, const QRect& area);

} // namespace pixels
