#pragma once

#include <QImage>
#include <QRect>

// Where a new render of a scene differs from its approved picture.
struct ImageDifference {
    // Device pixels that differ; where the sizes differ, every pixel outside the common area
    // counts as changed.
    long long changedPixels = 0;
    QRect changedArea; // bounding box of the changed pixels, empty when none
    // The approved picture dimmed, changed pixels in a loud colour and a frame around them; null
    // when nothing changed.
    QImage picture;
};

ImageDifference compareImages(const QImage& approved, const QImage& rendered);
