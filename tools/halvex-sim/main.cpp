// halvex-sim: a timing system on a pseudo-terminal, for trying the program
// without the hardware at the track.

#include "Simulator.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>

namespace {

// The return value is 2 so that a caller can print the help and fail in one statement, "return
// usage(argv[0])". The --help branch discards it and exits with 0, with the text on stdout.
int usage(const char *program, std::FILE *out = stderr)
{
    std::fprintf(out,
                 "usage: %s [--scenario FILE] [--layout two-lane|single-lane]\n"
                 "          [--race-day SECONDS] [--pairs-per-file N]\n"
                 "Serves a simulated Halvex timing system until interrupted.\n"
                 "  --race-day SECONDS   every SECONDS (0.1 to 3600) time a pair (a run on a\n"
                 "                       single-lane track) into the newest race file\n"
                 "  --pairs-per-file N   start a new race file (RACE01, RACE02, ...) after N\n"
                 "                       pairs or runs (1 to 28; default 8; at most 17 pairs\n"
                 "                       or 28 runs fit one file)\n",
                 program);
    return 2;
}

// A number of the whole text, or NaN.
double number(const std::string &text)
{
    std::size_t used = 0;
    // std::stod stops at the first character it can't use and reports how many it consumed. "2.5s"
    // gives 2.5 with used at 3 of 4, so it becomes NaN. Text with no number, or one out of range,
    // throws and ends as NaN too.
    try {
        const double value = std::stod(text, &used);
        return used == text.size() ? value : NAN;
    } catch (const std::exception &) {
        return NAN;
    }
}

} // namespace

int main(int argc, char **argv)
{
    using varrow::sim::Scenario;

    std::string scenarioFile;
    std::string layout;
    // Zero means no race day. The option can't set it, because its range starts at 0.1.
    double raceDaySeconds = 0;
    double pairsPerFile = 8;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given as the last word, with no value after it, fails the i + 1 test and falls
        // through to the usage error.
        if ((arg == "--scenario" || arg == "--layout") && i + 1 < argc) {
            (arg == "--scenario" ? scenarioFile : layout) = argv[++i];
        } else if (arg == "--race-day" && i + 1 < argc) {
            raceDaySeconds = number(argv[++i]);
            // The test is negated because NaN fails both comparisons, so unreadable text is
            // refused along with values out of range.
            if (!(raceDaySeconds >= 0.1 && raceDaySeconds <= 3600)) {
                return usage(argv[0]);
            }
        } else if (arg == "--pairs-per-file" && i + 1 < argc) {
            pairsPerFile = number(argv[++i]);
            // Whole numbers only, so 2.5 is refused and the later casts to int lose nothing.
            if (!(pairsPerFile >= 1 && pairsPerFile <= 28
                  && pairsPerFile == std::floor(pairsPerFile))) {
                return usage(argv[0]);
            }
        } else if (arg == "--help") {
            usage(argv[0], stdout);
            return 0;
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
        // The layout option is applied after this, so it acts on the loaded or demo scenario.
        // Without it, that scenario's layout stays.
        Scenario scenario = scenarioFile.empty() ? Scenario::demo() : Scenario::load(scenarioFile);
        if (layout == "two-lane") {
            scenario.twoLane();
        } else if (layout == "single-lane") {
            scenario.singleLane();
        }
        if (raceDaySeconds > 0) {
            // Rounded to the nearest millisecond: 0.25 s becomes 250 ms.
            scenario.withRaceDay(std::chrono::milliseconds(std::lround(raceDaySeconds * 1000)),
                                 static_cast<int>(pairsPerFile));
        }

        varrow::sim::Simulator sim(std::move(scenario));
        std::printf("Halvex simulator ready: type port number %d in Setup (device %s)\n",
                    sim.portNumber(), sim.devicePath().c_str());
        // The number is 900 plus the device number, so /dev/pts/99 is the last within reach and
        // /dev/pts/100 gives 1000.
        if (sim.portNumber() > 999) {
            std::printf("Note: the program reaches ports up to 999 only; close other terminals "
                        "and start again for a lower device number.\n");
        }
        if (raceDaySeconds > 0) {
            std::printf("Race day: a pair every %g s, a new race file after %d\n", raceDaySeconds,
                        static_cast<int>(pairsPerFile));
        }
        // stdout is fully buffered when it goes to a pipe or file, so without this a reader would
        // not see the port number while the loop runs.
        std::fflush(stdout);

        const timespec tick{0, 200'000'000};
        for (;;) {
            // Returns the signal number at once when one is pending, or -1 after 200 ms, which
            // gives the loop its chance to check for a dead line.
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
        // Startup failures, such as no pseudo-terminal, exit with 1, distinct from the 2 of a bad
        // command line.
        return 1;
    }
    return 0;
}
