#pragma once

#include "output/SharedResults.h"
#include "platform/Result.h"

#include <QHostAddress>
#include <QList>
#include <QUrl>
#include <QtGlobal>
#include <chrono>
#include <memory>

// The results on the track's network: a read-only web server inside the program that answers
// a closed table of names (the results page, its JSON and the small file the page polls)
// from prepared bytes in memory. Nothing it answers touches the disk, writes anything or
// changes a setting; every other name is "not found" and every method but GET and HEAD is
// refused.
//
// The network it runs on is one everyone at the track can join, so every resource a client
// can hold is capped where the server is made: connections in all and per address, the
// memory of one connection (which bounds its request line and headers), and how long a
// connection may stay silent. Memory is then bounded by the caps, whatever clients send.
namespace varrow::server {

struct ShareLimits
{
    // Connections open at once, from everyone. Three hundred phones that poll every few
    // seconds hold a handful at a time; the rest is room for slow networks.
    unsigned totalConnections = 256;
    // Connections open at once from one address: a phone's browser opens up to six; the
    // rest is room for a few phones behind one access point's address translation.
    unsigned connectionsPerAddress = 16;
    // The memory of one connection, which holds its request line and headers while they
    // arrive; a request that does not fit is refused (414 or 431).
    std::size_t connectionMemory = std::size_t{16} * 1024;
    // The longest request line (method, path, version) answered; a longer one gets 414.
    std::size_t maxRequestLine = 2048;
    // A connection silent this long is closed (whole seconds, 1 to 15).
    std::chrono::seconds idleTimeout{10};
};

// How the server answers one request, decided from its method, target and the
// If-None-Match header alone: what the request handler and the fuzz target share.
enum class Route {
    Page,     // "/" and "/index.html": the results page
    Json,     // "/results.json": the race data
    Live,     // "/live.json": the small file the page polls
    NotFound, // anything else
};
// The route of a request target as it arrives (never decoded: "%2e%2e" is no name of ours).
Route routeOf(const QByteArray &target);

struct Reply
{
    int status = 404;
    QByteArray contentType; // empty for answers without a body of ours
    QByteArray body;        // empty for HEAD and 304, though Content-Length says the size
    qsizetype contentLength = 0;
    QByteArray etag;       // the resource's strong ETag (with its quotes), empty if none
    bool resource = false; // one of the routes: carries the caching and security headers
};

// The served resources as one immutable snapshot, with their ETags and the page's
// Content-Security-Policy (the hashes of its own inline style and script).
class Snapshot;
std::shared_ptr<const Snapshot> makeSnapshot(const racefiles::SharedResults &content);

// Answers a request against `snapshot` (may be null: nothing published yet is 503).
Reply answer(const Snapshot *snapshot, const QByteArray &method, const QByteArray &target,
             const QByteArray &ifNoneMatch);

// The headers every answer carries, and those of the routes' answers.
QList<std::pair<QByteArray, QByteArray>> replyHeaders(const Snapshot *snapshot, const Reply &reply);

class ShareServer
{
  public:
    explicit ShareServer(ShareLimits limits = {});
    ~ShareServer(); // stops
    ShareServer(const ShareServer &) = delete;
    ShareServer &operator=(const ShareServer &) = delete;

    // Starts listening on `address` and `port` (0: a free port the system picks). The
    // failure's text says why (the port is in use, the address is not this computer's...).
    Result<void> start(const QHostAddress &address, quint16 port);
    // Starts without a listening socket: connections come only through addConnection()
    // (the fuzz target and tests hand it one end of a socket pair).
    Result<void> startWithoutListening();
    // Serves an already connected socket as if it came from `peer` (IPv4); the server
    // closes it. False when it was not taken.
    bool addConnection(int socket, const QHostAddress &peer);
    void stop();
    bool isRunning() const;
    quint16 port() const;
    QUrl url() const; // http://address:port/

    // Swaps in a new snapshot of what is served; requests under way finish with the old one.
    // Safe from any thread.
    void publish(const racefiles::SharedResults &content);

    // The distinct client addresses that asked in the last 60 seconds.
    int phonesLastMinute() const;

    struct State;

  private:
    std::unique_ptr<State> m_state;
};

// This computer's addresses a phone on the same network can reach: IPv4 first, those not
// on loopback first, then IPv6 (not link-local, which needs a zone a browser cannot take).
QList<QHostAddress> shareAddresses();

// The address of the interface on the default route (the one a phone on the track's
// network most likely reaches), or the first of shareAddresses() where that is not known.
QHostAddress defaultRouteAddress();

inline constexpr quint16 kDefaultSharePort = 8080;

} // namespace varrow::server
