// The results server under a race day's load, served by the program itself
// (varrow-connect --serve on a folder of a day's race files, in its own process):
//
//   phones: 300 phones on the track's network, each polling the small live file every 5 s
//   with If-None-Match over its own kept-alive connection (a 304 while nothing changed),
//   fetching the race data when it changed; a new race file lands in the folder every 20 s
//   (the Live download's default interval). Goal: 99th percentile answer under 50 ms, no
//   error, the server's memory flat. The run keeps the 60 requests a second of a race day
//   and lasts the seconds given (a race day's 10 minutes: `bench_server phones 600`).
//   Baseline in the same run: one phone alone, before the crowd.
//
//   slow: 500 connections from ten addresses (127.0.0.2 to 127.0.0.11), each sending one
//   header byte a second, while a normal request from 127.0.0.12 asks every 200 ms. Goal:
//   the normal request answered within 200 ms, the server's memory within the caps' bound
//   (connections x per-connection memory). Baseline in the same run: the same request
//   without the slow connections.
//
// Every answer is checked (status, and the body's length against Content-Length) before it
// counts. Usage: bench_server [phones|slow|both] [seconds] (default: both, 60 s and 20 s)
#include "RawHttp.h"
#include "Scenario.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

using namespace varrow;
using namespace varrow::test;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

namespace rf = sim::racefile;

// A race file of `pairs` two-lane pairs, entries numbered from `first`.
QByteArray dayFile(int pairs, int first)
{
    std::string bytes = rf::fileHeader(2 * pairs, '0', 'C', '0');
    for (int i = 0; i < pairs; ++i) {
        const auto entry = [](int n) {
            std::string text = std::to_string(n % 100000);
            return std::string(5 - text.size(), ' ') + text;
        };
        const rf::Lane left{'L', entry(first + 2 * i), "0950", "00512", "13245", "09987"};
        const rf::Lane right{'R', entry(first + 2 * i + 1), "1010", "00431", "12890", "10254"};
        bytes += rf::twoLaneRecord(left, right, i % 2 ? 'L' : 'R', "00012");
    }
    return QByteArray::fromStdString(bytes);
}

long rssKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

struct Served
{
    QTemporaryDir dir;
    QProcess process;
    quint16 port = 0;
    int files = 0;

    bool start()
    {
        for (; files < 10; ++files)
            addFile();
        process.start(QStringLiteral(VARROW_CONNECT_PROGRAM),
                      {QStringLiteral("--language"), QStringLiteral("en"),
                       QStringLiteral("--serve"), QStringLiteral("--address"),
                       QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QStringLiteral("0"),
                       dir.path()});
        const QRegularExpression address(QStringLiteral("http://127\\.0\\.0\\.1:(\\d+)/"));
        QString printed;
        for (int i = 0; i < 100 && port == 0; ++i) {
            process.waitForReadyRead(100);
            printed += QString::fromLocal8Bit(process.readAllStandardOutput());
            if (const auto match = address.match(printed); match.hasMatch())
                port = quint16(match.captured(1).toUInt());
        }
        return port != 0;
    }
    void addFile()
    {
        QFile file(dir.filePath(QStringLiteral("RACE%1.txt").arg(files + 1, 2, 10, QChar(u'0'))));
        file.open(QIODevice::WriteOnly);
        file.write(dayFile(40, files * 100));
    }
    ~Served()
    {
        process.terminate();
        process.waitForFinished(5000);
    }
};

// One kept-alive connection: sends a request, reads exactly one answer.
class Phone
{
  public:
    Phone(quint16 port, QByteArray from)
        : m_port(port)
        , m_from(std::move(from))
    {
    }

    // The status of one exchange (0: failed), its answer in `answer`.
    int ask(const QByteArray &target, const QByteArray &ifNoneMatch, HttpAnswer &answer)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!m_connection)
                m_connection = std::make_unique<RawConnection>(m_port, m_from.constData());
            QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
            if (!ifNoneMatch.isEmpty())
                request += "If-None-Match: " + ifNoneMatch + "\r\n";
            request += "\r\n";
            if (m_connection->send(request) && readOne(answer))
                return answer.status;
            m_connection.reset(); // closed by the server meanwhile (idle): connect again
        }
        return 0;
    }

  private:
    bool readOne(HttpAnswer &answer)
    {
        QByteArray bytes;
        for (;;) {
            const qsizetype end = bytes.indexOf("\r\n\r\n");
            if (end >= 0) {
                answer = parseAnswer(bytes);
                const qsizetype length = answer.header("Content-Length").toLongLong();
                const bool bodyless = answer.status == 304;
                if (bodyless || answer.body.size() >= length) {
                    if (!bodyless && answer.body.size() != length)
                        return false;
                    return answer.status != 0;
                }
            }
            const QByteArray more = m_connection->readSome(5000ms);
            if (more.isEmpty())
                return false;
            bytes += more;
        }
    }

    quint16 m_port;
    QByteArray m_from;
    std::unique_ptr<RawConnection> m_connection;
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

void phones(int seconds)
{
    Served served;
    if (!served.start()) {
        std::puts("the server did not start");
        return;
    }
    const qint64 pid = served.process.processId();

    // The baseline: one phone alone, 200 polls.
    std::vector<double> alone;
    {
        Phone phone(served.port, "127.0.1.1");
        HttpAnswer first;
        phone.ask("/live.json", {}, first);
        for (int i = 0; i < 200; ++i) {
            HttpAnswer answer;
            const auto start = Clock::now();
            if (phone.ask("/live.json", first.header("ETag"), answer) == 304)
                alone.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    const long rssStart = rssKb(pid);

    constexpr int kPhones = 300;
    constexpr auto kPoll = 5s;
    const int threads = 6;
    std::vector<double> latencies[6];
    std::atomic<int> errors{0}, notModified{0}, fetched{0};
    const auto begin = Clock::now() + 200ms;
    const auto end = begin + std::chrono::seconds(seconds);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            std::mt19937 random(unsigned(t) + 1);
            struct State
            {
                std::unique_ptr<Phone> phone;
                QByteArray liveTag, dataTag;
                Clock::time_point due;
            };
            std::vector<State> mine;
            for (int p = t; p < kPhones; p += threads) {
                const QByteArray from = "127.0." + QByteArray::number(2 + p / 200) + '.'
                                        + QByteArray::number(1 + p % 200);
                mine.push_back({std::make_unique<Phone>(served.port, from),
                                {},
                                {},
                                begin + std::chrono::milliseconds(random() % 5000)});
            }
            for (;;) {
                auto next = std::min_element(mine.begin(), mine.end(),
                                             [](auto &a, auto &b) { return a.due < b.due; });
                if (next->due >= end)
                    return;
                std::this_thread::sleep_until(next->due);
                HttpAnswer answer;
                const auto start = Clock::now();
                const int status = next->phone->ask("/live.json", next->liveTag, answer);
                latencies[t].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                if (status == 304) {
                    ++notModified;
                } else if (status == 200) {
                    next->liveTag = answer.header("ETag");
                    HttpAnswer data;
                    const auto dataStart = Clock::now();
                    const int dataStatus = next->phone->ask("/results.json", next->dataTag, data);
                    latencies[t].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - dataStart)
                            .count());
                    if (dataStatus == 200)
                        next->dataTag = data.header("ETag"), ++fetched;
                    else if (dataStatus != 304)
                        ++errors;
                } else {
                    ++errors;
                }
                // 5 to 10 s with jitter, as the page polls; 5 s on average here to keep
                // the race day's rate.
                next->due += kPoll + std::chrono::milliseconds(int(random() % 400) - 200);
            }
        });
    }
    // A new race file every 20 s, as Live brings them.
    while (Clock::now() < end) {
        std::this_thread::sleep_for(std::min<Clock::duration>(20s, end - Clock::now()));
        if (Clock::now() < end) {
            ++served.files;
            served.addFile();
        }
    }
    for (std::thread &worker : workers)
        worker.join();
    std::vector<double> all;
    for (const auto &list : latencies)
        all.insert(all.end(), list.begin(), list.end());
    const long rssEnd = rssKb(pid);
    std::printf("phones: 300 polling every 5 s for %d s: %zu answers (%d not modified, %d data "
                "fetched), %d errors\n",
                seconds, all.size(), notModified.load(), fetched.load(), errors.load());
    std::printf("  answer ms: median %.2f, p99 %.2f, max %.2f   (baseline, one phone alone: "
                "median %.2f, p99 %.2f)\n",
                percentile(all, 0.5), percentile(all, 0.99), percentile(all, 1.0),
                percentile(alone, 0.5), percentile(alone, 0.99));
    std::printf("  server RSS: %ld kB at the start, %ld kB at the end\n", rssStart, rssEnd);
}

void slow(int seconds)
{
    Served served;
    if (!served.start()) {
        std::puts("the server did not start");
        return;
    }
    const qint64 pid = served.process.processId();
    auto normalRequests = [&](std::chrono::seconds duration, std::vector<double> &times,
                              int &errors) {
        const auto stop = Clock::now() + duration;
        while (Clock::now() < stop) {
            const auto start = Clock::now();
            const HttpAnswer answer = fetch(served.port, "/live.json", {}, "GET", "127.0.0.12");
            if (answer.status == 200)
                times.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            else
                ++errors;
            std::this_thread::sleep_until(start + 200ms);
        }
    };
    std::vector<double> baseline;
    int baselineErrors = 0;
    normalRequests(3s, baseline, baselineErrors);
    const long rssStart = rssKb(pid);

    std::vector<std::unique_ptr<RawConnection>> slowOnes;
    for (int i = 0; i < 500; ++i) {
        const QByteArray from = "127.0.0." + QByteArray::number(2 + i % 10);
        slowOnes.push_back(std::make_unique<RawConnection>(served.port, from.constData()));
        slowOnes.back()->send("G");
    }
    std::atomic<bool> running{true};
    std::atomic<int> held{0};
    std::thread dripper([&] {
        const QByteArray request = "ET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        for (int second = 0; running; ++second) {
            int open = 0;
            for (auto &c : slowOnes) {
                const char byte = second < request.size() ? request.at(second) : 'a';
                if (c->send(QByteArray(1, byte)))
                    ++open;
            }
            held = open;
            for (int i = 0; i < 10 && running; ++i)
                std::this_thread::sleep_for(100ms);
        }
    });
    std::this_thread::sleep_for(2s);
    std::vector<double> loaded;
    int loadedErrors = 0;
    normalRequests(std::chrono::seconds(seconds), loaded, loadedErrors);
    const long rssEnd = rssKb(pid);
    running = false;
    dripper.join();
    std::printf("slow: 500 connections from 10 addresses, one header byte a second, %d s; "
                "%d of them still open on the client's side\n",
                seconds, held.load());
    std::printf("  normal request ms: median %.2f, max %.2f, %d errors   (baseline without them: "
                "median %.2f, max %.2f, %d errors)\n",
                percentile(loaded, 0.5), percentile(loaded, 1.0), loadedErrors,
                percentile(baseline, 0.5), percentile(baseline, 1.0), baselineErrors);
    std::printf("  server RSS: %ld kB before, %ld kB during (caps' bound: 256 connections x "
                "16 kB = 4096 kB above the start)\n",
                rssStart, rssEnd);
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray which = argc > 1 ? QByteArray(argv[1]) : QByteArray("both");
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 0;
    if (which == "phones" || which == "both")
        phones(seconds > 0 ? seconds : 60);
    if (which == "slow" || which == "both")
        slow(seconds > 0 ? seconds : 20);
    return 0;
}
