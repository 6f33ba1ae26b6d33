#pragma once

#include <QFile>

namespace varrow::test {

// A file that stops working after a number of bytes, as a full disk or a pulled
// drive would: writes beyond `writeLimit` and reads beyond `readLimit` return -1.
class FailingFile : public QFile
{
  public:
    explicit FailingFile(const QString &path, qint64 writeLimit = -1, qint64 readLimit = -1)
        : QFile(path)
        , m_writeLimit(writeLimit)
        , m_readLimit(readLimit)
    {
    }

  protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        if (m_writeLimit >= 0 && m_written + len > m_writeLimit) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_written += len;
        return QFile::writeData(data, len);
    }
    qint64 readData(char *data, qint64 maxlen) override
    {
        if (m_readLimit >= 0 && m_read + maxlen > m_readLimit) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 n = QFile::readData(data, maxlen);
        if (n > 0)
            m_read += n;
        return n;
    }

  private:
    qint64 m_writeLimit;
    qint64 m_readLimit;
    qint64 m_written = 0;
    qint64 m_read = 0;
};

} // namespace varrow::test
