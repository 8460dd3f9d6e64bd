#pragma once

// Every mode of the trainer, one line each. Navigation, the left column, the score box, the
// evaluation page, the progress window, the worksheets, the screen reader and the recorder ask
// here what a page is and does, instead of naming a mode. A new mode adds its line.

#include "exercise/mode.h"
#include "modes/gauss/rules/gaussmode.h"
#include "modes/matrix/rules/matrixmodes.h"
#include "modes/prozesse/rules/prozessemode.h"
#include "modes/square/rules/squaremodes.h"

#include <array>
#include <cstddef>

namespace modes {

// In the order of the button column and the score table.
inline constexpr std::array<const Mode*, 9> kModes{
    &matrix::kTranspose, &matrix::kSum,         &matrix::kScalar,
    &matrix::kProduct,   &square::kDeterminant, &square::kInverse,
    &square::kSpecial,   &gauss::kGauss,        &processes::kProzesse,
};

// The mode of a page; null for a page that is none (the main menu, the information pages).
constexpr const Mode* find(Page page) {
    for (const Mode* mode : kModes) {
        if (mode->page() == page) {
            return mode;
        }
    }
    return nullptr;
}

// The mode of an exercise page.
const Mode& of(Page page);

constexpr std::size_t kEngineModeCount = [] {
    std::size_t count = 0;
    for (const Mode* mode : kModes) {
        count += mode->fromEngine() ? 1 : 0;
    }
    return count;
}();

} // namespace modes
