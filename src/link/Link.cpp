/*
 * Moves single bytes between the program and the timing system's port. Commands go out as they
 * are, without a terminator, and replies are collected by count into one fixed buffer, from which
 * text() then copies. TimeOut tells whether the last receive fell short; bytes of earlier replies
 * stay in the buffer until overwritten.
 */
#include "link/Link.h"

#include "platform/PortPath.h"
#ifdef Q_OS_WIN
#include "platform/WinSerialPort.h"
#else
#include "platform/SerialPort.h"
#endif

#include <algorithm>
#include <thread>

namespace varrow::link {

using Clock = std::chrono::steady_clock;

std::unique_ptr<platform::ByteChannel> openSerialPort(int comport)
{
    const QString path = platform::devicePath(comport);
    if (path.isEmpty())
        return nullptr;
#ifdef Q_OS_WIN
    return platform::WinSerialPort::open(path);
#else
    return platform::SerialPort::open(path);
#endif
}

Link::Link(std::chrono::milliseconds inactivity, Opener opener)
    : m_inactivity(inactivity)
    , m_opener(opener ? std::move(opener) : Opener(&openSerialPort))
{
}

bool Link::InitComa()
{
    if (comport == 0)
        return false;
    hCommFile = m_opener(comport);
    return isOpen();
}

// Only the low byte of each character is sent; true means the port was open, not that anything was
// answered.
bool Link::send_cmda(const QString &comstr)
{
    if (!isOpen())
        return false;
    for (QChar c : comstr)
        hCommFile->writeByte(static_cast<std::uint8_t>(c.unicode() & 0xFF));
    return true;
}

void Link::vrcvstra(int num1)
{
    TimeOut = false;
    if (num1 <= 0)
        return;
    if (num1 > kBufSize) {
        // No byte may land outside buf: a request this long can never complete.
        TimeOut = true;
        return;
    }
    if (!isOpen()) {
        // A closed link behaves like a silent timing system.
        std::this_thread::sleep_for(m_inactivity);
        TimeOut = true;
        return;
    }
    int k = 0;
    auto deadline = Clock::now() + m_inactivity;
    for (;;) {
        const auto now = Clock::now();
        if (now >= deadline) {
            TimeOut = true;
            return;
        }
        // Rounded up, so that a remainder below one millisecond does not become a wait of zero and
        // a busy loop.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        std::uint8_t byte = 0;
        if (hCommFile->readByte(byte, wait)) {
            buf[static_cast<std::size_t>(k)] = byte;
            if (++k >= num1)
                return;
            // The limit applies to the gap between bytes, so a slow but steady reply may take
            // longer in total than m_inactivity.
            deadline = Clock::now() + m_inactivity;
        }
    }
}

void Link::KillComa()
{
    hCommFile.reset();
}

QString Link::text(int from, int count) const
{
    QString s;
    s.reserve(count);
    // Positions outside the buffer are left out: from -2 with count 5 gives the three bytes 0 to
    // 2.
    for (int i = std::max(from, 0); i < from + count && i < kBufSize; ++i)
        s.append(QChar(static_cast<char16_t>(buf[static_cast<std::size_t>(i)])));
    return s;
}

} // namespace varrow::link
