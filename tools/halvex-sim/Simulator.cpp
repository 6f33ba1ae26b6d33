#include "Simulator.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

// The line carries no framing: no terminators, no lengths, no checksums. The timing
// system knows what a byte means only from the state it is in and from timing:
//  - idle: "T" is the probe, "D" a disconnect (answered even when not connected);
//  - probed: the bytes of "Connect";
//  - after the greeting: the date/time stamp, 13 digits (12 in the 1980s), taken when
//    complete or after a short silence;
//  - connected: "L", "S", "R" + "L"/"D", "D" (disconnect), and "T". The program sends
//    "T" both as the connect probe (after it closed and reopened the port without a
//    disconnect) and to enter diagnostics, where the first poll "D" follows at once.
//    A "T" followed by silence is therefore a probe; a "T" followed by a byte starts
//    diagnostics;
//  - diagnostics: "D" is a status poll and "E" ends diagnostics.
// When the program closes the port the master side reports a hang-up, and the
// system starts over from idle.

namespace varrow::sim {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// 115200 baud with 10 bits per byte (start, 8 data, stop).
constexpr std::chrono::nanoseconds kByteTime{86'806};
constexpr std::chrono::milliseconds kProbeQuiet{50};
constexpr std::chrono::milliseconds kStampQuiet{100};
constexpr std::chrono::milliseconds kHungUpNap{10};
constexpr std::size_t kStampDigits = 13;
constexpr std::string_view kConnect = "Connect";

[[noreturn]] void fail(const char *what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

std::string lowerCased(std::string s)
{
    for (char &c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

std::string threeDigits(std::size_t n)
{
    char field[8];
    std::snprintf(field, sizeof field, "%03zu", std::min<std::size_t>(n, 999));
    return field;
}

} // namespace

Simulator::Simulator(Scenario scenario)
    : m_scenario(std::move(scenario))
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_master < 0) {
        fail("posix_openpt");
    }
    try {
        if (grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
            fail("grantpt");
        }
        char name[64];
        if (ptsname_r(m_master, name, sizeof name) != 0) {
            fail("ptsname");
        }
        m_devicePath = name;
        // Raw from the start: with the default line discipline the slave would echo
        // our replies straight back to us before the program configures the port.
        termios tio{};
        if (tcgetattr(m_master, &tio) != 0) {
            fail("tcgetattr");
        }
        cfmakeraw(&tio);
        cfsetispeed(&tio, B115200);
        cfsetospeed(&tio, B115200);
        if (tcsetattr(m_master, TCSANOW, &tio) != 0) {
            fail("tcsetattr");
        }
        if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
            fail("pipe2");
        }
    } catch (...) {
        ::close(m_master);
        throw;
    }
    constexpr std::string_view prefix = "/dev/pts/";
    m_portNumber = 900 + std::stoi(m_devicePath.substr(prefix.size()));
    m_thread = std::thread([this] { run(); });
    m_raceDayThread = std::thread([this] { runRaceDay(); });
}

Simulator::~Simulator()
{
    stop();
    for (int &fd : m_wake) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
}

void Simulator::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_raceDayThread.joinable()) {
        m_raceDayThread.join();
    }
    if (m_wake[1] >= 0) {
        const char wake = 1;
        [[maybe_unused]] const auto n = ::write(m_wake[1], &wake, 1);
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
    setState(State::Dead);
}

Scenario Simulator::scenario() const
{
    std::lock_guard lock(m_mutex);
    return m_scenario;
}

void Simulator::setScenario(Scenario scenario)
{
    {
        std::lock_guard lock(m_mutex);
        m_scenario = std::move(scenario);
    }
    m_changed.notify_all(); // the race day follows a new interval at once
}

void Simulator::update(const std::function<void(Scenario &)> &change)
{
    {
        std::lock_guard lock(m_mutex);
        change(m_scenario);
    }
    m_changed.notify_all();
}

State Simulator::state() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

bool Simulator::waitForState(State wanted, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_state == wanted; });
}

std::string Simulator::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

bool Simulator::waitForReceived(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_received.size() >= count; });
}

bool Simulator::waitForText(std::string_view text, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit,
                              [&] { return m_received.find(text) != std::string::npos; });
}

std::string Simulator::ignored() const
{
    std::lock_guard lock(m_mutex);
    return m_ignored;
}

std::vector<ServedExchange> Simulator::served() const
{
    std::lock_guard lock(m_mutex);
    return m_served;
}

std::size_t Simulator::servedCount(Exchange what) const
{
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(
        m_served.begin(), m_served.end(), [&](const ServedExchange &s) { return s.what == what; }));
}

std::optional<std::string> Simulator::lastStamp() const
{
    std::lock_guard lock(m_mutex);
    return m_lastStamp;
}

void Simulator::clearRecording()
{
    std::lock_guard lock(m_mutex);
    m_received.clear();
    m_ignored.clear();
    m_served.clear();
    m_lastStamp.reset();
}

void Simulator::setState(State s)
{
    {
        std::lock_guard lock(m_mutex);
        m_state = s;
    }
    m_changed.notify_all();
}

void Simulator::ignore(std::uint8_t byte)
{
    std::lock_guard lock(m_mutex);
    m_ignored.push_back(static_cast<char>(byte));
}

void Simulator::run()
{
    while (!m_quit) {
        const Read r = next(std::nullopt);
        if (r.kind == Input::Stopped) {
            break;
        }
        if (r.kind != Input::Byte) {
            continue; // a hang-up has already put the system back to idle
        }
        switch (state()) {
        case State::Idle:
            handleIdle(r.byte);
            break;
        case State::Probed:
            handleProbed(r.byte);
            break;
        case State::AwaitStamp:
            pushBack(r.byte);
            readStamp();
            break;
        case State::Connected:
            handleConnected(r.byte);
            break;
        case State::Diagnostics:
            handleDiagnostics(r.byte);
            break;
        case State::Dead:
            m_quit = true;
            break;
        }
    }
    setState(State::Dead);
}

Simulator::Read Simulator::next(std::optional<std::chrono::milliseconds> quiet)
{
    if (!m_pending.empty()) {
        const std::uint8_t b = m_pending.front();
        m_pending.pop_front();
        return {Input::Byte, b};
    }
    const auto deadline = quiet ? Clock::now() + *quiet : Clock::time_point::max();
    for (;;) {
        int timeoutMs = -1;
        if (quiet) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return {Input::Quiet};
            }
            timeoutMs = static_cast<int>(left.count());
        }
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        const int n = ::poll(fds, 2, timeoutMs);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            m_quit = true;
            return {Input::Stopped};
        }
        if (fds[1].revents != 0) {
            m_quit = true;
            return {Input::Stopped};
        }
        if (fds[0].revents & POLLIN) {
            char chunk[256];
            const ssize_t got = ::read(m_master, chunk, sizeof chunk);
            if (got > 0) {
                m_hungUp = false;
                {
                    std::lock_guard lock(m_mutex);
                    m_received.append(chunk, static_cast<std::size_t>(got));
                }
                m_changed.notify_all();
                m_pending.insert(m_pending.end(), chunk, chunk + got);
                const std::uint8_t b = m_pending.front();
                m_pending.pop_front();
                return {Input::Byte, b};
            }
            if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
                continue;
            }
        }
        if (fds[0].revents & (POLLHUP | POLLERR)) {
            if (!m_hungUp) {
                onHangUp();
                return {Input::HungUp};
            }
            // Nobody holds the line: the master keeps reporting the hang-up, so
            // look again a little later instead of spinning.
            if (!pause(kHungUpNap)) {
                return {Input::Stopped};
            }
        }
    }
}

void Simulator::onHangUp()
{
    m_hungUp = true;
    m_pending.clear();
    m_matched = 0;
    // Replies the program never read stay queued on the slave side and would greet
    // the next client; drop them, once the last of them has settled there. Fails
    // harmlessly when a new client holds the line exclusively.
    pause(20ms);
    const int slave = ::open(m_devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave >= 0) {
        tcflush(slave, TCIFLUSH);
        ::close(slave);
    }
    setState(State::Idle);
}

bool Simulator::pause(std::chrono::nanoseconds d)
{
    if (d <= std::chrono::nanoseconds::zero()) {
        return !m_quit;
    }
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(d);
    const timespec ts{static_cast<time_t>(secs.count()), static_cast<long>((d - secs).count())};
    pollfd wake{m_wake[0], POLLIN, 0};
    const int n = ::ppoll(&wake, 1, &ts, nullptr);
    if (n > 0) {
        m_quit = true;
    }
    return !m_quit;
}

bool Simulator::serve(Exchange what, const std::string &reply)
{
    Fault fault;
    bool throttle = false;
    {
        std::lock_guard lock(m_mutex);
        m_served.push_back({what, Clock::now()});
        throttle = m_scenario.throttle;
        const auto it = m_scenario.faults.find(what);
        if (it != m_scenario.faults.end()) {
            if (it->second.remaining != 0) {
                fault = it->second;
            }
            if (it->second.remaining >= 0 && --it->second.remaining <= 0) {
                m_scenario.faults.erase(it);
            }
        }
    }
    m_changed.notify_all();

    const auto first = [&](int count) {
        return std::string_view(reply).substr(0, static_cast<std::size_t>(std::max(count, 0)));
    };
    switch (fault.kind) {
    case FaultKind::None:
        return sendPaced(reply, throttle);
    case FaultKind::Silence:
        return true;
    case FaultKind::WrongCase:
        return sendPaced(lowerCased(reply), throttle);
    case FaultKind::ShortReply:
        return sendPaced(first(fault.amount), throttle);
    case FaultKind::ByteDelay:
        for (std::size_t i = 0; i < reply.size(); ++i) {
            if (i > 0 && !pause(std::chrono::milliseconds(fault.amount))) {
                return false;
            }
            if (!sendPaced(std::string_view(reply).substr(i, 1), throttle)) {
                return false;
            }
        }
        return true;
    case FaultKind::Garbage:
        return sendPaced(garbageFor(reply, fault.amount), throttle);
    case FaultKind::HangUp:
        sendPaced(first(fault.amount), throttle);
        hangUpLine();
        return false;
    }
    return true;
}

void Simulator::hangUpLine()
{
    // Bytes still queued when the master closes are lost, whereas on a real line what
    // was sent before the break has arrived; give the program a moment to take them.
    // The pseudo-terminal hands written bytes to the reading side a little later, so an
    // empty queue means "taken" only after a short settling time.
    pause(50ms);
    const int slave = ::open(m_devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave >= 0) {
        for (int i = 0; i < 200; ++i) {
            int queued = 0;
            if (::ioctl(slave, FIONREAD, &queued) != 0 || queued == 0 || !pause(5ms)) {
                break;
            }
        }
        ::close(slave);
    } else {
        pause(100ms);
    }
    ::close(m_master);
    m_master = -1;
    m_quit = true;
    setState(State::Dead);
}

std::string Simulator::garbageFor(const std::string &reply, int count)
{
    std::string out;
    std::uniform_int_distribution<int> printable('!', '~');
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<char>(printable(m_random)));
    }
    // Garbage whose start happens to read as the reply would hide the fault.
    const std::size_t overlap = std::min(out.size(), reply.size());
    if (overlap > 0 && out.compare(0, overlap, reply, 0, overlap) == 0) {
        out[0] = out[0] == '~' ? '!' : static_cast<char>(out[0] + 1);
    }
    return out;
}

bool Simulator::sendPaced(std::string_view bytes, bool throttle)
{
    if (!throttle) {
        return writeAll(bytes);
    }
    // Hand each byte over when its last bit would have left a 115200 baud line,
    // measured from one start time so that sleep overshoot does not add up.
    const auto start = std::max(Clock::now(), m_lineFreeAt);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const auto now = Clock::now();
        const std::size_t due =
            now <= start ? 0 : std::min<std::size_t>(bytes.size(), (now - start) / kByteTime);
        if (due > sent) {
            if (!writeAll(bytes.substr(sent, due - sent))) {
                return false;
            }
            sent = due;
            continue;
        }
        if (!pause(start + kByteTime * static_cast<long>(sent + 1) - now)) {
            return false;
        }
    }
    m_lineFreeAt = start + kByteTime * static_cast<long>(bytes.size());
    return true;
}

bool Simulator::writeAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_master, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno != EAGAIN) {
            return false;
        }
        // The program is not reading and the line's queue is full: wait for room,
        // for the program to let go of the line, or for stop().
        pollfd fds[2] = {{m_master, POLLOUT, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) {
            return false;
        }
        if (fds[1].revents != 0) {
            m_quit = true;
            return false;
        }
        if ((fds[0].revents & (POLLHUP | POLLERR)) && !(fds[0].revents & POLLOUT)) {
            return false;
        }
    }
    return true;
}

// A probe starts a new conversation: echo it and wait for "Connect".
void Simulator::answerProbe()
{
    m_matched = 0;
    setState(State::Probed);
    serve(Exchange::Probe, "T");
}

void Simulator::handleIdle(std::uint8_t byte)
{
    if (byte == 'T') {
        answerProbe();
    } else if (byte == 'D') {
        serve(Exchange::Disconnect, "Disconnected");
    } else {
        ignore(byte);
    }
}

void Simulator::handleProbed(std::uint8_t byte)
{
    if (byte == static_cast<std::uint8_t>(kConnect[m_matched])) {
        if (++m_matched == kConnect.size()) {
            m_matched = 0;
            setState(State::AwaitStamp);
            serve(Exchange::Greeting, "Connected");
        }
        return;
    }
    // Not the greeting after all: what matched so far means nothing, and this byte
    // is read as it would be in idle (a repeated probe, most likely).
    for (std::size_t i = 0; i < m_matched; ++i) {
        ignore(static_cast<std::uint8_t>(kConnect[i]));
    }
    m_matched = 0;
    setState(State::Idle);
    handleIdle(byte);
}

void Simulator::readStamp()
{
    std::string stamp;
    while (stamp.size() < kStampDigits) {
        const Read r = next(stamp.empty() ? std::nullopt : std::optional(kStampQuiet));
        if (r.kind == Input::Byte) {
            stamp.push_back(static_cast<char>(r.byte));
        } else if (r.kind == Input::Quiet) {
            break; // a 12-digit stamp from the 1980s
        } else {
            return;
        }
    }
    std::string version;
    std::string serial;
    {
        std::lock_guard lock(m_mutex);
        m_lastStamp = stamp;
        version = m_scenario.version;
        serial = m_scenario.serialNumber;
    }
    setState(State::Connected);
    serve(Exchange::DateTimeAck, "Date/Time Received") && serve(Exchange::Version, version)
        && serve(Exchange::SerialNumber, serial);
}

void Simulator::handleConnected(std::uint8_t byte)
{
    switch (byte) {
    case 'L': {
        std::string reply;
        {
            std::lock_guard lock(m_mutex);
            reply = m_scenario.layoutCode + m_scenario.layoutBody;
        }
        serve(Exchange::Layout, reply);
        return;
    }
    case 'S':
        serve(Exchange::Settings, scenario().settings);
        return;
    case 'R': {
        const Read r = next(std::nullopt);
        if (r.kind != Input::Byte) {
            return;
        }
        if (r.byte == 'L') {
            serve(Exchange::Download, downloadReply());
        } else if (r.byte == 'D') {
            std::string reply;
            {
                std::lock_guard lock(m_mutex);
                reply = m_scenario.deleteReply;
                if (reply == "OK") {
                    m_scenario.files.clear();
                }
            }
            serve(Exchange::Delete, reply);
        } else {
            ignore(byte);
            pushBack(r.byte);
        }
        return;
    }
    case 'D':
        setState(State::Idle);
        serve(Exchange::Disconnect, "Disconnected");
        return;
    case 'T': {
        const Read r = next(kProbeQuiet);
        if (r.kind == Input::Quiet) {
            answerProbe();
        } else if (r.kind == Input::Byte) {
            m_diagIndex = 0;
            setState(State::Diagnostics);
            serve(Exchange::DiagEnter, "");
            pushBack(r.byte);
        }
        return;
    }
    default:
        ignore(byte);
    }
}

void Simulator::handleDiagnostics(std::uint8_t byte)
{
    switch (byte) {
    case 'D':
        serve(Exchange::DiagPoll, diagReply());
        return;
    case 'E':
        setState(State::Connected);
        serve(Exchange::DiagExit, "");
        return;
    case 'T': {
        // The program reopened the line and probes again without ending diagnostics.
        const Read r = next(kProbeQuiet);
        if (r.kind == Input::Quiet) {
            answerProbe();
        } else if (r.kind == Input::Byte) {
            ignore(byte);
            pushBack(r.byte);
        }
        return;
    }
    default:
        ignore(byte);
    }
}

void Simulator::runRaceDay()
{
    std::unique_lock lock(m_mutex);
    std::chrono::milliseconds interval{0};
    Clock::time_point due;
    while (!m_stopping) {
        // A changed interval starts counting from now.
        if (m_scenario.raceDay.interval != interval) {
            interval = m_scenario.raceDay.interval;
            due = Clock::now() + interval;
        }
        if (interval <= std::chrono::milliseconds::zero()) {
            m_changed.wait(lock);
            continue;
        }
        if (Clock::now() >= due) {
            m_scenario.addRaceDayRun();
            due += interval;
            m_changed.notify_all();
            continue;
        }
        m_changed.wait_until(lock, due);
    }
}

int Simulator::raceDayRuns() const
{
    std::lock_guard lock(m_mutex);
    return m_scenario.raceDay.added;
}

bool Simulator::waitForRaceDayRuns(int count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_scenario.raceDay.added >= count; });
}

std::string Simulator::downloadReply()
{
    std::lock_guard lock(m_mutex);
    const Scenario &s = m_scenario;
    std::string out = s.downloadOk;
    if (s.downloadOk != "OK") {
        return out;
    }
    out += s.fileCountRaw ? *s.fileCountRaw : threeDigits(s.files.size());
    for (const RaceFile &f : s.files) {
        out += f.marker;
        if (f.marker != "OK") {
            continue;
        }
        out += f.nameField();
        out += f.sizeField();
        out += f.contentMarker;
        if (f.contentMarker != "OK") {
            continue;
        }
        out += f.content;
    }
    return out;
}

std::string Simulator::diagReply()
{
    std::lock_guard lock(m_mutex);
    const auto &seq = m_scenario.diagSequence;
    DiagStatus status;
    if (!seq.empty()) {
        const std::size_t i =
            m_scenario.diagLoop ? m_diagIndex % seq.size() : std::min(m_diagIndex, seq.size() - 1);
        status = seq[i];
    }
    ++m_diagIndex;
    return {static_cast<char>(status.sensor), static_cast<char>(status.switches),
            static_cast<char>(status.stage)};
}

} // namespace varrow::sim
