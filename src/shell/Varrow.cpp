/*
 * Builds the main window and carries out its operations: connecting to the timing system, showing
 * its layout and settings, and managing the race files. The click handlers leave protocol and file
 * work to the link and racefiles functions and turn the results into label texts, boxes or
 * exceptions. Whether m_link is open is the state they share: it decides what Button9 and Button3
 * do and which widgets HalvexConnect enables. Connecting runs connectExchange, HalvexConnect,
 * TrackSetup and Button1Click in that order, because the settings need a caption that the layout
 * step writes.
 */
#include "shell/Varrow.h"

#include "diag/Diag.h"
#include "link/Connect.h"
#include "link/Layout.h"
#include "link/Settings.h"
#include "platform/Environment.h"
#include "platform/Runtime.h"
#include "racefiles/Csv.h"
#include "racefiles/Download.h"
#include "racefiles/Merge.h"
#include "racefiles/Store.h"
#include "racefiles/ViewFile.h"
#include "shell/Application.h"
#include "shell/Dialogs.h"
#include "shell/Setup.h"
#include "shell/Widgets.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>

namespace varrow::shell {

// Points to the window constructed last; the constructor sets it and the destructor of that same
// window clears it.
TForm1 *Form1 = nullptr;

namespace {

// Placeholder of the value labels until a reply fills them; HalvexConnect puts it back once the
// link is closed.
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

// Both layout panels get this one rectangle and start hidden, so only one of them may be shown at
// a time; TrackSetup picks it. The background must be filled for the white to cover the group box.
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

} // namespace

Environment Environment::system()
{
    Environment env;
    env.documents = platform::documentsFolder();
    // A fresh desktop account may not have its documents folder yet; the store lives in it.
    if (!env.documents.isEmpty())
        QDir().mkpath(env.documents);
    // A callable rather than a finished list, so that each port search sees the ports present at
    // that moment.
    env.ports = [] { return platform::systemSerialPorts(); };
    return env;
}

// The link is built from m_env, not from env, which has been moved from by then. Members are
// initialised in the order of their declaration, so m_env has to be declared ahead of m_link.
TForm1::TForm1(Environment env)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_env(std::move(env))
    , m_link(m_env.inactivity, m_env.opener)
    , comport(m_link.comport)
    , hCommFile(m_link.hCommFile)
    , TimeOut(m_link.TimeOut)
    , buf(m_link.buf)
    , dual(m_link.dual)
{
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Varrow Connect"));
    setFixedSize(785, 540);
    setFont(tahoma(11));
    setAutoFillBackground(true);
    setPanelColour(this, QColor(255, 255, 0));

    // The three groups have to exist before the tab chain below, which takes buttons from all of
    // them, and before FormCreate, which fills FileListBox2.
    buildConnectGroup();
    buildRaceDataGroup();
    buildSetupGroup();
    // Each call places its second widget right after its first, so the pairs form one chain and
    // must stay in this order. It crosses the groups: Connect, Setup and Exit, then the race file
    // widgets, then Diagnostics and Settings.
    setTabOrder(Button9, Button10);
    setTabOrder(Button10, Button4);
    setTabOrder(Button4, Button3);
    setTabOrder(Button3, Button7);
    setTabOrder(Button7, FileListBox2);
    setTabOrder(FileListBox2, Button11);
    setTabOrder(Button11, Button12);
    setTabOrder(Button12, Button5);
    setTabOrder(Button5, Button2);
    setTabOrder(Button2, Button1);

    // An exception that left the constructor would end it without running the destructor, and
    // Form1 would keep pointing at a window that no longer exists.
    try {
        FormCreate();
    } catch (const std::exception &e) {
        // Start-up goes on without the store; the operator is told why.
        showException(this, e);
    }
}

TForm1::~TForm1()
{
    // A window constructed later may have taken over Form1; destroying the earlier one must not
    // clear it.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::buildConnectGroup()
{
    GroupBox1 = makeGroup(this, QStringLiteral("GroupBox1"), QStringLiteral("Connect"),
                          QRect(15, 16, 410, 233));
    Panel2 = new QLabel(QStringLiteral("Not Connected"), GroupBox1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(32, 27, 127, 49);
    Panel2->setFont(arial(16));
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setAutoFillBackground(true);
    // The same colour and text that HalvexConnect restores for a closed link; connectSequence
    // replaces them with green and "Connected".
    setPanelColour(Panel2, QApplication::palette().color(QPalette::Button));

    const QFont caption = arial(16, true);
    const QFont value = arial(16);
    Label6 = new AutoLabel(GroupBox1, QStringLiteral("Label6"), QStringLiteral("Version:"), 32, 84,
                           caption);
    Version = new AutoLabel(GroupBox1, QStringLiteral("Version"), kNC, 149, 82, value);
    Label8 = new AutoLabel(GroupBox1, QStringLiteral("Label8"), QStringLiteral("Serial Number:"),
                           32, 106, caption);
    SerialNumber = new AutoLabel(GroupBox1, QStringLiteral("SerialNumber"), kNC, 149, 106, value);
    Label11 = new AutoLabel(GroupBox1, QStringLiteral("Label11"), QStringLiteral("Connect Date:"),
                            32, 128, caption);
    Date = new AutoLabel(GroupBox1, QStringLiteral("Date"), kNC, 149, 128, value);
    Label12 = new AutoLabel(GroupBox1, QStringLiteral("Label12"), QStringLiteral("Connect Time:"),
                            32, 150, caption);
    Time = new AutoLabel(GroupBox1, QStringLiteral("Time"), kNC, 149, 150, value);

    Button9 = makeButton(GroupBox1, QStringLiteral("Button9"), QStringLiteral("Connect"),
                         QRect(32, 175, 85, 41), QStringLiteral("Connect to Halvex"));
    Button10 = makeButton(GroupBox1, QStringLiteral("Button10"), QStringLiteral("Setup"),
                          QRect(129, 175, 85, 41), QStringLiteral("Change Communication Port"));
    Button4 = makeButton(GroupBox1, QStringLiteral("Button4"), QStringLiteral("Exit"),
                         QRect(309, 175, 85, 41));
    onClick(Button9, this, [this] { Button9Click(); });
    onClick(Button10, this, [this] { Button10Click(); });
    onClick(Button4, this, [this] { Button4Click(); });

    buildLayoutPanels();
}

// Builds the two-lane panel (Panel1) and the single-lane panel (Panel3). The object names work as
// keys: paintBeam looks squares and captions up by the names in link::kTwoLaneRows and
// link::kSingleLaneRows, so a name changed here has to change there too.
void TForm1::buildLayoutPanels()
{
    const QFont caption = arial(13);
    const QFont heading = arial(15, true);
    const auto square = [](QWidget *panel, const char *name, int x, int y) {
        return new Shape(panel, QString::fromLatin1(name), x, y, 12, 12);
    };
    // The caption is raised by 2 pixels against its square so that the two line up: for a row at y
    // = 24 the square stands at 24 and the text at 22.
    const auto label = [&](QWidget *panel, const char *name, const char *text, int x, int y) {
        return new AutoLabel(panel, QString::fromLatin1(name), QString::fromLatin1(text), x, y - 2,
                             caption);
    };
    // A caption that ends just left of x: the right lane's captions stand left of their squares.
    const auto rightLabel = [&](QWidget *panel, const char *name, const char *text, int rightEdge,
                                int y) {
        // The width is known only once the label exists, so it is created at x = 0 and then moved.
        // With a right edge of 126 and a caption 30 wide it lands at x = 96, ending 4 pixels short
        // of the square at 130.
        AutoLabel *l = label(panel, name, text, 0, y);
        l->move(rightEdge - l->width(), l->y());
        return l;
    };

    Panel1 = makeLayoutPanel(GroupBox1, QStringLiteral("Panel1"));
    Label22 =
        new AutoLabel(Panel1, QStringLiteral("Label22"), QStringLiteral("Left"), 31, 3, heading);
    Label23 =
        new AutoLabel(Panel1, QStringLiteral("Label23"), QStringLiteral("Right"), 101, 3, heading);
    // A line one pixel wide that separates the lanes; the panel is 158 wide, so x = 79 is its
    // middle.
    Shape17 = new Shape(Panel1, QStringLiteral("Shape17"), 79, 18, 1, 150);
    Shape1 = square(Panel1, "Shape1", 17, 24);
    Shape2 = square(Panel1, "Shape2", 130, 24);
    Label24 = label(Panel1, "Label24", "PStg", 33, 24);
    Label25 = rightLabel(Panel1, "Label25", "PStg", 126, 24);
    Shape5 = square(Panel1, "Shape5", 17, 42);
    Shape6 = square(Panel1, "Shape6", 130, 42);
    Label26 = label(Panel1, "Label26", "Stg", 33, 42);
    Label27 = rightLabel(Panel1, "Label27", "Stg", 126, 42);
    Shape9 = square(Panel1, "Shape9", 17, 60);
    Shape10 = square(Panel1, "Shape10", 130, 60);
    Label28 = label(Panel1, "Label28", "Guard", 33, 60);
    Label29 = rightLabel(Panel1, "Label29", "Guard", 126, 60);
    // The speed and ET rows stand at 129 and 147, the same heights as in Panel3. The gap above
    // them is where Panel3 has its VRT, 60ft and Mid ET rows.
    Shape11 = square(Panel1, "Shape11", 17, 129);
    Shape12 = square(Panel1, "Shape12", 130, 129);
    Label30 = label(Panel1, "Label30", "MPH", 33, 129);
    Label31 = rightLabel(Panel1, "Label31", "MPH", 126, 129);
    Shape15 = square(Panel1, "Shape15", 17, 147);
    Shape16 = square(Panel1, "Shape16", 130, 147);
    Label32 = label(Panel1, "Label32", "ET", 33, 147);
    Label33 = rightLabel(Panel1, "Label33", "ET", 126, 147);
    Label34 =
        new AutoLabel(Panel1, QStringLiteral("Label34"), QStringLiteral("Trap:"), 98, 169, caption);

    // "Left Lane", "Trap:" and "MPH" are only starting texts; TrackSetup overwrites them with the
    // captions from the layout reply.
    Panel3 = makeLayoutPanel(GroupBox1, QStringLiteral("Panel3"));
    Label35 = new AutoLabel(Panel3, QStringLiteral("Label35"), QStringLiteral("Left Lane"), 91, 21,
                            caption);
    Label47 =
        new AutoLabel(Panel3, QStringLiteral("Label47"), QStringLiteral("Trap:"), 91, 39, caption);
    Shape3 = square(Panel3, "Shape3", 17, 24);
    Label37 = label(Panel3, "Label37", "PStg", 35, 24);
    Shape7 = square(Panel3, "Shape7", 17, 42);
    Label39 = label(Panel3, "Label39", "Stg", 35, 42);
    Shape13 = square(Panel3, "Shape13", 17, 60);
    Label41 = label(Panel3, "Label41", "Guard", 35, 60);
    Shape14 = square(Panel3, "Shape14", 17, 78);
    Label42 = label(Panel3, "Label42", "VRT", 35, 78);
    Shape8 = square(Panel3, "Shape8", 17, 96);
    Label38 = label(Panel3, "Label38", "60ft", 35, 96);
    Shape4 = square(Panel3, "Shape4", 17, 112);
    Label40 = label(Panel3, "Label40", "Mid ET", 35, 112);
    Shape18 = square(Panel3, "Shape18", 17, 129);
    Label43 = label(Panel3, "Label43", "MPH", 35, 129);
    Shape20 = square(Panel3, "Shape20", 17, 147);
    Label45 = label(Panel3, "Label45", "ET", 35, 147);
}

void TForm1::buildRaceDataGroup()
{
    GroupBox2 = makeGroup(this, QStringLiteral("GroupBox2"), QStringLiteral("Race Data"),
                          QRect(440, 16, 319, 506));
    Label2 = new AutoLabel(GroupBox2, QStringLiteral("Label2"), QStringLiteral("Race Files"), 146,
                           12, arial(24, true));
    Button7 = makeButton(GroupBox2, QStringLiteral("Button7"), QStringLiteral("Download"),
                         QRect(15, 42, 78, 40), QStringLiteral("Download Race Files from Halvex"));
    // Downloading needs an open link, and the window starts without one; HalvexConnect enables the
    // button.
    Button7->setEnabled(false);
    Button3 = makeButton(GroupBox2, QStringLiteral("Button3"), QStringLiteral("Delete"),
                         QRect(15, 88, 78, 40),
                         QStringLiteral("Delete Selected Race File from Computer"));
    Button11 =
        makeButton(GroupBox2, QStringLiteral("Button11"), QStringLiteral("Merge"),
                   QRect(15, 134, 78, 40), QStringLiteral("Merge Race Files to a Single File"));
    Button12 = makeButton(GroupBox2, QStringLiteral("Button12"), QStringLiteral("Open"),
                          QRect(15, 180, 78, 40), QStringLiteral("View Race Statistic File"));
    Button5 = makeButton(GroupBox2, QStringLiteral("Button5"), QStringLiteral("Export"),
                         QRect(15, 226, 78, 40),
                         QStringLiteral("Convert Race Statistic File to Excel Format"));
    FileListBox2 = new QListWidget(GroupBox2);
    FileListBox2->setObjectName(QStringLiteral("FileListBox2"));
    FileListBox2->setGeometry(106, 42, 200, 431);
    FileListBox2->setFont(arial(16));
    FileListBox2->setUniformItemSizes(true);
    // The normal mode, in which Delete, Open and Export act on one file. Button11Click switches to
    // extended selection while files are being picked for a merge.
    FileListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    FileListBox2->setStyleSheet(QStringLiteral("QListWidget::item { height: 18px; }"));
    Label36 =
        new AutoLabel(GroupBox2, QStringLiteral("Label36"),
                      QStringLiteral("Ctrl + Select Files to Merge"), 105, 477, arial(16, true));
    // Whether this label is hidden is also the merge mode flag: Button11Click reads it to tell the
    // first click from the second.
    Label36->hide();
    // How far a running download has got; empty otherwise.
    DownloadStatus = new QLabel(GroupBox2);
    DownloadStatus->setObjectName(QStringLiteral("DownloadStatus"));
    DownloadStatus->setGeometry(8, 272, 92, 18);
    DownloadStatus->setFont(arial(13));
    DownloadStatus->setAlignment(Qt::AlignCenter);

    onClick(Button7, this, [this] { Button7Click(); });
    onClick(Button3, this, [this] { Button3Click(); });
    onClick(Button11, this, [this] { Button11Click(); });
    onClick(Button12, this, [this] { Button12Click(); });
    onClick(Button5, this, [this] { Button5Click(); });
}

void TForm1::buildSetupGroup()
{
    GroupBox3 = makeGroup(this, QStringLiteral("GroupBox3"), QStringLiteral("Setup"),
                          QRect(15, 263, 410, 259));
    const QFont caption = arial(15, true, true);
    const QFont value = arial(15);
    // One line of the setup table. The last field is the address of the window's label member,
    // which lets column() store the new label there; valueName becomes the object name by which
    // Button1Click finds it.
    struct Row
    {
        const char *captionName;
        const char *caption;
        const char *valueName;
        AutoLabel **label;
    };
    const Row left[] = {
        {"Label1", "Printer:", "printer", &printer},
        {"Label3", "Sign Setup:", "SignSetup", &SignSetup},
        {"Label5", "Tree Type:", "TType", &TType},
        {"Label4", "Tree Speed:", "TSpd", &TSpd},
        {"Label18", "Top Bulb Lock:", "TBL", &TBL},
        {"Label21", "Dual Red:", "DualRed", &DualRed},
        {"Label9", "Perfect Tree:", "PftTree", &PftTree},
        {"Label20", "Auto Reset:", "AutoRst", &AutoRst},
        {"Label19", "Real Red:", "RealRed", &RealRed},
    };
    const Row right[] = {
        {"Label17", "Autostart:", "AutoStart", &AutoStart},
        {"Label16", "Autostart Time:", "AutoTime", &AutoTime},
        {"Label15", "Stage On Time:", "StgOnTime", &StgOnTime},
        {"Label14", "Stage to Start:", "Stg2Strt", &Stg2Strt},
        {"Label13", "Start Delay:", "RdmDelay", &RdmDelay},
        {"Label10", "Auto Number:", "AutoNum", &AutoNum},
        {"Label7", "Win Lights:", "WinLgt", &WinLgt},
    };
    // Lays the rows out 22 pixels apart from y = 24. The nine left rows end at 24 + 8 * 22 = 200,
    // the seven right ones at 156, which leaves room below them for the buttons at y = 203.
    const auto column = [&](const auto &rows, int valueX) {
        int y = 24;
        for (const Row &r : rows) {
            auto *c = new AutoLabel(GroupBox3, QString::fromLatin1(r.captionName),
                                    QString::fromLatin1(r.caption), 0, y, caption);
            // The caption is measured after creation, then moved: with values at x = 129 and a
            // caption 90 wide it goes to 129 - 4 - 90 = 35.
            c->move(valueX - 4 - c->width(), y); // right edge just left of the values
            *r.label =
                new AutoLabel(GroupBox3, QString::fromLatin1(r.valueName), kNC, valueX, y, value);
            y += 22;
        }
    };
    column(left, 129);
    column(right, 325);

    Button2 = makeButton(GroupBox3, QStringLiteral("Button2"), QStringLiteral("Diagnostics"),
                         QRect(192, 203, 94, 42), QStringLiteral("Perform Varrow Diagnostics"));
    // Stays hidden until a connect report says whether diagnostics are to be shown. HalvexConnect
    // only enables or disables it, so its visibility outlasts a disconnect.
    Button2->hide();
    Button1 =
        makeButton(GroupBox3, QStringLiteral("Button1"), QStringLiteral("Settings"),
                   QRect(300, 203, 94, 42), QStringLiteral("Get Varrow Settings from Halvex"));
    onClick(Button2, this, [this] { Button2Click(); });
    onClick(Button1, this, [this] { Button1Click(); });
}

// The sixteen value labels that HalvexConnect resets. A label added to the tables in
// buildSetupGroup belongs here as well, or it keeps its old value after a disconnect.
QList<AutoLabel *> TForm1::settingsValueLabels() const
{
    return {printer,   SignSetup, TType,     TSpd,     TBL,      RealRed, DualRed, PftTree,
            AutoStart, AutoTime,  StgOnTime, Stg2Strt, RdmDelay, AutoNum, WinLgt,  AutoRst};
}

// ---- Link ---------------------------------------------------------------------------

int TForm1::findComm()
{
    // Without a port lister the search gets an empty list. connectSequence takes a result of 0 to
    // mean that no port was found.
    return platform::discoverPort(m_env.ports ? m_env.ports() : QStringList());
}

bool TForm1::InitComa()
{
    return m_link.InitComa();
}

bool TForm1::send_cmda(const QString &comstr)
{
    return m_link.send_cmda(comstr);
}

void TForm1::vrcvstra(int num1)
{
    m_link.vrcvstra(num1);
}

void TForm1::KillComa()
{
    m_link.KillComa();
}

// Common reaction to a missing reply from the layout, settings, download and delete operations.
// The link has to be closed before HalvexConnect runs, because that reads isOpen() to choose the
// state it shows.
void TForm1::timeOutReaction()
{
    errorBox(this, QStringLiteral("No Response from Halvex"));
    KillComa();
    HalvexConnect();
}

// Opens nothing itself: it brings the widgets into line with the link's present state, so it has
// to be called after the link has been opened or closed. The closed branch resets texts, panels
// and values; the open branch sets only buttons and a hint, as connectSequence and the replies
// supply the texts.
void TForm1::HalvexConnect()
{
    if (!m_link.isOpen()) {
        Button9->setText(QStringLiteral("Connect"));
        setPanelColour(Panel2, QApplication::palette().color(QPalette::Button));
        Panel2->setText(QStringLiteral("Not Connected"));
        for (AutoLabel *l : {Version, SerialNumber, Date, Time})
            l->setText(kNC);
        // The port can be changed only while the link is closed.
        Button10->setEnabled(true);
        Button7->setEnabled(false);
        Button1->setEnabled(false);
        Button2->setEnabled(false);
        Panel1->hide();
        Panel3->hide();
        for (AutoLabel *l : settingsValueLabels())
            l->setText(kNC);
        // Delete works on different things in the two states, so its hint has to change along with
        // them.
        Button3->setToolTip(QStringLiteral("Delete Selected Race File from Computer"));
    } else {
        Button10->setEnabled(false);
        Button7->setEnabled(true);
        Button1->setEnabled(true);
        Button2->setEnabled(true);
        Button3->setToolTip(QStringLiteral("Delete ALL Race Files from Halvex"));
    }
}

void TForm1::Button9Click()
{
    if (!m_link.isOpen())
        connectSequence();
    else
        disconnectSequence();
}

void TForm1::connectSequence()
{
    // The search runs only while no port is set; a nonzero number is used as it stands.
    if (comport == 0)
        comport = findComm();
    if (comport == 0) {
        errorBox(this, QStringLiteral("Halvex Port Not Found"));
        return;
    }
    const QString tempD = link::dateTimeStamp(m_env.now());
    const link::ConnectReport r = link::connectExchange(m_link, tempD);
    // Version and the diagnostics flag are applied before the outcome is examined, so a connect
    // that fails later on still shows what had been received.
    if (r.version)
        Version->setText(*r.version);
    if (r.showDiagnostics)
        Button2->setVisible(*r.showDiagnostics);
    using Outcome = link::ConnectReport::Outcome;
    if (r.outcome == Outcome::VersionNotNumber)
        throw RuntimeError(r.message); // the port stays open: the next click disconnects
    if (r.outcome != Outcome::Connected) {
        errorBox(this, r.message);
        return;
    }
    // Read without a test, which relies on connectExchange filling serialNumber whenever the
    // outcome is Connected.
    SerialNumber->setText(*r.serialNumber);
    // The clock is read again after the exchange, so the labels can be later than the stamp in
    // tempD.
    const QDateTime now = m_env.now();
    Date->setText(m_env.regional.shortDate(now.date()));
    Time->setText(m_env.regional.longTime(now.time()));
    // These texts go up before TrackSetup because a timeout there sets them back to the
    // unconnected ones. Set afterwards, they would announce a connection on a closed link.
    Button9->setText(QStringLiteral("Disconnect"));
    setPanelColour(Panel2, kGreen);
    Panel2->setText(QStringLiteral("Connected"));
    HalvexConnect();
    TrackSetup();
    // The settings follow whatever the layout exchange did, even on a link it closed.
    Button1Click();
}

void TForm1::disconnectSequence()
{
    // A failed goodbye only brings a warning; the port is closed in either case, and before
    // HalvexConnect looks at it.
    if (!link::disconnectExchange(m_link))
        warningBox(this, QStringLiteral("Error Disconnecting from Halvex"));
    KillComa();
    HalvexConnect();
}

void TForm1::Button10Click()
{
    // The dialog is reached through its global pointer, so Form2 must have been created before
    // this button can be used. The same goes for Form3 and Form4 in their handlers.
    dialogs().runModal(*Form2);
}

void TForm1::Button4Click()
{
    // Goes through closeEvent, so Exit and the title bar's close button both say goodbye to the
    // timing system in FormClose.
    close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    handle(this, [this] { FormClose(); });
    event->accept();
}

void TForm1::FormClose()
{
    if (!m_link.isOpen())
        return;
    // A goodbye only: the reply is not examined and nothing is shown.
    link::disconnectExchange(m_link);
    KillComa();
}

} // namespace varrow::shell

namespace varrow::shell {

QString TForm1::GetSpecialFolderPath(int folder) const
{
    constexpr int kPersonal = 5; // the user's documents folder
    return folder == kPersonal ? m_env.documents : QString();
}

// Prepares the store before listing it. If prepareStore throws, m_listFolder is not set and the
// list stays empty, while the rest of the window remains usable.
void TForm1::FormCreate()
{
    constexpr int kPersonal = 5;
    racefiles::prepareStore(GetSpecialFolderPath(kPersonal));
    m_listFolder = racefiles::storeFolder(GetSpecialFolderPath(kPersonal));
    refreshFileList();
}

// ---- Track layout and settings -----------------------------------------------------

void TForm1::paintBeam(QWidget *panel, std::string_view square, std::string_view caption,
                       bool installed)
{
    const QColor colour = installed ? QColor(Qt::black) : kSilver;
    // Both lookups go by object name within the given panel, and the results are used directly, so
    // the names passed in must belong to a Shape and an AutoLabel built there.
    panel->findChild<Shape *>(QLatin1String(square))->setBrushColor(colour);
    panel->findChild<AutoLabel *>(QLatin1String(caption))->setFontColor(colour);
}

// Reads the layout and shows the panel that fits it. No reply closes the link through
// timeOutReaction; an invalid one only brings a box, leaving the link open and both panels as they
// were.
void TForm1::TrackSetup()
{
    const std::optional<link::Layout> layout = link::readLayout(m_link);
    if (!layout) {
        timeOutReaction();
        return;
    }
    if (layout->panel == link::Panel::Invalid) {
        errorBox(this, QStringLiteral("Invalid Response from Halvex"));
        return;
    }
    // Only the chosen panel is shown and the other is not hidden here, which relies on
    // HalvexConnect having hidden both when the previous link closed.
    if (layout->dual()) {
        Panel1->show();
        for (const auto &row : link::kTwoLaneRows) {
            // One beam stands for both lanes: if it is not installed, the left and the right
            // square turn silver together with their captions.
            const bool installed = layout->installed(row.beam);
            paintBeam(Panel1, row.leftSquare, row.leftCaption, installed);
            paintBeam(Panel1, row.rightSquare, row.rightCaption, installed);
        }
        Label30->setText(layout->speedCaption);
        Label31->setText(layout->speedCaption);
        Label34->setText(layout->trapCaption);
        // The trap caption has no square of its own, so it takes its colour from the speed beam.
        Label34->setFontColor(layout->installed(link::Beam::Speed) ? QColor(Qt::black) : kSilver);
    } else {
        Panel3->show();
        for (const auto &row : link::kSingleLaneRows)
            paintBeam(Panel3, row.square, row.caption, layout->installed(row.beam));
        Label43->setText(layout->speedCaption);
        Label47->setText(layout->trapCaption);
        Label47->setFontColor(layout->installed(link::Beam::Speed) ? QColor(Qt::black) : kSilver);
        Label35->setText(layout->laneCaption);
    }
}

// Runs on a click and as the last step of connecting. It has to follow TrackSetup, since the speed
// caption it hands to decodeSettings is read back from the layout panel's label.
void TForm1::Button1Click()
{
    const std::optional<QByteArray> reply = link::readSettings(m_link);
    if (!reply) {
        timeOutReaction();
        return;
    }
    // Sign code 8 names the speed unit of the layout panel in use.
    const QString speedCaption = dual ? Label30->text() : Label43->text();
    const link::Settings settings = link::decodeSettings(*reply, speedCaption);
    for (const auto &[name, value] : settings.labels()) {
        // A setting without a value is skipped, so its label keeps the text it already has.
        if (value->has_value())
            GroupBox3->findChild<AutoLabel *>(QLatin1String(name))->setText(**value);
    }
}

void TForm1::Button2Click()
{
    dialogs().runModal(*diag::Form3);
}

// ---- Race files ----------------------------------------------------------------------

QString TForm1::selectedFilePath() const
{
    const QListWidgetItem *item = FileListBox2->currentItem();
    // In a list widget the current item and the selected item are separate: a row can stay current
    // after it has been deselected. Both are tested, and an empty path tells the callers that no
    // file is chosen.
    if (!item || !item->isSelected())
        return {};
    return racefiles::selectedFilePath(m_listFolder, item->text());
}

void TForm1::refreshFileList()
{
    FileListBox2->clear();
    if (!m_listFolder.isEmpty())
        FileListBox2->addItems(racefiles::listRaceFiles(m_listFolder));
    // Leaves no row current after a refill, so Delete, Open and Export do nothing until the
    // operator picks a file.
    FileListBox2->setCurrentRow(-1);
}

void TForm1::Button7Click()
{
    // The download holds the window for up to a minute: show how far it got, painted
    // between files without handling any input meanwhile.
    const auto clearProgress = qScopeGuard([this] { DownloadStatus->clear(); });
    constexpr int kPersonal = 5;
    const racefiles::DownloadResult r = racefiles::downloadRaceFiles(
        m_link, racefiles::storeFolder(GetSpecialFolderPath(kPersonal)),
        [this](int current, int total) {
            DownloadStatus->setText(QStringLiteral("File %1 of %2").arg(current).arg(total));
            // setText alone only schedules a paint, which would wait until the download returns to
            // the event loop; repaint() draws at once.
            DownloadStatus->repaint();
        });
    switch (r.outcome) {
    case racefiles::DownloadOutcome::Done:
        // The list is reread only after a complete download; files saved before another outcome
        // show up at the next refresh.
        refreshFileList();
        break;
    case racefiles::DownloadOutcome::NoResponse:
        timeOutReaction();
        break;
    case racefiles::DownloadOutcome::InvalidResponse:
        errorBox(this, r.message);
        break;
    case racefiles::DownloadOutcome::ConversionError:
    case racefiles::DownloadOutcome::WriteError:
        throw RuntimeError(r.message); // the link stays open; saved files stay
    }
}

// Has two meanings: with an open link it deletes all race files on the timing system and leaves
// the local list alone; with a closed one it deletes the selected file on this computer. Each asks
// first.
void TForm1::Button3Click()
{
    if (m_link.isOpen()) {
        if (!askYesNo(this, QStringLiteral(
                                "Do You Want to Delete ALL Race Statistics File from the Halvex?")))
            return;
        const racefiles::DeleteResult r = racefiles::deleteAllOnDevice(m_link);
        if (r.outcome == racefiles::DeleteOutcome::NoResponse)
            timeOutReaction();
        else if (r.outcome == racefiles::DeleteOutcome::Failed)
            errorBox(this, r.message);
        return;
    }
    const QString path = selectedFilePath();
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    if (askYesNo(this, QStringLiteral("Do You Want to Delete Statistics File: ") + name
                           + QStringLiteral("?")))
        QFile::remove(path);
    // Runs after a "No" as well, which drops the selection.
    refreshFileList();
}

// Merging takes two clicks. The first enters merge mode: it turns on multiple selection, shows the
// hint and disables the buttons that act on a single file. The second leaves the mode and merges
// whatever is selected by then.
void TForm1::Button11Click()
{
    // isHidden() reports only the label's own flag; isVisible() would also depend on its parents
    // being on screen.
    if (Label36->isHidden()) {
        if (!m_link.isOpen())
            Button3->setEnabled(false); // while the link is open Delete acts on the timing system
        Button12->setEnabled(false);
        Button5->setEnabled(false);
        Label36->show();
        FileListBox2->setSelectionMode(QAbstractItemView::ExtendedSelection);
        refreshFileList();
        return;
    }

    // The buttons and the hint are restored before any of the early returns below, so giving up at
    // any of those points still leaves merge mode.
    Button3->setEnabled(true);
    Button12->setEnabled(true);
    Button5->setEnabled(true);
    Label36->hide();
    QStringList selected;
    // Walks the list from top to bottom, so the names reach the merge in list order and not in the
    // order they were clicked.
    for (int i = 0; i < FileListBox2->count(); ++i) {
        if (FileListBox2->item(i)->isSelected())
            selected << FileListBox2->item(i)->text();
    }
    const auto singleSelection = [this] {
        FileListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    };
    // A merge needs at least two files. With none or one selected, the second click simply ends
    // the mode without a message.
    if (selected.size() < 2) {
        singleSelection();
        return;
    }
    const QString target = dialogs().askSaveFile(
        this, SaveRequest{QStringLiteral("txt"), QStringLiteral("*.txt"), m_listFolder});
    // An empty path means that no target was chosen; nothing is written.
    if (target.isEmpty()) {
        singleSelection();
        return;
    }
    const racefiles::MergeResult r = racefiles::mergeRaceFiles(m_listFolder, selected, target, buf);
    // Only a finished merge can have added a file to the folder, so only then is the list reread.
    if (r.status == racefiles::MergeStatus::Merged)
        refreshFileList();
    singleSelection();
    // The message is tested apart from the status, so text that comes with a finished merge is
    // shown too.
    if (!r.message.isEmpty())
        errorBox(this, r.message);
}

void TForm1::Button12Click()
{
    // No path is handed over: the viewer takes the file from this window's list, so a row must be
    // both current and selected before it opens.
    if (FileListBox2->currentRow() < 0 || selectedFilePath().isEmpty())
        return;
    dialogs().runModal(*racefiles::Form4);
}

void TForm1::Button5Click()
{
    if (FileListBox2->currentRow() < 0)
        return;
    const QString csvPath = dialogs().askSaveFile(
        this, SaveRequest{QStringLiteral("csv"), QStringLiteral("*.csv"), m_listFolder});
    if (csvPath.isEmpty())
        return;
    const racefiles::CsvExportResult r = racefiles::exportCsvFile(
        selectedFilePath(), csvPath, buf, m_env.regional.decimalSeparator());
    // Choosing the source file as the target brings a box, and a failed export becomes an
    // exception; success passes without a message.
    if (r.status == racefiles::CsvExportStatus::OntoItself)
        errorBox(this, r.message);
    else if (r.status == racefiles::CsvExportStatus::Failed)
        throw RuntimeError(r.message);
}

} // namespace varrow::shell
