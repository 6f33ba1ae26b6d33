#pragma once

// A client that sends exactly the bytes a test gives over a real socket, from the loopback
// address it names, and reads the answer as it comes: no library between the test and the
// server that would mend a bad request before it left.
#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace varrow::test {

struct HttpAnswer
{
    int status = 0; // 0: closed without an answer
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QByteArray raw;

    QByteArray header(const QByteArray &name) const
    {
        for (const auto &[key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
    bool has(const QByteArray &name) const
    {
        for (const auto &entry : headers) {
            if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
};

inline HttpAnswer parseAnswer(const QByteArray &raw)
{
    HttpAnswer answer;
    answer.raw = raw;
    const qsizetype end = raw.indexOf("\r\n\r\n");
    if (!raw.startsWith("HTTP/1.") || end < 0)
        return answer;
    const QList<QByteArray> lines = raw.left(end).split('\n');
    answer.status = lines.value(0).split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            answer.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    answer.body = raw.mid(end + 4);
    return answer;
}

class RawConnection
{
  public:
    // Connects to 127.0.0.1:port from `from` (any 127.x.y.z address: each is another client).
    RawConnection(quint16 port, const char *from = "127.0.0.1")
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        // A client address that cannot be taken shows as a failed connect below.
        [[maybe_unused]] const int bound =
            ::bind(m_fd, reinterpret_cast<sockaddr *>(&local), sizeof local);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr *>(&server), sizeof server) == 0;
    }
    ~RawConnection()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    bool connected() const { return m_connected; }

    bool send(const QByteArray &bytes)
    {
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n =
                ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }

    // Reads until the server closes the connection or `wait` passes with nothing new.
    QByteArray readUntilClosed(std::chrono::milliseconds wait = std::chrono::seconds(5))
    {
        QByteArray bytes;
        char buffer[65536];
        for (;;) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, int(wait.count())) <= 0)
                return bytes; // still open
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                m_closed = true;
                return bytes;
            }
            bytes.append(buffer, n);
        }
    }
    // What arrives within `wait`; empty when the server closed or nothing came.
    QByteArray readSome(std::chrono::milliseconds wait)
    {
        char buffer[65536];
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, int(wait.count())) <= 0)
            return {};
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            m_closed = true;
            return {};
        }
        return QByteArray(buffer, n);
    }

    // Whether the last read ended because the server closed (or reset) the connection.
    bool closedByServer() const { return m_closed; }

    // Sends `request` and reads the whole answer (the request should ask to close).
    HttpAnswer exchange(const QByteArray &request)
    {
        if (!send(request))
            return {};
        return parseAnswer(readUntilClosed());
    }

  private:
    int m_fd = -1;
    bool m_connected = false;
    bool m_closed = false;
};

inline QByteArray getRequest(const QByteArray &target, const QByteArray &extraHeaders = {},
                             const QByteArray &method = "GET")
{
    return method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
           + extraHeaders + "\r\n";
}

inline HttpAnswer fetch(quint16 port, const QByteArray &target, const QByteArray &extra = {},
                        const QByteArray &method = "GET", const char *from = "127.0.0.1")
{
    RawConnection connection(port, from);
    return connection.exchange(getRequest(target, extra, method));
}

} // namespace varrow::test
