#include "QuickCsv.h"

#include "ExitStatus.h"
#include "SeparatorTable.h"
#include "racefiles/CsvLines.h"
#include "racefiles/Fields.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace varrow::app {

namespace {

// The toolkit reads file names as UTF-8; other bytes would name another file there.
bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t more = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07u;
        } else {
            return false;
        }
        if (text.size() - i <= more)
            return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u)
                return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        // No overlong forms, no surrogates, nothing beyond the last code point.
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[more] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += more + 1;
    }
    return true;
}

// A file argument the toolkit's parser would take as it stands.
bool plainFileArgument(const char *argument)
{
    return argument[0] != '\0' && argument[0] != '-' && isUtf8(argument);
}

bool writeAll(int fd, const char *bytes, std::int64_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, static_cast<std::size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= n;
    }
    return true;
}

std::int64_t readSome(int fd, std::uint8_t *to, std::int64_t room)
{
    for (;;) {
        const ssize_t n = ::read(fd, to, static_cast<std::size_t>(room));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

// A regular file that starts with a race file's header.
bool holdsARaceFile(int fd)
{
    std::array<std::uint8_t, racefiles::kHeaderSize> header{};
    const ssize_t n = ::pread(fd, header.data(), header.size(), 0);
    return n == static_cast<ssize_t>(header.size())
           && racefiles::couldBeRaceFileHeader(header.data(), header.size());
}

class Descriptor
{
  public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Closes now; false when the close reports a failure of what was written.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

  private:
    int m_fd;
};

struct Streamed
{
    racefiles::CsvStreamEnd end;
    int error; // the failed read's or write's
};

Streamed stream(int from, int to, std::string_view separator)
{
    // Nothing was received over the link here: the buffer's bytes are zero, as they are
    // in the window right after start-up.
    std::array<std::uint8_t, racefiles::kDualRecordSize> buf{};
    int error = 0;
    const racefiles::CsvStreamEnd end = racefiles::streamCsvLines(
        [&](std::uint8_t *at, std::int64_t room) {
            const std::int64_t n = readSome(from, at, room);
            error = errno;
            return n;
        },
        [&](const char *bytes, std::int64_t size) {
            const bool written = writeAll(to, bytes, size);
            error = errno;
            return written;
        },
        buf, separator);
    return {end, error};
}

int failure(std::string_view words, int error)
{
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(words.size()), words.data(),
                 std::strerror(error));
    return kExitFileFailure;
}

// To standard output, as it goes: once a line is out, a failure can only be reported.
int toStandardOutput(int race, std::string_view separator)
{
    const Streamed streamed = stream(race, STDOUT_FILENO, separator);
    switch (streamed.end) {
    case racefiles::CsvStreamEnd::Done:
        return kExitDone;
    case racefiles::CsvStreamEnd::ReadFailed:
        return failure(racefiles::kCsvReadFailure, streamed.error);
    case racefiles::CsvStreamEnd::WriteFailed:
        return failure(racefiles::kCsvStandardOutputFailure, streamed.error);
    case racefiles::CsvStreamEnd::BufferTooSmall:
        break;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(racefiles::kCsvBufferTooSmall.size()),
                 racefiles::kCsvBufferTooSmall.data());
    return kExitFileFailure;
}

// To a temporary file beside the target that takes the target's name when complete, with
// the target's permissions, or for a new file those the process gives new files. Only a
// target that is absent, or a regular file of this user's that it may write and that holds
// no race file, is taken on.
std::optional<int> toFile(int race, const std::string &target, std::string_view separator)
{
    mode_t permissions = 0;
    struct stat existing
    {
    };
    if (::lstat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode) || existing.st_uid != ::geteuid()
            || (existing.st_mode & S_IWUSR) == 0)
            return std::nullopt;
        const Descriptor old(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
        if (old.get() < 0 || holdsARaceFile(old.get()))
            return std::nullopt;
        permissions = existing.st_mode & 0777;
    } else if (errno == ENOENT) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        permissions = 0666 & ~mask;
    } else {
        return std::nullopt;
    }

    std::string temporary = target + ".XXXXXX";
    Descriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (out.get() < 0)
        return std::nullopt;
    const bool written = ::fchmod(out.get(), permissions) == 0
                         && stream(race, out.get(), separator).end == racefiles::CsvStreamEnd::Done;
    // On the disk before it takes the name, so the name never stands for half a file.
    if (written)
        ::fdatasync(out.get());
    if (!out.close() || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    return kExitDone;
}

// The regional settings of numbers as the toolkit reads them from the environment: LC_ALL,
// else LC_NUMERIC, else LANG, else "C".
std::string_view numericLocaleName()
{
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *value = std::getenv(name);
        if (value != nullptr && value[0] != '\0')
            return value;
    }
    return "C";
}

// The separator's bytes for that name, or nothing when the table does not know it.
std::optional<std::string_view> csvSeparatorFor(std::string_view localeName)
{
    const LocaleSeparator *end = kLocaleSeparators + kLocaleSeparatorCount;
    const LocaleSeparator *found = std::lower_bound(
        kLocaleSeparators, end, localeName,
        [](const LocaleSeparator &entry, std::string_view name) { return entry.locale < name; });
    if (found == end || found->locale != localeName)
        return std::nullopt;
    return found->separator;
}

} // namespace

std::optional<int> quickCsv(int argc, char **argv)
{
    if ((argc != 3 && argc != 4) || std::string_view(argv[1]) != "--csv"
        || !plainFileArgument(argv[2]) || (argc == 4 && !plainFileArgument(argv[3])))
        return std::nullopt;
    const std::optional<std::string_view> separator = csvSeparatorFor(numericLocaleName());
    if (!separator)
        return std::nullopt;

    // The race file is opened only once it is known to be a regular file: a pipe's writer,
    // say, would otherwise be met here and again by the command line over the toolkit.
    struct stat file
    {
    };
    if (::stat(argv[2], &file) != 0 || !S_ISREG(file.st_mode))
        return std::nullopt;
    const Descriptor race(::open(argv[2], O_RDONLY | O_CLOEXEC));
    if (race.get() < 0 || ::fstat(race.get(), &file) != 0 || !S_ISREG(file.st_mode)
        || !holdsARaceFile(race.get()))
        return std::nullopt;

    if (argc == 3)
        return toStandardOutput(race.get(), *separator);
    return toFile(race.get(), argv[3], *separator);
}

} // namespace varrow::app
