// varrow-connect.com, the console companion of the windowed varrow-connect.exe on Windows.
// A command prompt runs it first for `varrow-connect`; it starts varrow-connect.exe from its
// own folder with the same command line on the same standard handles, waits for it and
// returns its exit status, so scripts see the output, the messages and the status of the
// command line inside varrow-connect.exe. Without arguments that program opens its window,
// which goes on by itself: the prompt is given back at once, as for any windowed program.
#include "ExitStatus.h"

#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <cwchar>

namespace {

// The longest command line the system takes, with its closing zero.
constexpr DWORD kRoom = 32768;
wchar_t program[kRoom];
wchar_t commandLine[kRoom];

// Appends `text` at `end` (within commandLine or program); false when it does not fit.
bool append(wchar_t *buffer, std::size_t &end, const wchar_t *text)
{
    const std::size_t length = std::wcslen(text);
    if (end + length >= kRoom)
        return false;
    std::wmemcpy(buffer + end, text, length + 1);
    end += length;
    return true;
}

// varrow-connect.exe in this program's folder, and the command line that starts it with
// this one's arguments; false when they do not fit.
bool prepare(const wchar_t *arguments)
{
    std::size_t end = GetModuleFileNameW(nullptr, program, kRoom);
    if (end == 0 || end == kRoom)
        return false;
    while (end > 0 && program[end - 1] != L'\\' && program[end - 1] != L'/')
        --end;
    std::size_t lineEnd = 0;
    return append(program, end, L"varrow-connect.exe") && append(commandLine, lineEnd, L"\"")
           && append(commandLine, lineEnd, program) && append(commandLine, lineEnd, L"\"")
           && append(commandLine, lineEnd, arguments);
}

// The command line after the program's own name, as the system splits off that name: up to
// the closing quote when it starts with one, else up to the first space or tab.
const wchar_t *argumentsOf(const wchar_t *line)
{
    const wchar_t *p = line;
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

bool hasArguments(const wchar_t *arguments)
{
    for (; *arguments; ++arguments) {
        if (*arguments != L' ' && *arguments != L'\t')
            return true;
    }
    return false;
}

// Ctrl+C in the console reaches both programs: the windowed one ends by it, and this one
// stays to pass on how it ended.
BOOL WINAPI outlastInterrupt(DWORD)
{
    return TRUE;
}

} // namespace

int main()
{
    const wchar_t *arguments = argumentsOf(GetCommandLineW());
    if (!prepare(arguments)) {
        std::fprintf(stderr, "Unable to start varrow-connect.exe: its command line is too long\n");
        return varrow::app::kExitFileFailure;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program, commandLine, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &started)) {
        std::fprintf(stderr, "Unable to start %ls: error %lu\n", program, GetLastError());
        return varrow::app::kExitFileFailure;
    }
    DWORD status = varrow::app::kExitDone;
    if (hasArguments(arguments)) {
        SetConsoleCtrlHandler(outlastInterrupt, TRUE);
        WaitForSingleObject(started.hProcess, INFINITE);
        GetExitCodeProcess(started.hProcess, &status);
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return int(status);
}
