// How the window's thread answers during a Live fetch. A timer due every 5 ms stands for
// the window's events; its lateness (when it ran less when it was due) is the
// turnaround a click or a repaint would see. Three phases, each over the same download
// (twenty 568-byte race files, the timing system sending at 115200 baud, about 1 s on
// the wire), each into an empty store:
//   idle      the event loop alone, for as long as a fetch takes (the baseline);
//   live      a Live fetch (TimingSystemSession::startLiveFetch) on its worker thread;
//   download  the Download button's exchange, which runs on the window's thread.
// Prints, per phase, the median over the rounds of the largest and of the median
// lateness within a round.
//
//   build/dev/bench/live/bench_live [rounds]

#include "Simulator.h"
#include "session/TimingSystemSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace varrow;

namespace {

constexpr int kFiles = 20;
constexpr int kFileSize = 568;
constexpr int kTickMs = 5;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs `phase` (which returns once its work is over, the event loop run or blocked) with
// the ticking timer, and gives each tick's lateness in milliseconds.
std::vector<double> lateness(const std::function<void()> &phase)
{
    std::vector<double> late;
    QElapsedTimer clock;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(kTickMs);
    qint64 last = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        late.push_back(std::max(0.0, (now - last) / 1e6 - kTickMs));
        last = now;
    });
    clock.start();
    tick.start();
    phase();
    // The tick that was held up by a blocking phase shows its delay only when it runs.
    QEventLoop settle;
    QTimer::singleShot(2 * kTickMs, &settle, &QEventLoop::quit);
    settle.exec();
    return late;
}

struct Figures
{
    std::vector<double> worst, typical;
    void add(const std::vector<double> &late)
    {
        worst.push_back(late.empty() ? 0 : *std::max_element(late.begin(), late.end()));
        typical.push_back(median(late));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    sim::Scenario scenario;
    scenario.withThrottle();
    for (int i = 0; i < kFiles; ++i)
        scenario.withFile("RACE" + std::to_string(i), std::string(kFileSize, char('A' + i)));
    sim::Simulator simulator(scenario);
    TimingSystemSession session;
    session.setPortNumber(simulator.portNumber());
    if (!session.connect()) {
        std::fprintf(stderr, "cannot connect to the simulated timing system\n");
        return 1;
    }

    Figures idle, live, download;
    qint64 fetchMs = 0;
    for (int round = 0; round < rounds; ++round) {
        // Live: the fetch on its worker thread while the loop runs.
        {
            QTemporaryDir store;
            racefiles::LiveReport report;
            QElapsedTimer took;
            took.start();
            live.add(lateness([&] {
                QEventLoop loop;
                QObject::connect(&session, &TimingSystemSession::liveFetchEnded, &loop,
                                 [&](const racefiles::LiveReport &r) {
                                     report = r;
                                     loop.quit();
                                 });
                if (!session.startLiveFetch(store.path()))
                    return;
                loop.exec();
            }));
            fetchMs = took.elapsed();
            // Checked after timing: every file arrived, so the phase timed a whole fetch.
            if (report.download.saved.size() != kFiles) {
                std::fprintf(stderr, "the live fetch saved %lld files, not %d: %s\n",
                             static_cast<long long>(report.download.saved.size()), kFiles,
                             qPrintable(report.download.message));
                return 1;
            }
        }
        // The baseline: as long, with nothing to do.
        idle.add(lateness([&] {
            QEventLoop loop;
            QTimer::singleShot(static_cast<int>(fetchMs), &loop, &QEventLoop::quit);
            loop.exec();
        }));
        // Download: the same exchange on the loop's own thread.
        {
            QTemporaryDir store;
            racefiles::DownloadReport report;
            download.add(lateness([&] { report = session.download(store.path()); }));
            if (report.saved.size() != kFiles) {
                std::fprintf(stderr, "the download saved %lld files\n",
                             static_cast<long long>(report.saved.size()));
                return 1;
            }
        }
    }
    session.sayGoodbye();

    std::printf("Turnaround of the window's thread (lateness of a 5 ms timer), %d rounds, "
                "a fetch of %d files taking about %lld ms:\n",
                rounds, kFiles, static_cast<long long>(fetchMs));
    std::printf("%-10s %16s %16s\n", "phase", "median worst ms", "median typical ms");
    const auto row = [](const char *name, const Figures &f) {
        std::printf("%-10s %16.2f %16.2f\n", name, median(f.worst), median(f.typical));
    };
    row("idle", idle);
    row("live", live);
    row("download", download);
    return 0;
}
