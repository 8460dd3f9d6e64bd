#pragma once

// The worksheet from the command line, for scripts and for many classes at once:
//   Korvina --worksheet OUT.pdf --modes 1,4,6 --count 5 --groups 2 --code 4711 --key steps
// It runs before any window exists and needs no display.

#include "commandline/programoptions.h"

namespace worksheet {

// Writes the sheet that the command line as read once asks for and returns 0; prints the code
// when it drew one, and nothing else. Bad input or a file that cannot be written: a one-line
// message on the error stream, status 2, and no file left behind. `program` is the program's own
// name, for Qt.
int runWorksheetCommand(const programoptions::CommandLine& line, const char* program);

} // namespace worksheet
