// halvex-sim: a timing system on a pseudo-terminal, for trying the program
// without the hardware at the track.

#include "Simulator.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>

namespace {

int usage(const char *program)
{
    std::fprintf(stderr,
                 "usage: %s [--scenario FILE] [--layout two-lane|single-lane]\n"
                 "Serves a simulated Halvex timing system until interrupted.\n",
                 program);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    using varrow::sim::Scenario;

    std::string scenarioFile;
    std::string layout;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--scenario" || arg == "--layout") && i + 1 < argc) {
            (arg == "--scenario" ? scenarioFile : layout) = argv[++i];
        } else {
            return usage(argv[0]);
        }
    }
    if (!layout.empty() && layout != "two-lane" && layout != "single-lane") {
        return usage(argv[0]);
    }

    // Block the stop signals before the protocol thread starts so that it inherits
    // the mask and only sigtimedwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        Scenario scenario = scenarioFile.empty() ? Scenario::demo() : Scenario::load(scenarioFile);
        if (layout == "two-lane") {
            scenario.twoLane();
        } else if (layout == "single-lane") {
            scenario.singleLane();
        }

        varrow::sim::Simulator sim(std::move(scenario));
        std::printf("Halvex simulator ready: type port number %d in Setup (device %s)\n",
                    sim.portNumber(), sim.devicePath().c_str());
        if (sim.portNumber() > 999) {
            std::printf("Note: the program reaches ports up to 999 only; close other terminals "
                        "and start again for a lower device number.\n");
        }
        std::fflush(stdout);

        const timespec tick{0, 200'000'000};
        for (;;) {
            if (sigtimedwait(&stopSignals, nullptr, &tick) >= 0) {
                break;
            }
            if (sim.state() == varrow::sim::State::Dead) {
                std::printf("The line was hung up as the scenario asked; stopping.\n");
                break;
            }
        }
        sim.stop();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "halvex-sim: %s\n", e.what());
        return 1;
    }
    return 0;
}
