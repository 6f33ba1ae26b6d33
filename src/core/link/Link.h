#pragma once

#include "platform/ByteChannel.h"

#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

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

    using Opener = std::function<std::unique_ptr<platform::ByteChannel>(int comport)>;

    explicit Link(std::chrono::milliseconds inactivity = kInactivity, Opener opener = {});

    int comport = 0;                                  // 0: no port number known
    std::unique_ptr<platform::ByteChannel> hCommFile; // null while the link is closed
    bool TimeOut = false;                             // the latest receive gave up
    std::array<std::uint8_t, kBufSize> buf{};         // every reply lands here
    bool dual = false;                                // the layout is two-lane

    bool isOpen() const { return hCommFile != nullptr; }

    // Opens port `comport`; false (link stays closed) when it is 0 or the open fails.
    bool InitComa();
    // Writes each character's low 8 bits; false without writing when the link is closed.
    bool send_cmda(const QString &comstr);
    // Reads `num1` bytes into buf[0..num1-1]; sets TimeOut when `inactivity` passes
    // without a byte (on a closed link, after waiting that long).
    void vrcvstra(int num1);
    // Closes the port if it is open.
    void KillComa();

    // buf[from .. from+count-1] as text, each byte the character of the same code.
    QString text(int from, int count) const;

    std::chrono::milliseconds inactivity() const { return m_inactivity; }

  private:
    std::chrono::milliseconds m_inactivity;
    Opener m_opener;
};

// Opens a real serial port by the device-path rule of the running system.
std::unique_ptr<platform::ByteChannel> openSerialPort(int comport);

} // namespace varrow::link
