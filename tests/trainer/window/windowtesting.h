/*
 * Compares what the trainer dialog has painted with what a test expects. Most helpers read pixels
 * through a DialogDriver, one counts the grid cells that exist, and another compares two canvas
 * images without a dialog. The comparing helpers return an AssertionResult, so a failing test can
 * say which picture, pixel or region is wrong. The tables give the pages, picture numbers and
 * places these checks can be fed with.
 */
#pragma once

#include "codenumbers.h"

#include "dialogdriver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

constexpr platform::Rgb kWhite{255, 255, 255};
constexpr platform::Rgb kBoardGreen{0, 85, 25};

// Whether the canvas shows picture `number` of the picture library at `place`, pixel for pixel.
inline ::testing::AssertionResult showsPicture(DialogDriver& d, int number, platform::Rect place) {
    const qreal ratio = d->canvasPixelRatio();
    // Asking for the picture at the canvas's own pixel ratio makes its pixels match device pixels
    // one to one, so the loop below needs no scaling.
    const QImage picture = d->Bitmap_Library.picture(number, ratio);
    if (picture.isNull()) {
        return ::testing::AssertionFailure() << "picture " << number << " is missing";
    }
    const QImage& canvas = d->canvas();
    // The casts cut off fractions. At ratio 1.5 the header place {5, 5, 300, 43} starts at device
    // pixel 7 (from 7.5) and covers 450 by 64 pixels (from 64.5).
    const int w = static_cast<int>(place.w * ratio);
    const int h = static_cast<int>(place.h * ratio);
    const int x0 = static_cast<int>(place.x * ratio);
    const int y0 = static_cast<int>(place.y * ratio);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Alpha is left out of the comparison: qRgb rebuilds the canvas pixel as opaque, and
            // the mask sets the picture's alpha to 255 as well.
            if (qRgb(qRed(canvas.pixel(x0 + x, y0 + y)), qGreen(canvas.pixel(x0 + x, y0 + y)),
                     qBlue(canvas.pixel(x0 + x, y0 + y))) != (picture.pixel(x, y) | 0xff000000u)) {
                // Dividing by the ratio turns the device pixel back into the coordinates in which
                // places are given.
                return ::testing::AssertionFailure()
                       << "picture " << number << " differs at (" << place.x + x / ratio << ", "
                       << place.y + y / ratio << ")";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Whether every pixel of the area has the colour.
inline ::testing::AssertionResult allPixels(DialogDriver& d, platform::Rect area,
                                            platform::Rgb colour) {
    // Right and bottom edges are exclusive, and an area without width or height passes because no
    // pixel is looked at.
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (d.pixel(x, y) != colour) {
                const auto c = d.pixel(x, y);
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is RGB("
                                                     << c.r << ", " << c.g << ", " << c.b << ")";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

inline int countPixels(DialogDriver& d, platform::Rect area, platform::Rgb colour) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            // The comparison adds 1 or 0, so the result lies between 0 and w * h.
            n += d.pixel(x, y) == colour;
        }
    }
    return n;
}

inline int existingGridCells(TrainerDlgTestAccess& dialog) {
    int n = 0;
    for (const auto& cell : dialog.controls.Grid_Cell) {
        n += cell.exists();
    }
    return n;
}

// Places of the picture buttons, as the learner sees them.
struct ButtonPictures {
    Page page; // the page the button opens
    int normal;
    int pressed;
    int selected;
    platform::Rect place;
};

inline const ButtonPictures kLeftButtons[] = {
    {Page::Transpose, 110, 111, 129, {10, 100, 150, 25}},
    {Page::Sum, 101, 102, 116, {10, 140, 150, 25}},
    {Page::Scalar, 112, 113, 130, {10, 180, 150, 25}},
    {Page::Product, 114, 115, 135, {10, 220, 150, 25}},
    {Page::Determinant, 136, 137, 138, {10, 260, 150, 25}},
    {Page::Inverse, 153, 154, 155, {10, 300, 150, 25}},
    {Page::Special, 156, 157, 158, {10, 340, 150, 25}},
};

inline const ButtonPictures kBottomButtons[] = {
    {Page::Hints, 117, 118, 119, {585, 590, 150, 25}},
    {Page::Info, 121, 122, 123, {415, 590, 150, 25}},
    {Page::Evaluation, 159, 160, 161, {245, 590, 150, 25}},
};

constexpr platform::Rect kHeaderPlace{5, 5, 300, 43};
constexpr platform::Rect kQuitPlace{755, 590, 150, 25};
constexpr platform::Rect kCheckPlace{755, 500, 150, 25};

inline platform::Point centreOf(const platform::Rect& r) {
    // Integer division rounds down for odd sizes: the centre of kQuitPlace is (755 + 75, 590 + 12)
    // = (830, 602).
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// Whether two canvases are equal; otherwise where they differ.
inline ::testing::AssertionResult sameCanvas(const QImage& a, const QImage& b) {
    // Sizes have to match first, because the loops take their bounds from a alone and read b at
    // the same positions.
    if (a.size() != b.size()) {
        return ::testing::AssertionFailure() << "sizes differ";
    }
    // The box starts inside out, so the first differing pixel sets all four edges through min and
    // max.
    int left = a.width(), top = a.height(), right = -1, bottom = -1, count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if ((a.pixel(x, y) & 0xffffffu) != (b.pixel(x, y) & 0xffffffu)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ++count;
            }
        }
    }
    if (count == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << count << " device pixels differ within (" << left << ", " << top << ") - (" << right
           << ", " << bottom << ")";
}
