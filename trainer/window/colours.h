#pragma once

// Every colour the window paints itself, once. Plain values, shared by the drawing routines and
// the layouts that are built without a window.

#include "geometry.h"

namespace colour {

inline constexpr platform::Rgb kWhite{255, 255, 255};
inline constexpr platform::Rgb kBlack{0, 0, 0};
// The board and its frame.
inline constexpr platform::Rgb kBoardGreen{0, 85, 25};
inline constexpr platform::Rgb kFrameBrown{100, 52, 4};
// The verdict, and the "!" after the learner's wrong answer.
inline constexpr platform::Rgb kRightGreen{0, 255, 0};
inline constexpr platform::Rgb kWrongRed{255, 0, 0};
inline constexpr platform::Rgb kExclamationBlue{0, 0, 255};

} // namespace colour
