/*
 * Runs the exchanges with the timing system over one link and keeps what they returned: version,
 * layouts, settings and status. Exchanges run on the caller's thread, except the live fetch, which
 * takes the link to a worker thread and gives it back when done. Methods that talk over the link
 * therefore call finishLiveFetch() first, which blocks until the worker has ended and its report
 * is out. Results and state changes reach listeners as signals.
 */
#include "session/TimingSystemSession.h"

#include "diag/Squares.h"
#include "link/Connect.h"
#include "link/Messages.h"
#include "link/Protocol.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace varrow {

namespace {

std::size_t kindIndex(link::Panel kind)
{
    return kind == link::Panel::TwoLane ? 1 : 0;
}

} // namespace

TimingSystemSession::TimingSystemSession(SessionEnvironment env, QObject *parent)
    : QObject(parent)
    , m_env(std::move(env))
    , m_link(m_env.inactivity, m_env.opener)
{
}

TimingSystemSession::~TimingSystemSession()
{
    // No report is wanted any more; the worker only has to end.
    if (m_liveThread)
        m_liveThread->wait();
}

bool TimingSystemSession::startLiveFetch(const QString &storeFolder)
{
    if (!m_link.isOpen() || m_liveThread)
        return false;
    // The number tells a late end from a current one. Say fetch 1 is done and its end is queued,
    // but readLayout() ends it first and fetch 2 starts: the queued call then brings 1,
    // m_liveFetch is 2, and it is ignored.
    const int fetch = ++m_liveFetch;
    QThread *home = thread();
    m_liveThread.reset(QThread::create([this, storeFolder, home, fetch] {
        m_liveReport = racefiles::fetchNewRaceFiles(m_link, storeFolder);
        // The port goes back before the report: the window's thread may use it the
        // moment it hears of the end.
        m_link.moveToThread(home);
        // Queued, so endLiveFetch() and its signal run on this object's thread, not on the worker.
        QMetaObject::invokeMethod(
            this, [this, fetch] { endLiveFetch(fetch); }, Qt::QueuedConnection);
    }));
    m_liveThread->setObjectName(QStringLiteral("Live download"));
    // Handed over before the start, while this thread still owns the link; the worker must find it
    // on its own thread.
    m_link.moveToThread(m_liveThread.get());
    m_liveThread->start();
    return true;
}

void TimingSystemSession::finishLiveFetch()
{
    // Passes the current number, so it always matches; without a worker it does nothing.
    endLiveFetch(m_liveFetch);
}

void TimingSystemSession::endLiveFetch(int fetch)
{
    // A report handed over already (by a wait) is not handed over again.
    if (fetch != m_liveFetch || !m_liveThread)
        return;
    // Short when the worker queued this call, but as long as the rest of the fetch when it comes
    // from finishLiveFetch(). After it, m_liveReport is no longer written.
    m_liveThread->wait();
    m_liveThread.reset();
    // Thread and report are cleared before the signal, so a listener may call back into the
    // session or start another fetch.
    const racefiles::LiveReport report = std::move(m_liveReport);
    m_liveReport = {};
    emit liveFetchEnded(report);
}

void TimingSystemSession::setLiveInterval(int seconds)
{
    m_liveInterval = std::clamp(seconds, kLiveIntervalMin, kLiveIntervalMax);
}

Result<int> TimingSystemSession::discoverPort() const
{
    return platform::discoverPort(m_env.ports ? m_env.ports() : QStringList());
}

const std::optional<link::Layout> &TimingSystemSession::lastLayout(link::Panel kind) const
{
    return m_lastLayout[kindIndex(kind)];
}

link::Layout TimingSystemSession::diagnosticsLayout() const
{
    return diag::diagnosticsLayout(m_layout, lastLayout(link::Panel::SingleLane));
}

void TimingSystemSession::announceState(LinkState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

Result<void> TimingSystemSession::connect()
{
    finishLiveFetch();
    // Zero means no port chosen yet. A port found once is kept, so later connects skip the search.
    if (m_link.portNumber() == 0) {
        const Result<int> found = discoverPort();
        if (!found)
            return found.failure();
        m_link.setPortNumber(*found);
    }
    if (m_link.portNumber() == 0)
        return refusal(
            QCoreApplication::translate("varrow::TimingSystemSession", "Halvex Port Not Found"));
    const QString stamp = link::dateTimeStamp(m_env.now());
    const link::ConnectReport r = link::connectExchange(m_link, stamp);
    // Kept and announced even when the exchange failed after the version arrived.
    if (r.version) {
        m_version = r.version;
        emit versionReceived(*r.version);
    }
    if (r.showDiagnostics)
        emit diagnosticsAvailable(*r.showDiagnostics);
    if (Result<void> status = r.status(); !status) {
        // The port stays open: the next connect click disconnects.
        if (r.outcome == link::ConnectReport::Outcome::VersionNotNumber)
            announceState(LinkState::Unconfirmed);
        return status;
    }
    m_serialNumber = r.serialNumber;
    emit serialNumberReceived(*r.serialNumber);
    m_connectedAt = m_env.now();
    announceState(LinkState::Connected);
    return {};
}

Result<void> TimingSystemSession::disconnect()
{
    finishLiveFetch();
    // Leaves m_state and the layout as they are; close() resets those.
    return link::disconnectExchange(m_link);
}

void TimingSystemSession::sayGoodbye()
{
    finishLiveFetch();
    if (!m_link.isOpen())
        return;
    // A goodbye only: the reply is not examined and nothing is shown.
    (void)link::disconnectExchange(m_link);
    close();
}

void TimingSystemSession::close()
{
    // First, so the link is not closed under the worker, and listeners get the fetch's report
    // before they hear Closed.
    finishLiveFetch();
    m_link.close();
    // m_lastLayout, m_lastKind and m_settings outlive the close, so a later readSettings() still
    // knows the speed caption.
    m_layout.reset();
    m_status.reset();
    m_diagnosticsRunning = false;
    m_state = LinkState::Closed;
    // Announced every time: the windows refresh their closed display after any time-out.
    emit stateChanged(LinkState::Closed);
}

Result<link::Layout> TimingSystemSession::readLayout()
{
    finishLiveFetch();
    Result<link::Layout> layout = link::readLayout(m_link);
    if (!layout)
        return layout;
    // Reached only after a good read; a failed one leaves the earlier layouts in place.
    m_layout = *layout;
    m_lastLayout[kindIndex(layout->panel)] = *layout;
    m_lastKind = layout->panel;
    emit layoutChanged(*layout);
    return layout;
}

Result<link::Settings> TimingSystemSession::readSettings()
{
    finishLiveFetch();
    const Result<QByteArray> reply = link::readSettings(m_link);
    if (!reply)
        return reply.failure();
    // Sign code 8 names the speed unit of the layout last read (miles before any).
    QString speedCaption = QStringLiteral("MPH");
    if (m_lastKind && lastLayout(*m_lastKind))
        speedCaption = lastLayout(*m_lastKind)->speedCaption;
    const link::Settings settings = link::decodeSettings(*reply, speedCaption);
    // Merges: a reply with only the value at index 3 replaces that one and keeps the others, while
    // settingsChanged carries just what this reply held.
    for (std::size_t i = 0; i < settings.values.size(); ++i) {
        if (settings.values[i])
            m_settings.values[i] = settings.values[i];
    }
    emit settingsChanged(settings);
    return settings;
}

racefiles::DownloadReport TimingSystemSession::download(const QString &storeFolder,
                                                        const racefiles::DownloadProgress &progress)
{
    finishLiveFetch();
    return racefiles::downloadRaceFiles(m_link, storeFolder, progress);
}

Result<void> TimingSystemSession::deleteAllOnDevice()
{
    finishLiveFetch();
    return racefiles::deleteAllOnDevice(m_link);
}

void TimingSystemSession::startDiagnostics()
{
    finishLiveFetch();
    m_status.reset();
    // While this is set, LiveDownload starts no fetch and retries every 500 ms.
    m_diagnosticsRunning = true;
    m_link.send(link::protocol::kDiagnosticsStart);
}

Result<diag::Status> TimingSystemSession::pollStatus()
{
    finishLiveFetch();
    Result<diag::Status> status = diag::pollStatus(m_link);
    if (status)
        m_status = *status;
    else
        m_status.reset();
    return status;
}

void TimingSystemSession::endDiagnostics()
{
    finishLiveFetch();
    m_status.reset();
    m_diagnosticsRunning = false;
    m_link.send(link::protocol::kDiagnosticsEnd);
}

} // namespace varrow
