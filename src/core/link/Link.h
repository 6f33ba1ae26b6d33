#pragma once

#include "platform/ByteChannel.h"
#include "platform/Result.h"

#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace varrow::link {

// The one serial link to the timing system and the state every exchange shares.
//
// The protocol has no framing: no terminators, no lengths on the wire, no checksums.
// Every exchange writes a command and then reads replies of fixed, known lengths,
// each byte within `inactivity` of the previous one. Nothing is purged between
// exchanges, so each command must be paired with exactly the reads its exchange
// defines; surplus bytes are the start of what the next read takes.
class Link
{
  public:
    // Large enough for the longest piece any exchange asks for: a downloaded race
    // file's content, whose three-digit size field allows up to 999 bytes.
    static constexpr int kBufSize = 999;
    static constexpr std::chrono::milliseconds kInactivity{2000};

    // Opens the port of a number, or says why it would not open.
    using Opener = std::function<Result<std::unique_ptr<platform::ByteChannel>>(int portNumber)>;

    explicit Link(std::chrono::milliseconds inactivity = kInactivity, Opener opener = {});

    // 0: no port number known.
    int portNumber() const { return m_portNumber; }
    void setPortNumber(int number) { m_portNumber = number; }

    bool isOpen() const { return m_channel != nullptr; }
    // Opens the port. A Runtime failure with the system's reason when its number is 0 or
    // the open fails; the link then stays closed.
    Result<void> open();
    // Writes each character as one byte; false without writing when the link is closed.
    bool send(std::string_view command);
    bool send(const QString &command);
    // Reads `count` bytes into the buffer from its start. A NoResponse failure ("No
    // Response from Halvex") when `inactivity` passes without a byte (on a closed link,
    // after waiting that long); the buffer then holds the bytes that did arrive.
    Result<void> receive(int count);
    // Closes the port if it is open.
    void close();
    // Hands the open port to `thread`, which alone exchanges over the link until it hands
    // it on. Called on the thread that uses it now.
    void moveToThread(QThread *thread);

    // Every reply lands here, from index 0.
    std::span<std::uint8_t> buffer() { return m_buffer; }
    std::uint8_t byte(int index) const { return m_buffer[static_cast<std::size_t>(index)]; }
    // buffer[from .. from+count-1] as text, each byte the character of the same code.
    QString text(int from, int count) const;

    std::chrono::milliseconds inactivity() const { return m_inactivity; }

  private:
    std::chrono::milliseconds m_inactivity;
    Opener m_opener;
    int m_portNumber = 0;
    std::unique_ptr<platform::ByteChannel> m_channel; // null while the link is closed
    std::array<std::uint8_t, kBufSize> m_buffer{};
};

// Opens a real serial port by the device-path rule of the running system.
Result<std::unique_ptr<platform::ByteChannel>> openSerialPort(int portNumber);
// Opens the serial device (or pseudo-terminal) at `devicePath`; a Runtime failure with
// the system's reason when it will not open.
Result<std::unique_ptr<platform::ByteChannel>> openSerialDevice(const QString &devicePath);

} // namespace varrow::link
