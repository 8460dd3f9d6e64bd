#pragma once

// The name of an exercise mode, as the score box, the evaluation page and screen readers say it:
// each mode gives its own (modes/registry.h).

#include "exercise/exercise.h"

#include <string>

std::string modeName(Page page);
