// Arbitrary bytes as a request to the results server: the library's parsing and the
// server's own answer, over one end of a socket pair, must cope with anything a client
// on the track's network sends. Whatever arrives, the answer is one of the routes' or a
// refusal, and nothing but the prepared bytes is ever sent.
#include "output/SharedResults.h"
#include "server/ShareServer.h"

#include <QByteArray>
#include <QHostAddress>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace varrow;

const racefiles::SharedResults &content()
{
    static const racefiles::SharedResults shared{
        "<!DOCTYPE html><style>p{}</style><p>page</p><script>1</script>", "{\"files\":[]}",
        "{\"version\":\"1\"}"};
    return shared;
}

server::ShareServer &sharedServer()
{
    static server::ShareServer *s = [] {
        server::ShareLimits limits;
        limits.idleTimeout = std::chrono::seconds(1);
        auto *made = new server::ShareServer(limits);
        if (!made->startWithoutListening())
            std::abort();
        made->publish(content());
        return made;
    }();
    return *s;
}

// The request's first line split as the handler sees it, straight into the answer.
void answerDirectly(const QByteArray &bytes)
{
    static const auto snapshot = server::makeSnapshot(content());
    const QByteArray line = bytes.left(bytes.indexOf('\n'));
    const QList<QByteArray> parts = line.split(' ');
    const server::Reply reply =
        server::answer(snapshot.get(), parts.value(0), parts.value(1), bytes.mid(line.size()));
    if (reply.status == 200 && reply.body != content().page && reply.body != content().json
        && reply.body != content().live && !reply.body.isEmpty())
        std::abort();
    (void)server::replyHeaders(snapshot.get(), reply);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    answerDirectly(bytes);

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return 0;
    if (!sharedServer().addConnection(ends[0], QHostAddress(QHostAddress::LocalHost))) {
        ::close(ends[0]);
        ::close(ends[1]);
        return 0;
    }
    std::size_t sent = 0;
    while (sent < size) {
        const ssize_t n = ::send(ends[1], data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += std::size_t(n);
    }
    ::shutdown(ends[1], SHUT_WR);
    // Read the answer until the server closes its end or falls quiet (a kept-alive
    // connection, or a request it still waits the rest of; its idle time-out closes those,
    // which the server's own tests check, and this end is closed here meanwhile).
    char buffer[65536];
    QByteArray answer;
    for (;;) {
        pollfd p{ends[1], POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            break;
        const ssize_t n = ::recv(ends[1], buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        answer.append(buffer, n);
    }
    ::close(ends[1]);
    if (!answer.isEmpty() && !answer.startsWith("HTTP/1."))
        std::abort();
    return 0;
}
