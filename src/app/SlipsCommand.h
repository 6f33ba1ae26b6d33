#pragma once

#include "CommandLine.h"

namespace varrow::app {

// --slips: every slip of the race file as a PDF, on the paper asked for (a4, letter,
// roll) or the regional settings' paper.
int writeSlipsCommand(int argc, char **argv, const Request &request);

} // namespace varrow::app
