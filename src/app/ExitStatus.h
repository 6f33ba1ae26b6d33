#pragma once

namespace varrow::app {

// Exit statuses: done; a file could not be read or written; the arguments are wrong.
enum ExitStatus { kExitDone = 0, kExitFileFailure = 1, kExitUsage = 2 };

} // namespace varrow::app
