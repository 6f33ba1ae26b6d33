#pragma once

#include "Scenario.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace varrow::sim {

// Where the simulated timing system is in its conversation with the program.
enum class State {
    Idle,        // waiting for the probe
    Probed,      // probe answered, waiting for "Connect"
    AwaitStamp,  // greeting answered, reading the date/time stamp
    Connected,   // serving layout, settings, download, delete, disconnect
    Diagnostics, // serving status polls until "E"
    Dead,        // the line was hung up by a fault, or the simulator stopped
};

struct ServedExchange
{
    Exchange what;
    std::chrono::steady_clock::time_point at; // when its command was complete
};

// A timing system on a pseudo-terminal. The program (or a test) opens the slave
// device as its serial port; the simulator serves one client at a time on its
// own thread until stop() or destruction.
class Simulator
{
  public:
    // Opens the pseudo-terminal and starts serving; throws std::system_error on failure.
    explicit Simulator(Scenario scenario = {});
    ~Simulator();
    Simulator(const Simulator &) = delete;
    Simulator &operator=(const Simulator &) = delete;

    void stop();

    std::string devicePath() const { return m_devicePath; } // "/dev/pts/N"
    int portNumber() const { return m_portNumber; }         // 900 + N, typed in Setup

    // The scenario may be changed at any time; the next exchange sees the change.
    Scenario scenario() const;
    void setScenario(Scenario scenario);
    void update(const std::function<void(Scenario &)> &change);

    State state() const;
    bool waitForState(State wanted, std::chrono::milliseconds limit) const;

    // Every byte received from the program, in order.
    std::string received() const;
    bool waitForReceived(std::size_t count, std::chrono::milliseconds limit) const;
    bool waitForText(std::string_view text, std::chrono::milliseconds limit) const;
    // Bytes that fit no command in the state they arrived in.
    std::string ignored() const;
    std::vector<ServedExchange> served() const;
    std::size_t servedCount(Exchange what) const;
    std::optional<std::string> lastStamp() const;
    void clearRecording();
    // The pairs (or runs) the race day has added so far, and a wait for more of them.
    int raceDayRuns() const;
    bool waitForRaceDayRuns(int count, std::chrono::milliseconds limit) const;

  private:
    enum class Input { Byte, Quiet, HungUp, Stopped };
    struct Read
    {
        Input kind;
        std::uint8_t byte = 0;
    };
    struct Reply
    {
        std::string bytes;
        Fault fault;
        bool throttle = false;
    };

    void run();
    // The race day's clock: adds a pair every interval the scenario sets, on a thread of
    // its own so that it keeps time whatever the line does.
    void runRaceDay();
    // Next byte from the program, or Quiet after `quiet` without one.
    Read next(std::optional<std::chrono::milliseconds> quiet);
    void pushBack(std::uint8_t byte) { m_pending.push_front(byte); }
    void onHangUp();
    bool pause(std::chrono::nanoseconds d);
    void setState(State s);
    void ignore(std::uint8_t byte);

    // Records the exchange, applies its fault and sends the reply. False when the
    // reply could not be sent whole: the line broke, was hung up or stop() came.
    bool serve(Exchange what, const std::string &reply);
    bool sendPaced(std::string_view bytes, bool throttle);
    bool writeAll(std::string_view bytes);
    std::string garbageFor(const std::string &reply, int count);

    void hangUpLine();

    void answerProbe();
    void handleIdle(std::uint8_t byte);
    void handleProbed(std::uint8_t byte);
    void readStamp();
    void handleConnected(std::uint8_t byte);
    void handleDiagnostics(std::uint8_t byte);
    std::string downloadReply();
    std::string diagReply();

    int m_master = -1;
    int m_wake[2] = {-1, -1};
    std::string m_devicePath;
    int m_portNumber = 0;
    std::thread m_thread;
    std::thread m_raceDayThread;

    // Protocol thread only.
    std::deque<std::uint8_t> m_pending;
    bool m_hungUp = false;
    bool m_quit = false;       // stop() was seen or the line is dead
    std::size_t m_matched = 0; // bytes of "Connect" seen while probed
    std::size_t m_diagIndex = 0;
    std::chrono::steady_clock::time_point m_lineFreeAt{};
    std::mt19937 m_random{0x48a1};

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    State m_state = State::Idle;
    Scenario m_scenario;
    std::string m_received;
    std::string m_ignored;
    std::vector<ServedExchange> m_served;
    std::optional<std::string> m_lastStamp;
};

} // namespace varrow::sim
