#pragma once

#include "platform/Result.h"
#include "racefiles/LiveFetch.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

namespace varrow {

class TimingSystemSession;

// Live download on a race day: while it is on and the link is open, it fetches the race
// files new to the store (TimingSystemSession::startLiveFetch) at once and then every
// interval the session holds, counted from the end of the last fetch. A fetch waits while
// another exchange holds the link (the diagnostics window's polls) and goes on after.
// It switches itself off when the link closes and after a fetch that failed, so that the
// failure reaches the operator once.
class LiveDownload : public QObject
{
    Q_OBJECT

  public:
    // How soon a fetch that found the link in use tries again.
    static constexpr std::chrono::milliseconds kBusyRetry{500};

    // `storeFolder` gives where the race files go, asked at each fetch.
    LiveDownload(TimingSystemSession &session, std::function<QString()> storeFolder,
                 QObject *parent = nullptr);

    bool isOn() const { return m_on; }
    // On: the first fetch starts at once. Off: no further fetch starts; one running ends
    // on its own and still reports.
    void setOn(bool on);
    bool fetching() const { return m_fetching; }
    // When the next fetch is due; invalid while off or fetching.
    const QDateTime &nextFetchAt() const { return m_nextAt; }

  signals:
    void switched(bool on);
    void fetchStarted();
    // A fetch ended as it should; `at` is when.
    void fetched(const varrow::racefiles::LiveReport &report, const QDateTime &at);
    // A fetch failed; Live is off already. The files saved before it are in `report`.
    void failed(const varrow::racefiles::LiveReport &report, const varrow::Failure &failure);

  private:
    void fetchNow();
    void onFetchEnded(const racefiles::LiveReport &report);
    void schedule(std::chrono::milliseconds after);

    TimingSystemSession &m_session;
    std::function<QString()> m_storeFolder;
    QTimer m_timer;
    bool m_on = false;
    bool m_fetching = false;
    QDateTime m_nextAt;
};

} // namespace varrow
