// Start-up of the command line's file work over the core alone. Everything that needs a
// window library (the windows, the time slips) is handed to the window program beside it,
// with the same arguments.
//  - Where libraries load at run time, this is varrow-connect-cli (see Handover.h), and it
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
#include "Handover.h"
#endif

#ifdef _WIN32
namespace {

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
        std::fprintf(stderr, "Unable to start %ls: error %lu\n", program.c_str(), GetLastError());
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

} // namespace
#endif

int main(int argc, char **argv)
{
#ifdef _WIN32
    if (argc <= 1)
        return handOver(false);
    return varrow::app::runCommandLine(argc, argv,
                                       [](int, char **, const auto &) { return handOver(true); });
#else
    using varrow::app::becomeProgram;
    if (argc <= 1)
        becomeProgram(varrow::app::kWindowProgram, argv);
    return varrow::app::runCommandLine(argc, argv, [](int, char **args, const auto &) -> int {
        becomeProgram(varrow::app::kWindowProgram, args);
    });
#endif
}
