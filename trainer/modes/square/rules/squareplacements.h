#pragma once

// Where the matrix stands on the boards of pages 5, 6 and 7, by format and kind of exercise. The
// feedback draws the same placements shifted down. In a header so that the screenshot scenes can
// be checked to draw every row.

#include "exercise/exercise.h"
#include "modes/square/rules/sketch.h"

#include <array>

// Page 5.
struct DeterminantPlacement {
    Format format;
    bool wide; // proportional lines have two-digit entries
    MatrixPlacement placement;
};

inline constexpr std::array<DeterminantPlacement, 4> kDeterminantPlacements{{
    {Format::Matrix2x2,
     true,
     {2, 2, {280, 320, 0}, {138, 158, 0}, SketchFont::Verdana48, 130, 245, 340}},
    {Format::Matrix2x2,
     false,
     {2, 2, {280, 310, 0}, {138, 158, 0}, SketchFont::Verdana48, 130, 255, 320}},
    {Format::Matrix3x3,
     true,
     {3, 3, {280, 320, 360}, {128, 148, 168}, SketchFont::Verdana80, 112, 245, 375}},
    {Format::Matrix3x3,
     false,
     {3, 3, {280, 310, 340}, {128, 148, 168}, SketchFont::Verdana80, 112, 255, 350}},
}};

// Page 6.
struct InversePlacement {
    Format format;
    MatrixPlacement placement;
    platform::Point question;
};

inline constexpr std::array<InversePlacement, 2> kInversePlacements{{
    {Format::Matrix2x2,
     {2, 2, {280, 310, 0}, {138, 158, 0}, SketchFont::Verdana48, 130, 255, 320},
     {625, 130}},
    {Format::Matrix3x3,
     {3, 3, {270, 300, 330}, {128, 148, 168}, SketchFont::Verdana80, 112, 245, 340},
     {735, 130}},
}};

// Page 7.
enum class SpecialShape { Square, Column, Row };

struct SpecialPlacement {
    SpecialShape shape;
    MatrixPlacement placement;
    platform::Point question;
};

inline constexpr std::array<SpecialPlacement, 3> kSpecialPlacements{{
    {SpecialShape::Row,
     {1, 3, {280, 310, 340}, {148, 0, 0}, SketchFont::Verdana20, 148, 255, 350},
     {395, 125}},
    {SpecialShape::Column,
     {3, 1, {280, 0, 0}, {128, 148, 168}, SketchFont::Verdana80, 112, 255, 290},
     {345, 125}},
    {SpecialShape::Square,
     {3, 3, {280, 310, 340}, {128, 148, 168}, SketchFont::Verdana80, 112, 255, 350},
     {395, 125}},
}};

// The rows the boards and their feedback draw.
const MatrixPlacement& determinantPlacement(Format format, DeterminantKind detKind);
const InversePlacement& inversePlacement(Format format);
const SpecialPlacement& specialPlacement(SpecialKind specialKind);
