#pragma once

// A fixed sequence of learner actions run through the core, one line of transcript per action:
// the action as written, a tab, and what the core returned, as JSON. The browser's binding runs
// the same script and must write the same lines.
//
// One action per line: "seed ENGINE ROWREDUCTION" (a fresh core, the engine seeded), "clock
// NOW OFFSET", "start", "open PAGE", "form FORM", "step-choice STEP", "cell CELL TEXT", "check",
// "button reason|special CODE", "kind mixed|system|rank|inverse", "command TEXT", "gauss-cell ROW
// COLUMN TEXT", "result TEXT", "step", "goal", "solution", "review", "go-on", "key ACTION ARGUMENT"
// (an action of the key table), "recorded", "progress" (the Lernstand of the answers so far),
// "csv" (the teacher's table), "kept" (page 8's exercise as kept) and "resume" (the last sitting's
// kept exercise handed to this one); empty lines and lines that begin with "#" are left out.

#include <string>
#include <string_view>

namespace core {

// The transcript of `script`; a line that names no action is written with "unknown action".
std::string transcriptOf(std::string_view script);

} // namespace core
