#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

namespace varrow::test {

// The far end of a pseudo-terminal: stands where the timing system would be. The
// slave side is what the program opens as its serial port.
class Pty
{
  public:
    Pty();
    ~Pty();
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    QString slavePath() const { return m_slavePath; }
    // The port number that names the slave by the program's own rule (900 + n for
    // /dev/pts/n), 0 when n is too large for it.
    int portNumber() const;

    // Writes every byte to the slave's input.
    void write(const QByteArray &bytes);
    // What the slave has sent: waits until `count` bytes are in or `wait` has passed.
    QByteArray read(int count, std::chrono::milliseconds wait);
    // Hangs up the line: the slave sees a closed far end.
    void close();

    int fd() const { return m_fd; }

  private:
    int m_fd = -1;
    QString m_slavePath;
};

} // namespace varrow::test
