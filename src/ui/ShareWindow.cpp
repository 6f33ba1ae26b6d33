/*
 * Serves chosen race files to phones over the local network and shows the address as text and as a
 * QR code. Starting brings up the server on the selected address and then creates a feed that
 * publishes the files to it; stopping takes them down in the reverse order. While sharing, a timer
 * lists the folder again, hands the feed a changed choice of files and redraws the state. The feed
 * exists only between start and stop, and its absence is what makes a change of choice harmless
 * while nothing is shared. The handlers end in one display routine that derives the buttons,
 * labels and code from the server's state and the last problem.
 */
#include "ShareWindow.h"

#include "Accessibility.h"
#include "Application.h"
#include "Dialogs.h"
#include "QrCodeView.h"
#include "Widgets.h"
#include "racefiles/RaceFileStore.h"
#include "racefiles/TickedFilesModel.h"
#include "server/ShareFeed.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace varrow::ui {

// The port comes as a function because it is asked for at each start, so a changed port takes
// effect the next time sharing starts. The constructor only builds the window: it reads no
// addresses or files and starts no server, which is left to openAndShare().
ShareWindow::ShareWindow(racefiles::RaceFileStore &store, QChar decimalSeparator,
                         std::function<quint16()> port, ShareNetwork network, QWidget *parent)
    : QDialog(parent, kDialogFlags)
    , m_store(store)
    , m_decimalSeparator(decimalSeparator)
    , m_port(std::move(port))
    , m_network(std::move(network))
{
    setObjectName(QStringLiteral("shareWindow"));
    //: The title of the window that serves the results to phones on the track's network
    setWindowTitle(tr("Share results"));
    setFont(tahoma(11));
    setModal(false);

    // Where: the computer's address the phones reach.
    addressCaption = new QLabel(tr("&Address:"), this);
    addressCaption->setObjectName(QStringLiteral("addressCaption"));
    addressBox = new QComboBox(this);
    addressBox->setObjectName(QStringLiteral("addressBox"));
    addressBox->setToolTip(tr("The address of this computer on the network the phones are on"));
    nameControl(addressBox, tr("Address to share on"));
    addressBox->view()->setAccessibleName(tr("Addresses of this computer"));
    // The buddy makes the caption's Alt shortcut move the focus to the address box.
    addressCaption->setBuddy(addressBox);

    // What: today's downloads or the files ticked in the list.
    auto *what = new QGroupBox(tr("Shared race files"), this);
    what->setObjectName(QStringLiteral("sharedGroup"));
    todayChoice = new QRadioButton(tr("&Today's downloads"), what);
    todayChoice->setObjectName(QStringLiteral("todayChoice"));
    todayChoice->setToolTip(tr("Share the race files downloaded or changed today, new ones "
                               "as they arrive"));
    // The ampersand marks the shortcut letter and does not belong in the spoken name. text()
    // returns a copy, so the caption on the button keeps its mark.
    nameControl(todayChoice, todayChoice->text().remove(u'&'));
    tickedChoice = new QRadioButton(tr("&Files ticked below"), what);
    tickedChoice->setObjectName(QStringLiteral("tickedChoice"));
    tickedChoice->setToolTip(tr("Share only the race files ticked in the list"));
    nameControl(tickedChoice, tickedChoice->text().remove(u'&'));
    // Set before the toggled handler is connected, so it triggers no sharing. The file list starts
    // disabled to match this choice.
    todayChoice->setChecked(true);
    auto *choices = new QButtonGroup(this);
    choices->addButton(todayChoice);
    choices->addButton(tickedChoice);
    fileList = new QListView(what);
    fileList->setObjectName(QStringLiteral("shareFileList"));
    fileList->setEnabled(false);
    nameControl(fileList, tr("Race files to share"));
    filesLabel = new QLabel(what);
    filesLabel->setObjectName(QStringLiteral("sharedFilesLabel"));
    auto *whatLayout = new QVBoxLayout(what);
    whatLayout->addWidget(todayChoice);
    whatLayout->addWidget(tickedChoice);
    whatLayout->addWidget(fileList, 1);
    whatLayout->addWidget(filesLabel);

    // The address as the operator reads it out and as a phone's camera reads it.
    urlLabel = new QLabel(this);
    urlLabel->setObjectName(QStringLiteral("urlLabel"));
    urlLabel->setFont(arial(26, true));
    urlLabel->setAlignment(Qt::AlignCenter);
    urlLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    qrCode = new QrCodeView(this);
    qrCode->setObjectName(QStringLiteral("qrCode"));
    qrCode->setMinimumSize(260, 260);
    phonesLabel = new QLabel(this);
    phonesLabel->setObjectName(QStringLiteral("phonesLabel"));
    phonesLabel->setAlignment(Qt::AlignCenter);
    phonesLabel->setFont(arial(15));
    shareStatus = new StatusLine(tr("Sharing"), this);
    shareStatus->setObjectName(QStringLiteral("shareStatus"));
    shareStatus->setWordWrap(true);
    shareStatus->setAlignment(Qt::AlignCenter);

    //: Room: a button that grows with its caption
    startButton = new QPushButton(tr("&Start"), this);
    startButton->setObjectName(QStringLiteral("startButton"));
    startButton->setToolTip(tr("Start sharing the results on the address shown"));
    //: Room: a button that grows with its caption
    stopButton = new QPushButton(tr("St&op"), this);
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setToolTip(tr("Stop sharing: phones can no longer reach the results"));
    //: Room: a button that grows with its caption
    closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setToolTip(tr("Close this window; the results stay shared until Stop"));
    for (QPushButton *b : {startButton, stopButton, closeButton}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter elsewhere in
        // the window could then start or stop the sharing.
        b->setAutoDefault(false);
        b->setDefault(false);
        // Buttons read their caption; the tool tip is what they do.
        b->setAccessibleDescription(b->toolTip());
    }

    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(addressCaption);
    addressRow->addWidget(addressBox, 1);
    auto *left = new QVBoxLayout;
    left->addLayout(addressRow);
    left->addWidget(what, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(urlLabel);
    right->addWidget(qrCode, 1);
    right->addWidget(phonesLabel);
    right->addWidget(shareStatus);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(startButton);
    buttons->addWidget(stopButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto *whole = new QVBoxLayout(this);
    whole->addLayout(columns, 1);
    whole->addLayout(buttons);
    setTabOrder(addressBox, todayChoice);
    setTabOrder(todayChoice, tickedChoice);
    setTabOrder(tickedChoice, fileList);
    setTabOrder(fileList, startButton);
    setTabOrder(startButton, stopButton);
    setTabOrder(stopButton, closeButton);

    // The addresses and the files are read when the window opens, not at start-up.
    showSharing();

    onClick(startButton, this, [this] { onStartClicked(); });
    onClick(stopButton, this, [this] { onStopClicked(); });
    onClick(closeButton, this, [this] { close(); });
    // Another address while sharing: the phones are sent there at once.
    QObject::connect(addressBox, &QComboBox::activated, this, [this] {
        handle(this, [this] {
            if (!isSharing())
                return;
            onStopClicked();
            onStartClicked();
        });
    });
    // The two choices exclude each other, so this one signal reports a switch in either direction.
    QObject::connect(todayChoice, &QRadioButton::toggled, this, [this] {
        handle(this, [this] {
            fileList->setEnabled(tickedChoice->isChecked());
            shareChosenFiles();
        });
    });
    // Only the interval is set here; onStartClicked() starts the timer and onStopClicked() stops
    // it.
    m_refresh.setInterval(kRefreshInterval);
    QObject::connect(&m_refresh, &QTimer::timeout, this,
                     [this] { handle(this, [this] { refresh(); }); });
    closeOnCloseKey(this);
}

// Ends the sharing as well when Stop was never pressed.
ShareWindow::~ShareWindow()
{
    // The feed publishes to the server: it goes first.
    m_feed.reset();
    m_server.stop();
}

// Rebuilds the box and selects the default address, dropping an earlier selection; openAndShare()
// therefore calls it only while nothing is shared.
void ShareWindow::fillAddresses()
{
    addressBox->clear();
    QList<QHostAddress> addresses = m_network.addresses();
    if (addresses.isEmpty())
        addresses << QHostAddress(QHostAddress::LocalHost); // this computer alone
    const QHostAddress preferred = m_network.defaultAddress();
    for (const QHostAddress &a : addresses)
        addressBox->addItem(a.toString(), a.toString());
    // findData() gives -1 when the default address is not among those listed, and the first entry
    // is taken instead. The list holds at least the loopback address, so index 0 exists.
    const int at = addressBox->findData(preferred.toString());
    addressBox->setCurrentIndex(at >= 0 ? at : 0);
}

// Opening the window also starts the sharing. The addresses and the file list must be read first,
// because onStartClicked() takes the address from the box and the files from the list. When
// already sharing, it only lists the files again and brings the window to the front.
void ShareWindow::openAndShare()
{
    // The computer may have joined a network since: its addresses are read afresh, the
    // one in use kept while sharing.
    if (!isSharing())
        fillAddresses();
    relistFiles();
    show();
    raise();
    activateWindow();
    if (!isSharing())
        onStartClicked();
}

bool ShareWindow::isSharing() const
{
    return m_server.isRunning();
}

// Empty while nothing is shared.
QUrl ShareWindow::url() const
{
    return isSharing() ? m_server.url() : QUrl();
}

void ShareWindow::onStartClicked()
{
    if (isSharing())
        return;
    const QHostAddress address(addressBox->currentData().toString());
    const Result<void> started = m_server.start(address, m_port());
    if (!started) {
        // showSharing() writes its own status text, so the error has to be set after it or it
        // would be overwritten.
        showSharing();
        shareStatus->showStatus(started.error());
        showFailure(this, started.failure());
        return;
    }
    // Created only once the server runs; from here until onStopClicked() the feed is what
    // shareChosenFiles() checks for.
    m_feed = std::make_unique<server::ShareFeed>(m_server, m_decimalSeparator);
    // The feed's reports arrive as signals: a failure is kept in m_problem and takes the place of
    // the usual status text until a later publication clears it.
    QObject::connect(m_feed.get(), &server::ShareFeed::failed, this, [this](const QString &text) {
        m_problem = text;
        showSharing();
    });
    QObject::connect(m_feed.get(), &server::ShareFeed::published, this, [this] {
        m_problem.clear();
        showSharing();
    });
    // The new feed has been given nothing yet. Forgetting the last list makes shareChosenFiles()
    // hand it over even if the choice is the same as before the stop.
    m_shared.clear();
    m_handedOver = false;
    m_problem.clear();
    shareChosenFiles();
    m_refresh.start();
    showSharing();
}

void ShareWindow::onStopClicked()
{
    // The order reverses the start: no more timer ticks, then the feed, which publishes to the
    // server, then the server.
    m_refresh.stop();
    m_feed.reset();
    m_server.stop();
    showSharing();
}

// One timer tick. relistFiles() passes nothing to the feed by itself, so shareChosenFiles() must
// follow it. The last call is needed because shareChosenFiles() returns early when the choice is
// unchanged, and the count of phones would then go stale.
void ShareWindow::refresh()
{
    relistFiles();
    shareChosenFiles();
    showSharing();
}

// Works on the names in m_listed, so it is only as fresh as the last relistFiles(). The date is
// asked for on each call, so a window left open past midnight moves on to the new day.
QStringList ShareWindow::todaysFiles() const
{
    return racefiles::filesWrittenOn(m_store.listFolder(), m_listed, m_network.today());
}

void ShareWindow::relistFiles()
{
    const QString folder = m_store.listFolder();
    // No folder, or one that cannot be listed, counts as a folder without race files.
    QStringList names;
    if (!folder.isEmpty()) {
        if (Result<QStringList> listed = racefiles::listRaceFiles(folder))
            names = std::move(listed).value();
    }
    // An unchanged folder keeps its model, and with it the selection and scroll position in the
    // view. The first call goes on even with no names, so that a model exists afterwards.
    if (m_files && names == m_listed)
        return;
    // Ticks follow the names: a file the operator unticked stays unticked; a new one is
    // ticked when it is one of today's downloads, as the list starts.
    QStringList unticked;
    if (m_files) {
        for (int r = 0; r < m_files->rowCount(); ++r) {
            const QModelIndex i = m_files->index(r);
            if (i.data(Qt::CheckStateRole).toInt() != Qt::Checked)
                unticked << i.data().toString();
        }
    }
    // The old names are saved before m_listed is replaced, and m_listed is replaced before
    // todaysFiles() reads it; another order would compare the new list with itself or pick today's
    // files from the old one.
    const QStringList known = m_listed;
    m_listed = names;
    const QStringList today = todaysFiles();
    auto files = std::make_unique<racefiles::TickedFilesModel>(folder, names);
    for (int r = 0; r < files->rowCount(); ++r) {
        const QString name = names[r];
        // Say A and B were listed and B was unticked, and C from today and D from last week have
        // appeared: A and C end up ticked, B and D not. todaysFiles() gives full paths, so the
        // name is turned into one with native separators before comparing.
        const bool tick =
            known.contains(name)
                ? !unticked.contains(name)
                : today.contains(QDir::toNativeSeparators(QDir(folder).filePath(name)));
        // Ticks are only taken away here, which relies on the model starting with all its files
        // ticked.
        if (!tick)
            files->setData(files->index(r), Qt::Unchecked, Qt::CheckStateRole);
    }
    // Connected after the ticks are set, so building the list does not share files row by row.
    // Each new model needs its own connection; the old one ends with the old model.
    QObject::connect(files.get(), &QAbstractItemModel::dataChanged, this,
                     [this] { handle(this, [this] { shareChosenFiles(); }); });
    fileList->setModel(files.get());
    m_files = std::move(files); // the old model goes after the view has let go of it
}

// Hands the current choice to the feed if it differs from the last one, and does nothing while not
// sharing. It may therefore be called after any change of tick, choice or folder.
void ShareWindow::shareChosenFiles()
{
    if (!m_feed)
        return;
    // Today's files are also used when no list has been built yet and there are no ticks to read.
    QStringList chosen =
        todayChoice->isChecked() || !m_files ? todaysFiles() : m_files->tickedPaths();
    // m_handedOver tells "nothing handed over yet" from "an empty list handed over". Without it, a
    // start with no files chosen would match the cleared m_shared and the feed would never hear of
    // it.
    if (m_handedOver && chosen == m_shared)
        return;
    m_handedOver = true;
    m_shared = chosen;
    m_feed->shareFiles(m_shared);
    const Result<QStringList> looked = m_feed->refresh();
    // A successful look clears an earlier problem; a failed one is shown in the status line while
    // sharing goes on.
    m_problem = looked ? QString() : looked.error();
    showSharing();
}

// Only displays: it changes none of the sharing state, so it can be called at any point, including
// from the constructor before a server has run.
void ShareWindow::showSharing()
{
    const bool sharing = isSharing();
    startButton->setEnabled(!sharing);
    stopButton->setEnabled(sharing);
    if (sharing) {
        // The label and the code are given the same string, so what is read aloud and what a
        // camera scans agree.
        const QString address = m_server.url().toString();
        urlLabel->setText(address);
        qrCode->setText(address);
        phonesLabel->setText(
            tr("%n phone(s) asked in the last minute.", "", m_server.phonesLastMinute()));
        filesLabel->setText(tr("%n race file(s) shared.", "", static_cast<int>(m_shared.size())));
        shareStatus->showStatus(m_problem.isEmpty()
                                    ? tr("Phones on this network open the address above or "
                                         "scan the code.")
                                    : m_problem);
    } else {
        //: In place of the address while nothing is shared
        urlLabel->setText(tr("Not shared"));
        qrCode->setText({});
        phonesLabel->clear();
        filesLabel->clear();
        shareStatus->showStatus(tr("Phones cannot reach the results."));
    }
    // Set after both branches, so a screen reader hears the address or "Not shared" just as the
    // label shows it.
    urlLabel->setAccessibleName(urlLabel->text());
}

} // namespace varrow::ui
