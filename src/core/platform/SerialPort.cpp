#include "platform/SerialPort.h"

#include <QCoreApplication>
#include <QFile>
#include <QSerialPort>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

// The serial line on POSIX systems, through Qt Serial Port; Windows has its own back end
// (WinSerialPort.cpp), so nothing here is built for it.

namespace varrow::platform {

using Clock = std::chrono::steady_clock;

namespace {

// A single byte that the driver cannot take within this time is given up on.
constexpr std::chrono::milliseconds kWriteTimeout{500};

int msUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// A device that cannot be opened, and the system's reason.
QString deviceFailure(const QString &devicePath, const QString &reason)
{
    //: A serial device that cannot be opened (%1, e.g. /dev/ttyUSB0) and the system's reason
    return QCoreApplication::translate("varrow::platform::SerialPort", "%1: %2")
        .arg(devicePath, reason);
}

// Takes the device for this process alone. TIOCEXCL (set by QSerialPort) does not stop
// root, and QSerialPort's lock file only stops programs that look for it; flock on the
// device node stops any program that asks, whoever runs it.
Result<int> lockDevice(const QString &devicePath)
{
    const int fd = ::open(QFile::encodeName(devicePath).constData(),
                          O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return runtimeFailure(
            deviceFailure(devicePath, QString::fromLocal8Bit(std::strerror(errno))));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return runtimeFailure(
            QCoreApplication::translate("varrow::platform::SerialPort",
                                        "%1: the port is in use by another program")
                .arg(devicePath));
    }
    return fd;
}

} // namespace

SerialPort::SerialPort(std::unique_ptr<QSerialPort> port, int lockFd)
    : m_port(std::move(port))
    , m_lockFd(lockFd)
{
}

SerialPort::~SerialPort()
{
    m_port->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

Result<std::unique_ptr<SerialPort>> SerialPort::open(const QString &devicePath)
{
    if (devicePath.isEmpty())
        return runtimeFailure(QCoreApplication::translate("varrow::platform::SerialPort",
                                                          "no device for this port number"));
    const Result<int> locked = lockDevice(devicePath);
    if (!locked)
        return locked.failure();
    const int lockFd = *locked;

    auto port = std::make_unique<QSerialPort>();
    port->setPortName(devicePath);
    port->setBaudRate(QSerialPort::Baud115200);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        ::close(lockFd);
        return runtimeFailure(deviceFailure(devicePath, port->errorString()));
    }
    // DTR and RTS stay on while the port is open. A pseudo-terminal has no modem
    // lines, so there both calls fail; that is harmless and ignored.
    port->setDataTerminalReady(true);
    port->setRequestToSend(true);
    port->clear(QSerialPort::AllDirections);
    port->clearError();
    return std::unique_ptr<SerialPort>(new SerialPort(std::move(port), lockFd));
}

void SerialPort::writeByte(std::uint8_t byte)
{
    const char c = static_cast<char>(byte);
    if (m_port->write(&c, 1) != 1)
        return;
    // Hand the byte to the driver now: the caller reads the reply without running an
    // event loop, so nothing else would send it.
    const auto deadline = Clock::now() + kWriteTimeout;
    for (;;) {
        m_port->clearError();
        if (m_port->flush() && m_port->bytesToWrite() == 0)
            return;
        if (m_port->error() == QSerialPort::ResourceError)
            return; // the line is gone; the missing reply will tell the caller
        // The driver's queue is full: wait for room, as long as one byte may take.
        pollfd p{m_port->handle(), POLLOUT, 0};
        const int r = ::poll(&p, 1, msUntil(deadline));
        if (r == 0 || (r < 0 && errno != EINTR) || (r > 0 && !(p.revents & POLLOUT)))
            return;
    }
}

void SerialPort::moveToThread(QThread *thread)
{
    m_port->moveToThread(thread);
}

bool SerialPort::readByte(std::uint8_t &out, std::chrono::milliseconds wait)
{
    const auto deadline = Clock::now() + wait;
    for (;;) {
        // Bytes the event loop or an earlier wait already took from the driver come first.
        char c = 0;
        if (m_port->bytesAvailable() > 0 && m_port->getChar(&c)) {
            out = static_cast<std::uint8_t>(c);
            return true;
        }
        if (Clock::now() >= deadline)
            return false;
        pollfd p{m_port->handle(), POLLIN, 0};
        const int r = ::poll(&p, 1, msUntil(deadline));
        if (r == 0 || (r < 0 && errno == EINTR))
            continue;
        if (r > 0 && (p.revents & POLLIN)) {
            m_port->clearError();
            m_port->waitForReadyRead(0); // moves what the driver holds into the port's buffer
            if (m_port->bytesAvailable() > 0)
                continue;
        }
        const bool lineGone = r < 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL))
                              || m_port->error() == QSerialPort::ResourceError;
        if (lineGone) {
            // A hung-up line makes poll return at once; nothing will arrive, so wait
            // out the time quietly instead of spinning.
            std::this_thread::sleep_until(deadline);
            return false;
        }
        // Woken without a byte to read: rare, but never let it turn into a busy loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace varrow::platform
