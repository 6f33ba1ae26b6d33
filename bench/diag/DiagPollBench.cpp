// How often the diagnostics window polls a timing system that answers at once: the
// real main window and diagnostics window, offscreen, against the simulator, for a few
// seconds of real time. Prints polls per second and the median gap between polls.
#include "Application.h"
#include "DiagnosticsWindow.h"
#include "MainWindow.h"
#include "Simulator.h"
#include "racefiles/RaceFileStore.h"
#include "session/TimingSystemSession.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    varrow::ui::Application app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;

    varrow::sim::Simulator sim(
        varrow::sim::Scenario().twoLane().withDiag({{0x44, 1, 0x11}, {0x00, 0, 0x00}}, true));
    QTemporaryDir documents;
    varrow::ui::Environment env;
    env.documents = documents.path();
    varrow::TimingSystemSession session(env.session());
    varrow::racefiles::RaceFileStore store(env.documents);
    varrow::ui::MainWindow window(session, store, env.regional);
    varrow::ui::DiagnosticsWindow diagnostics(session, &window);
    window.setSecondaryWindows(nullptr, &diagnostics, nullptr);
    session.setPortNumber(sim.portNumber());
    window.onConnectClicked();
    if (!session.isOpen()) {
        std::fprintf(stderr, "could not connect to the simulator\n");
        return 1;
    }
    sim.clearRecording();
    QTimer::singleShot(seconds * 1000, &diagnostics, &QWidget::close);
    window.onDiagnosticsClicked(); // runs the window modally until the timer closes it

    std::vector<double> gaps;
    const auto served = sim.served();
    std::vector<std::chrono::steady_clock::time_point> polls;
    for (const auto &s : served) {
        if (s.what == varrow::sim::Exchange::DiagPoll)
            polls.push_back(s.at);
    }
    for (std::size_t i = 1; i < polls.size(); ++i)
        gaps.push_back(std::chrono::duration<double, std::milli>(polls[i] - polls[i - 1]).count());
    std::sort(gaps.begin(), gaps.end());
    const double median = gaps.empty() ? 0 : gaps[gaps.size() / 2];
    std::printf("diagnostics polls: %zu in %d s = %.2f per second; median gap %.1f ms\n",
                polls.size(), seconds, double(polls.size()) / seconds, median);
    window.onConnectClicked();
    return 0;
}
