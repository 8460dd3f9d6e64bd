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
// Page 8: the board's row labels, paler than its values; the fields of rows a command leaves alone.
inline constexpr platform::Rgb kRowLabelGreen{170, 215, 180};
inline constexpr platform::Rgb kGreyedText{85, 85, 85};
inline constexpr platform::Rgb kGreyedField{185, 190, 186};

} // namespace colour
