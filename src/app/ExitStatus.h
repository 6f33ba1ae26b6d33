#pragma once

namespace varrow::app {

// Exit statuses: done (for --serve: stopped with Ctrl+C); a file could not be read or
// written; the arguments are wrong; --serve could not start its server (the port is in
// use, the address is not this computer's).
enum ExitStatus { kExitDone = 0, kExitFileFailure = 1, kExitUsage = 2, kExitServerFailure = 3 };

} // namespace varrow::app
