// The Share results window over a store in a temporary documents folder: it serves the
// shared files' results on this computer's loopback address, its QR code reads back as
// the address shown, Stop closes the port, the phones are counted, and a port in use is
// reported, never shown as sharing.
#include "CheckStore.h"
#include "QrCodeView.h"
#include "ShellFixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace varrow;
using namespace varrow::ui;
namespace store = varrow::test::checkstore;

namespace {

// A port no one listens on now.
quint16 freePort()
{
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

struct Answer
{
    bool connected = false;
    int status = 0;
    QByteArray body;
};

// One GET as a phone's browser sends it, read to the end.
Answer get(const QUrl &url, const QByteArray &path)
{
    Answer answer;
    QTcpSocket socket;
    socket.connectToHost(url.host(), static_cast<quint16>(url.port()));
    if (!socket.waitForConnected(5000))
        return answer;
    answer.connected = true;
    socket.write("GET " + path + " HTTP/1.1\r\nHost: " + url.authority().toLatin1()
                 + "\r\nConnection: close\r\n\r\n");
    QByteArray all;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        all += socket.readAll();
    all += socket.readAll();
    const qsizetype split = all.indexOf("\r\n\r\n");
    const QList<QByteArray> statusLine = all.left(all.indexOf("\r\n")).split(' ');
    answer.status = statusLine.size() > 1 ? statusLine[1].toInt() : 0;
    answer.body = split < 0 ? QByteArray() : all.mid(split + 4);
    return answer;
}

// A sentence with a count: `counted` is its English plural form ("1 phone", "2 phones").
// Before the English plurals file has the sentence, Qt shows the source's "phone(s)":
// the count is what is checked.
testing::Matcher<QString> says(const QString &counted, const QString &rest)
{
    const qsizetype space = counted.indexOf(u' ');
    const QString number = counted.left(space);
    QString noun = counted.mid(space + 1);
    if (number != u"1")
        noun.chop(1);
    const QString pattern =
        QStringLiteral("^%1 (%2|%3\\(s\\)) %4$")
            .arg(number, QRegularExpression::escape(counted.mid(space + 1)),
                 QRegularExpression::escape(noun), QRegularExpression::escape(rest));
    return testing::Truly([pattern](const QString &text) {
        return QRegularExpression(pattern).match(text).hasMatch();
    });
}

} // namespace

class ShareWindowTest : public test::ShellFixture
{
  protected:
    void SetUp() override
    {
        QDir().mkpath(docs.filePath("Dunmarrow/Halvex/Varrow"));
        // pairs.txt (entries 101 and 214) downloaded today, single.txt (entry 377)
        // yesterday.
        put("pairs.txt", store::pairsFile(), QDateTime::currentDateTime());
        put("single.txt", store::singleFile(), QDateTime::currentDateTime().addDays(-1));
        test::ShellFixture::SetUp();
        ASSERT_TRUE(store->prepare());
        ASSERT_TRUE(store->refresh());
        setSharePort(freePort());
        window->show();
    }

    void put(const QString &name, const QByteArray &bytes, const QDateTime &modified)
    {
        const QString path = docs.filePath("Dunmarrow/Halvex/Varrow/" + name);
        docs.writeFile("Dunmarrow/Halvex/Varrow/" + name, bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    // Types the port in Setup and saves it, as the operator does.
    void setSharePort(quint16 port)
    {
        setup->sharePortEdit->setText(QString::number(port));
        setup->onSaveClicked();
        ASSERT_EQ(setup->sharePort(), port) << dialogs.texts().join("; ").toStdString();
    }

    // The entries of the shared runs, as the served race data names them.
    QByteArray servedJson() const { return get(share->url(), "/results.json").body; }
};

TEST_F(ShareWindowTest, TheShareButtonServesTodaysDownloadsAtTheAddressShown)
{
    QTest::mouseClick(window->shareButton, Qt::LeftButton);
    ASSERT_TRUE(share->isVisible());
    ASSERT_TRUE(share->isSharing()) << dialogs.texts().join("; ").toStdString();
    const QUrl url = share->url();
    EXPECT_EQ(url.host(), "127.0.0.1");
    EXPECT_EQ(url.port(), setup->sharePort());
    EXPECT_EQ(share->urlLabel->text(), url.toString());
    EXPECT_FALSE(share->startButton->isEnabled());
    EXPECT_TRUE(share->stopButton->isEnabled());

    const Answer page = get(url, "/");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains("<html")) << page.body.left(200).toStdString();
    const QByteArray json = servedJson();
    EXPECT_TRUE(json.contains("\"  101\"")) << json.left(300).toStdString();
    EXPECT_FALSE(json.contains("\"  377\"")) << "yesterday's file is not today's download";
    EXPECT_THAT(share->filesLabel->text(), says("1 race file", "shared."));

    // A file downloaded while sharing is shared at the next look.
    put("later.txt", store::singleFile(), QDateTime::currentDateTime());
    share->refresh();
    EXPECT_TRUE(servedJson().contains("\"  377\""));
    EXPECT_THAT(share->filesLabel->text(), says("2 race files", "shared."));
}

TEST_F(ShareWindowTest, TheFilesTickedInTheListAreSharedWhenTheOperatorChoosesThem)
{
    share->openAndShare();
    ASSERT_TRUE(share->isSharing());
    EXPECT_FALSE(share->fileList->isEnabled());
    QTest::mouseClick(share->tickedChoice, Qt::LeftButton);
    ASSERT_TRUE(share->fileList->isEnabled());
    // The list starts with today's files ticked: the same files stay shared.
    EXPECT_EQ(test::ticks(*share->fileList), (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked}));
    EXPECT_EQ(test::texts(*share->fileList), (QStringList{"pairs.txt", "single.txt"}));
    test::setTick(*share->fileList, 0, Qt::Unchecked);
    test::setTick(*share->fileList, 1, Qt::Checked);
    const QByteArray json = servedJson();
    EXPECT_TRUE(json.contains("\"  377\""));
    EXPECT_FALSE(json.contains("\"  101\""));
    // Back to today's downloads.
    QTest::mouseClick(share->todayChoice, Qt::LeftButton);
    EXPECT_TRUE(servedJson().contains("\"  101\""));
}

// zbarimg (zbar-tools, LGPL, used by this test only) reads the code as a phone's camera
// would: from the pixels the window shows.
TEST_F(ShareWindowTest, TheQrCodeReadsBackAsTheAddressAndTellsAScreenReaderSo)
{
    const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
    ASSERT_FALSE(zbarimg.isEmpty()) << "zbar-tools is not installed (scripts/setup.sh)";
    share->openAndShare();
    ASSERT_TRUE(share->isSharing());
    QTemporaryDir scratch;
    const QString picture = scratch.filePath("code.png");
    ASSERT_TRUE(share->qrCode->grab().save(picture));
    QProcess zbar;
    zbar.start(zbarimg, {"--quiet", "--raw", picture});
    ASSERT_TRUE(zbar.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), share->url().toString());

    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(share->qrCode);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->role(), QAccessible::Graphic);
    EXPECT_EQ(read->text(QAccessible::Name), "QR code for " + share->url().toString());

    QTest::mouseClick(share->stopButton, Qt::LeftButton);
    EXPECT_EQ(read->text(QAccessible::Name), "No QR code");
    EXPECT_EQ(share->urlLabel->text(), "Not shared");
}

TEST_F(ShareWindowTest, StopClosesThePortAndStartOpensItAgain)
{
    share->openAndShare();
    const QUrl url = share->url();
    ASSERT_TRUE(get(url, "/").connected);
    QTest::mouseClick(share->stopButton, Qt::LeftButton);
    EXPECT_FALSE(share->isSharing());
    EXPECT_FALSE(get(url, "/").connected) << "the port still answers after Stop";
    EXPECT_TRUE(share->startButton->isEnabled());
    EXPECT_FALSE(share->stopButton->isEnabled());
    // Closing the window leaves the results shared.
    QTest::mouseClick(share->startButton, Qt::LeftButton);
    share->close();
    EXPECT_EQ(get(url, "/").status, 200);
    EXPECT_TRUE(share->isSharing());
}

TEST_F(ShareWindowTest, ThePhonesThatAskedInTheLastMinuteAreCounted)
{
    share->openAndShare();
    EXPECT_THAT(share->phonesLabel->text(), says("0 phones", "asked in the last minute."));
    EXPECT_EQ(get(share->url(), "/").status, 200);
    EXPECT_EQ(get(share->url(), "/live.json").status, 200);
    share->refresh();
    EXPECT_THAT(share->phonesLabel->text(), says("1 phone", "asked in the last minute."))
        << "one address asked twice: one phone";
}

TEST_F(ShareWindowTest, APortInUseIsReportedWithTheSystemsReasonAndNothingIsShared)
{
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, setup->sharePort()));
    QTest::mouseClick(window->shareButton, Qt::LeftButton);
    EXPECT_FALSE(share->isSharing());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QString::number(setup->sharePort())))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.contains("another program uses that port"))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(share->shareStatus->text(), dialogs.messages[0].text);
    EXPECT_EQ(share->urlLabel->text(), "Not shared");
    EXPECT_TRUE(share->qrCode->text().isEmpty());
    EXPECT_TRUE(share->startButton->isEnabled());
    // Once the port is free, Start shares.
    squatter.close();
    QTest::mouseClick(share->startButton, Qt::LeftButton);
    EXPECT_TRUE(share->isSharing());
}

// The share port in Setup: from 1024 to 65535, kept when saved; anything else is refused
// with a box and keeps the port it had.
TEST_F(ShareWindowTest, SetupTakesASharePortFrom1024To65535)
{
    struct Case
    {
        QString typed;
        bool taken;
    };
    for (const Case &c :
         {Case{"1024", true}, Case{"65535", true}, Case{"8080", true}, Case{"1023", false},
          Case{"65536", false}, Case{"", false}, Case{"0", false}}) {
        SCOPED_TRACE(c.typed.toStdString());
        setup->show();
        setup->sharePortEdit->setText(c.typed);
        dialogs.messages.clear();
        setup->onSaveClicked();
        if (c.taken) {
            EXPECT_TRUE(dialogs.messages.isEmpty());
            EXPECT_EQ(setup->sharePort(), c.typed.toUShort());
            EXPECT_FALSE(setup->isVisible());
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_EQ(dialogs.messages[0].text,
                      "The share port must be a number from 1024 to 65535.");
            EXPECT_NE(setup->sharePort(), c.typed.toUShort());
            EXPECT_TRUE(setup->isVisible());
        }
    }
    // The window shows the port it holds when it opens again.
    setup->close();
    setup->show();
    EXPECT_EQ(setup->sharePortEdit->text(), "8080");
}
