#pragma once

// The pictures that stand in the same place on every exercise page: the check button and the
// verdict. The window's button table and page 5's sketch, which clears or draws them, share them.

#include "geometry.h"
#include "picturenumbers.h"

namespace picturebuttons {

struct Picture {
    int number;
    platform::Rect place;
};

inline constexpr int kCheckButtonPicture = bildwerk::number::kCheckNormal;
inline constexpr platform::Rect kCheckButtonPlace{755, 500, 150, 25};

// The verdict below the board.
inline constexpr Picture kRightPicture{bildwerk::number::kRightVerdict, {470, 500, 65, 66}};
inline constexpr Picture kWrongPicture{bildwerk::number::kWrongVerdict, kRightPicture.place};

} // namespace picturebuttons
