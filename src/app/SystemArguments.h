#pragma once

#include <QStringList>

// What the command line takes from the system before any application object exists.
namespace varrow::app {

// The program's arguments, its own name first, as the system holds them. On Windows that
// is the UTF-16 command line (main's argv went through the 8-bit code page, which cannot
// spell every file name); elsewhere argv in the system's encoding.
QStringList systemArguments(int argc, char **argv);

// On Windows the program is windowed: the system gives it no console, and the C runtime
// may have found no standard output or error at start. This attaches the console of the
// process that started it (the companion varrow-connect.com, a command prompt) and points
// standard output and error at the handles it was given, so the command line's output and
// messages reach them. Elsewhere it does nothing.
void useInheritedStandardHandles();

} // namespace varrow::app
