#pragma once

#include "link/Link.h"
#include "platform/PortDiscovery.h"
#include "platform/Regional.h"

#include <QDateTime>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace varrow::ui {

class AutoLabel;
class Shape;

// What the main window takes from its surroundings; the program uses the defaults,
// tests give a temporary documents folder, a port list, a short inactivity time.
struct Environment
{
    QString documents;              // the user's documents folder
    platform::PortListSource ports; // the serial ports the system lists
    std::chrono::milliseconds inactivity = link::Link::kInactivity;
    link::Link::Opener opener; // empty: open real serial ports
    platform::Regional regional;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    static Environment system();
};

// The main window: the Connect group with the link, the Race Data group with the
// store's race files, the Setup group with the timing system's settings.
class MainWindow : public QWidget
{
    // First, so the link exists before the references to its state below.
    Environment m_env;
    link::Link m_link;

  public:
    explicit MainWindow(Environment env);
    ~MainWindow() override;

    // Link state, shared with the other windows.
    link::Link &link() { return m_link; }
    int &comport;
    std::unique_ptr<platform::ByteChannel> &hCommFile;
    bool &TimeOut;
    std::array<std::uint8_t, link::Link::kBufSize> &buf;
    bool &dual;

    // Exchange methods.
    int findComm();
    bool InitComa();
    bool send_cmda(const QString &comstr);
    void vrcvstra(int num1);
    void KillComa();
    void HalvexConnect();
    void TrackSetup();
    QString GetSpecialFolderPath(int folder) const;

    // "No Response from Halvex", then the link closes and the window shows it closed.
    void timeOutReaction();

    const platform::Regional &regional() const { return m_env.regional; }

    // The full path of the race file selected in the list, or an empty text.
    QString selectedFilePath() const;
    void refreshFileList();

    // Handlers.
    void FormCreate();
    void Button9Click();  // Connect / Disconnect
    void Button10Click(); // Setup
    void Button4Click();  // Exit
    void Button1Click();  // Settings
    void Button2Click();  // Diagnostics
    void Button7Click();  // Download
    void Button3Click();  // Delete
    void Button11Click(); // Merge
    void Button12Click(); // Open
    void Button5Click();  // Export

    // Connect group.
    QGroupBox *GroupBox1;
    QLabel *Panel2;
    AutoLabel *Label6, *Version, *Label8, *SerialNumber, *Label11, *Date, *Label12, *Time;
    QPushButton *Button9, *Button10, *Button4;
    // Two-lane layout panel.
    QWidget *Panel1;
    Shape *Shape1, *Shape2, *Shape5, *Shape6, *Shape9, *Shape10, *Shape11, *Shape12, *Shape15,
        *Shape16, *Shape17;
    AutoLabel *Label22, *Label23, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29,
        *Label30, *Label31, *Label32, *Label33, *Label34;
    // Single-lane layout panel.
    QWidget *Panel3;
    Shape *Shape3, *Shape7, *Shape13, *Shape14, *Shape8, *Shape4, *Shape18, *Shape20;
    AutoLabel *Label35, *Label47, *Label37, *Label39, *Label41, *Label42, *Label38, *Label40,
        *Label43, *Label45;

    // Race Data group.
    QGroupBox *GroupBox2;
    AutoLabel *Label2, *Label36;
    QPushButton *Button7, *Button3, *Button11, *Button12, *Button5;
    QListWidget *FileListBox2;
    QLabel *DownloadStatus;

    // Setup group.
    QGroupBox *GroupBox3;
    AutoLabel *printer, *SignSetup, *TType, *TSpd, *TBL, *DualRed, *PftTree, *AutoRst, *RealRed,
        *AutoStart, *AutoTime, *StgOnTime, *Stg2Strt, *RdmDelay, *AutoNum, *WinLgt;
    QPushButton *Button2, *Button1;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildConnectGroup();
    void buildLayoutPanels();
    void buildRaceDataGroup();
    void buildSetupGroup();
    void FormClose();
    void connectSequence();
    void disconnectSequence();
    QList<AutoLabel *> settingsValueLabels() const;
    void paintBeam(QWidget *panel, std::string_view square, std::string_view caption,
                   bool installed);

    QString m_listFolder; // the folder the race file list shows
};

extern MainWindow *Form1;

} // namespace varrow::ui
