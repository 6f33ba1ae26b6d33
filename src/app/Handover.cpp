/*
 * Finds the running executable's folder through /proc and replaces this process, under the same
 * process id, with a program located from there.
 */
#include "Handover.h"

#include "ExitStatus.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace varrow::app {

namespace {

std::string programFolder()
{
    std::string self(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (n <= 0)
        return {};
    // readlink adds no closing zero; its count sets the length.
    self.resize(static_cast<std::size_t>(n));
    // Keeps the slash: /usr/bin/varrow-connect gives /usr/bin/.
    return self.substr(0, self.rfind('/') + 1);
}

} // namespace

void becomeProgram(const char *name, char **argv)
{
    const std::string folder = programFolder();
    std::string program = folder + name;
    if (access(program.c_str(), X_OK) != 0) {
        const std::string installed = folder + "../" VARROW_LIBEXEC_FOLDER "/" + name;
        // If neither is executable, the path beside this program stays and the error names it.
        if (access(installed.c_str(), X_OK) == 0)
            program = installed;
    }
    argv[0] = program.data();
    execv(program.c_str(), argv);
    // Reached only when execv fails.
    std::fprintf(stderr, "Unable to start %s: %s\n", program.c_str(), std::strerror(errno));
    std::exit(kExitFileFailure);
}

} // namespace varrow::app
