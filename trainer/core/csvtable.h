#pragma once

// The teacher's table of recorded answers, as German spreadsheets open it: UTF-8 with a
// byte-order mark, fields separated by ";", a header row, lines ended by CR LF, decimal commas.
// No Qt.

#include "core/recordedanswer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

// The whole file: mark, header and one line per answer in the given order.
std::string csvTable(const std::vector<RecordedAnswer>& answers);

// A field as it stands between the separators: quoted (inner quotes doubled) when it holds a
// separator, a quote or a line break. Nothing else is changed: every field is written by the
// program (the answers are numbers or fixed words), so none needs a guard against formulas.
std::string csvField(std::string_view text);

// "2026-12-16T20:30:00Z".
std::string utcTimeText(std::int64_t timeUtc);

} // namespace progress
