#pragma once

// The core's values as JSON text, for front ends that are not C++ (the browser page through its
// binding) and for the transcript. Compact, keys in a fixed order, strings escaped as
// JavaScript's JSON.stringify writes them, so text parsed and written again in JavaScript comes
// out byte for byte the same.

#include "core/trainercore.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

std::string toJson(const View& view);
std::string toJson(const worksteps::WorkedSolution& solution);
std::string toJson(const progress::RecordedAnswer& answer);
// The answers recorded, oldest first, as an array of toJson(answer).
std::string toJson(const std::vector<progress::RecordedAnswer>& answers);
// The progress as the desktop's "Lernstand" shows it, from the answers recorded (oldest first):
// per mode and skill the tallies, the days of the plot, each skill's Leitner box and whether it
// is due, and the line on what is due.
std::string progressJson(const std::vector<progress::AnswerRow>& rows, const Clock& clock);
// A string as a JSON value.
std::string quoted(std::string_view text);
// The key table: each bound key as it is written ("Alt+1"), its action and argument.
std::string keyBindingsJson();
std::string_view actionName(keyboard::Action action);
std::optional<keyboard::Action> actionNamed(std::string_view name);
// Page 8's kind choice by the name its board's JSON gives it ("mixed", "system", …).
std::optional<stufenwerk::KindChoice> kindChoiceNamed(std::string_view name);

} // namespace core
