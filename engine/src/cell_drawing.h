#pragma once

#include "cells.h"
#include "generator.h"

#include <cstddef>
#include <span>

namespace matwerk::internal {

// Draws one random entry into a cell and hands it back for cells derived from it.
inline int draw_entry_into(Lcg& generator, const CellRefs& matrix, std::size_t position) {
    const int entry = random_entry(generator);
    *matrix[position] = entry;
    return entry;
}

// Draws the cells one after the other, in the order given.
inline void draw_entries_into(Lcg& generator, const CellRefs& matrix,
                              std::span<const std::size_t> positions) {
    for (const std::size_t position : positions) {
        draw_entry_into(generator, matrix, position);
    }
}

inline void set_cells(const CellRefs& matrix, std::span<const std::size_t> positions, int value) {
    for (const std::size_t position : positions) {
        *matrix[position] = value;
    }
}

} // namespace matwerk::internal
