// The library in front of the C library (FailingCalls.h). Each file-system call it knows
// comes here first: a call of an armed kind on a path under the armed path is counted,
// the Nth of them fails with the armed error without reaching the system, and every
// other call is passed on to the next library in line (the C library, or a sanitizer's
// runtime in front of it). Writes, syncs and closes name no path: they count when their
// descriptor was opened under the armed path while armed.
//
// A program started with this library in LD_PRELOAD is armed from its environment
// (VARROW_FAIL_PATH, _KINDS, _NTH, _ERROR) and writes "<counted> <failed> <kind>" to the file
// VARROW_FAIL_REPORT names when it exits.
#include "FailingCallsLibrary.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

using enum varrow::test::FailingCallKind;

namespace {

// 65536. A descriptor numbered at or above this is never watched, so its writes, syncs and closes
// pass uncounted.
constexpr int kMostDescriptors = 1 << 16;

struct Armed
{
    // Guards path and pathSize, which must change together. The other members are atomics, read
    // without the lock on each intercepted call.
    std::mutex mutex;
    // Absolute, without a trailing "/"; guarded by mutex. A plain array, so that the whole
    // state is in place before any library's start-up code makes a call.
    std::array<char, 4096> path{};
    // The length is kept apart, so path needs no terminator; 0 means no path, which under()
    // matches with nothing.
    std::size_t pathSize = 0;
    // Doubles as the on/off switch: 0 means disarmed, and armed() looks at nothing else.
    std::atomic<unsigned> kinds{0};
    std::atomic<long> nth{0};
    std::atomic<int> error{0};
    std::atomic<long> counted{0};
    std::atomic<bool> failed{false};
    std::atomic<unsigned> failedKind{0};
    std::array<std::atomic<bool>, kMostDescriptors> watched{}; // opened under the path
};

// constinit makes the build fail if this ever needs code at start-up, when intercepted calls may
// already be arriving.
constinit Armed g_armed;

// The next library's definition of `name`.
template <typename Function> Function next(const char *name)
{
    // RTLD_NEXT searches the libraries after this one. Calling open or write by name from here
    // would land in the wrappers below again.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool armed()
{
    return g_armed.kinds.load() != 0;
}

// `path` as an absolute path: relative to `dirfd`'s folder, or to the working folder.
std::string absolute(int dirfd, const char *path)
{
    // Gives an empty string, which under() rejects, so a null path is never counted and goes on to
    // the next library as it came.
    if (path == nullptr)
        return {};
    if (path[0] == '/')
        return path;
    std::array<char, 4096> base{};
    if (dirfd == AT_FDCWD) {
        // Without a working folder the path stays relative; it cannot begin with an absolute root,
        // so the call is not counted.
        if (::getcwd(base.data(), base.size()) == nullptr)
            return path;
    } else {
        // The kernel shows the folder behind a descriptor as a link here. readlink adds no
        // terminator, hence the spare byte and the '\0' written after it.
        const std::string link = "/proc/self/fd/" + std::to_string(dirfd);
        const ssize_t n = ::readlink(link.c_str(), base.data(), base.size() - 1);
        if (n <= 0)
            return path;
        base[static_cast<std::size_t>(n)] = '\0';
    }
    // Joined as plain text: in /tmp/t, "a.txt" becomes "/tmp/t/a.txt". Neither ".." nor symbolic
    // links are resolved, so the armed path has to be spelled the way the calls spell it.
    return std::string(base.data()) + "/" + path;
}

bool under(const std::string &path)
{
    const std::scoped_lock lock(g_armed.mutex);
    const std::string_view root(g_armed.path.data(), g_armed.pathSize);
    // The character after the root must be a slash, or the path must end there. Armed with
    // /tmp/ab, both /tmp/ab and /tmp/ab/x match, but /tmp/abc does not.
    return !root.empty() && path.starts_with(root)
           && (path.size() == root.size() || path[root.size()] == '/');
}

bool watched(int fd)
{
    return fd >= 0 && fd < kMostDescriptors && g_armed.watched[static_cast<std::size_t>(fd)].load();
}

void watch(int fd, bool on)
{
    // Numbers outside the table are ignored, a failed open's -1 among them.
    if (fd >= 0 && fd < kMostDescriptors)
        g_armed.watched[static_cast<std::size_t>(fd)].store(on);
}

// Counts a call of `kind` that concerns the armed path; true when it is the one to fail,
// with errno set to the armed error.
bool failsNow(unsigned kind)
{
    // Calls of other kinds leave the count alone, so nth numbers only the kinds asked for.
    if ((g_armed.kinds.load() & kind) == 0)
        return false;
    // fetch_add returns the old value, so adding 1 gives this call's own number: with nth 3, the
    // call that finds 2 fails. Threads get different numbers, so one call at most matches.
    // Counting goes on after the failure, and nth 0 never matches because numbers start at 1.
    if (g_armed.counted.fetch_add(1) + 1 != g_armed.nth.load())
        return false;
    g_armed.failed.store(true);
    g_armed.failedKind.store(kind);
    errno = g_armed.error.load();
    return true;
}

bool failsOnPath(unsigned kind, int dirfd, const char *path)
{
    // The order matters: the cheap test comes first, so a disarmed library does no path work, and
    // failsNow comes last because it counts the call.
    return armed() && under(absolute(dirfd, path)) && failsNow(kind);
}

bool failsOnDescriptor(unsigned kind, int fd)
{
    return armed() && watched(fd) && failsNow(kind);
}

// An open that went through: its descriptor is watched when it names the armed path.
int opened(int fd, int dirfd, const char *path)
{
    // Stores false as well as true: a descriptor number is reused, and a mark left from an earlier
    // file must not make a file elsewhere count.
    if (fd >= 0 && armed())
        watch(fd, under(absolute(dirfd, path)));
    return fd;
}

mode_t modeOf(int flags, va_list args)
{
    // The flags decide whether a mode is read, since a variadic call does not say what it was
    // given. For a plain O_RDONLY open, 0 is passed on, which the system ignores when it creates
    // nothing.
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

void arm(const char *path, unsigned kinds, long nth, int error)
{
    {
        // A relative path is fixed against the working folder at arming time; a later change of
        // folder does not move it. Trailing slashes go because under() looks for the slash right
        // after the root.
        std::string root = absolute(AT_FDCWD, path);
        while (root.size() > 1 && root.back() == '/')
            root.pop_back();
        const std::scoped_lock lock(g_armed.mutex);
        g_armed.pathSize = std::min(root.size(), g_armed.path.size());
        std::copy_n(root.begin(), g_armed.pathSize, g_armed.path.begin());
    }
    // Forgets marks from an earlier arming. Files already open now stay uncounted, even those
    // under the path.
    for (auto &fd : g_armed.watched)
        fd.store(false);
    g_armed.counted.store(0);
    g_armed.failed.store(false);
    g_armed.failedKind.store(0);
    g_armed.nth.store(nth);
    g_armed.error.store(error);
    // Set last: a nonzero value switches counting on, so starting from the disarmed state, the
    // path, the cleared counts, nth and error are in place before a call can use them.
    g_armed.kinds.store(kinds);
}

long number(const char *text)
{
    // An unset variable reads as 0, so without VARROW_FAIL_KINDS the library stays disarmed and
    // without VARROW_FAIL_NTH it only counts.
    return text != nullptr ? std::strtol(text, nullptr, 10) : 0;
}

// Runs when the library is loaded. Without VARROW_FAIL_PATH it changes nothing, which leaves a
// test process free to arm itself through varrow_failing_calls_arm.
__attribute__((constructor)) void armFromEnvironment()
{
    const char *path = std::getenv("VARROW_FAIL_PATH");
    if (path == nullptr)
        return;
    arm(path, static_cast<unsigned>(number(std::getenv("VARROW_FAIL_KINDS"))),
        number(std::getenv("VARROW_FAIL_NTH")),
        static_cast<int>(number(std::getenv("VARROW_FAIL_ERROR"))));
}

// Runs at normal exit or when the library is unloaded; a process killed by a signal or ended by
// _exit leaves no report.
__attribute__((destructor)) void reportToEnvironment()
{
    const char *report = std::getenv("VARROW_FAIL_REPORT");
    if (report == nullptr)
        return;
    // Stops further counting before the figures are read.
    g_armed.kinds.store(0);
    // The next library's functions are used directly, so writing the report cannot be counted or
    // failed, even when the report lies under the armed path.
    static const auto nextOpen = next<int (*)(const char *, int, ...)>("open");
    static const auto nextWrite = next<ssize_t (*)(int, const void *, size_t)>("write");
    static const auto nextClose = next<int (*)(int)>("close");
    // For example, "5 1 2" means five calls counted, one failed, and that one a write (kWriteCall
    // is 2). FailingCalls::readReport expects exactly these three fields.
    const std::string text = std::to_string(g_armed.counted.load()) + " "
                             + (g_armed.failed.load() ? "1" : "0") + " "
                             + std::to_string(g_armed.failedKind.load()) + "\n";
    const int fd = nextOpen(report, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    (void)!nextWrite(fd, text.data(), text.size());
    nextClose(fd);
}

} // namespace

extern "C" {

// The attribute keeps the function exported even if the library is built with hidden visibility.
__attribute__((visibility("default"))) void
varrow_failing_calls_arm(const char *path, unsigned kinds, long nth, int error)
{
    arm(path, kinds, nth, error);
}

__attribute__((visibility("default"))) void varrow_failing_calls_disarm(void)
{
    // Switches counting off before the path is cleared. The counts themselves stay readable until
    // the next arming.
    g_armed.kinds.store(0);
    const std::scoped_lock lock(g_armed.mutex);
    g_armed.pathSize = 0;
}

__attribute__((visibility("default"))) long varrow_failing_calls_counted(void)
{
    return g_armed.counted.load();
}

__attribute__((visibility("default"))) int varrow_failing_calls_failed(void)
{
    return g_armed.failed.load() ? 1 : 0;
}

__attribute__((visibility("default"))) unsigned varrow_failing_calls_failed_kind(void)
{
    return g_armed.failedKind.load();
}

// ---- Opening ------------------------------------------------------------------------

int open(const char *path, int flags, ...)
{
    // Looked up on the first call and kept; initialising a local static is thread-safe. The other
    // wrappers do the same.
    static const auto nextOpen = next<int (*)(const char *, int, ...)>("open");
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    // Tested before the call goes on, so an open that is failed neither creates nor truncates the
    // file.
    if (failsOnPath(kOpenCall, AT_FDCWD, path))
        return -1;
    return opened(nextOpen(path, flags, mode), AT_FDCWD, path);
}

int open64(const char *path, int flags, ...)
{
    // Each wrapper passes on to the function of its own name, so differences between the variants
    // stay with the next library.
    static const auto nextOpen64 = next<int (*)(const char *, int, ...)>("open64");
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (failsOnPath(kOpenCall, AT_FDCWD, path))
        return -1;
    return opened(nextOpen64(path, flags, mode), AT_FDCWD, path);
}

int openat(int dirfd, const char *path, int flags, ...)
{
    static const auto nextOpenat = next<int (*)(int, const char *, int, ...)>("openat");
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    // dirfd matters for a relative path alone; absolute() leaves a path starting with "/" as it
    // is.
    if (failsOnPath(kOpenCall, dirfd, path))
        return -1;
    return opened(nextOpenat(dirfd, path, flags, mode), dirfd, path);
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    static const auto nextOpenat64 = next<int (*)(int, const char *, int, ...)>("openat64");
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (failsOnPath(kOpenCall, dirfd, path))
        return -1;
    return opened(nextOpenat64(dirfd, path, flags, mode), dirfd, path);
}

// The checked forms a program built with _FORTIFY_SOURCE calls for open without a mode.
int __open_2(const char *path, int flags) // NOLINT(bugprone-reserved-identifier)
{
    // Passing on to the checked form, not to open, keeps its test that the flags do not call for a
    // mode.
    static const auto nextCheckedOpen = next<int (*)(const char *, int)>("__open_2");
    if (failsOnPath(kOpenCall, AT_FDCWD, path))
        return -1;
    return opened(nextCheckedOpen(path, flags), AT_FDCWD, path);
}

int __open64_2(const char *path, int flags) // NOLINT(bugprone-reserved-identifier)
{
    static const auto nextCheckedOpen64 = next<int (*)(const char *, int)>("__open64_2");
    if (failsOnPath(kOpenCall, AT_FDCWD, path))
        return -1;
    return opened(nextCheckedOpen64(path, flags), AT_FDCWD, path);
}

int __openat_2(int dirfd, const char *path, int flags) // NOLINT(bugprone-reserved-identifier)
{
    static const auto nextCheckedOpenat = next<int (*)(int, const char *, int)>("__openat_2");
    if (failsOnPath(kOpenCall, dirfd, path))
        return -1;
    return opened(nextCheckedOpenat(dirfd, path, flags), dirfd, path);
}

int __openat64_2(int dirfd, const char *path, int flags) // NOLINT(bugprone-reserved-identifier)
{
    static const auto nextCheckedOpenat64 = next<int (*)(int, const char *, int)>("__openat64_2");
    if (failsOnPath(kOpenCall, dirfd, path))
        return -1;
    return opened(nextCheckedOpenat64(dirfd, path, flags), dirfd, path);
}

int creat(const char *path, mode_t mode)
{
    static const auto nextCreat = next<int (*)(const char *, mode_t)>("creat");
    // Counts as an open, because creat is an open that creates or truncates for writing.
    if (failsOnPath(kOpenCall, AT_FDCWD, path))
        return -1;
    return opened(nextCreat(path, mode), AT_FDCWD, path);
}

int creat64(const char *path, mode_t mode)
{
    static const auto nextCreat64 = next<int (*)(const char *, mode_t)>("creat64");
    if (failsOnPath(kOpenCall, AT_FDCWD, path))
        return -1;
    return opened(nextCreat64(path, mode), AT_FDCWD, path);
}

int close(int fd)
{
    static const auto nextClose = next<int (*)(int)>("close");
    // Must come before the mark is cleared, since the mark decides whether this close counts.
    const bool fails = failsOnDescriptor(kCloseCall, fd);
    // Cleared before the descriptor is freed. Once it is free, another thread may open a file and
    // get the same number, and clearing then would wipe out the new file's mark.
    watch(fd, false);
    // A close that fails still frees the descriptor, as the system's does.
    const int result = nextClose(fd);
    if (fails) {
        // Set again because the real close ran after failsNow and may have changed errno.
        errno = g_armed.error.load();
        return -1;
    }
    return result;
}

// ---- Writing ------------------------------------------------------------------------

ssize_t write(int fd, const void *data, size_t size)
{
    static const auto nextWrite = next<ssize_t (*)(int, const void *, size_t)>("write");
    // A failed write passes on no bytes at all; a partial write is not imitated.
    if (failsOnDescriptor(kWriteCall, fd))
        return -1;
    return nextWrite(fd, data, size);
}

ssize_t pwrite(int fd, const void *data, size_t size, off_t at)
{
    static const auto nextPwrite = next<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    if (failsOnDescriptor(kWriteCall, fd))
        return -1;
    return nextPwrite(fd, data, size, at);
}

ssize_t pwrite64(int fd, const void *data, size_t size, off64_t at)
{
    static const auto nextPwrite64 =
        next<ssize_t (*)(int, const void *, size_t, off64_t)>("pwrite64");
    if (failsOnDescriptor(kWriteCall, fd))
        return -1;
    return nextPwrite64(fd, data, size, at);
}

ssize_t writev(int fd, const struct iovec *pieces, int count)
{
    static const auto nextWritev = next<ssize_t (*)(int, const struct iovec *, int)>("writev");
    // Counts once, however many pieces are given.
    if (failsOnDescriptor(kWriteCall, fd))
        return -1;
    return nextWritev(fd, pieces, count);
}

int fsync(int fd)
{
    static const auto nextFsync = next<int (*)(int)>("fsync");
    // Nothing is flushed when this fails, but data from earlier writes has already been passed on.
    if (failsOnDescriptor(kSyncCall, fd))
        return -1;
    return nextFsync(fd);
}

int fdatasync(int fd)
{
    static const auto nextFdatasync = next<int (*)(int)>("fdatasync");
    if (failsOnDescriptor(kSyncCall, fd))
        return -1;
    return nextFdatasync(fd);
}

// ---- Names --------------------------------------------------------------------------

int rename(const char *from, const char *to) noexcept
{
    static const auto nextRename = next<int (*)(const char *, const char *)>("rename");
    // Either name under the armed path is enough, so moves into and out of the folder count too. A
    // move within it counts once, because failsNow runs once after both tests.
    if (armed() && (under(absolute(AT_FDCWD, from)) || under(absolute(AT_FDCWD, to)))
        && failsNow(kRenameCall))
        return -1;
    return nextRename(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to) noexcept
{
    static const auto nextRenameat =
        next<int (*)(int, const char *, int, const char *)>("renameat");
    // Each name is resolved against its own folder descriptor, as the two may differ.
    if (armed() && (under(absolute(fromDir, from)) || under(absolute(toDir, to)))
        && failsNow(kRenameCall))
        return -1;
    return nextRenameat(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags) noexcept
{
    static const auto nextRenameat2 =
        next<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    if (armed() && (under(absolute(fromDir, from)) || under(absolute(toDir, to)))
        && failsNow(kRenameCall))
        return -1;
    return nextRenameat2(fromDir, from, toDir, to, flags);
}

int link(const char *from, const char *to) noexcept
{
    static const auto nextLink = next<int (*)(const char *, const char *)>("link");
    // A hard link shares kRenameCall with the renames, so an nth for that kind numbers both in one
    // sequence.
    if (armed() && (under(absolute(AT_FDCWD, from)) || under(absolute(AT_FDCWD, to)))
        && failsNow(kRenameCall))
        return -1;
    return nextLink(from, to);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags) noexcept
{
    static const auto nextLinkat =
        next<int (*)(int, const char *, int, const char *, int)>("linkat");
    if (armed() && (under(absolute(fromDir, from)) || under(absolute(toDir, to)))
        && failsNow(kRenameCall))
        return -1;
    return nextLinkat(fromDir, from, toDir, to, flags);
}

int unlink(const char *path) noexcept
{
    static const auto nextUnlink = next<int (*)(const char *)>("unlink");
    if (failsOnPath(kRemoveCall, AT_FDCWD, path))
        return -1;
    return nextUnlink(path);
}

int unlinkat(int dirfd, const char *path, int flags) noexcept
{
    static const auto nextUnlinkat = next<int (*)(int, const char *, int)>("unlinkat");
    // Covers files and, with AT_REMOVEDIR in flags, folders; both count as the same kind.
    if (failsOnPath(kRemoveCall, dirfd, path))
        return -1;
    return nextUnlinkat(dirfd, path, flags);
}

int remove(const char *path) noexcept
{
    static const auto nextRemove = next<int (*)(const char *)>("remove");
    if (failsOnPath(kRemoveCall, AT_FDCWD, path))
        return -1;
    return nextRemove(path);
}

int rmdir(const char *path) noexcept
{
    static const auto nextRmdir = next<int (*)(const char *)>("rmdir");
    if (failsOnPath(kRemoveCall, AT_FDCWD, path))
        return -1;
    return nextRmdir(path);
}

// ---- Listing ------------------------------------------------------------------------

DIR *opendir(const char *path)
{
    static const auto nextOpendir = next<DIR *(*)(const char *)>("opendir");
    // Failure is a null pointer here rather than -1; errno has already been set by failsNow.
    if (failsOnPath(kListCall, AT_FDCWD, path))
        return nullptr;
    return nextOpendir(path);
}

DIR *fdopendir(int fd)
{
    static const auto nextFdopendir = next<DIR *(*)(int)>("fdopendir");
    // There is no path to test, so this counts only if the descriptor was opened under the armed
    // path while armed. On failure the descriptor stays open and still belongs to the caller.
    if (failsOnDescriptor(kListCall, fd))
        return nullptr;
    return nextFdopendir(fd);
}

} // extern "C"
