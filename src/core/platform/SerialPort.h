#pragma once

#include "platform/ByteChannel.h"
#include "platform/Result.h"

#include <QString>
#include <memory>

class QSerialPort;

namespace varrow::platform {

// A real serial port (or pseudo-terminal) opened the way the timing system needs it:
// read/write and exclusive, 115200 baud 8N1, no flow control, DTR and RTS on, both
// queues cleared after the open.
//
// Exclusive means a second open fails whoever tries it, root included: on POSIX the
// device is flock()ed before it is configured, so another program holding the line
// keeps its settings, and a plain open+flock by another program fails while we hold it.
class SerialPort final : public ByteChannel
{
  public:
    // A Runtime failure saying why when the device does not exist, is busy or cannot be
    // opened.
    static Result<std::unique_ptr<SerialPort>> open(const QString &devicePath);
    ~SerialPort() override;

    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

    void writeByte(std::uint8_t byte) override;
    bool readByte(std::uint8_t &out, std::chrono::milliseconds wait) override;
    // The port's notifiers belong to the thread that uses it: no other thread's event
    // loop may read from the line meanwhile.
    void moveToThread(QThread *thread) override;

  private:
    SerialPort(std::unique_ptr<QSerialPort> port, int lockFd);
    std::unique_ptr<QSerialPort> m_port;
    int m_lockFd = -1; // POSIX: the descriptor that holds the flock, -1 elsewhere
};

} // namespace varrow::platform
