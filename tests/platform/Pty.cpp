/*
 * Holds the master side of a pseudo-terminal so that a test can act as the device on a serial
 * line. The constructor creates the pair and keeps the slave's path; write and read then work on
 * the master's descriptor until close gives it up.
 */
#include "Pty.h"

#include "platform/PortPath.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace varrow::test {

using Clock = std::chrono::steady_clock;

Pty::Pty()
{
    m_fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // The slave cannot be opened before both grantpt and unlockpt have succeeded.
    if (m_fd < 0 || ::grantpt(m_fd) != 0 || ::unlockpt(m_fd) != 0)
        throw std::runtime_error("cannot create a pseudo-terminal");
    m_slavePath = QString::fromLocal8Bit(::ptsname(m_fd));
}

Pty::~Pty()
{
    close();
}

int Pty::portNumber() const
{
    return platform::posixPortNumber(m_slavePath);
}

void Pty::write(const QByteArray &bytes)
{
    qsizetype done = 0;
    // A write may take only part of the bytes, so each round goes on from what is done.
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw std::runtime_error("cannot write to the pseudo-terminal");
        done += n;
    }
}

QByteArray Pty::read(int count, std::chrono::milliseconds wait)
{
    QByteArray out;
    const auto deadline = Clock::now() + wait;
    while (out.size() < count) {
        // Rounded up, so that a last 0.4 ms counts as 1 and does not end the wait early.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd p{m_fd, POLLIN, 0};
        const int r = ::poll(&p, 1, int(left));
        // With no slave open poll can return at once with a hang-up; the pause keeps the loop from
        // spinning until the deadline.
        if (r > 0 && !(p.revents & POLLIN))
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // no slave open yet
        if (r <= 0 || !(p.revents & POLLIN))
            continue;
        char chunk[1024];
        // Never takes more than was asked for; later bytes stay queued for the next read.
        const auto want = std::min<qsizetype>(qsizetype(sizeof chunk), count - out.size());
        const ssize_t n = ::read(m_fd, chunk, size_t(want));
        if (n > 0)
            out.append(chunk, n);
    }
    return out;
}

void Pty::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Makes a second close, such as the destructor's, do nothing.
    m_fd = -1;
}

} // namespace varrow::test
