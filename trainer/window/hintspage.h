#pragma once

// The trainer's own lines on the hints page: below the board, in the white above the bottom
// row, which the page clears when it is drawn and when it is left.

#include "geometry.h"

namespace hintspage {

inline constexpr platform::Rect kOwnHintsArea{175, 481, 735, 104};
inline constexpr platform::Point kFirstOwnHintAt{180, 486};
inline constexpr int kOwnHintLineSpacing = 19;

} // namespace hintspage
