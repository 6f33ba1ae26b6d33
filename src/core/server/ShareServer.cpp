/*
 * Serves one prepared page and two JSON documents over HTTP with libmicrohttpd. publish turns
 * results into an unchanging Snapshot and swaps it in under a mutex; for each request the
 * library's thread takes a shared hold on the current one, lets answer choose the status and body
 * from memory, and adds the headers from replyHeaders. start binds the socket itself and hands it
 * to the library. The caller's thread and the library's thread meet in State, which must outlive
 * the daemon. The last functions look up this computer's own addresses.
 */
#include "server/ShareServer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <microhttpd.h>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace varrow::server {

namespace {

// The listening socket is made here, so that a failed start can say why; Windows names
// the same calls and errors differently.
#ifdef _WIN32
using NativeSocket = SOCKET;
const NativeSocket kNoSocket = INVALID_SOCKET;

bool socketsReady()
{
    // Winsock needs WSAStartup before its other calls. The static runs it once, on first use, and
    // keeps the outcome for later sockets.
    static const bool ready = [] {
        WSADATA data{};
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return ready;
}

// The error of the last socket call, as the POSIX number where the reason has a sentence
// of its own.
int lastSocketError()
{
    switch (const int error = WSAGetLastError()) {
    case WSAEADDRINUSE:
        return EADDRINUSE;
    case WSAEADDRNOTAVAIL:
        return EADDRNOTAVAIL;
    case WSAEACCES:
        return EACCES;
    default:
        // Other codes pass through unchanged for startFailure to put into words with
        // qt_error_string.
        return error;
    }
}

NativeSocket openStreamSocket(int family)
{
    // A failed Winsock start gives the same value as a failed socket call, so start has one case
    // to check.
    return socketsReady() ? ::socket(family, SOCK_STREAM, 0) : kNoSocket;
}

void closeSocket(NativeSocket socket)
{
    ::closesocket(socket);
}

// Windows lets a second program bind a port in use unless the first asks for it alone.
void holdPortAlone(NativeSocket socket)
{
    const BOOL on = TRUE;
    ::setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char *>(&on),
                 sizeof on);
}

void onlyIpv6(NativeSocket socket)
{
    const DWORD on = 1;
    ::setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char *>(&on), sizeof on);
}
#else
using NativeSocket = int;
constexpr NativeSocket kNoSocket = -1;

int lastSocketError()
{
    return errno;
}

NativeSocket openStreamSocket(int family)
{
    // SOCK_CLOEXEC keeps a program started from this one from inheriting the socket and holding
    // the port after the server stops.
    return ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

void closeSocket(NativeSocket socket)
{
    ::close(socket);
}

// A server stopped a moment ago leaves connections waiting out their close: the port is
// free to listen on again at once (on Linux this never lets two servers share a port).
void holdPortAlone(NativeSocket socket)
{
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

// Keeps an IPv6 socket to IPv6 whatever the system's default is. It has to be set before bind, as
// start does.
void onlyIpv6(NativeSocket socket)
{
    const int on = 1;
    ::setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
}
#endif

} // namespace

namespace {

QString tr(const char *text)
{
    // The context is spelled out because these are free functions: their texts are looked up with
    // those of the ShareServer class.
    return QCoreApplication::translate("varrow::server::ShareServer", text);
}

// The first 32 hex digits of the hash, inside the quotes that belong to an ETag. Equal bytes give
// an equal tag, so publishing unchanged content again still lets browsers keep their copy.
QByteArray strongEtag(const QByteArray &bytes)
{
    return '"' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32) + '"';
}

QByteArray sha256Source(const QByteArray &text)
{
    return "'sha256-" + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64() + "'";
}

// The contents of every <TAG ...>...</TAG> block of `page`, as the browser hashes them for
// the Content-Security-Policy: the bytes between the opening tag's '>' and the closing tag.
QList<QByteArray> inlineBlocks(const QByteArray &page, const QByteArray &tag)
{
    QList<QByteArray> blocks;
    const QByteArray open = '<' + tag;
    const QByteArray close = "</" + tag;
    qsizetype at = 0;
    // For "style" in "<style>a{}</style>": at is 0, after and start are 6, end is 10, so the block
    // is the 3 bytes from 7, and the search goes on at 17. Tags are matched in lower case only.
    while ((at = page.indexOf(open, at)) >= 0) {
        const qsizetype after = at + open.size();
        if (after >= page.size())
            break;
        const char next = page.at(after);
        if (next != '>' && next != ' ' && next != '\t' && next != '\n') {
            at = after; // <scripts>, <styles>: not the block
            continue;
        }
        const qsizetype start = page.indexOf('>', after);
        if (start < 0)
            break;
        const qsizetype end = page.indexOf(close, start + 1);
        // A block that is never closed ends the search; the blocks found so far are returned.
        if (end < 0)
            break;
        blocks.append(page.mid(start + 1, end - start - 1));
        at = end + close.size();
    }
    return blocks;
}

// Allows exactly the script and style blocks found in this page, by their hashes. The hashes come
// from the page itself, so a changed page needs no change here; a kind with no blocks gets 'none'.
QByteArray pagePolicy(const QByteArray &page)
{
    auto sources = [&page](const QByteArray &tag) {
        QByteArray list;
        for (const QByteArray &block : inlineBlocks(page, tag))
            list += ' ' + sha256Source(block);
        return list.isEmpty() ? QByteArray(" 'none'") : list;
    };
    // The page keeps its style in its one block: no style attribute passes.
    return "default-src 'none'; script-src" + sources("script") + "; style-src" + sources("style")
           + "; style-src-attr 'none'; connect-src 'self'; img-src data:; base-uri 'none';"
             " form-action 'none'; frame-ancestors 'none'";
}

// What nothing of ours ever needs: no script, style or frame at all.
constexpr const char *kClosedPolicy = "default-src 'none'; frame-ancestors 'none'";

} // namespace

// All that a request can need, worked out once at publishing, so that answering hashes nothing.
// Its members are const, which lets several responses and threads share one without a lock.
class Snapshot
{
  public:
    explicit Snapshot(const racefiles::SharedResults &content)
        : page(content.page)
        , json(content.json)
        , live(content.live)
        , pageTag(strongEtag(page))
        , jsonTag(strongEtag(json))
        , liveTag(strongEtag(live))
        , policy(pagePolicy(page))
    {
    }

    // The bodies must stay declared before the tags and the policy: members are initialised in
    // this order, and the later ones are computed from page, json and live.
    const QByteArray page, json, live;
    const QByteArray pageTag, jsonTag, liveTag;
    const QByteArray policy;
};

std::shared_ptr<const Snapshot> makeSnapshot(const racefiles::SharedResults &content)
{
    return std::make_shared<const Snapshot>(content);
}

Route routeOf(const QByteArray &target)
{
    // The query (a cache breaker a browser may add) names nothing; the path must be one of
    // ours exactly, as sent: no decoding, no folding of "..", no other spelling.
    const qsizetype query = target.indexOf('?');
    // In "/live.json?t=5" the '?' is at 10, so the path is "/live.json".
    const QByteArray path = query < 0 ? target : target.left(query);
    if (path == "/" || path == "/index.html")
        return Route::Page;
    if (path == "/results.json")
        return Route::Json;
    if (path == "/live.json")
        return Route::Live;
    return Route::NotFound;
}

namespace {

// Whether an If-None-Match list names `etag` (weak comparison, as the header asks).
bool matches(const QByteArray &ifNoneMatch, const QByteArray &etag)
{
    if (ifNoneMatch.isEmpty() || etag.isEmpty())
        return false;
    // Splitting at commas is enough because our tags are quoted hex digits. The list W/"a1", "b2"
    // is tried as "a1" and then "b2", each with its quotes.
    for (QByteArray tag : ifNoneMatch.split(',')) {
        tag = tag.trimmed();
        if (tag == "*")
            return true;
        if (tag.startsWith("W/"))
            tag = tag.mid(2);
        if (tag == etag)
            return true;
    }
    return false;
}

Reply plain(int status, const char *text)
{
    Reply reply;
    reply.status = status;
    reply.contentType = "text/plain; charset=utf-8";
    reply.body = text;
    reply.contentLength = reply.body.size();
    return reply;
}

} // namespace

// Decides the reply from its arguments alone, without a connection. The order of checks sets the
// status: a wrong method gives 405 even for an unknown path, and an unknown path gives 404 even
// before anything is published.
Reply answer(const Snapshot *snapshot, const QByteArray &method, const QByteArray &target,
             const QByteArray &ifNoneMatch)
{
    const bool head = method == "HEAD";
    if (method != "GET" && !head)
        return plain(405, "Only GET and HEAD are answered here.\n");
    const Route route = routeOf(target);
    if (route == Route::NotFound)
        return plain(404, "Not found.\n");
    if (!snapshot)
        return plain(503, "No results are shared yet.\n");

    Reply reply;
    // Marks a reply about one of the three documents. It is set before the 304 check, so an
    // unchanged document also gets its ETag header and counts its client.
    reply.resource = true;
    const QByteArray *bytes = nullptr;
    switch (route) {
    case Route::Page:
        bytes = &snapshot->page;
        reply.etag = snapshot->pageTag;
        reply.contentType = "text/html; charset=utf-8";
        break;
    case Route::Json:
        bytes = &snapshot->json;
        reply.etag = snapshot->jsonTag;
        reply.contentType = "application/json";
        break;
    case Route::Live:
    // NotFound has returned above; listing it here covers the whole enum and leaves bytes set on
    // every path.
    case Route::NotFound:
        bytes = &snapshot->live;
        reply.etag = snapshot->liveTag;
        reply.contentType = "application/json";
        break;
    }
    // The tag stays in the reply while the type is cleared and no body is set: a 304 only confirms
    // the copy the browser has.
    if (matches(ifNoneMatch, reply.etag)) {
        reply.status = 304;
        reply.contentType.clear();
        return reply;
    }
    reply.status = 200;
    reply.contentLength = bytes->size();
    // HEAD reports the length a GET would have, with an empty body.
    if (!head)
        reply.body = *bytes; // shares the snapshot's bytes: no copy
    return reply;
}

// The snapshot must be the one that answer was given, since the page is recognised by its tag.
QList<std::pair<QByteArray, QByteArray>> replyHeaders(const Snapshot *snapshot, const Reply &reply)
{
    using Header = std::pair<QByteArray, QByteArray>;
    QList<Header> headers{
        Header("X-Content-Type-Options", "nosniff"),
        Header("Referrer-Policy", "no-referrer"),
    };
    // A 304 for the page carries the tag as well, so it repeats the page's own policy and not the
    // closed one.
    const bool page = reply.resource && snapshot && reply.etag == snapshot->pageTag;
    headers.append(
        Header("Content-Security-Policy", page ? snapshot->policy : QByteArray(kClosedPolicy)));
    if (!reply.contentType.isEmpty())
        headers.append(Header("Content-Type", reply.contentType));
    if (reply.resource) {
        // With no-cache a browser may keep its copy but must ask before using it, which is what
        // the ETag and the 304 serve. Errors get no-store, so an early 503 is not remembered.
        headers.append(Header("Cache-Control", "no-cache"));
        headers.append(Header("ETag", reply.etag));
    } else {
        headers.append(Header("Cache-Control", "no-store"));
    }
    if (reply.status == 405)
        headers.append(Header("Allow", "GET, HEAD"));
    return headers;
}

// What the library's thread and the callers share. Each mutex guards its own data and the two are
// never held together. The limits are settled before a daemon starts, so handle reads them without
// a lock.
struct ShareServer::State
{
    explicit State(ShareLimits l)
        : limits(l)
    {
    }

    ShareLimits limits;
    MHD_Daemon *daemon = nullptr;
    QHostAddress address;
    quint16 port = 0;

    mutable std::mutex snapshotMutex;
    std::shared_ptr<const Snapshot> snapshot;

    // Returns a counted copy, so the lock lasts only for that copy and the caller's snapshot
    // survives a later publish.
    std::shared_ptr<const Snapshot> current() const
    {
        const std::lock_guard lock(snapshotMutex);
        return snapshot;
    }

    // The clients that asked, by address, with the time they last did.
    mutable std::mutex clientsMutex;
    std::unordered_map<std::string, std::chrono::steady_clock::time_point> clients;
    std::chrono::steady_clock::time_point lastPrune;

    void noteClient(const sockaddr *address)
    {
        if (!address)
            return;
        std::string key;
        if (address->sa_family == AF_INET) {
            const auto *in = reinterpret_cast<const sockaddr_in *>(address);
            // The key is the raw address, 4 or 16 bytes, without the port: one phone opening
            // several connections counts once.
            key.assign(reinterpret_cast<const char *>(&in->sin_addr), sizeof in->sin_addr);
        } else if (address->sa_family == AF_INET6) {
            const auto *in6 = reinterpret_cast<const sockaddr_in6 *>(address);
            key.assign(reinterpret_cast<const char *>(&in6->sin6_addr), sizeof in6->sin6_addr);
        } else {
            // Other socket families share this one key; at 5 bytes it cannot equal an IPv4 or IPv6
            // key.
            key = "local";
        }
        const auto now = std::chrono::steady_clock::now();
        const std::lock_guard lock(clientsMutex);
        clients[key] = now;
        // Sweeps at most once in 5 seconds, so a busy server does not walk the map for every
        // request. A request at second 100, with the last sweep at 94, drops the clients last seen
        // before second 40.
        if (now - lastPrune > std::chrono::seconds(5)) {
            std::erase_if(clients, [now](const auto &entry) {
                return now - entry.second > std::chrono::seconds(60);
            });
            lastPrune = now;
        }
    }

    int recentClients() const
    {
        const auto now = std::chrono::steady_clock::now();
        const std::lock_guard lock(clientsMutex);
        // Checks the age again because sweeping happens only when a request comes in: without
        // requests the count must still fall to 0.
        return int(std::count_if(clients.begin(), clients.end(), [now](const auto &entry) {
            return now - entry.second <= std::chrono::seconds(60);
        }));
    }
};

namespace {

// The path as it arrived: no decoding, so "%2e%2e" stays what it is and matches no route.
size_t keepEscapes(void *, MHD_Connection *, char *uri)
{
    // The library takes the returned number as the length of the decoded text; the full length
    // keeps the text whole.
    return std::strlen(uri);
}

void releaseSnapshot(void *cls)
{
    // Called by the library when it is done with the response. This may be the last hold on a
    // replaced snapshot, which is then freed here.
    delete static_cast<std::shared_ptr<const Snapshot> *>(cls);
}

// Picks the prepared bytes for one request: nothing here waits, reads a file or writes.
MHD_Result handle(void *cls, MHD_Connection *connection, const char *url, const char *method,
                  const char *, const char *, size_t *uploadSize, void **requestState)
{
    // The pointer that startDaemon registered.
    auto *state = static_cast<ShareServer::State *>(cls);
    // A body (which no method of ours takes) is refused before it is read.
    if (uploadSize && *uploadSize != 0 && *requestState)
        *uploadSize = 0;
    *requestState = state;

    // Taken once for the whole request, so that body, tag and policy belong together even if
    // publish runs in between.
    std::shared_ptr<const Snapshot> snapshot = state->current();
    const QByteArray target(url);
    Reply reply;
    if (target.size() > qsizetype(state->limits.maxRequestLine)) {
        reply.status = 414;
        reply.contentType = "text/plain; charset=utf-8";
        reply.body = "The address asked for is too long.\n";
    } else {
        const char *ifNoneMatch =
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "If-None-Match");
        // Without the header the pointer is null and the QByteArray empty, which matches takes as
        // no condition.
        reply = answer(snapshot.get(), QByteArray(method), target, QByteArray(ifNoneMatch));
    }
    // Only a 200 or 304 for a document counts a client; errors do not.
    if (reply.resource) {
        const MHD_ConnectionInfo *info =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        state->noteClient(info ? info->client_addr : nullptr);
    }

    MHD_Response *response = nullptr;
    if (reply.resource && reply.status == 200) {
        // The body is the snapshot's own bytes, kept alive until the answer is sent even if
        // a new snapshot is published meanwhile. HEAD gets the same response: the library
        // sends its Content-Length and leaves the body out.
        const Route route = routeOf(target);
        // The bytes are picked from the snapshot again, not from the reply, because the reply's
        // body is empty for HEAD and the response needs the real length.
        const QByteArray &bytes = route == Route::Page   ? snapshot->page
                                  : route == Route::Json ? snapshot->json
                                                         : snapshot->live;
        response = MHD_create_response_from_buffer_with_free_callback_cls(
            size_t(bytes.size()), const_cast<char *>(bytes.constData()), &releaseSnapshot,
            new std::shared_ptr<const Snapshot>(snapshot));
    } else {
        // Here the text belongs to the local reply, which is gone when this function returns, so
        // the library has to copy it.
        response = MHD_create_response_from_buffer(size_t(reply.body.size()),
                                                   const_cast<char *>(reply.body.constData()),
                                                   MHD_RESPMEM_MUST_COPY);
    }
    // MHD_NO makes the library close the connection without an answer.
    if (!response)
        return MHD_NO;
    for (const auto &[name, value] : replyHeaders(snapshot.get(), reply))
        MHD_add_response_header(response, name.constData(), value.constData());
    const MHD_Result queued = MHD_queue_response(connection, unsigned(reply.status), response);
    // Gives up only this function's hold; a queued response is kept by the library until it is
    // sent.
    MHD_destroy_response(response);
    return queued;
}

QString startFailure(const QHostAddress &address, quint16 port, int error)
{
    // An IPv6 address gets brackets, as in "[::1]", to keep its colons apart from the text around
    // it.
    const QString where = address.protocol() == QAbstractSocket::IPv6Protocol
                              ? QStringLiteral("[%1]").arg(address.toString())
                              : address.toString();
    switch (error) {
    case EADDRINUSE:
        return tr("Unable to share the results on port %1: another program uses that port. "
                  "Choose another port.")
            .arg(port);
    case EADDRNOTAVAIL:
        return tr("Unable to share the results on %1: that address is not one of this "
                  "computer's.")
            .arg(where);
    case EACCES:
        return tr("Unable to share the results on port %1: ports below 1024 need the "
                  "administrator's rights. Choose a port from 1024 up.")
            .arg(port);
    default:
        return tr("Unable to share the results on %1 port %2: %3")
            .arg(where)
            .arg(port)
            .arg(qt_error_string(error));
    }
}

} // namespace

ShareServer::ShareServer(ShareLimits limits)
    : m_state(std::make_unique<State>(limits))
{
    // A timeout of 0 would mean none at all to the library. The clamp turns 0 into 1 second and 60
    // into 15.
    m_state->limits.idleTimeout =
        std::clamp(m_state->limits.idleTimeout, std::chrono::seconds(1), std::chrono::seconds(15));
}

ShareServer::~ShareServer()
{
    // Stopping ends the library's thread, which uses State through a plain pointer, so it must
    // happen before m_state is destroyed.
    stop();
}

namespace {

MHD_Daemon *startDaemon(ShareServer::State *state, unsigned flags, intptr_t listenSocket)
{
    const ShareLimits &limits = state->limits;
    std::vector<MHD_OptionItem> options{
        {MHD_OPTION_CONNECTION_LIMIT, limits.totalConnections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits.connectionsPerAddress, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, intptr_t(limits.connectionMemory), nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, intptr_t(limits.idleTimeout.count()), nullptr},
        {MHD_OPTION_STRICT_FOR_CLIENT, 1, nullptr},
        // In the options table a callback goes in the value, its argument in the pointer.
        {MHD_OPTION_UNESCAPE_CALLBACK, reinterpret_cast<intptr_t>(&keepEscapes), nullptr},
    };
    // startWithoutListening passes -1, and the option is then left out.
    if (listenSocket >= 0)
        options.push_back({MHD_OPTION_LISTEN_SOCKET, listenSocket, nullptr});
    // The library reads the table up to this entry, so it must stay last, after the optional
    // socket.
    options.push_back({MHD_OPTION_END, 0, nullptr});
    return MHD_start_daemon(flags, 0, nullptr, nullptr, &handle, state, MHD_OPTION_ARRAY,
                            options.data(), MHD_OPTION_END);
}

} // namespace

Result<void> ShareServer::start(const QHostAddress &address, quint16 port)
{
    // Frees the old socket first, so a restart on the same port does not collide with itself.
    stop();
    // The socket is bound here rather than by the library, so that a failure says why.
    const bool six = address.protocol() == QAbstractSocket::IPv6Protocol;
    // Large enough for either address family, and zeroed so that fields not set below are 0.
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (six) {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, bytes.c, sizeof bytes.c);
        in6->sin6_scope_id = address.scopeId().toUInt();
        length = sizeof(sockaddr_in6);
    } else {
        auto *in = reinterpret_cast<sockaddr_in *>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        // toIPv4Address returns a number in the host's byte order, hence htonl; the 16 IPv6 bytes
        // above are in network order and are copied as they are.
        in->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    }
    const NativeSocket fd = openStreamSocket(six ? AF_INET6 : AF_INET);
    if (fd == kNoSocket)
        return runtimeFailure(startFailure(address, port, lastSocketError()));
    // The options take effect at bind, so they come before it.
    holdPortAlone(fd);
    if (six)
        onlyIpv6(fd);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&storage), length) != 0 || ::listen(fd, 64) != 0) {
        // Read before closing the socket, since closing may replace the error.
        const int error = lastSocketError();
        closeSocket(fd);
        return runtimeFailure(startFailure(address, port, error));
    }
    // With port 0 the system picks a free port; asking the socket gives the number that port and
    // url report.
    sockaddr_storage bound{};
    socklen_t boundLength = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&bound), &boundLength);
    const quint16 boundPort = ntohs(six ? reinterpret_cast<sockaddr_in6 *>(&bound)->sin6_port
                                        : reinterpret_cast<sockaddr_in *>(&bound)->sin_port);

    // The library runs its own thread, so start returns at once and handle runs beside the caller.
    // The ITC flag gives other threads a channel to wake it.
    const unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC | (six ? MHD_USE_IPv6 : 0);
    m_state->daemon = startDaemon(m_state.get(), flags, static_cast<intptr_t>(fd));
    if (!m_state->daemon) {
        closeSocket(fd);
        // If errno is 0, EINVAL takes its place so that the message still ends with a reason.
        return runtimeFailure(startFailure(address, port, errno ? errno : EINVAL));
    }
    m_state->address = address;
    m_state->port = boundPort;
    return {};
}

Result<void> ShareServer::startWithoutListening()
{
    stop();
    // No socket listens here: the server answers only on connections handed to addConnection, and
    // its port stays 0.
    m_state->daemon = startDaemon(
        m_state.get(), MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC | MHD_USE_NO_LISTEN_SOCKET, -1);
    if (!m_state->daemon)
        return runtimeFailure(tr("Unable to start the results server."));
    m_state->address = QHostAddress(QHostAddress::LocalHost);
    m_state->port = 0;
    return {};
}

// Needs a running daemon. Once passed on, the socket belongs to the library, which also closes it;
// when no daemon runs, it stays with the caller. The peer is taken as IPv4 and is the address that
// the connection limit and the client count see.
bool ShareServer::addConnection(int socket, const QHostAddress &peer)
{
    if (!m_state->daemon)
        return false;
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_addr.s_addr = htonl(peer.toIPv4Address());
    return MHD_add_connection(m_state->daemon, static_cast<MHD_socket>(socket),
                              reinterpret_cast<sockaddr *>(&in), sizeof in)
           == MHD_YES;
}

void ShareServer::stop()
{
    if (!m_state->daemon)
        return;
    // The library closes the listening socket it was given.
    MHD_stop_daemon(m_state->daemon);
    // The snapshot and the client times are kept, so a later start serves the last published
    // results at once.
    m_state->daemon = nullptr;
    m_state->port = 0;
}

bool ShareServer::isRunning() const
{
    return m_state->daemon != nullptr;
}

quint16 ShareServer::port() const
{
    return m_state->port;
}

QUrl ShareServer::url() const
{
    if (!isRunning())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_state->address.toString());
    url.setPort(m_state->port);
    url.setPath(QStringLiteral("/"));
    return url;
}

void ShareServer::publish(const racefiles::SharedResults &content)
{
    // Built before the lock is taken, so requests wait for a pointer swap and not for the hashing.
    // It may run with no daemon: the results then wait for the next start.
    auto snapshot = std::make_shared<const Snapshot>(content);
    const std::lock_guard lock(m_state->snapshotMutex);
    m_state->snapshot = std::move(snapshot);
}

int ShareServer::phonesLastMinute() const
{
    return m_state->recentClients();
}

QList<QHostAddress> shareAddresses()
{
    // Gathered apart to fix the order of the result: IPv4 first, then IPv6, loopback last.
    // Link-local IPv6 addresses are left out.
    QList<QHostAddress> four, fourLoopback, six;
    // ("interface" is a keyword-like macro in Windows' headers.)
    for (const QNetworkInterface &card : QNetworkInterface::allInterfaces()) {
        const auto flags = card.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry &entry : card.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                (address.isLoopback() ? fourLoopback : four).append(address);
            else if (address.protocol() == QAbstractSocket::IPv6Protocol && !address.isLoopback()
                     && !address.isLinkLocal())
                six.append(address);
        }
    }
    // Guarantees that the list is never empty, even with no network card up.
    if (fourLoopback.isEmpty())
        fourLoopback.append(QHostAddress(QHostAddress::LocalHost));
    return four + six + fourLoopback;
}

QHostAddress defaultRouteAddress()
{
#ifdef Q_OS_LINUX
    // Each line: interface, destination, gateway, flags ... mask, in hexadecimal. The
    // default route has destination and mask 0 and is up.
    QFile routes(QStringLiteral("/proc/net/route"));
    if (routes.open(QIODevice::ReadOnly)) {
        routes.readLine(); // the headings
        int bestMetric = INT_MAX;
        QString bestInterface;
        while (!routes.atEnd()) {
            // simplified turns tabs and the line's end into plain single spaces, so split gives
            // one entry per column. Used are 0 the interface, 1 the destination, 3 the flags, 6
            // the metric and 7 the mask.
            const QList<QByteArray> fields = routes.readLine().simplified().split(' ');
            if (fields.size() < 8)
                continue;
            bool ok = false;
            const uint flags = fields[3].toUInt(&ok, 16);
            const int metric = fields[6].toInt();
            // Bit 1 of the flags means up: 0003 passes, 0002 does not. Of default routes with
            // metrics 600 and 100 the one with 100 wins; on a tie the first stays.
            if (fields[1] == "00000000" && fields[7] == "00000000" && (flags & 1u) != 0
                && metric < bestMetric) {
                bestMetric = metric;
                bestInterface = QString::fromLatin1(fields[0]);
            }
        }
        // With no default route, or no IPv4 address on its interface, control falls through to the
        // general list at the end.
        if (!bestInterface.isEmpty()) {
            const QNetworkInterface card = QNetworkInterface::interfaceFromName(bestInterface);
            for (const QNetworkAddressEntry &entry : card.addressEntries()) {
                if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                    return entry.ip();
            }
        }
    }
#else
    // The address the system would send from towards a documentation address: a UDP
    // "connection" only looks the route up and sends nothing.
    QUdpSocket probe;
    probe.connectToHost(QHostAddress(QStringLiteral("192.0.2.1")), 9);
    // Waits at most 200 ms; without a usable local address the general list decides.
    if (probe.waitForConnected(200) && !probe.localAddress().isNull()
        && !probe.localAddress().isLoopback())
        return probe.localAddress();
#endif
    return shareAddresses().value(0, QHostAddress(QHostAddress::LocalHost));
}

} // namespace varrow::server
