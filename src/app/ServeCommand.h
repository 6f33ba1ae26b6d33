#pragma once

#include "CommandLine.h"

namespace varrow::app {

// --serve: shares the results page and the race data of a folder's race files (new ones
// are picked up while it runs) or of the race files given, read-only on the network, until
// Ctrl+C (or SIGTERM), then exits with kExitDone. kExitUsage for an address that is none;
// kExitServerFailure when the server cannot start.
int serveCommand(const Request &request);

} // namespace varrow::app
