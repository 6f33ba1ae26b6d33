#pragma once

#include "CommandLine.h"

namespace varrow::app {

// --slips: every slip of the race file as a PDF, on the paper asked for (a4, letter,
// roll) or the regional settings' paper. A graphical application object must exist (the
// slips are painted with fonts).
int writeSlipsCommand(const Request &request);

} // namespace varrow::app
