// Start-up of the program scripts start: the file work of the command line over the core
// alone. Everything that needs a window library (the windows, the time slips) is handed
// to the window program beside it, with the same arguments.
//  - Where libraries load at run time, loading the window libraries would cost a script's
//    CSV export several times the work itself: `varrow-connect` is this program and
//    becomes (exec) varrow-connect-gui.
//  - On Windows the window program varrow-connect.exe has no console, so a command
//    prompt would neither see its output nor wait for it: this program is its console
//    companion varrow-connect.com, which the prompt runs first for `varrow-connect`, and
//    starts varrow-connect.exe on the same console handles.
#include "CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32

std::wstring windowProgram()
{
    std::wstring self(MAX_PATH, L'\0');
    DWORD n = 0;
    while ((n = GetModuleFileNameW(nullptr, self.data(), DWORD(self.size()))) == self.size())
        self.resize(self.size() * 2);
    self.resize(n);
    return self.substr(0, self.find_last_of(L"\\/") + 1) + TEXT(VARROW_WINDOW_PROGRAM);
}

// The arguments as the command line gave them, after the program's own name.
const wchar_t *argumentsOf(const wchar_t *commandLine)
{
    const wchar_t *p = commandLine;
    if (*p == L'"') {
        for (++p; *p && *p != L'"'; ++p) {
        }
        if (*p)
            ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t')
            ++p;
    }
    return p;
}

// Starts the window program on this program's console handles; waits for it and returns
// its exit status, except for the window itself, which goes on by its own.
int handOver(bool wait)
{
    const std::wstring program = windowProgram();
    std::wstring commandLine = L"\"" + program + L"\"" + argumentsOf(GetCommandLineW());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process)) {
        std::fprintf(stderr, "Unable to start %ls: error %lu\n", program.c_str(),
                     GetLastError());
        return varrow::app::kExitFileFailure;
    }
    DWORD status = varrow::app::kExitDone;
    if (wait) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(status);
}

#else

// Beside this program in the build, in the library folder of an installation.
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

#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef _WIN32
    if (argc <= 1)
        return handOver(false);
    return varrow::app::runCommandLine(argc, argv,
                                       [](int, char **, const auto &) { return handOver(true); });
#else
    if (argc <= 1)
        becomeWindowProgram(argv);
    return varrow::app::runCommandLine(argc, argv, [](int, char **args, const auto &) -> int {
        becomeWindowProgram(args);
    });
#endif
}
