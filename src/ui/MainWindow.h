#pragma once

#include "link/Layout.h"
#include "link/Settings.h"
#include "platform/Regional.h"
#include "platform/Result.h"
#include "session/TimingSystemSession.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace varrow::racefiles {
class RaceFileStore;
}

namespace varrow::ui {

class AutoLabel;
class DiagnosticsWindow;
class PortSetupDialog;
class RaceFileViewer;
class Shape;

// A beam's square and caption on a layout panel; a two-lane row has one per lane.
struct BeamControls
{
    Shape *square = nullptr;
    AutoLabel *caption = nullptr;
};

// The main window: the Connect group with the link and the track layout, the Race Data
// group with the store's race files, the Setup group with the timing system's settings.
// It shows what the session and the store hold and asks them for every exchange.
class MainWindow : public QWidget
{
  public:
    MainWindow(TimingSystemSession &session, racefiles::RaceFileStore &store,
               platform::Regional regional);
    ~MainWindow() override;

    // The secondary windows the Setup, Diagnostics and Open buttons show.
    void setSecondaryWindows(PortSetupDialog *setup, DiagnosticsWindow *diagnostics,
                             RaceFileViewer *viewer);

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

    // Connect group.
    QGroupBox *connectGroup;
    QLabel *linkStatePanel;
    AutoLabel *versionCaption, *versionLabel, *serialNumberCaption, *serialNumberLabel,
        *connectDateCaption, *connectDateLabel, *connectTimeCaption, *connectTimeLabel;
    QPushButton *connectButton, *setupButton, *exitButton;
    // Two-lane layout panel: rows as in link::kTwoLaneRows, left and right lane.
    QWidget *twoLanePanel;
    std::array<BeamControls, link::kTwoLaneRows.size()> leftLaneBeams, rightLaneBeams;
    AutoLabel *twoLaneTrapCaption;
    // Single-lane layout panel: rows as in link::kSingleLaneRows.
    QWidget *singleLanePanel;
    std::array<BeamControls, link::kSingleLaneRows.size()> singleLaneBeams;
    AutoLabel *laneCaption, *singleLaneTrapCaption;

    // Race Data group.
    QGroupBox *raceDataGroup;
    AutoLabel *raceFilesHeading, *mergeHint;
    QPushButton *downloadButton, *deleteButton, *mergeButton, *openButton, *exportButton;
    QListWidget *fileList;
    QLabel *downloadStatus;

    // Setup group: one value label for each setting.
    QGroupBox *setupGroup;
    std::array<AutoLabel *, link::kSettingCount> settingLabels{};
    QPushButton *diagnosticsButton, *settingsButton;

    AutoLabel *settingLabel(link::Setting setting) const
    {
        return settingLabels[static_cast<std::size_t>(setting)];
    }

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildConnectGroup();
    void buildLayoutPanels();
    void buildRaceDataGroup();
    void buildSetupGroup();

    void showLinkState(LinkState state);
    void showLayout(const link::Layout &layout);
    void showSettings(const link::Settings &settings);
    void showFileList(const QStringList &names);
    void followSelection();

    void connectSequence();
    void disconnectSequence();
    void readLayout();
    // "No Response from Halvex", then the link closes and every window shows it closed;
    // any other failure is shown in its own box.
    void react(const Failure &failure);

    TimingSystemSession &m_session;
    racefiles::RaceFileStore &m_store;
    platform::Regional m_regional;
    PortSetupDialog *m_setup = nullptr;
    DiagnosticsWindow *m_diagnostics = nullptr;
    RaceFileViewer *m_viewer = nullptr;
};

} // namespace varrow::ui
