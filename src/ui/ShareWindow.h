#pragma once

#include "server/ShareServer.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;

namespace varrow::racefiles {
class RaceFileStore;
class TickedFilesModel;
} // namespace varrow::racefiles

namespace varrow::server {
class ShareFeed;
}

namespace varrow::ui {

class QrCodeView;
class StatusLine;

// Where the window may share from: the computer's addresses, the one it offers first, and
// today's date (which race files are today's downloads). The program asks the system;
// tests name their own.
struct ShareNetwork
{
    std::function<QList<QHostAddress>()> addresses = server::shareAddresses;
    std::function<QHostAddress()> defaultAddress = server::defaultRouteAddress;
    std::function<QDate()> today = [] { return QDate::currentDate(); };
};

// The Share results window: the results of the shared race files served to phones on the
// track's network by the read-only server, on the port set in Setup and the address the
// operator picks. It shows the address in large letters and as a QR code, how many phones
// asked in the last minute, and Start and Stop. Shared are today's downloads (the race
// files of the store changed today, new ones as they come) or the files ticked in its
// list. The window is not modal: the operator downloads while it shares, and closing it
// leaves the results shared until Stop or Exit.
class ShareWindow : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(ShareWindow)

  public:
    ShareWindow(racefiles::RaceFileStore &store, QChar decimalSeparator,
                std::function<quint16()> port, ShareNetwork network = {},
                QWidget *parent = nullptr);
    ~ShareWindow() override;

    // Shows the window and starts sharing when it is not sharing already.
    void openAndShare();

    bool isSharing() const;
    QUrl url() const;
    // The full paths of the race files shared now.
    QStringList sharedFiles() const { return m_shared; }

    // How often the phones' count and today's downloads are looked at again.
    static constexpr int kRefreshInterval = 3000;

    QLabel *addressCaption;
    QComboBox *addressBox;
    QRadioButton *todayChoice, *tickedChoice;
    QListView *fileList;
    QLabel *urlLabel;
    QrCodeView *qrCode;
    QLabel *phonesLabel;
    QLabel *filesLabel;
    StatusLine *shareStatus;
    QPushButton *startButton, *stopButton, *closeButton;

    void onStartClicked();
    void onStopClicked();
    // Looks again at the phones and at what is shared.
    void refresh();

  private:
    void fillAddresses();
    // The ticked list over the store's race files; ticks kept by name, a new file ticked
    // when it is one of today's.
    void relistFiles();
    QStringList todaysFiles() const;
    // What is to be shared now, by the operator's choice, handed to the feed when it
    // changed.
    void shareChosenFiles();
    void showSharing();

    racefiles::RaceFileStore &m_store;
    QChar m_decimalSeparator;
    std::function<quint16()> m_port;
    ShareNetwork m_network;
    server::ShareServer m_server;
    std::unique_ptr<server::ShareFeed> m_feed;
    std::unique_ptr<racefiles::TickedFilesModel> m_files;
    QStringList m_listed; // the store's race files the list shows
    QStringList m_shared;
    bool m_handedOver = false; // the feed has been given what to share since the start
    QString m_problem;         // why the shared files could not be read, while they cannot
    QTimer m_refresh;
};

} // namespace varrow::ui
