#pragma once

// Where libraries load at run time, the program is three files, so that each kind of work
// loads only the libraries it needs: varrow-connect (the CSV export, no toolkit at all),
// varrow-connect-cli (the rest of the file work, the toolkit's core) and varrow-connect-gui
// (the windows and the time slips). The two behind the first sit beside it in the build and
// in libexec/varrow-connect/ when installed.
namespace varrow::app {

inline constexpr const char *kCommandLineProgram = "varrow-connect-cli";
inline constexpr const char *kWindowProgram = "varrow-connect-gui";

// Becomes (exec, the same arguments) the program of that name, found beside this one or
// in the installation's libexec/varrow-connect/. When it cannot be started, says so on
// standard error and exits with status 1.
[[noreturn]] void becomeProgram(const char *name, char **argv);

} // namespace varrow::app
