#pragma once

#include "Accessibility.h"
#include "link/Settings.h"
#include "platform/Regional.h"
#include "platform/Result.h"
#include "session/LiveDownload.h"
#include "session/TimingSystemSession.h"

#include <QCoreApplication>
#include <QWidget>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;

namespace varrow::racefiles {
class RaceFileStore;
}

namespace varrow::ui {

class AutoLabel;
class DiagnosticsWindow;
class FileWorkWindow;
class LayoutPanel;
class PortSetupDialog;
class RaceFileViewer;
class SettingsReadout;
class ShareWindow;

// The main window: the Connect group with the link and the track layout, the Race Data
// group with the store's race files, the Setup group with the timing system's settings.
// It shows what the session and the store hold and asks them for every exchange.
class MainWindow : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

  public:
    MainWindow(TimingSystemSession &session, racefiles::RaceFileStore &store,
               platform::Regional regional);
    ~MainWindow() override;

    // The secondary windows the Setup, Diagnostics and Open buttons show.
    void setSecondaryWindows(PortSetupDialog *setup, DiagnosticsWindow *diagnostics,
                             RaceFileViewer *viewer);
    // The window the Share button shows.
    void setShareWindow(ShareWindow *share) { m_share = share; }

    // Handlers.
    void onConnectClicked();
    void onSetupClicked();
    void onExitClicked();
    void onSettingsClicked();
    void onDiagnosticsClicked();
    void onDownloadClicked();
    void onDeleteClicked();
    void onMergeClicked();
    void onOpenClicked();
    void onExportClicked();
    void onStatisticsClicked();
    void onCheckClicked();
    void onShareClicked();
    // Keys of the race file list.
    void onDeleteKey();
    void onSelectAllKey();

    // Connect group.
    QGroupBox *connectGroup;
    StatusLine *linkStatePanel;
    AutoLabel *versionCaption, *versionLabel, *serialNumberCaption, *serialNumberLabel,
        *connectDateCaption, *connectDateLabel, *connectTimeCaption, *connectTimeLabel;
    QPushButton *connectButton, *setupButton, *exitButton;
    // The layout panels; the one of the session's layout shows, none without a layout.
    LayoutPanel *twoLanePanel, *singleLanePanel;

    // Race Data group.
    QGroupBox *raceDataGroup;
    AutoLabel *raceFilesHeading, *mergeHint;
    QPushButton *downloadButton, *deleteButton, *mergeButton, *openButton, *exportButton;
    QPushButton *statisticsButton, *checkButton, *shareButton;
    QListView *raceFileList; // shows the store's list and selection
    StatusLine *downloadStatus;
    // Live download: the switch, enabled while connected, and what the last fetch
    // brought and when the next is due.
    QCheckBox *liveSwitch;
    StatusLine *liveStatus;
    LiveDownload &live() { return *m_live; }

    // Setup group: the settings readout.
    QGroupBox *setupGroup;
    std::unique_ptr<SettingsReadout> settingsReadout;
    QPushButton *diagnosticsButton, *settingsButton;

    AutoLabel *settingLabel(link::Setting setting) const;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildConnectGroup();
    void buildRaceDataGroup();
    void buildSetupGroup();
    void addKeys();

    // The link state panel's words; Delete's tool tip while the link is closed.
    static QString linkStateText(bool connected);
    static QString deleteLocalHint();
    void showLinkState(LinkState state);
    // The panel of the session's layout, or none.
    void showLayout();
    // Selects the race file `name` in the list and shows that row of it in the viewer.
    void openRun(const QString &name, int viewerRow);

    void connectSequence();
    void disconnectSequence();
    void readLayout();
    // Shows the failure; after "No Response from Halvex" the link closes and every window
    // shows it closed.
    void react(const Failure &failure);
    // Reads the store's list again; a folder that cannot be read is reported.
    void refreshList();
    // Asks whether to delete the selected race file from the computer, and does.
    void deleteSelectedFile();

    // Before an exchange of its own: waits for a running live fetch and hears its report.
    // False when that report closed the link (the time-out box was shown).
    bool settleLive();
    // What Live's fetch brought: the list, the open windows and the status line follow.
    void showLiveFetch(const racefiles::LiveReport &report, const QDateTime &at);
    void showLiveFailure(const racefiles::LiveReport &report, const Failure &failure);
    // New race files saved: the list reads the store again keeping what was selected,
    // and an open viewer, statistics or run check takes them in.
    void takeInNewFiles(const racefiles::LiveReport &report);
    void showLiveSwitched(bool on);

    TimingSystemSession &m_session;
    racefiles::RaceFileStore &m_store;
    platform::Regional m_regional;
    PortSetupDialog *m_setup = nullptr;
    DiagnosticsWindow *m_diagnostics = nullptr;
    RaceFileViewer *m_viewer = nullptr;
    ShareWindow *m_share = nullptr;
    // Merge mode: the list takes several files, and the next Merge click merges them.
    bool m_mergeMode = false;
    std::unique_ptr<LiveDownload> m_live;
    // The statistics or run check window while it is open.
    FileWorkWindow *m_fileWorkWindow = nullptr;
};

} // namespace varrow::ui
