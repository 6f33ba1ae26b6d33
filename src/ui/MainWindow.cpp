#include "MainWindow.h"

#include "Application.h"
#include "DiagnosticsWindow.h"
#include "Dialogs.h"
#include "FileWork.h"
#include "LayoutPanel.h"
#include "PortSetupDialog.h"
#include "RaceFileViewer.h"
#include "RunCheckWindow.h"
#include "SettingsReadout.h"
#include "ShareWindow.h"
#include "StatisticsWindow.h"
#include "Widgets.h"
#include "diag/Squares.h"
#include "output/Csv.h"
#include "output/RaceJson.h"
#include "output/RaceResults.h"
#include "output/ResultsPage.h"
#include "racefiles/Merge.h"
#include "racefiles/RaceFileStore.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace varrow::ui {

namespace {

// The race file list sets a file whose bytes another file of the store holds in italics;
// its tooltip and its description for screen readers name that file.
class CopyMarkingDelegate final : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(racefiles::RaceFileListModel::kSameBytesAsRole).toString().isEmpty())
            option->font.setItalic(true);
    }
};

} // namespace

// The link state panel's words, the same at start-up and after every change.
QString MainWindow::linkStateText(bool connected)
{
    if (connected) {
        //: Room: about 125 px at 100 % (the link state panel, 16 px Arial)
        return tr("Connected");
    }
    //: Room: about 125 px at 100 % (the link state panel, 16 px Arial)
    return tr("Not Connected");
}

// Delete's tool tip while the link is closed, the same at start-up and after a disconnect.
QString MainWindow::deleteLocalHint()
{
    return tr("Delete Selected Race File from Computer");
}

MainWindow::MainWindow(TimingSystemSession &session, racefiles::RaceFileStore &store,
                       platform::Regional regional)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_session(session)
    , m_store(store)
    , m_regional(std::move(regional))
{
    setObjectName(QStringLiteral("mainWindow"));
    // The program's name, the same in every language.
    setWindowTitle(QString::fromLatin1(kAppTitle));
    setFixedSize(785, 540);
    setFont(tahoma(11));
    setAutoFillBackground(true);
    setPanelColour(this, kYellow);

    m_live = std::make_unique<LiveDownload>(m_session, [this] { return m_store.folder(); });
    buildConnectGroup();
    buildRaceDataGroup();
    buildSetupGroup();
    chainTabOrder({connectButton, setupButton, exitButton, deleteButton, downloadButton,
                   raceFileList, mergeButton, openButton, exportButton, statisticsButton,
                   checkButton, liveSwitch, shareButton, diagnosticsButton, settingsButton});
    addKeys();

    using S = TimingSystemSession;
    QObject::connect(&m_session, &S::stateChanged, this, [this](LinkState s) { showLinkState(s); });
    QObject::connect(&m_session, &S::versionReceived, this,
                     [this](const QString &v) { versionLabel->setText(v); });
    QObject::connect(&m_session, &S::diagnosticsAvailable, this,
                     [this](bool available) { diagnosticsButton->setVisible(available); });
    QObject::connect(&m_session, &S::serialNumberReceived, this,
                     [this](const QString &n) { serialNumberLabel->setText(n); });
    QObject::connect(&m_session, &S::layoutChanged, this, [this] { showLayout(); });
    QObject::connect(&m_session, &S::settingsChanged, this,
                     [this](const link::Settings &s) { settingsReadout->show(s); });

    // Start-up goes on without the store; the operator is told why.
    if (const Result<void> prepared = m_store.prepare(); !prepared)
        showFailure(this, prepared.failure());
    else
        refreshList();
}

MainWindow::~MainWindow() = default;

AutoLabel *MainWindow::settingLabel(link::Setting setting) const
{
    return settingsReadout->value(setting);
}

void MainWindow::setSecondaryWindows(PortSetupDialog *setup, DiagnosticsWindow *diagnostics,
                                     RaceFileViewer *viewer)
{
    m_setup = setup;
    m_diagnostics = diagnostics;
    m_viewer = viewer;
}

void MainWindow::buildConnectGroup()
{
    connectGroup =
        groupBox(this, QStringLiteral("connectGroup"), tr("Connect"), QRect(15, 16, 410, 233));
    linkStatePanel = new StatusLine(tr("Link to the timing system"), connectGroup);
    linkStatePanel->setText(linkStateText(false));
    linkStatePanel->setObjectName(QStringLiteral("linkStatePanel"));
    linkStatePanel->setGeometry(32, 27, 127, 49);
    linkStatePanel->setFont(arial(16));
    linkStatePanel->setAlignment(Qt::AlignCenter);
    linkStatePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    linkStatePanel->setAutoFillBackground(true);
    setPanelColour(linkStatePanel, linkClosedColour());

    // What the timing system told at the connect: each value beside its caption, both
    // named after it (versionCaption, versionLabel). The name is an identifier; the
    // caption is translated where the label is made.
    struct Row
    {
        AutoLabel **caption, **value;
        const char *name, *text;
        int captionY, valueY;
    };
    const Row rows[] = {
        //: Room: about 112 px at 100 % (bold 16 px Arial, the value follows)
        {&versionCaption, &versionLabel, "version", QT_TRANSLATE_NOOP("MainWindow", "Version:"), 84,
         82},
        //: Room: about 112 px at 100 % (bold 16 px Arial, the value follows)
        {&serialNumberCaption, &serialNumberLabel, "serialNumber",
         QT_TRANSLATE_NOOP("MainWindow", "Serial Number:"), 106, 106},
        //: Room: about 112 px at 100 % (bold 16 px Arial, the value follows)
        {&connectDateCaption, &connectDateLabel, "connectDate",
         QT_TRANSLATE_NOOP("MainWindow", "Connect Date:"), 128, 128},
        //: Room: about 112 px at 100 % (bold 16 px Arial, the value follows)
        {&connectTimeCaption, &connectTimeLabel, "connectTime",
         QT_TRANSLATE_NOOP("MainWindow", "Connect Time:"), 150, 150},
    };
    for (const Row &r : rows) {
        const QString name = QString::fromLatin1(r.name);
        *r.caption = new AutoLabel(connectGroup, name + QStringLiteral("Caption"), tr(r.text), 32,
                                   r.captionY, arial(16, true));
        *r.value = new AutoLabel(connectGroup, name + QStringLiteral("Label"), kNotConnected, 149,
                                 r.valueY, arial(16));
    }

    // Every caption of the window has a letter of its own for Alt.
    //: Room: about 77 px at 100 % (an 85 px button)
    connectButton = pushButton(connectGroup, QStringLiteral("connectButton"), tr("&Connect"),
                               QRect(32, 175, 85, 41), tr("Connect to Halvex"));
    //: Room: about 77 px at 100 % (an 85 px button)
    setupButton = pushButton(connectGroup, QStringLiteral("setupButton"), tr("Set&up"),
                             QRect(129, 175, 85, 41), tr("Change Communication Port"));
    //: Room: about 77 px at 100 % (an 85 px button)
    exitButton = pushButton(connectGroup, QStringLiteral("exitButton"), tr("E&xit"),
                            QRect(309, 175, 85, 41));
    onClick(connectButton, this, [this] { onConnectClicked(); });
    onClick(setupButton, this, [this] { onSetupClicked(); });
    onClick(exitButton, this, [this] { onExitClicked(); });

    twoLanePanel = new LayoutPanel(connectGroup, link::Panel::TwoLane, PanelSize::Compact);
    singleLanePanel = new LayoutPanel(connectGroup, link::Panel::SingleLane, PanelSize::Compact);
}

void MainWindow::buildRaceDataGroup()
{
    raceDataGroup =
        groupBox(this, QStringLiteral("raceDataGroup"), tr("Race Data"), QRect(440, 16, 319, 506));
    raceFilesHeading = new AutoLabel(raceDataGroup, QStringLiteral("raceFilesHeading"),
                                     raceFilesCaption(), 146, 12, arial(24, true));
    //: Room: about 70 px at 100 % (a 78 px button)
    downloadButton = pushButton(raceDataGroup, QStringLiteral("downloadButton"), tr("&Download"),
                                QRect(15, 42, 78, 40), tr("Download Race Files from Halvex"));
    downloadButton->setEnabled(false);
    //: Room: about 70 px at 100 % (a 78 px button)
    deleteButton = pushButton(raceDataGroup, QStringLiteral("deleteButton"), tr("De&lete"),
                              QRect(15, 88, 78, 40), deleteLocalHint());
    //: Room: about 70 px at 100 % (a 78 px button)
    mergeButton = pushButton(raceDataGroup, QStringLiteral("mergeButton"), tr("&Merge"),
                             QRect(15, 134, 78, 40), tr("Merge Race Files to a Single File"));
    //: Room: about 70 px at 100 % (a 78 px button)
    openButton = pushButton(raceDataGroup, QStringLiteral("openButton"), tr("&Open"),
                            QRect(15, 180, 78, 40), tr("View Race Statistic File"));
    //: Room: about 70 px at 100 % (a 78 px button)
    exportButton =
        pushButton(raceDataGroup, QStringLiteral("exportButton"), tr("&Export"),
                   QRect(15, 226, 78, 40), tr("Convert Race Statistic File to Excel Format"));
    //: Room: about 70 px at 100 % (a 78 px button)
    statisticsButton =
        pushButton(raceDataGroup, QStringLiteral("statisticsButton"), tr("&Statistics"),
                   QRect(15, 272, 78, 40), tr("Statistics of the Race Files"));
    //: Room: about 70 px at 100 % (a 78 px button)
    checkButton = pushButton(raceDataGroup, QStringLiteral("checkButton"), tr("C&heck"),
                             QRect(15, 318, 78, 40), tr("Check the Runs of the Race Files"));
    //: Room: about 70 px at 100 % (a 78 px button)
    shareButton = pushButton(raceDataGroup, QStringLiteral("shareButton"), tr("Sh&are"),
                             QRect(15, 456, 78, 40),
                             tr("Share the Results with Phones on the Track's Network"));
    // The list shows the store's files, and what the operator selects in it is the
    // store's selection.
    raceFileList = new QListView(raceDataGroup);
    raceFileList->setObjectName(QStringLiteral("raceFileList"));
    raceFileList->setModel(m_store.model());
    raceFileList->setItemDelegate(new CopyMarkingDelegate(raceFileList));
    QItemSelectionModel *ownSelection = raceFileList->selectionModel();
    raceFileList->setSelectionModel(m_store.selectionModel());
    delete ownSelection;
    raceFileList->setGeometry(106, 42, 200, 431);
    raceFileList->setFont(arial(16));
    raceFileList->setUniformItemSizes(true);
    raceFileList->setSelectionMode(QAbstractItemView::SingleSelection);
    raceFileList->setStyleSheet(QStringLiteral("QListView::item { height: 18px; }"));
    nameControl(raceFileList, tr("Race files"));
    mergeHint = new AutoLabel(raceDataGroup, QStringLiteral("mergeHint"),
                              //: Room: about 205 px at 100 % (bold 16 px Arial under the list)
                              tr("Ctrl + Select Files to Merge"), 105, 477, arial(16, true));
    mergeHint->hide();
    // How far a running download has got; empty otherwise.
    downloadStatus = new StatusLine(tr("Download progress"), raceDataGroup);
    downloadStatus->setObjectName(QStringLiteral("downloadStatus"));
    downloadStatus->setGeometry(8, 364, 92, 18);
    downloadStatus->setFont(arial(13));
    downloadStatus->setAlignment(Qt::AlignCenter);

    //: Room: about 70 px at 100 % (a check box under the buttons, 15 px Arial)
    liveSwitch = new QCheckBox(tr("Li&ve"), raceDataGroup);
    liveSwitch->setObjectName(QStringLiteral("liveSwitch"));
    liveSwitch->setGeometry(15, 360, 85, 24);
    liveSwitch->setFont(arial(15));
    liveSwitch->setToolTip(tr("Download New Race Files by Themselves"));
    nameControl(liveSwitch, tr("Live download"));
    liveSwitch->setEnabled(false);
    // What the last fetch brought and when the next one is due; empty before the first.
    liveStatus = new StatusLine(tr("Live download"), raceDataGroup);
    liveStatus->setObjectName(QStringLiteral("liveStatus"));
    // Up to five lines of the status between the switch and the Share button.
    liveStatus->setGeometry(8, 384, 95, 70);
    liveStatus->setFont(arial(12));
    liveStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    liveStatus->setWordWrap(true);
    QObject::connect(liveSwitch, &QCheckBox::toggled, this, [this](bool on) {
        handle(this, [this, on] {
            m_live->setOn(on);
            showLiveSwitched(m_live->isOn()); // refused on a closed link
        });
    });
    QObject::connect(m_live.get(), &LiveDownload::switched, this,
                     [this](bool on) { showLiveSwitched(on); });
    QObject::connect(m_live.get(), &LiveDownload::fetched, this,
                     [this](const racefiles::LiveReport &report, const QDateTime &at) {
                         handle(this, [&] { showLiveFetch(report, at); });
                     });
    QObject::connect(m_live.get(), &LiveDownload::failed, this,
                     [this](const racefiles::LiveReport &report, const Failure &failure) {
                         handle(this, [&] { showLiveFailure(report, failure); });
                     });

    onClick(downloadButton, this, [this] { onDownloadClicked(); });
    onClick(deleteButton, this, [this] { onDeleteClicked(); });
    onClick(mergeButton, this, [this] { onMergeClicked(); });
    onClick(openButton, this, [this] { onOpenClicked(); });
    onClick(exportButton, this, [this] { onExportClicked(); });
    onClick(statisticsButton, this, [this] { onStatisticsClicked(); });
    onClick(checkButton, this, [this] { onCheckClicked(); });
    onClick(shareButton, this, [this] { onShareClicked(); });
}

void MainWindow::buildSetupGroup()
{
    setupGroup =
        groupBox(this, QStringLiteral("setupGroup"), tr("Setup"), QRect(15, 263, 410, 259));
    settingsReadout = std::make_unique<SettingsReadout>(setupGroup);

    //: Room: about 86 px at 100 % (a 94 px button)
    diagnosticsButton =
        pushButton(setupGroup, QStringLiteral("diagnosticsButton"), tr("Dia&gnostics"),
                   QRect(192, 203, 94, 42), tr("Perform Varrow Diagnostics"));
    diagnosticsButton->hide();
    //: Room: about 86 px at 100 % (a 94 px button)
    settingsButton = pushButton(setupGroup, QStringLiteral("settingsButton"), tr("Se&ttings"),
                                QRect(300, 203, 94, 42), tr("Get Varrow Settings from Halvex"));
    onClick(diagnosticsButton, this, [this] { onDiagnosticsClicked(); });
    onClick(settingsButton, this, [this] { onSettingsClicked(); });
}

void MainWindow::addKeys()
{
    // The keys do what their buttons do, and nothing while the button is disabled (Open in
    // merge mode).
    auto *open = new QShortcut(QKeySequence::Open, this);
    QObject::connect(open, &QShortcut::activated, openButton, &QPushButton::click);
    onKey(raceFileList, Qt::Key_Return, [this] { openButton->click(); });
    onKey(raceFileList, Qt::Key_Delete, [this] { handle(this, [this] { onDeleteKey(); }); });
    onKey(raceFileList, QKeySequence::SelectAll,
          [this] { handle(this, [this] { onSelectAllKey(); }); });
}

// ---- Link ---------------------------------------------------------------------------

void MainWindow::react(const Failure &failure)
{
    showFailure(this, failure);
    if (failure.kind == FailureKind::NoResponse)
        m_session.close();
}

void MainWindow::showLinkState(LinkState state)
{
    if (state == LinkState::Unconfirmed)
        return; // shown as it was until the next click disconnects
    const bool connected = state == LinkState::Connected;
    // One letter for Alt whatever the caption says.
    //: Room: about 77 px at 100 % (an 85 px button)
    connectButton->setText(connected ? tr("Dis&connect") : tr("&Connect"));
    setPanelColour(linkStatePanel, connected ? kGreen : linkClosedColour());
    linkStatePanel->showStatus(linkStateText(connected));
    setupButton->setEnabled(!connected);
    for (QPushButton *b : {downloadButton, settingsButton, diagnosticsButton})
        b->setEnabled(connected);
    liveSwitch->setEnabled(connected);
    // While the link is open Delete acts on the timing system.
    deleteButton->setToolTip(connected ? tr("Delete ALL Race Files from Halvex")
                                       : deleteLocalHint());
    if (connected) {
        connectDateLabel->setText(m_regional.shortDate(m_session.connectedAt().date()));
        connectTimeLabel->setText(m_regional.longTime(m_session.connectedAt().time()));
        return;
    }
    for (AutoLabel *l : {versionLabel, serialNumberLabel, connectDateLabel, connectTimeLabel})
        l->setText(kNotConnected);
    settingsReadout->clear();
    showLayout();
}

void MainWindow::onConnectClicked()
{
    if (!settleLive())
        return; // the fetch's time-out closed the link already
    if (!m_session.isOpen())
        connectSequence();
    else
        disconnectSequence();
}

void MainWindow::connectSequence()
{
    if (const Result<void> connected = m_session.connect(); !connected) {
        react(connected.failure());
        return;
    }
    readLayout();
    // The settings follow whatever the layout exchange did, even on a link it closed.
    onSettingsClicked();
}

void MainWindow::disconnectSequence()
{
    if (const Result<void> confirmed = m_session.disconnect(); !confirmed)
        warningBox(this, confirmed.error());
    m_session.close();
}

void MainWindow::onSetupClicked()
{
    if (m_setup)
        dialogs().runModal(*m_setup);
}

void MainWindow::onExitClicked()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    handle(this, [this] {
        m_live->setOn(false);
        settleLive();
        m_session.sayGoodbye();
    });
    event->accept();
}

// ---- Track layout and settings -----------------------------------------------------

void MainWindow::readLayout()
{
    if (const Result<link::Layout> layout = m_session.readLayout(); !layout)
        react(layout.failure());
}

void MainWindow::showLayout()
{
    const std::optional<link::Layout> &layout = m_session.layout();
    for (LayoutPanel *panel : {twoLanePanel, singleLanePanel}) {
        const bool inUse = layout && layout->panel == panel->kind();
        if (inUse) {
            panel->showCaptions(*layout);
            // The main window shows which beams are installed, not their status.
            panel->showSquares(diag::panelSquares(*layout, std::nullopt));
        }
        panel->setVisible(inUse);
    }
}

void MainWindow::onSettingsClicked()
{
    if (!settleLive())
        return;
    if (const Result<link::Settings> settings = m_session.readSettings(); !settings)
        react(settings.failure());
}

void MainWindow::onDiagnosticsClicked()
{
    if (!settleLive())
        return;
    if (m_diagnostics)
        dialogs().runModal(*m_diagnostics);
}

// ---- Race files ----------------------------------------------------------------------

void MainWindow::onDownloadClicked()
{
    if (!settleLive())
        return;
    // The download holds the window for up to a minute: show how far it got, painted
    // between files without handling any input meanwhile.
    auto clearProgress = qScopeGuard([this] { downloadStatus->showStatus({}); });
    const racefiles::DownloadReport r =
        m_session.download(m_store.folder(), [this](int current, int total) {
            downloadStatus->showStatus(
                //: Room: about 88 px at 100 % (13 px Arial under the buttons)
                tr("File %1 of %2").arg(current).arg(total));
            downloadStatus->repaint();
        });
    const Result<void> status = r.status();
    if (status) {
        refreshList();
        return;
    }
    // A file that could not be saved or a count that is no number stops the handler:
    // the progress goes before its box. The files saved so far stay; so does the link.
    if (status.failure().kind == FailureKind::Runtime) {
        clearProgress.dismiss();
        downloadStatus->showStatus({});
    }
    react(status.failure());
}

void MainWindow::onDeleteClicked()
{
    if (m_session.isOpen()) {
        if (!askYesNo(this, tr("Do You Want to Delete ALL Race Statistics File from the Halvex?")))
            return;
        // Live may have fetched while the question was open.
        if (!settleLive())
            return;
        if (const Result<void> deleted = m_session.deleteAllOnDevice(); !deleted)
            react(deleted.failure());
        return;
    }
    deleteSelectedFile();
}

void MainWindow::onDeleteKey()
{
    // The key acts on the file it is pressed on, the one race file on this computer that
    // is selected, whatever the link: never on the timing system's files. In merge mode
    // the selection is the files to merge.
    if (!m_mergeMode)
        deleteSelectedFile();
}

void MainWindow::deleteSelectedFile()
{
    const QString path = m_store.selectedPath();
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    Result<void> deleted;
    if (askYesNo(this, tr("Do You Want to Delete Statistics File: %1?").arg(name)))
        deleted = racefiles::deleteRaceFile(path);
    refreshList();
    if (!deleted)
        react(deleted.failure()); // the file stays in the list
}

void MainWindow::onMergeClicked()
{
    if (!m_mergeMode) {
        // While the link is open Delete acts on the timing system, not on the list.
        if (!m_session.isOpen())
            deleteButton->setEnabled(false);
        openButton->setEnabled(false);
        exportButton->setEnabled(false);
        m_mergeMode = true;
        mergeHint->show();
        raceFileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
        refreshList();
        return;
    }

    deleteButton->setEnabled(true);
    openButton->setEnabled(true);
    exportButton->setEnabled(true);
    m_mergeMode = false;
    mergeHint->hide();
    const QStringList selected = m_store.selectedNames();
    const auto singleSelection = [this] {
        raceFileList->setSelectionMode(QAbstractItemView::SingleSelection);
    };
    if (selected.size() < 2) {
        singleSelection();
        return;
    }
    const QString target = dialogs().askSaveFile(
        this, SaveRequest{QStringLiteral("txt"), QStringLiteral("*.txt"), m_store.listFolder()});
    if (target.isEmpty()) {
        singleSelection();
        return;
    }
    const racefiles::MergeReport r =
        racefiles::mergeRaceFiles(m_store.listFolder(), selected, target);
    const Result<void> status = r.status();
    // The merged file is in place even when some files could not be deleted after it.
    if (!status && status.failure().kind == FailureKind::Runtime && !r.merged()) {
        // A file that could not be used stops the handler here, the list still in
        // merge selection.
        react(status.failure());
        return;
    }
    if (r.merged())
        refreshList();
    singleSelection();
    if (!status)
        react(status.failure());
}

void MainWindow::onSelectAllKey()
{
    // Several files are selected only to merge them.
    if (!m_mergeMode)
        onMergeClicked();
    raceFileList->selectAll();
}

void MainWindow::refreshList()
{
    if (const Result<void> listed = m_store.refresh(); !listed)
        react(listed.failure());
}

void MainWindow::onOpenClicked()
{
    if (m_store.currentRow() < 0 || m_store.selectedPath().isEmpty())
        return;
    if (m_viewer)
        dialogs().runModal(*m_viewer);
}

void MainWindow::onExportClicked()
{
    if (m_store.currentRow() < 0)
        return;
    // The CSV first, as it always was; the page and the JSON beside it.
    // The CSV entry is the bare pattern, as it always was; the patterns stay in every
    // language.
    const QString filter = QStringLiteral("*.csv;;") + tr("Results page (*.html)")
                           + QStringLiteral(";;") + tr("JSON (*.json)");
    const QString path = dialogs().askSaveFile(
        this, SaveRequest{QStringLiteral("csv"), filter, m_store.listFolder()});
    if (path.isEmpty())
        return;
    // The kind of file is the one the name says; any other name gets the CSV.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString race = m_store.selectedPath();
    Result<void> exported;
    if (suffix == u"html" || suffix == u"htm" || suffix == u"json") {
        const bool page = suffix != u"json";
        const QChar separator =
            page ? m_regional.decimalSeparator() : racefiles::kJsonDecimalSeparator;
        const racefiles::RaceResults results = racefiles::readRaceResults({race}, separator);
        if (!results.unread.empty())
            exported = results.unread.front().failure;
        else if (page)
            exported = racefiles::writeResultsPageFile(path, results, separator);
        else
            exported = racefiles::writeRaceJsonFile(path, results);
    } else {
        exported = racefiles::exportCsvFile(race, path, m_regional.decimalSeparator());
    }
    if (!exported)
        react(exported.failure());
}

void MainWindow::onStatisticsClicked()
{
    StatisticsWindow window(m_store.listFolder(), m_store.names(), m_regional.decimalSeparator(),
                            m_store.listFolder(), this);
    m_fileWorkWindow = &window;
    auto forget = qScopeGuard([this] { m_fileWorkWindow = nullptr; });
    dialogs().runModal(window);
}

void MainWindow::onCheckClicked()
{
    RunCheckWindow window(
        m_store.listFolder(), m_store.names(), m_regional.decimalSeparator(), m_store.listFolder(),
        [this](const QString &name, int viewerRow) { openRun(name, viewerRow); }, this);
    m_fileWorkWindow = &window;
    auto forget = qScopeGuard([this] { m_fileWorkWindow = nullptr; });
    dialogs().runModal(window);
}

// ---- Live download ---------------------------------------------------------------------

bool MainWindow::settleLive()
{
    const bool wasOpen = m_session.isOpen();
    m_session.finishLiveFetch();
    return !wasOpen || m_session.isOpen();
}

void MainWindow::showLiveSwitched(bool on)
{
    const QSignalBlocker quiet(liveSwitch);
    liveSwitch->setChecked(on);
}

void MainWindow::showLiveFetch(const racefiles::LiveReport &report, const QDateTime &at)
{
    takeInNewFiles(report);
    const QString when = m_regional.longTime(at.time());
    if (m_live->isOn() && m_live->nextFetchAt().isValid()) {
        liveStatus->showStatus(
            //: Live download's status line: what the last fetch brought (%n runs new to
            //: the store, at the time %1) and when the next one is due (%2)
            tr("%n new runs at %1; next at %2", nullptr, report.newRuns)
                .arg(when, m_regional.longTime(m_live->nextFetchAt().time())));
    } else {
        //: Live download's status line once it is off: what the last fetch brought
        liveStatus->showStatus(tr("%n new runs at %1", nullptr, report.newRuns).arg(when));
    }
}

void MainWindow::showLiveFailure(const racefiles::LiveReport &report, const Failure &failure)
{
    takeInNewFiles(report);
    //: Live download's status line after a fetch failed (%1: when); Live is off
    liveStatus->showStatus(tr("Stopped at %1").arg(m_regional.longTime(QTime::currentTime())));
    // The one box; after a time-out the link closes as after any exchange's.
    react(failure);
}

void MainWindow::takeInNewFiles(const racefiles::LiveReport &report)
{
    const QStringList &saved = report.download.saved;
    if (saved.isEmpty())
        return;
    // The operator's selection stays as it was, whatever came in beside it.
    const QStringList selected = m_store.selectedNames();
    const QString current = m_store.model()->nameAt(m_store.currentRow());
    refreshList();
    QItemSelectionModel *selection = m_store.selectionModel();
    for (const QString &name : selected) {
        const int row = m_store.model()->rowOf(name);
        if (row >= 0)
            selection->select(m_store.model()->index(row), QItemSelectionModel::Select);
    }
    if (const int row = m_store.model()->rowOf(current); row >= 0)
        selection->setCurrentIndex(m_store.model()->index(row), QItemSelectionModel::NoUpdate);

    QStringList names;
    for (const QString &path : saved)
        names << QFileInfo(path).fileName();
    if (m_fileWorkWindow)
        m_fileWorkWindow->addFiles(names);
    // A viewer of a race file the timing system went on writing shows the newer version.
    if (m_viewer && m_viewer->isVisible() && !m_viewer->shownPath().isEmpty()) {
        const QString shown = QFileInfo(m_viewer->shownPath()).fileName();
        for (qsizetype i = 0; i < report.extends.size(); ++i) {
            if (QFileInfo(report.extends[i]).fileName() == shown) {
                m_store.select(names[i]);
                m_viewer->reload();
                break;
            }
        }
    }
}

void MainWindow::onShareClicked()
{
    // Not modal: the operator goes on downloading while the results are shared.
    if (m_share)
        m_share->openAndShare();
}

void MainWindow::openRun(const QString &name, int viewerRow)
{
    if (!m_store.names().contains(name) || !m_viewer)
        return;
    // The viewer shows the store's selected file: the store selects it, as a click on
    // it in the list would.
    m_store.select(name);
    m_viewer->selectRowWhenShown(viewerRow);
    onOpenClicked();
}

} // namespace varrow::ui
