#include "MainWindow.h"

#include "Application.h"
#include "DiagnosticsWindow.h"
#include "Dialogs.h"
#include "PortSetupDialog.h"
#include "RaceFileViewer.h"
#include "StatisticsWindow.h"
#include "Widgets.h"
#include "racefiles/Csv.h"
#include "racefiles/Merge.h"
#include "racefiles/RaceFileStore.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>

namespace varrow::ui {

namespace {

const QString kNC = QStringLiteral("N/C");

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, QRect place,
                        const QString &hint = {})
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setFont(arial(15));
    b->setAutoDefault(false);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

QGroupBox *makeGroup(QWidget *parent, const QString &name, const QString &caption, QRect place)
{
    auto *g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setGeometry(place);
    g->setFont(arial(16, true));
    return g;
}

QWidget *makeLayoutPanel(QWidget *parent, const QString &name)
{
    auto *p = new QWidget(parent);
    p->setObjectName(name);
    p->setGeometry(245, 27, 158, 189);
    p->setAutoFillBackground(true);
    setPanelColour(p, Qt::white);
    p->hide();
    return p;
}

// Where each beam of a layout panel sits, and the object names its controls have always
// had. Rows in the order of link::kTwoLaneRows and link::kSingleLaneRows.
struct TwoLaneBeamPlace
{
    link::Beam beam;
    const char *leftSquare, *rightSquare, *leftCaption, *rightCaption, *caption;
    int y;
};
constexpr std::array<TwoLaneBeamPlace, link::kTwoLaneRows.size()> kTwoLanePlaces{{
    {link::Beam::PreStage, "Shape1", "Shape2", "Label24", "Label25", "PStg", 24},
    {link::Beam::Stage, "Shape5", "Shape6", "Label26", "Label27", "Stg", 42},
    {link::Beam::Guard, "Shape9", "Shape10", "Label28", "Label29", "Guard", 60},
    {link::Beam::Speed, "Shape11", "Shape12", "Label30", "Label31", "MPH", 129},
    {link::Beam::Et, "Shape15", "Shape16", "Label32", "Label33", "ET", 147},
}};

struct SingleLaneBeamPlace
{
    link::Beam beam;
    const char *square, *captionName, *caption;
    int y;
};
constexpr std::array<SingleLaneBeamPlace, link::kSingleLaneRows.size()> kSingleLanePlaces{{
    {link::Beam::PreStage, "Shape3", "Label37", "PStg", 24},
    {link::Beam::Stage, "Shape7", "Label39", "Stg", 42},
    {link::Beam::Guard, "Shape13", "Label41", "Guard", 60},
    {link::Beam::Vrt, "Shape14", "Label42", "VRT", 78},
    {link::Beam::SixtyFoot, "Shape8", "Label38", "60ft", 96},
    {link::Beam::MidEt, "Shape4", "Label40", "Mid ET", 112},
    {link::Beam::Speed, "Shape18", "Label43", "MPH", 129},
    {link::Beam::Et, "Shape20", "Label45", "ET", 147},
}};

constexpr bool sameRows(const auto &places, const auto &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (places[i].beam != rows[i].beam)
            return false;
    }
    return true;
}
static_assert(sameRows(kTwoLanePlaces, link::kTwoLaneRows));
static_assert(sameRows(kSingleLanePlaces, link::kSingleLaneRows));

void paintBeam(const BeamControls &controls, bool installed)
{
    const QColor colour = installed ? QColor(Qt::black) : kSilver;
    controls.square->setBrushColor(colour);
    controls.caption->setFontColor(colour);
}

} // namespace

MainWindow::MainWindow(TimingSystemSession &session, racefiles::RaceFileStore &store,
                       platform::Regional regional)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_session(session)
    , m_store(store)
    , m_regional(std::move(regional))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Varrow Connect"));
    setFixedSize(785, 540);
    setFont(tahoma(11));
    setAutoFillBackground(true);
    setPanelColour(this, QColor(255, 255, 0));

    buildConnectGroup();
    buildRaceDataGroup();
    buildSetupGroup();
    setTabOrder(connectButton, setupButton);
    setTabOrder(setupButton, exitButton);
    setTabOrder(exitButton, deleteButton);
    setTabOrder(deleteButton, downloadButton);
    setTabOrder(downloadButton, fileList);
    setTabOrder(fileList, mergeButton);
    setTabOrder(mergeButton, openButton);
    setTabOrder(openButton, exportButton);
    setTabOrder(exportButton, statisticsButton);
    setTabOrder(statisticsButton, diagnosticsButton);
    setTabOrder(diagnosticsButton, settingsButton);

    using S = TimingSystemSession;
    QObject::connect(&m_session, &S::stateChanged, this, [this](LinkState s) { showLinkState(s); });
    QObject::connect(&m_session, &S::versionReceived, this,
                     [this](const QString &v) { versionLabel->setText(v); });
    QObject::connect(&m_session, &S::diagnosticsAvailable, this,
                     [this](bool available) { diagnosticsButton->setVisible(available); });
    QObject::connect(&m_session, &S::serialNumberReceived, this,
                     [this](const QString &n) { serialNumberLabel->setText(n); });
    QObject::connect(&m_session, &S::layoutChanged, this,
                     [this](const link::Layout &l) { showLayout(l); });
    QObject::connect(&m_session, &S::settingsChanged, this,
                     [this](const link::Settings &s) { showSettings(s); });
    QObject::connect(&m_store, &racefiles::RaceFileStore::listChanged, this,
                     [this](const QStringList &names) { showFileList(names); });
    QObject::connect(fileList, &QListWidget::itemSelectionChanged, this,
                     [this] { followSelection(); });
    QObject::connect(fileList, &QListWidget::currentItemChanged, this,
                     [this] { followSelection(); });

    // Start-up goes on without the store; the operator is told why.
    if (const Result<void> prepared = m_store.prepare(); !prepared)
        stopBox(this, prepared.error());
    else
        m_store.refresh();
}

MainWindow::~MainWindow() = default;

void MainWindow::setSecondaryWindows(PortSetupDialog *setup, DiagnosticsWindow *diagnostics,
                                     RaceFileViewer *viewer)
{
    m_setup = setup;
    m_diagnostics = diagnostics;
    m_viewer = viewer;
}

void MainWindow::buildConnectGroup()
{
    connectGroup = makeGroup(this, QStringLiteral("GroupBox1"), QStringLiteral("Connect"),
                             QRect(15, 16, 410, 233));
    linkStatePanel = new QLabel(QStringLiteral("Not Connected"), connectGroup);
    linkStatePanel->setObjectName(QStringLiteral("Panel2"));
    linkStatePanel->setGeometry(32, 27, 127, 49);
    linkStatePanel->setFont(arial(16));
    linkStatePanel->setAlignment(Qt::AlignCenter);
    linkStatePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    linkStatePanel->setAutoFillBackground(true);
    setPanelColour(linkStatePanel, QApplication::palette().color(QPalette::Button));

    const QFont caption = arial(16, true);
    const QFont value = arial(16);
    versionCaption = new AutoLabel(connectGroup, QStringLiteral("Label6"),
                                   QStringLiteral("Version:"), 32, 84, caption);
    versionLabel = new AutoLabel(connectGroup, QStringLiteral("Version"), kNC, 149, 82, value);
    serialNumberCaption = new AutoLabel(connectGroup, QStringLiteral("Label8"),
                                        QStringLiteral("Serial Number:"), 32, 106, caption);
    serialNumberLabel =
        new AutoLabel(connectGroup, QStringLiteral("SerialNumber"), kNC, 149, 106, value);
    connectDateCaption = new AutoLabel(connectGroup, QStringLiteral("Label11"),
                                       QStringLiteral("Connect Date:"), 32, 128, caption);
    connectDateLabel = new AutoLabel(connectGroup, QStringLiteral("Date"), kNC, 149, 128, value);
    connectTimeCaption = new AutoLabel(connectGroup, QStringLiteral("Label12"),
                                       QStringLiteral("Connect Time:"), 32, 150, caption);
    connectTimeLabel = new AutoLabel(connectGroup, QStringLiteral("Time"), kNC, 149, 150, value);

    connectButton = makeButton(connectGroup, QStringLiteral("Button9"), QStringLiteral("Connect"),
                               QRect(32, 175, 85, 41), QStringLiteral("Connect to Halvex"));
    setupButton = makeButton(connectGroup, QStringLiteral("Button10"), QStringLiteral("Setup"),
                             QRect(129, 175, 85, 41), QStringLiteral("Change Communication Port"));
    exitButton = makeButton(connectGroup, QStringLiteral("Button4"), QStringLiteral("Exit"),
                            QRect(309, 175, 85, 41));
    onClick(connectButton, this, [this] { onConnectClicked(); });
    onClick(setupButton, this, [this] { onSetupClicked(); });
    onClick(exitButton, this, [this] { onExitClicked(); });

    buildLayoutPanels();
}

void MainWindow::buildLayoutPanels()
{
    const QFont caption = arial(13);
    const QFont heading = arial(15, true);
    const auto square = [](QWidget *panel, const char *name, int x, int y) {
        return new Shape(panel, QString::fromLatin1(name), x, y, 12, 12);
    };
    const auto label = [&](QWidget *panel, const char *name, const char *text, int x, int y) {
        return new AutoLabel(panel, QString::fromLatin1(name), QString::fromLatin1(text), x, y - 2,
                             caption);
    };
    // A caption that ends just left of x: the right lane's captions stand left of their squares.
    const auto rightLabel = [&](QWidget *panel, const char *name, const char *text, int rightEdge,
                                int y) {
        AutoLabel *l = label(panel, name, text, 0, y);
        l->move(rightEdge - l->width(), l->y());
        return l;
    };

    twoLanePanel = makeLayoutPanel(connectGroup, QStringLiteral("Panel1"));
    new AutoLabel(twoLanePanel, QStringLiteral("Label22"), QStringLiteral("Left"), 31, 3, heading);
    new AutoLabel(twoLanePanel, QStringLiteral("Label23"), QStringLiteral("Right"), 101, 3,
                  heading);
    new Shape(twoLanePanel, QStringLiteral("Shape17"), 79, 18, 1, 150); // between the lanes
    for (std::size_t i = 0; i < kTwoLanePlaces.size(); ++i) {
        const TwoLaneBeamPlace &p = kTwoLanePlaces[i];
        leftLaneBeams[i].square = square(twoLanePanel, p.leftSquare, 17, p.y);
        rightLaneBeams[i].square = square(twoLanePanel, p.rightSquare, 130, p.y);
        leftLaneBeams[i].caption = label(twoLanePanel, p.leftCaption, p.caption, 33, p.y);
        rightLaneBeams[i].caption = rightLabel(twoLanePanel, p.rightCaption, p.caption, 126, p.y);
    }
    twoLaneTrapCaption = new AutoLabel(twoLanePanel, QStringLiteral("Label34"),
                                       QStringLiteral("Trap:"), 98, 169, caption);

    singleLanePanel = makeLayoutPanel(connectGroup, QStringLiteral("Panel3"));
    laneCaption = new AutoLabel(singleLanePanel, QStringLiteral("Label35"),
                                QStringLiteral("Left Lane"), 91, 21, caption);
    singleLaneTrapCaption = new AutoLabel(singleLanePanel, QStringLiteral("Label47"),
                                          QStringLiteral("Trap:"), 91, 39, caption);
    for (std::size_t i = 0; i < kSingleLanePlaces.size(); ++i) {
        const SingleLaneBeamPlace &p = kSingleLanePlaces[i];
        singleLaneBeams[i].square = square(singleLanePanel, p.square, 17, p.y);
        singleLaneBeams[i].caption = label(singleLanePanel, p.captionName, p.caption, 35, p.y);
    }
}

void MainWindow::buildRaceDataGroup()
{
    raceDataGroup = makeGroup(this, QStringLiteral("GroupBox2"), QStringLiteral("Race Data"),
                              QRect(440, 16, 319, 506));
    raceFilesHeading = new AutoLabel(raceDataGroup, QStringLiteral("Label2"),
                                     QStringLiteral("Race Files"), 146, 12, arial(24, true));
    downloadButton =
        makeButton(raceDataGroup, QStringLiteral("Button7"), QStringLiteral("Download"),
                   QRect(15, 42, 78, 40), QStringLiteral("Download Race Files from Halvex"));
    downloadButton->setEnabled(false);
    deleteButton = makeButton(raceDataGroup, QStringLiteral("Button3"), QStringLiteral("Delete"),
                              QRect(15, 88, 78, 40),
                              QStringLiteral("Delete Selected Race File from Computer"));
    mergeButton =
        makeButton(raceDataGroup, QStringLiteral("Button11"), QStringLiteral("Merge"),
                   QRect(15, 134, 78, 40), QStringLiteral("Merge Race Files to a Single File"));
    openButton = makeButton(raceDataGroup, QStringLiteral("Button12"), QStringLiteral("Open"),
                            QRect(15, 180, 78, 40), QStringLiteral("View Race Statistic File"));
    exportButton = makeButton(raceDataGroup, QStringLiteral("Button5"), QStringLiteral("Export"),
                              QRect(15, 226, 78, 40),
                              QStringLiteral("Convert Race Statistic File to Excel Format"));
    statisticsButton =
        makeButton(raceDataGroup, QStringLiteral("StatisticsButton"), QStringLiteral("Statistics"),
                   QRect(15, 272, 78, 40), QStringLiteral("Statistics of the Race Files"));
    fileList = new QListWidget(raceDataGroup);
    fileList->setObjectName(QStringLiteral("FileListBox2"));
    fileList->setGeometry(106, 42, 200, 431);
    fileList->setFont(arial(16));
    fileList->setUniformItemSizes(true);
    fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    fileList->setStyleSheet(QStringLiteral("QListWidget::item { height: 18px; }"));
    mergeHint =
        new AutoLabel(raceDataGroup, QStringLiteral("Label36"),
                      QStringLiteral("Ctrl + Select Files to Merge"), 105, 477, arial(16, true));
    mergeHint->hide();
    // How far a running download has got; empty otherwise.
    downloadStatus = new QLabel(raceDataGroup);
    downloadStatus->setObjectName(QStringLiteral("DownloadStatus"));
    downloadStatus->setGeometry(8, 318, 92, 18);
    downloadStatus->setFont(arial(13));
    downloadStatus->setAlignment(Qt::AlignCenter);

    onClick(downloadButton, this, [this] { onDownloadClicked(); });
    onClick(deleteButton, this, [this] { onDeleteClicked(); });
    onClick(mergeButton, this, [this] { onMergeClicked(); });
    onClick(openButton, this, [this] { onOpenClicked(); });
    onClick(exportButton, this, [this] { onExportClicked(); });
    onClick(statisticsButton, this, [this] { onStatisticsClicked(); });
}

void MainWindow::buildSetupGroup()
{
    setupGroup = makeGroup(this, QStringLiteral("GroupBox3"), QStringLiteral("Setup"),
                           QRect(15, 263, 410, 259));
    const QFont caption = arial(15, true, true);
    const QFont value = arial(15);
    struct Row
    {
        const char *captionName;
        const char *caption;
        const char *valueName;
        link::Setting setting;
    };
    using link::Setting;
    const Row left[] = {
        {"Label1", "Printer:", "printer", Setting::Printer},
        {"Label3", "Sign Setup:", "SignSetup", Setting::SignSetup},
        {"Label5", "Tree Type:", "TType", Setting::TreeType},
        {"Label4", "Tree Speed:", "TSpd", Setting::TreeSpeed},
        {"Label18", "Top Bulb Lock:", "TBL", Setting::TopBulbLock},
        {"Label21", "Dual Red:", "DualRed", Setting::DualRed},
        {"Label9", "Perfect Tree:", "PftTree", Setting::PerfectTree},
        {"Label20", "Auto Reset:", "AutoRst", Setting::AutoReset},
        {"Label19", "Real Red:", "RealRed", Setting::RealRed},
    };
    const Row right[] = {
        {"Label17", "Autostart:", "AutoStart", Setting::AutoStart},
        {"Label16", "Autostart Time:", "AutoTime", Setting::AutoStartTime},
        {"Label15", "Stage On Time:", "StgOnTime", Setting::StageOnTime},
        {"Label14", "Stage to Start:", "Stg2Strt", Setting::StageToStart},
        {"Label13", "Start Delay:", "RdmDelay", Setting::StartDelay},
        {"Label10", "Auto Number:", "AutoNum", Setting::AutoNumber},
        {"Label7", "Win Lights:", "WinLgt", Setting::WinLights},
    };
    const auto column = [&](const auto &rows, int valueX) {
        int y = 24;
        for (const Row &r : rows) {
            auto *c = new AutoLabel(setupGroup, QString::fromLatin1(r.captionName),
                                    QString::fromLatin1(r.caption), 0, y, caption);
            c->move(valueX - 4 - c->width(), y); // right edge just left of the values
            settingLabels[static_cast<std::size_t>(r.setting)] =
                new AutoLabel(setupGroup, QString::fromLatin1(r.valueName), kNC, valueX, y, value);
            y += 22;
        }
    };
    column(left, 129);
    column(right, 325);

    diagnosticsButton =
        makeButton(setupGroup, QStringLiteral("Button2"), QStringLiteral("Diagnostics"),
                   QRect(192, 203, 94, 42), QStringLiteral("Perform Varrow Diagnostics"));
    diagnosticsButton->hide();
    settingsButton =
        makeButton(setupGroup, QStringLiteral("Button1"), QStringLiteral("Settings"),
                   QRect(300, 203, 94, 42), QStringLiteral("Get Varrow Settings from Halvex"));
    onClick(diagnosticsButton, this, [this] { onDiagnosticsClicked(); });
    onClick(settingsButton, this, [this] { onSettingsClicked(); });
}

// ---- Link ---------------------------------------------------------------------------

void MainWindow::react(const Failure &failure)
{
    switch (failure.kind) {
    case FailureKind::NoResponse:
        errorBox(this, failure.text);
        m_session.close();
        break;
    case FailureKind::Refused:
        errorBox(this, failure.text);
        break;
    case FailureKind::Runtime:
        stopBox(this, failure.text);
        break;
    }
}

void MainWindow::showLinkState(LinkState state)
{
    switch (state) {
    case LinkState::Closed:
        connectButton->setText(QStringLiteral("Connect"));
        setPanelColour(linkStatePanel, QApplication::palette().color(QPalette::Button));
        linkStatePanel->setText(QStringLiteral("Not Connected"));
        for (AutoLabel *l : {versionLabel, serialNumberLabel, connectDateLabel, connectTimeLabel})
            l->setText(kNC);
        setupButton->setEnabled(true);
        downloadButton->setEnabled(false);
        settingsButton->setEnabled(false);
        diagnosticsButton->setEnabled(false);
        twoLanePanel->hide();
        singleLanePanel->hide();
        for (AutoLabel *l : settingLabels)
            l->setText(kNC);
        deleteButton->setToolTip(QStringLiteral("Delete Selected Race File from Computer"));
        break;
    case LinkState::Connected:
        connectDateLabel->setText(m_regional.shortDate(m_session.connectedAt().date()));
        connectTimeLabel->setText(m_regional.longTime(m_session.connectedAt().time()));
        connectButton->setText(QStringLiteral("Disconnect"));
        setPanelColour(linkStatePanel, kGreen);
        linkStatePanel->setText(QStringLiteral("Connected"));
        setupButton->setEnabled(false);
        downloadButton->setEnabled(true);
        settingsButton->setEnabled(true);
        diagnosticsButton->setEnabled(true);
        deleteButton->setToolTip(QStringLiteral("Delete ALL Race Files from Halvex"));
        break;
    case LinkState::Unconfirmed:
        break; // shown as it was until the next click disconnects
    }
}

void MainWindow::onConnectClicked()
{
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
    handle(this, [this] { m_session.sayGoodbye(); });
    event->accept();
}

// ---- Track layout and settings -----------------------------------------------------

void MainWindow::readLayout()
{
    if (const Result<link::Layout> layout = m_session.readLayout(); !layout)
        react(layout.failure());
}

void MainWindow::showLayout(const link::Layout &layout)
{
    const QColor trapColour = layout.installed(link::Beam::Speed) ? QColor(Qt::black) : kSilver;
    if (layout.dual()) {
        twoLanePanel->show();
        for (std::size_t i = 0; i < link::kTwoLaneRows.size(); ++i) {
            const bool installed = layout.installed(link::kTwoLaneRows[i].beam);
            paintBeam(leftLaneBeams[i], installed);
            paintBeam(rightLaneBeams[i], installed);
            if (link::kTwoLaneRows[i].beam == link::Beam::Speed) {
                leftLaneBeams[i].caption->setText(layout.speedCaption);
                rightLaneBeams[i].caption->setText(layout.speedCaption);
            }
        }
        twoLaneTrapCaption->setText(layout.trapCaption);
        twoLaneTrapCaption->setFontColor(trapColour);
    } else {
        singleLanePanel->show();
        for (std::size_t i = 0; i < link::kSingleLaneRows.size(); ++i) {
            paintBeam(singleLaneBeams[i], layout.installed(link::kSingleLaneRows[i].beam));
            if (link::kSingleLaneRows[i].beam == link::Beam::Speed)
                singleLaneBeams[i].caption->setText(layout.speedCaption);
        }
        singleLaneTrapCaption->setText(layout.trapCaption);
        singleLaneTrapCaption->setFontColor(trapColour);
        laneCaption->setText(layout.laneCaption);
    }
}

void MainWindow::onSettingsClicked()
{
    if (const Result<link::Settings> settings = m_session.readSettings(); !settings)
        react(settings.failure());
}

void MainWindow::showSettings(const link::Settings &settings)
{
    for (std::size_t i = 0; i < settings.values.size(); ++i) {
        if (settings.values[i])
            settingLabels[i]->setText(*settings.values[i]);
    }
}

void MainWindow::onDiagnosticsClicked()
{
    if (m_diagnostics)
        dialogs().runModal(*m_diagnostics);
}

// ---- Race files ----------------------------------------------------------------------

void MainWindow::showFileList(const QStringList &names)
{
    fileList->clear();
    fileList->addItems(names);
    fileList->setCurrentRow(-1);
}

void MainWindow::followSelection()
{
    const QListWidgetItem *item = fileList->currentItem();
    m_store.select(item && item->isSelected() ? item->text() : QString());
}

void MainWindow::onDownloadClicked()
{
    // The download holds the window for up to a minute: show how far it got, painted
    // between files without handling any input meanwhile.
    auto clearProgress = qScopeGuard([this] { downloadStatus->clear(); });
    const racefiles::DownloadResult r =
        m_session.download(m_store.folder(), [this](int current, int total) {
            downloadStatus->setText(QStringLiteral("File %1 of %2").arg(current).arg(total));
            downloadStatus->repaint();
        });
    const Result<void> status = r.status();
    if (status) {
        m_store.refresh();
        return;
    }
    // A file that could not be saved or a count that is no number stops the handler:
    // the progress goes before its box. The files saved so far stay; so does the link.
    if (status.failure().kind == FailureKind::Runtime) {
        clearProgress.dismiss();
        downloadStatus->clear();
    }
    react(status.failure());
}

void MainWindow::onDeleteClicked()
{
    if (m_session.isOpen()) {
        if (!askYesNo(this, QStringLiteral(
                                "Do You Want to Delete ALL Race Statistics File from the Halvex?")))
            return;
        if (const Result<void> deleted = m_session.deleteAllOnDevice(); !deleted)
            react(deleted.failure());
        return;
    }
    const QString path = m_store.selectedPath();
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    Result<void> deleted;
    if (askYesNo(this, QStringLiteral("Do You Want to Delete Statistics File: ") + name
                           + QStringLiteral("?")))
        deleted = racefiles::deleteRaceFile(path);
    m_store.refresh();
    if (!deleted)
        react(deleted.failure()); // the file stays in the list
}

void MainWindow::onMergeClicked()
{
    if (mergeHint->isHidden()) {
        // While the link is open Delete acts on the timing system, not on the list.
        if (!m_session.isOpen())
            deleteButton->setEnabled(false);
        openButton->setEnabled(false);
        exportButton->setEnabled(false);
        mergeHint->show();
        fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_store.refresh();
        return;
    }

    deleteButton->setEnabled(true);
    openButton->setEnabled(true);
    exportButton->setEnabled(true);
    mergeHint->hide();
    QStringList selected;
    for (int i = 0; i < fileList->count(); ++i) {
        if (fileList->item(i)->isSelected())
            selected << fileList->item(i)->text();
    }
    const auto singleSelection = [this] {
        fileList->setSelectionMode(QAbstractItemView::SingleSelection);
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
    const racefiles::MergeResult r =
        racefiles::mergeRaceFiles(m_store.listFolder(), selected, target, m_session.recordBuffer());
    const Result<void> outcome = r.outcome();
    // The merged file is in place even when some files could not be deleted after it.
    const bool merged = r.status == racefiles::MergeStatus::Merged
                        || r.status == racefiles::MergeStatus::MergedFilesLeft;
    if (!outcome && outcome.failure().kind == FailureKind::Runtime && !merged) {
        // A file that could not be used stops the handler here, the list still in
        // merge selection.
        react(outcome.failure());
        return;
    }
    if (merged)
        m_store.refresh();
    singleSelection();
    if (!outcome)
        react(outcome.failure());
}

void MainWindow::onOpenClicked()
{
    if (fileList->currentRow() < 0 || m_store.selectedPath().isEmpty())
        return;
    if (m_viewer)
        dialogs().runModal(*m_viewer);
}

void MainWindow::onExportClicked()
{
    if (fileList->currentRow() < 0)
        return;
    const QString csvPath = dialogs().askSaveFile(
        this, SaveRequest{QStringLiteral("csv"), QStringLiteral("*.csv"), m_store.listFolder()});
    if (csvPath.isEmpty())
        return;
    if (const Result<void> exported =
            racefiles::exportCsvFile(m_store.selectedPath(), csvPath, m_session.recordBuffer(),
                                     m_regional.decimalSeparator());
        !exported)
        react(exported.failure());
}

void MainWindow::onStatisticsClicked()
{
    // The files the list shows, as the operator sees them.
    QStringList names;
    for (int i = 0; i < fileList->count(); ++i)
        names << fileList->item(i)->text();
    StatisticsWindow window(m_store.listFolder(), names, m_regional.decimalSeparator(),
                            m_store.listFolder(), this);
    dialogs().runModal(window);
}

} // namespace varrow::ui
