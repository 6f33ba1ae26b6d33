// Start-up of `varrow-connect` where the system loads libraries at run time. The file
// work of the command line needs only the toolkit's core, and loading the window
// libraries would cost a script's CSV export several times the work itself; so this
// program does that work alone and hands everything that needs a window library (the
// windows, the time slips) to the program beside it, which it becomes (exec) with the
// same arguments.
#include "CommandLine.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The program with the windows: beside this one in the build, in the library folder of
// an installation.
std::string windowProgram()
{
    std::string self(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (n <= 0)
        return VARROW_WINDOW_PROGRAM;
    self.resize(static_cast<std::size_t>(n));
    const std::string dir = self.substr(0, self.rfind('/') + 1);
    for (const std::string &candidate :
         {dir + VARROW_WINDOW_PROGRAM, dir + VARROW_WINDOW_PROGRAM_INSTALLED}) {
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return dir + VARROW_WINDOW_PROGRAM;
}

[[noreturn]] void becomeWindowProgram(char **argv)
{
    const std::string program = windowProgram();
    argv[0] = const_cast<char *>(program.c_str());
    execv(program.c_str(), argv);
    std::fprintf(stderr, "Unable to start %s: %s\n", program.c_str(), std::strerror(errno));
    std::exit(varrow::app::kExitFileFailure);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc <= 1)
        becomeWindowProgram(argv);
    return varrow::app::runCommandLine(argc, argv, [](int, char **args, const auto &) -> int {
        becomeWindowProgram(args);
    });
}
