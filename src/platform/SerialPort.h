#pragma once

#include "platform/ByteChannel.h"

#include <QString>
#include <memory>

class QSerialPort;

namespace varrow::platform {

// A real serial port (or pseudo-terminal) opened the way the timing system needs it:
// read/write and exclusive, 115200 baud 8N1, no flow control, DTR and RTS on, both
// queues cleared after the open.
class SerialPort final : public ByteChannel
{
public:
    // Returns nullptr when the device does not exist, is busy or cannot be opened.
    static std::unique_ptr<SerialPort> open(const QString &devicePath, QString *error = nullptr);
    ~SerialPort() override;

    void writeByte(std::uint8_t byte) override;
    bool readByte(std::uint8_t &out, std::chrono::milliseconds wait) override;

private:
    explicit SerialPort(std::unique_ptr<QSerialPort> port);
    std::unique_ptr<QSerialPort> m_port;
};

} // namespace varrow::platform
