#pragma once

#include "platform/ByteChannel.h"
#include "platform/Result.h"

#include <QString>
#include <memory>

namespace varrow::platform {

// A COM port through the Windows communications calls, configured for the timing system:
// read/write, exclusive (no sharing), 115200 baud 8N1, no flow control of any kind, DTR
// and RTS on while open, 8192-byte driver queues, both queues purged after the open.
//
// Reads and writes move one byte each, bounded by the driver's time-outs: a read that
// finds nothing returns after about 2 ms, a write that cannot go out gives up after about
// 501 ms. The inactivity time of a reply is measured above, by readByte's caller.
class WinSerialPort final : public ByteChannel
{
  public:
    // `devicePath` as the device-path rule gives it ("COM7", "\\.\COM10"). A Runtime
    // failure saying why when the port does not exist, is used by another program or
    // cannot be opened.
    static Result<std::unique_ptr<WinSerialPort>> open(const QString &devicePath);
    ~WinSerialPort() override;

    WinSerialPort(const WinSerialPort &) = delete;
    WinSerialPort &operator=(const WinSerialPort &) = delete;

    void writeByte(std::uint8_t byte) override;
    bool readByte(std::uint8_t &out, std::chrono::milliseconds wait) override;

  private:
    explicit WinSerialPort(void *handle);
    void *m_handle; // the port's HANDLE, valid for the object's whole life
};

} // namespace varrow::platform
