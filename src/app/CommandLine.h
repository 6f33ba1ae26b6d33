#pragma once

// The program's file work without a window: the CSV export, the time slips as a PDF
// (and, once wired, the statistics). Started when the program is given arguments.
namespace varrow::app {

// Exit statuses: done; a file could not be read or written; the arguments are wrong.
enum ExitStatus { kExitDone = 0, kExitFileFailure = 1, kExitUsage = 2 };

// Parses the arguments, does the work, prints failures on standard error and returns
// the exit status. argv[0] is the program.
int runCommandLine(int argc, char **argv);

} // namespace varrow::app
