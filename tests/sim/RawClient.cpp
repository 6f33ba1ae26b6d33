/*
 * Opens a terminal device in raw mode and moves bytes over it with plain system calls. Failures to
 * open, set up or write throw, while a read that meets the end of the line only sets a flag and
 * returns what it has. That flag stays set, so later reads return at once with nothing.
 */
#include "RawClient.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace varrow::sim::test {

RawClient::RawClient(const std::string &device)
{
    // O_NOCTTY keeps the device from becoming the process's controlling terminal.
    m_fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        throw std::system_error(errno, std::generic_category(), "open " + device);
    }
    termios tio{};
    if (tcgetattr(m_fd, &tio) != 0) {
        throw std::system_error(errno, std::generic_category(), "tcgetattr");
    }
    cfmakeraw(&tio);
    tcsetattr(m_fd, TCSANOW, &tio);
}

RawClient::~RawClient()
{
    close();
}

void RawClient::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        // Marks it closed, so the destructor can call close again harmlessly.
        m_fd = -1;
    }
}

void RawClient::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw std::system_error(errno, std::generic_category(), "write");
        }
        // A write may take only part of the bytes; the loop sends the rest.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string RawClient::read(std::size_t count, std::chrono::milliseconds quiet)
{
    std::string out;
    while (out.size() < count && !m_ended) {
        pollfd p{m_fd, POLLIN, 0};
        // The wait starts anew for each chunk, so `quiet` limits the gaps, not the whole read.
        const int n = ::poll(&p, 1, static_cast<int>(quiet.count()));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        char chunk[1024];
        // Bytes beyond `count` stay in the line for the next call.
        const std::size_t want = std::min(sizeof chunk, count - out.size());
        const ssize_t got = ::read(m_fd, chunk, want);
        if (got > 0) {
            out.append(chunk, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            m_ended = true; // end of line, or EIO once the other end is gone
        }
    }
    return out;
}

std::string RawClient::drain(std::chrono::milliseconds quiet)
{
    return read(std::string::npos, quiet);
}

} // namespace varrow::sim::test
