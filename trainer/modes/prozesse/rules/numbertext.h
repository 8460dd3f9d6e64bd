#pragma once

// Exact values in German notation, as the board and the worked solution write them: "0,7",
// "410", "−0,25"; a value without a finite decimal as a fraction, "1/3".

#include "rational.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace prozesse {

std::string germanNumber(stufenwerk::Rational value);
// Rounded half away from zero to `places` decimal places; empty on overflow.
std::optional<stufenwerk::Rational> rounded(stufenwerk::Rational value, int places);
// The same written with exactly `places` places: "0,29", "0,40".
std::string roundedText(stufenwerk::Rational value, int places);
// 10 to the `places`; empty on overflow.
std::optional<std::int64_t> powerOfTen(int places);
// "₀" … "₉" for 0 … 9, the index of a state or an entry; empty otherwise.
std::string_view subscript(int digit);

} // namespace prozesse
