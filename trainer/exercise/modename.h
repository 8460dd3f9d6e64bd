#pragma once

// The name of an exercise mode, as the score box, the evaluation page and screen readers say it:
// the engine's pages from the text catalogue, the row-reduction page from its own table.

#include "exercise/exercise.h"

#include <string>

std::string modeName(Page page);
