// The results server over real sockets on loopback: what it answers to good and bad
// requests, the headers it promises, ETags, HEAD, the caps on connections and the idle
// time-out, and that a race file's texts reach the page as text.
#include "RawHttp.h"
#include "Scenario.h"
#include "TempDir.h"
#include "output/RaceResults.h"
#include "output/SharedResults.h"
#include "server/ShareServer.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <thread>

using namespace varrow;
using namespace varrow::test;
using namespace std::chrono_literals;

namespace {

namespace rf = sim::racefile;

// Two-lane, ET installed: the left lane's entry field is what a timing system could send
// and a browser would read as markup.
QByteArray markupEntryFile(const std::string &entry = "\"><b>")
{
    // The entry `"><b>` is five characters long, like `  214` in the other lane, so the record
    // keeps the width a plain entry gives it. The default argument lets a test swap in a harmless
    // entry and change nothing else in the file.
    const rf::Lane left{'L', entry, "0950", "00512", "13245", "09987"};
    const rf::Lane right{'R', "  214", "1010", "00431", "12890", "10254"};
    return QByteArray::fromStdString(rf::fileHeader(2, '0', '8', '0')
                                     + rf::twoLaneRecord(left, right, 'L', "00012"));
}

// The same header and times as the first file, but plain entries and different closing fields, so
// that publishing both files gives results that differ from those of the first alone.
QByteArray secondFile()
{
    const rf::Lane left{'L', "  777", "0950", "00512", "13245", "09987"};
    const rf::Lane right{'R', "  888", "1010", "00431", "12890", "10254"};
    return QByteArray::fromStdString(rf::fileHeader(2, '0', '8', '0')
                                     + rf::twoLaneRecord(left, right, 'R', "00140"));
}

// Whether any string in `value`, however deep, is `text`.
bool holdsString(const QJsonValue &value, const QString &text)
{
    // The whole string has to match, not a part of it, so a text that was escaped once too often
    // or cut short does not count as found.
    if (value.isString())
        return value.toString() == text;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::any_of(array.begin(), array.end(),
                           [&](const QJsonValue &item) { return holdsString(item, text); });
    }
    // Iterating a QJsonObject yields its values, so a text that appears only as a key is not
    // found.
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::any_of(object.begin(), object.end(),
                           [&](const QJsonValue &item) { return holdsString(item, text); });
    }
    // Numbers, booleans and null end the recursion here.
    return false;
}

// Goes through the real reader and renderer, so the tests serve what a race file on disk turns
// into and not a hand-made page. The names are relative to `dir`, and their files must have been
// written before the call.
racefiles::SharedResults sharedOf(const TempDir &dir, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths.append(dir.filePath(name));
    return racefiles::renderSharedResults(racefiles::readRaceResults(paths, u'.'), u'.');
}

// GoogleTest builds a new fixture for each test, so each one has its own folder and may add files
// to it. Both race files are written up front, but startServer publishes only the first; the
// second is there for tests that need the results to change.
class ServerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        dir.writeFile(QStringLiteral("RACE01.txt"), markupEntryFile());
        dir.writeFile(QStringLiteral("RACE02.txt"), secondFile());
    }

    // Starts `server` on a free loopback port with the first race file published.
    quint16 startServer(server::ShareServer &server)
    {
        // Publishing comes before starting, so no request can meet a server that has nothing to
        // show; the test for that state starts its server itself.
        server.publish(sharedOf(dir, {QStringLiteral("RACE01.txt")}));
        // Port 0 lets the system pick a free port, so tests running side by side do not collide.
        // Callers must use the returned number.
        const Result<void> started = server.start(QHostAddress(QHostAddress::LocalHost), 0);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
        // need a void function.
        EXPECT_TRUE(started) << started.error().toStdString();
        EXPECT_NE(server.port(), 0);
        return server.port();
    }

    TempDir dir;
};

// One row of the route table. Requests that must succeed are in it too, with status 200.
struct BadRequest
{
    const char *what;
    QByteArray request;
    int status; // 0: closed without an answer
};

TEST_F(ServerTest, AnswersOnlyItsRoutesAndOnlyToGetAndHead)
{
    server::ShareServer server;
    const quint16 port = startServer(server);
    // With its slash this target is 3001 bytes, which the server can still read whole and refuses
    // for its length. The 40000-byte ones overflow the connection's memory, and the status then
    // tells where: 414 for the request line, 431 for the headers.
    const QByteArray longPath = '/' + QByteArray(3000, 'a');
    const QByteArray hugeTarget = '/' + QByteArray(40000, 'a');
    const QByteArray hugeHeader = "X-Filler: " + QByteArray(40000, 'b') + "\r\n";
    // Targets are compared as sent, apart from the query. `%69` is the letter i, so a server that
    // decoded first would find /index.html and answer 200; the 404 shows that it does not. In the
    // same way `/index.html/../results.json` must not be folded into a route.
    const std::vector<BadRequest> cases{
        {"the page", getRequest("/"), 200},
        {"the page by name", getRequest("/index.html"), 200},
        {"the data", getRequest("/results.json"), 200},
        {"the live file", getRequest("/live.json"), 200},
        {"the live file with a cache breaker", getRequest("/live.json?t=1734523"), 200},
        {"POST", getRequest("/", "Content-Length: 3\r\n", "POST") + "a=b", 405},
        {"PUT", getRequest("/results.json", "Content-Length: 0\r\n", "PUT"), 405},
        {"DELETE", getRequest("/results.json", {}, "DELETE"), 405},
        {"OPTIONS", getRequest("/", {}, "OPTIONS"), 405},
        {"TRACE", getRequest("/", {}, "TRACE"), 405},
        {"a method of no one's", getRequest("/", {}, "BREW"), 405},
        {"lower-case get", getRequest("/", {}, "get"), 405},
        {"dot-dot", getRequest("/.."), 404},
        {"dot-dot into the system", getRequest("/../../etc/passwd"), 404},
        {"encoded dots", getRequest("/%2e%2e/%2e%2e/etc/passwd"), 404},
        {"encoded dots and slashes", getRequest("/..%2f..%2fetc/passwd"), 404},
        {"upper-case encoding", getRequest("/%2E%2E%2Fetc%2Fpasswd"), 404},
        {"encoded name of a route", getRequest("/%69ndex.html"), 404},
        {"backslashes", getRequest(R"(/..\..\etc\passwd)"), 404},
        {"backslash before a route", getRequest("/\\index.html"), 404},
        {"a route's folder", getRequest("/results.json/"), 404},
        {"through a route", getRequest("/index.html/../results.json"), 404},
        {"double slash", getRequest("//"), 404},
        {"another letter case", getRequest("/INDEX.HTML"), 404},
        {"a file of the folder", getRequest("/RACE01.txt"), 404},
        {"an absolute URL", getRequest("http://127.0.0.1/"), 404},
        {"an absolute URL elsewhere", getRequest("http://example.com/index.html"), 404},
        {"an asterisk", getRequest("*"), 404},
        {"an overlong path", getRequest(longPath), 414},
        {"a request line beyond the connection's memory", getRequest(hugeTarget), 414},
        {"headers beyond the connection's memory", getRequest("/", hugeHeader), 431},
        {"no Host header", "GET / HTTP/1.1\r\nConnection: close\r\n\r\n", 400},
        // The library closes a connection whose first line is no request at all.
        {"not HTTP at all", "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 0},
    };
    for (const BadRequest &c : cases) {
        // A fresh connection for each row, so a request that makes the server close or lose its
        // place in the stream cannot spoil the next row.
        RawConnection connection(port);
        ASSERT_TRUE(connection.connected());
        const HttpAnswer answer = connection.exchange(c.request);
        // Only the first 300 bytes are printed, enough for the status line and some headers
        // without a whole page in the log.
        EXPECT_EQ(answer.status, c.status) << c.what << "\n" << answer.raw.left(300).toStdString();
        // The published file's name serves as the marker. One of the rows asks for /RACE01.txt, so
        // a refusal that repeated the requested path would fail here as well.
        if (answer.status >= 400) {
            // A refusal never carries one of the resources.
            EXPECT_FALSE(answer.body.contains("RACE01")) << c.what;
        }
        // HTTP requires a 405 to name the methods that are allowed.
        if (answer.status == 405) {
            EXPECT_EQ(answer.header("Allow"), "GET, HEAD") << c.what;
        }
    }
}

TEST_F(ServerTest, GoodAnswersCarryTheSecurityAndCachingHeaders)
{
    server::ShareServer server;
    const quint16 port = startServer(server);
    struct Resource
    {
        QByteArray target;
        QByteArray type;
    };
    for (const Resource &r :
         {Resource{"/", "text/html; charset=utf-8"}, Resource{"/results.json", "application/json"},
          Resource{"/live.json", "application/json"}}) {
        const HttpAnswer answer = fetch(port, r.target);
        // ASSERT, since the header checks below mean nothing on an error answer.
        ASSERT_EQ(answer.status, 200) << r.target.toStdString();
        EXPECT_EQ(answer.header("Content-Type"), r.type) << r.target.toStdString();
        EXPECT_EQ(answer.header("X-Content-Type-Options"), "nosniff");
        EXPECT_EQ(answer.header("Referrer-Policy"), "no-referrer");
        EXPECT_EQ(answer.header("Cache-Control"), "no-cache");
        // Quotes included and no `W/` in front: the tag must be a strong one of 32 lower-case hex
        // digits.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\"[0-9a-f]{32}\"$"))
                        .match(QString::fromLatin1(answer.header("ETag")))
                        .hasMatch())
            << answer.header("ETag").toStdString();
        EXPECT_EQ(answer.header("Content-Length").toLongLong(), answer.body.size());
        const QByteArray policy = answer.header("Content-Security-Policy");
        // With 'none' as the default, the browser refuses each kind of load that the rest of the
        // policy does not name.
        EXPECT_TRUE(policy.startsWith("default-src 'none'")) << policy.toStdString();
        EXPECT_FALSE(policy.contains("unsafe-inline")) << policy.toStdString();
        EXPECT_FALSE(policy.contains("unsafe-eval")) << policy.toStdString();
    }

    // The page's policy allows exactly its own inline style and script, by their hashes.
    const HttpAnswer page = fetch(port, "/");
    const QByteArray policy = page.header("Content-Security-Policy");
    for (const char *tag : {"style", "script"}) {
        // `%1` becomes the tag's name in both places. The lazy `.*?` ends each block at its first
        // closing tag, where a greedy match would run on to the last one, and the dot has to match
        // line breaks because a block can span many lines.
        const QRegularExpression block(
            QStringLiteral("<%1[^>]*>(.*?)</%1>").arg(QLatin1String(tag)),
            QRegularExpression::DotMatchesEverythingOption);
        auto blocks = block.globalMatch(QString::fromUtf8(page.body));
        int count = 0;
        while (blocks.hasNext()) {
            const QByteArray content = blocks.next().captured(1).toUtf8();
            // A browser hashes the exact text between the tags, blanks and line breaks included,
            // and compares it with the Base64 form in the policy. A change to a block without a
            // new hash would leave the page unstyled or its script not run.
            const QByteArray source =
                "'sha256-"
                + QCryptographicHash::hash(content, QCryptographicHash::Sha256).toBase64() + "'";
            EXPECT_TRUE(policy.contains(source)) << tag << " block " << count;
            ++count;
        }
        // Without this, a page with no such block would pass the loop unchecked.
        EXPECT_GT(count, 0) << tag;
    }
    EXPECT_TRUE(policy.contains("connect-src 'self'"));
}

TEST_F(ServerTest, AnUnchangedResourceIsNotModifiedAndAChangedOneIsSentAgain)
{
    server::ShareServer server;
    const quint16 port = startServer(server);
    for (const QByteArray target : {"/", "/results.json", "/live.json"}) {
        const HttpAnswer first = fetch(port, target);
        const QByteArray etag = first.header("ETag");
        ASSERT_FALSE(etag.isEmpty());

        // The client sends back the tag it was given; the 304 repeats the tag and carries no body.
        const HttpAnswer again = fetch(port, target, "If-None-Match: " + etag + "\r\n");
        EXPECT_EQ(again.status, 304) << target.toStdString();
        EXPECT_TRUE(again.body.isEmpty());
        EXPECT_EQ(again.header("ETag"), etag);
        // If-None-Match may hold a list, and it compares weakly, so `W/` before the right tag
        // still matches. The line after it is the opposite case: a well-formed tag that is not the
        // current one gets the full answer.
        EXPECT_EQ(fetch(port, target, "If-None-Match: \"other\", W/" + etag + "\r\n").status, 304);
        EXPECT_EQ(fetch(port, target, "If-None-Match: \"0123456789abcdef\"\r\n").status, 200);
    }

    const QByteArray oldTag = fetch(port, "/live.json").header("ETag");
    // Published while the server is running: the next request must already see the new results,
    // with no restart.
    server.publish(sharedOf(dir, {QStringLiteral("RACE01.txt"), QStringLiteral("RACE02.txt")}));
    const HttpAnswer changed = fetch(port, "/results.json", "If-None-Match: " + oldTag + "\r\n");
    EXPECT_EQ(changed.status, 200);
    EXPECT_TRUE(changed.body.contains("RACE02.txt"));
    EXPECT_NE(fetch(port, "/live.json").header("ETag"), oldTag);
}

TEST_F(ServerTest, HeadSaysTheSizeAndSendsNoBody)
{
    server::ShareServer server;
    const quint16 port = startServer(server);
    for (const QByteArray target : {"/", "/results.json", "/live.json"}) {
        const HttpAnswer get = fetch(port, target);
        const HttpAnswer head = fetch(port, target, {}, "HEAD");
        EXPECT_EQ(head.status, 200);
        EXPECT_TRUE(head.body.isEmpty()) << target.toStdString();
        // HEAD must announce the length of the body GET would send, not the zero bytes that follow
        // here.
        EXPECT_EQ(head.header("Content-Length").toLongLong(), get.body.size());
        EXPECT_EQ(head.header("ETag"), get.header("ETag"));
    }
}

TEST_F(ServerTest, ARaceFilesTextsStayText)
{
    server::ShareServer server;
    const quint16 port = startServer(server);
    const HttpAnswer page = fetch(port, "/");
    ASSERT_EQ(page.status, 200);
    // Both spellings of an escaped quote are accepted, so the check does not depend on which one
    // the renderer writes.
    EXPECT_TRUE(page.body.contains("&quot;&gt;&lt;b&gt;")
                || page.body.contains("&#34;&gt;&lt;b&gt;"))
        << "the entry is not on the page as text";

    const HttpAnswer json = fetch(port, "/results.json");
    const QJsonDocument data = QJsonDocument::fromJson(json.body);
    ASSERT_TRUE(data.isObject());
    // Parsing undoes JSON's own escapes, so the comparison is with the entry exactly as it stands
    // in the race file. HTML escapes in the JSON would make this fail.
    EXPECT_TRUE(holdsString(data.object(), QStringLiteral("\"><b>")))
        << "the entry is not in the JSON as a string";

    // The same race with a harmless entry: the page's markup is the same, tag for tag.
    dir.writeFile(QStringLiteral("PLAIN.txt"), markupEntryFile("  101"));
    // This replaces the first results, but `page` was fetched before, so both versions are at hand
    // for the comparison.
    server.publish(sharedOf(dir, {QStringLiteral("PLAIN.txt")}));
    const HttpAnswer plain = fetch(port, "/");
    ASSERT_EQ(plain.status, 200);
    // Had the entry gone in raw, each place it appeared would add one `">`, one `<b>` and one `<`
    // to the first page's counts. Equal counts mean that it added no markup.
    for (const QByteArray tag : {"<b>", "<b ", "\">", "<"})
        EXPECT_EQ(page.body.count(tag), plain.body.count(tag)) << tag.toStdString();
}

TEST_F(ServerTest, NothingPublishedYetIsUnavailableNotEmpty)
{
    server::ShareServer server;
    // Started directly, because startServer would publish first.
    ASSERT_TRUE(server.start(QHostAddress(QHostAddress::LocalHost), 0));
    EXPECT_EQ(fetch(server.port(), "/").status, 503);
    // An unknown path is still 404 and not 503, so the route is decided before the server looks
    // for results.
    EXPECT_EQ(fetch(server.port(), "/..%2f..%2fetc/passwd").status, 404);
}

TEST_F(ServerTest, CountsTheAddressesThatAskedForTheResults)
{
    server::ShareServer server;
    const quint16 port = startServer(server);
    EXPECT_EQ(server.phonesLastMinute(), 0);
    fetch(port, "/", {}, "GET", "127.0.0.2");
    fetch(port, "/live.json", {}, "GET", "127.0.0.2");
    fetch(port, "/live.json", {}, "GET", "127.0.0.3");
    fetch(port, "/nothing", {}, "GET", "127.0.0.4"); // asked for nothing of ours
    EXPECT_EQ(server.phonesLastMinute(), 2);
}

TEST_F(ServerTest, APortInUseIsRefusedWithTheReason)
{
    server::ShareServer first;
    const quint16 port = startServer(first);
    server::ShareServer second;
    const Result<void> started = second.start(QHostAddress(QHostAddress::LocalHost), port);
    ASSERT_FALSE(started);
    EXPECT_TRUE(started.error().contains(QString::number(port))) << started.error().toStdString();
    EXPECT_TRUE(started.error().contains(QStringLiteral("another program")))
        << started.error().toStdString();
    EXPECT_FALSE(second.isRunning());

    const Result<void> foreign = second.start(QHostAddress(QStringLiteral("192.0.2.7")), 0);
    ASSERT_FALSE(foreign);
    EXPECT_TRUE(foreign.error().contains(QStringLiteral("192.0.2.7")));

    // Stopped, the port is free again at once.
    first.stop();
    // Status 0 means that no answer came.
    EXPECT_EQ(fetch(port, "/").status, 0);
    // The same object starts after two failed attempts, so a failed start must leave it fit for
    // another.
    EXPECT_TRUE(second.start(QHostAddress(QHostAddress::LocalHost), port));
    second.publish(sharedOf(dir, {QStringLiteral("RACE02.txt")}));
    EXPECT_EQ(fetch(port, "/").status, 200);
}

// Whether a fresh connection from `from` is served: a good request answered 200.
bool served(quint16 port, const char *from)
{
    RawConnection connection(port, from);
    // A connection that is turned away at once counts the same as one that is accepted and then
    // closed or left waiting: not served. The 1500 ms bound below keeps a waiting one from hanging
    // the test.
    if (!connection.connected())
        return false;
    connection.send(getRequest("/live.json"));
    return parseAnswer(connection.readUntilClosed(1500ms)).status == 200;
}

TEST_F(ServerTest, OneAddressCannotHoldMoreThanItsShareOfConnections)
{
    server::ShareLimits limits;
    limits.connectionsPerAddress = 3;
    server::ShareServer server(limits);
    const quint16 port = startServer(server);

    // Kept in a container so that the connections stay open until the test drops one with
    // pop_back.
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
        held.back()->send("GET / HTTP/1.1\r\n"); // and never finish
    }
    // Gives the server time to take in the three connections; without the pause the probe could
    // get in before the limit is reached.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(served(port, "127.0.0.2"));
    EXPECT_TRUE(served(port, "127.0.0.3"));
    held.pop_back();
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(served(port, "127.0.0.2"));
}

TEST_F(ServerTest, ConnectionsBeyondTheTotalWaitOrAreRefused)
{
    server::ShareLimits limits;
    limits.totalConnections = 4;
    server::ShareServer server(limits);
    const quint16 port = startServer(server);

    std::vector<std::unique_ptr<RawConnection>> held;
    const char *addresses[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    for (const char *from : addresses) {
        held.push_back(std::make_unique<RawConnection>(port, from));
        held.back()->send("GET / HTTP/1.1\r\n");
    }
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(served(port, "127.0.0.6"));
    held.clear();
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(served(port, "127.0.0.6"));
}

TEST_F(ServerTest, ASilentConnectionIsClosedAfterTheIdleTimeOut)
{
    server::ShareLimits limits;
    limits.idleTimeout = 1s;
    server::ShareServer server(limits);
    const quint16 port = startServer(server);

    RawConnection silent(port, "127.0.0.2");
    RawConnection halfway(port, "127.0.0.3");
    // The blank line that ends the headers is missing, so this request never completes. It must
    // time out just like the connection that sends nothing.
    halfway.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    const auto start = std::chrono::steady_clock::now();
    silent.readUntilClosed(5s);
    halfway.readUntilClosed(5s);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(silent.closedByServer());
    EXPECT_TRUE(halfway.closedByServer());
    // Less than the 5 s one read may wait, so a connection that was not closed in time fails here
    // too. The reads run one after the other, but both time-outs began before the first read.
    EXPECT_LT(waited, 4s);

    // Longer than 15 s is never taken.
    server::ShareLimits tooLong;
    tooLong.idleTimeout = 600s;
    server::ShareServer patient(tooLong);
    ASSERT_TRUE(patient.start(QHostAddress(QHostAddress::LocalHost), 0));
    RawConnection waiting(patient.port());
    const auto begun = std::chrono::steady_clock::now();
    // Waits beyond the 17 s allowed below, so a late close is seen as late and not cut off by the
    // test's own limit. The bound is the 15 s cap plus 2 s of slack, which makes this the slow
    // part of the test.
    waiting.readUntilClosed(20s);
    EXPECT_TRUE(waiting.closedByServer());
    EXPECT_LE(std::chrono::steady_clock::now() - begun, 17s);
}

TEST(ShareAddresses, LoopbackComesLastAndTheDefaultIsOneOfThem)
{
    const QList<QHostAddress> addresses = server::shareAddresses();
    ASSERT_FALSE(addresses.isEmpty());
    // Once a loopback address has been seen, another kind after it is an error: LAN, LAN, loopback
    // passes, while loopback, LAN fails. Several loopback addresses at the end are fine.
    bool loopbackSeen = false;
    for (const QHostAddress &address : addresses) {
        if (address.isLoopback())
            loopbackSeen = true;
        else
            EXPECT_FALSE(loopbackSeen) << address.toString().toStdString();
    }
    EXPECT_TRUE(addresses.contains(server::defaultRouteAddress()))
        << server::defaultRouteAddress().toString().toStdString();
}

} // namespace
