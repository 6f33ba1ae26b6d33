#pragma once

#include <chrono>
#include <cstdint>

class QThread;

namespace varrow::platform {

// One open serial line, byte by byte. The timing system's protocol has no framing,
// so the link above reads single bytes and decides itself when a reply is complete.
class ByteChannel
{
  public:
    virtual ~ByteChannel() = default;

    // Hands one byte to the driver. Write errors are not reported: the timing system
    // answers every command, so a lost byte shows up as a missing reply.
    virtual void writeByte(std::uint8_t byte) = 0;

    // Waits at most `wait` for one byte. Returns true and stores it in `out` when a
    // byte was delivered; bytes beyond the first stay queued for the next call.
    // Returns false only once `wait` has passed, also when the line is gone, so a
    // caller waiting for a reply never spins.
    virtual bool readByte(std::uint8_t &out, std::chrono::milliseconds wait) = 0;

    // Hands the channel to `thread`, which alone uses it from then on. Called on the
    // thread that uses it now. A channel tied to no thread ignores it.
    virtual void moveToThread(QThread *thread) { (void)thread; }
};

} // namespace varrow::platform
