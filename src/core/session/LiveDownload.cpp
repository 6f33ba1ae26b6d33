/*
 * Drives repeated fetches from one single-shot timer: an expiry tries to start a fetch on the
 * session, and the session's end signal arms the timer again, so fetches never overlap. Whether
 * Live is on and whether a fetch runs are kept apart, because switching off leaves a running fetch
 * to finish and report.
 */
#include "session/LiveDownload.h"

#include "session/TimingSystemSession.h"

namespace varrow {

LiveDownload::LiveDownload(TimingSystemSession &session, std::function<QString()> storeFolder,
                           QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_storeFolder(std::move(storeFolder))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { fetchNow(); });
    connect(&m_session, &TimingSystemSession::liveFetchEnded, this,
            [this](const racefiles::LiveReport &report) { onFetchEnded(report); });
    connect(&m_session, &TimingSystemSession::stateChanged, this, [this](LinkState state) {
        if (state == LinkState::Closed)
            setOn(false);
    });
}

void LiveDownload::setOn(bool on)
{
    if (on && !m_session.isOpen())
        on = false;
    if (on == m_on)
        return;
    m_on = on;
    m_timer.stop();
    m_nextAt = {};
    // Switched on again while an earlier fetch still runs, nothing is armed here; onFetchEnded()
    // finds m_on set and schedules the next one.
    if (on && !m_fetching)
        schedule(std::chrono::milliseconds::zero());
    emit switched(on);
}

void LiveDownload::schedule(std::chrono::milliseconds after)
{
    m_nextAt = QDateTime::currentDateTime().addMSecs(after.count());
    m_timer.start(after);
}

void LiveDownload::fetchNow()
{
    if (!m_on)
        return;
    if (!m_session.isOpen()) {
        setOn(false);
        return;
    }
    // Another exchange holds the link: try again soon.
    if (m_session.diagnosticsRunning() || m_session.liveFetchRunning()
        || !m_session.startLiveFetch(m_storeFolder())) {
        schedule(kBusyRetry);
        return;
    }
    // Set in time: the session reports the end through the event loop or from a later call, not
    // from inside startLiveFetch().
    m_fetching = true;
    m_nextAt = {};
    emit fetchStarted();
}

void LiveDownload::onFetchEnded(const racefiles::LiveReport &report)
{
    if (!m_fetching)
        return; // a fetch of someone else's
    m_fetching = false;
    if (const Result<void> status = report.download.status(); !status) {
        // Off before the operator hears of it: no second fetch, and no second box.
        setOn(false);
        emit failed(report, status.failure());
        return;
    }
    // Armed before the signal, so a listener already reads the new due time from nextFetchAt().
    if (m_on)
        schedule(m_session.liveIntervalTime());
    emit fetched(report, QDateTime::currentDateTime());
}

} // namespace varrow
