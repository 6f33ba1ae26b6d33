/*
 * Carries bytes between the exchanges and a ByteChannel obtained from the opener, which by default
 * opens a real serial port. After open has installed the channel, send writes to it and receive
 * fills the shared buffer from index 0, where byte, text and buffer find the reply. A receive
 * leaves the bytes beyond those it took untouched, so the accessors can also return older content
 * and callers must keep to the count they asked for.
 */
#include "link/Link.h"

#include "link/Messages.h"
#include "platform/PortPath.h"
#ifdef Q_OS_WIN
#include "platform/WinSerialPort.h"
#else
#include "platform/SerialPort.h"
#endif

#include <QCoreApplication>
#include <algorithm>
#include <thread>

namespace varrow::link {

using Clock = std::chrono::steady_clock;

Result<std::unique_ptr<platform::ByteChannel>> openSerialPort(int portNumber)
{
    return openSerialDevice(platform::devicePath(portNumber));
}

Result<std::unique_ptr<platform::ByteChannel>> openSerialDevice(const QString &devicePath)
{
#ifdef Q_OS_WIN
    Result<std::unique_ptr<platform::WinSerialPort>> port =
        platform::WinSerialPort::open(devicePath);
#else
    Result<std::unique_ptr<platform::SerialPort>> port = platform::SerialPort::open(devicePath);
#endif
    if (!port)
        return port.failure();
    return std::unique_ptr<platform::ByteChannel>(std::move(port).value());
}

Link::Link(std::chrono::milliseconds inactivity, Opener opener)
    : m_inactivity(inactivity)
    , m_opener(opener ? std::move(opener) : Opener(&openSerialPort))
{
}

Result<void> Link::open()
{
    if (m_portNumber == 0)
        return runtimeFailure(
            QCoreApplication::translate("varrow::link::Link", "No port number is known."));
    Result<std::unique_ptr<platform::ByteChannel>> channel = m_opener(m_portNumber);
    if (!channel)
        return channel.failure();
    // The channel is taken over only after success, so a failed open leaves m_channel as it was.
    m_channel = std::move(channel).value();
    return {};
}

bool Link::send(std::string_view command)
{
    if (!isOpen())
        return false;
    for (const char c : command)
        m_channel->writeByte(static_cast<std::uint8_t>(c));
    return true;
}

bool Link::send(const QString &command)
{
    if (!isOpen())
        return false;
    for (const QChar c : command)
        m_channel->writeByte(static_cast<std::uint8_t>(c.unicode() & 0xFF));
    return true;
}

Result<void> Link::receive(int count)
{
    if (count <= 0)
        return {};
    if (count > kBufSize) {
        // No byte may land outside the buffer: a request this long can never complete.
        return noResponse();
    }
    if (!isOpen()) {
        // A closed link behaves like a silent timing system.
        std::this_thread::sleep_for(m_inactivity);
        return noResponse();
    }
    int received = 0;
    auto deadline = Clock::now() + m_inactivity;
    for (;;) {
        const auto now = Clock::now();
        if (now >= deadline)
            return noResponse();
        // Rounded up so that a remainder of 0.4 ms becomes a wait of 1 ms; rounded down it would
        // be 0, and the loop could spin until the deadline.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        std::uint8_t byte = 0;
        if (m_channel->readByte(byte, wait)) {
            m_buffer[static_cast<std::size_t>(received)] = byte;
            if (++received >= count)
                return {};
            // The limit applies to the gap between bytes, not to the whole reply: at 2000 ms,
            // three bytes arriving 1500 ms apart are accepted although 4500 ms pass.
            deadline = Clock::now() + m_inactivity;
        }
    }
}

void Link::close()
{
    m_channel.reset();
}

// On a closed link nothing is moved, and the call has no effect on a channel opened later.
void Link::moveToThread(QThread *thread)
{
    if (m_channel)
        m_channel->moveToThread(thread);
}

QString Link::text(int from, int count) const
{
    QString s;
    s.reserve(count);
    // Clipped to the buffer at both ends: from -1 with count 3 covers indexes 0 and 1 and gives
    // two characters.
    for (int i = std::max(from, 0); i < from + count && i < kBufSize; ++i)
        s.append(QChar(static_cast<char16_t>(m_buffer[static_cast<std::size_t>(i)])));
    return s;
}

} // namespace varrow::link
