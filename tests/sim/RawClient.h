#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace varrow::sim::test {

// The program's side of the line, reduced to a raw file descriptor on the slave
// device, so the simulator is checked without the program's own serial code.
class RawClient
{
  public:
    explicit RawClient(const std::string &device);
    ~RawClient();
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    void close();
    void send(std::string_view bytes);
    // Up to `count` bytes; returns early only when `quiet` passes without a byte
    // or the line ends.
    std::string read(std::size_t count,
                     std::chrono::milliseconds quiet = std::chrono::milliseconds(2000));
    // Whatever arrives until `quiet` passes without a byte.
    std::string drain(std::chrono::milliseconds quiet = std::chrono::milliseconds(150));
    // The simulator closed its end: reads report end of line.
    bool lineEnded() const { return m_ended; }

  private:
    int m_fd = -1;
    bool m_ended = false;
};

} // namespace varrow::sim::test
