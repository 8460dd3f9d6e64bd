#pragma once

// The fonts of the pages that draw their own exercises (row reduction, processes), so that their
// boards read like the classic pages' beside them.

#include "font.h"

namespace ownpagefonts {

// Whole numbers and marks at the size of the other pages' boards.
inline constexpr platform::FontSpec kValue{"Verdana", 20, 0, 0, 400};
// Small enough that "-11/13" fits a cell field.
inline constexpr platform::FontSpec kField{"Microsoft Sans Serif", 15, 0, 0, 400};

} // namespace ownpagefonts
