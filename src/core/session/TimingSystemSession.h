#pragma once

#include "diag/Status.h"
#include "link/Layout.h"
#include "link/Link.h"
#include "link/Settings.h"
#include "platform/PortDiscovery.h"
#include "platform/Result.h"
#include "racefiles/Download.h"
#include "racefiles/LiveFetch.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace varrow {

// What the session takes from its surroundings; the program uses the defaults, tests
// give a port list, a short inactivity time, a fixed clock.
struct SessionEnvironment
{
    platform::PortListSource ports; // the serial ports the system lists
    std::chrono::milliseconds inactivity = link::Link::kInactivity;
    link::Link::Opener opener; // empty: open real serial ports
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // How long one second of the Live interval lasts; tests make it short.
    std::chrono::milliseconds liveSecond{1000};
};

enum class LinkState {
    Closed,
    Connected,
    // The port is open but the connect stopped short (the firmware version was no
    // number): nothing is shown as connected, and the next connect click disconnects.
    Unconfirmed,
};

// The one link to the timing system and everything it told us: firmware version, serial
// number, connect time, the decoded layout and settings. It performs every exchange;
// the windows call it and follow its signals. Exchanges never overlap: they run inside
// the handler that asks for them, except Live's fetch, which runs on a worker thread that
// holds the link until it ends; every other exchange first waits for it.
class TimingSystemSession : public QObject
{
    Q_OBJECT

  public:
    explicit TimingSystemSession(SessionEnvironment env = {}, QObject *parent = nullptr);
    ~TimingSystemSession() override;

    // The port number: 0 while none is known.
    int portNumber() const { return m_link.portNumber(); }
    void setPortNumber(int number) { m_link.setPortNumber(number); }
    // The only listed serial port's number, or 0 when there is none or several.
    // A Runtime failure when a listed name is no port name.
    Result<int> discoverPort() const;

    LinkState state() const { return m_state; }
    bool isOpen() const { return m_link.isOpen(); }

    const std::optional<QString> &version() const { return m_version; }
    const std::optional<QString> &serialNumber() const { return m_serialNumber; }
    const QDateTime &connectedAt() const { return m_connectedAt; }
    // The layout of this connection; none before it was read, when it was invalid, and
    // while the link is closed.
    const std::optional<link::Layout> &layout() const { return m_layout; }
    // The last valid layout of that kind read on any connection.
    const std::optional<link::Layout> &lastLayout(link::Panel kind) const;
    // The layout the diagnostics window shows (see diag::diagnosticsLayout).
    link::Layout diagnosticsLayout() const;
    const link::Settings &settings() const { return m_settings; }

    // Looks for the port when no number is known ("Halvex Port Not Found" when there is
    // not exactly one), then opens it and runs the connect exchange. Succeeds with the link
    // Connected; a firmware version that is no number leaves it Unconfirmed with a Runtime failure;
    // every other failure closes the port again.
    Result<void> connect();
    // "D" and its reply. A Refused failure ("Error Disconnecting from Halvex") when the
    // timing system did not confirm. The link stays open: the window shows the warning
    // first and then closes it.
    Result<void> disconnect();
    // The goodbye when the program ends: nothing is examined or reported.
    void sayGoodbye();
    // Closes the link and announces it closed, also when it already was (the time-out
    // reaction's last step).
    void close();

    // The layout exchange. NoResponse when the timing system fell silent, Refused
    // ("Invalid Response from Halvex") for an unknown layout code; the link stays open.
    Result<link::Layout> readLayout();
    // The settings exchange. NoResponse when the timing system fell silent.
    Result<link::Settings> readSettings();

    // Fetches every race file into `storeFolder` (see racefiles::downloadRaceFiles).
    racefiles::DownloadReport download(const QString &storeFolder,
                                       const racefiles::DownloadProgress &progress = {});
    // Deletes every race file on the timing system.
    Result<void> deleteAllOnDevice();

    // Diagnostics: the start command, one status poll, the end command.
    void startDiagnostics();
    Result<diag::Status> pollStatus();
    void endDiagnostics();
    // The status of the last poll since diagnostics started; none before the first, after
    // a poll that went unanswered, once diagnostics ended and while the link is closed.
    const std::optional<diag::Status> &status() const { return m_status; }

    // Live download: starts one fetch of the race files new to `storeFolder`
    // (racefiles::fetchNewRaceFiles) on a worker thread, which holds the link until the
    // fetch ends; the window's thread goes on answering meanwhile. The report arrives by
    // liveFetchEnded on this object's thread. False, and nothing starts, while the link is
    // closed or a fetch runs.
    bool startLiveFetch(const QString &storeFolder);
    bool liveFetchRunning() const { return m_liveThread != nullptr; }
    // Waits for a running live fetch to end and hands its report over (liveFetchEnded)
    // before it returns; nothing when none runs. Every other exchange calls it first.
    void finishLiveFetch();
    // True while the diagnostics window polls the timing system.
    bool diagnosticsRunning() const { return m_diagnosticsRunning; }

    // How often Live fetches, in seconds: in memory only, like the port number.
    static constexpr int kLiveIntervalDefault = 20;
    static constexpr int kLiveIntervalMin = 5;
    static constexpr int kLiveIntervalMax = 300;
    int liveInterval() const { return m_liveInterval; }
    // The interval as time passes.
    std::chrono::milliseconds liveIntervalTime() const { return m_liveInterval * m_env.liveSecond; }
    // Taken within kLiveIntervalMin to kLiveIntervalMax.
    void setLiveInterval(int seconds);

    link::Link &link() { return m_link; }

  signals:
    void stateChanged(varrow::LinkState state);
    void versionReceived(const QString &version);
    void diagnosticsAvailable(bool available);
    void serialNumberReceived(const QString &serialNumber);
    void layoutChanged(const varrow::link::Layout &layout);
    void settingsChanged(const varrow::link::Settings &settings);
    void liveFetchEnded(const varrow::racefiles::LiveReport &report);

  private:
    // Announces the link's state if it differs from the last one announced.
    void announceState(LinkState state);

    SessionEnvironment m_env;
    link::Link m_link;
    LinkState m_state = LinkState::Closed;
    std::optional<QString> m_version;
    std::optional<QString> m_serialNumber;
    QDateTime m_connectedAt;
    std::optional<link::Layout> m_layout;
    std::array<std::optional<link::Layout>, 2> m_lastLayout; // single-lane, two-lane
    std::optional<link::Panel> m_lastKind;                   // of the last valid layout
    link::Settings m_settings;
    std::optional<diag::Status> m_status;
    bool m_diagnosticsRunning = false;

    // Hands over the report of live fetch `fetch`, if it is the one running.
    void endLiveFetch(int fetch);
    std::unique_ptr<QThread> m_liveThread; // while a live fetch runs
    int m_liveFetch = 0;                   // the number of the latest live fetch
    racefiles::LiveReport m_liveReport;    // written by the worker, read after it ended
    int m_liveInterval = kLiveIntervalDefault;
};

} // namespace varrow
