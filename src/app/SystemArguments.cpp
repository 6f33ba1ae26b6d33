#include "SystemArguments.h"

#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

namespace varrow::app {

QStringList systemArguments(int argc, char **argv)
{
    QStringList arguments;
#ifdef Q_OS_WIN
    int count = 0;
    if (wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments.append(QString::fromWCharArray(wide[i]));
        LocalFree(wide);
        return arguments;
    }
#endif
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

#ifdef Q_OS_WIN
namespace {

bool isHandle(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// Points the stream at `handle`, unless the C runtime found that handle at start.
void bindStream(FILE *stream, HANDLE handle)
{
    if (!isHandle(handle))
        return;
    const auto wanted = reinterpret_cast<std::intptr_t>(handle);
    if (_fileno(stream) >= 0 && _get_osfhandle(_fileno(stream)) == wanted)
        return;
    // A stream with no descriptor at all first gets one to replace.
    if (_fileno(stream) < 0 && std::freopen("NUL", "w", stream) == nullptr)
        return;
    // The descriptor made here owns the handle the system gave, so it stays open for the
    // run: the stream writes through a duplicate of it.
    const int given = _open_osfhandle(wanted, _O_TEXT);
    if (given >= 0)
        _dup2(given, _fileno(stream));
}

} // namespace

void useInheritedStandardHandles()
{
    const DWORD kinds[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    HANDLE handles[3];
    for (int i = 0; i < 3; ++i)
        handles[i] = GetStdHandle(kinds[i]);
    // Handles on the console are usable only by a process attached to it. Attaching may
    // set the standard handles to the console's own: those given stay, a redirection to a
    // file or a pipe included.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        for (int i = 0; i < 3; ++i) {
            if (isHandle(handles[i]))
                SetStdHandle(kinds[i], handles[i]);
            else
                handles[i] = GetStdHandle(kinds[i]);
        }
    }
    bindStream(stdout, handles[1]);
    bindStream(stderr, handles[2]);
}
#else
void useInheritedStandardHandles() {}
#endif

} // namespace varrow::app
