#pragma once

// Fixes the engine's random sequence. Only the static library `matwerk_internal` provides this;
// the shipped shared library seeds itself from the clock and exports no way to reseed.

#include <cstdint>

namespace matwerk::internal {

// Sets the generator state, exactly as the library does at load time with the clock.
void seed(std::uint32_t value);

} // namespace matwerk::internal
