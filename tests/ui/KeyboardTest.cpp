// Every journey of the operator from the keyboard alone, against the simulated timing
// system on a pseudo-terminal: no mouse event at all. Each key goes where a real key goes,
// to the control with the focus (or the active window), and each step checks where the
// focus lands. Message boxes, save dialogs and the print preview are answered through
// the scripted dialogs, as every window test answers them.
#include "CheckStore.h"
#include "Dialogs.h"
#include "RunCheckWindow.h"
#include "ShellFixture.h"
#include "Simulator.h"
#include "StatisticsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <map>

using namespace varrow;
using namespace varrow::ui;
namespace store = varrow::test::checkstore;

namespace {

// The text of a PDF file, as pdftotext reads it.
QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral(PDFTOTEXT_PROGRAM), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext cannot read " << path.toStdString();
        return {};
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

class KeyboardTest : public test::ShellFixture
{
  protected:
    void SetUp() override
    {
        QDir().mkpath(storeFolder());
        test::ShellFixture::SetUp();
        // Each modal window runs what the test planned for it, by its name.
        dialogs.onModal = [this](QDialog &shown) {
            const auto planned = inside.find(shown.objectName());
            ASSERT_NE(planned, inside.end())
                << "unexpected window " << shown.objectName().toStdString();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
            QWidget *beneath = opened.empty() ? window.get() : opened.back();
            opened.push_back(&shown);
            planned->second(shown);
            opened.pop_back();
            // The window system gives the keyboard back to the window beneath a modal
            // window that closed; the offscreen platform leaves that to the test.
            if (!shown.isVisible()) {
                beneath->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(beneath));
            }
        };
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QString storeFolder() const { return docs.filePath("Dunmarrow/Halvex/Varrow"); }
    void putFile(const QString &name, const QByteArray &bytes)
    {
        docs.writeFile("Dunmarrow/Halvex/Varrow/" + name, bytes);
    }
    void putFiles(const std::vector<std::pair<QString, QByteArray>> &files)
    {
        for (const auto &[name, bytes] : files)
            putFile(name, bytes);
        EXPECT_TRUE(store->refresh());
    }

    // The name of the control with the focus.
    static QString focused()
    {
        const QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("(no focus)");
    }

    // Presses `key` where the keyboard's input goes: the control with the focus, else the
    // active window. A button's letter (Alt) presses it as a short animation: the press
    // ends, and whatever the button does has run, before this returns.
    static void press(QKeyCombination key)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        ASSERT_NE(target, nullptr) << "no window has the keyboard";
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor([] { return !anyButtonDown(); }, 10000));
    }
    static void press(QKeySequence::StandardKey key)
    {
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
        ASSERT_FALSE(bindings.isEmpty()) << "the platform has no such key";
        press(bindings.constFirst()[0]);
    }
    // Alt and the letter of a caption.
    static void alt(char letter)
    {
        press(Qt::AltModifier | Qt::Key(Qt::Key_A + (letter - 'a')));
    }
    static void type(const QString &text)
    {
        for (const QChar c : text)
            press(Qt::Key(c.unicode()));
    }

    static bool anyButtonDown()
    {
        for (const QWidget *w : QApplication::allWidgets()) {
            if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && b->isDown())
                return true;
        }
        return false;
    }

    // The controls Tab goes through from the focus until it comes back there, the focus
    // first. Shift+Tab must go through them backwards.
    static QStringList tabCycle()
    {
        QStringList forwards{focused()};
        for (int i = 0; i < 30; ++i) {
            press(Qt::Key_Tab);
            if (focused() == forwards.constFirst())
                break;
            forwards << focused();
        }
        QStringList backwards;
        for (qsizetype i = 0; i < forwards.size(); ++i) {
            press(Qt::ShiftModifier | Qt::Key_Backtab);
            backwards.prepend(focused());
        }
        EXPECT_EQ(backwards, forwards) << "Shift+Tab goes back the same way";
        return forwards;
    }

    // Waits until a window over many race files has done its work.
    static void awaitWork(QDialog &shown)
    {
        auto &w = dynamic_cast<FileWorkWindow &>(shown);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.busy(); }, 10000));
    }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    // Rows as a spreadsheet's paste has them.
    static QString tabSeparated(const QList<QStringList> &rows)
    {
        QString text;
        for (const QStringList &row : rows)
            text += row.join(u'\t') + u'\n';
        return text;
    }

    // What each modal window does while it shows, by its name.
    std::map<QString, std::function<void(QDialog &)>> inside;
    std::vector<QWidget *> opened; // the modal windows showing, the latest last
};

// The link from start to end: the port, connect, the settings, the diagnostics (closed by
// each of its keys), the download, disconnect and exit.
TEST_F(KeyboardTest, TheLinkFromConnectToExit)
{
    sim::Simulator sim;
    sim.update([](sim::Scenario &s) {
        s.withFile("PAIRS", store::pairsFile().toStdString())
            .withFile("SINGLE", store::singleFile().toStdString());
    });
    ASSERT_LE(sim.portNumber(), 999) << "the port field takes three digits";
    EXPECT_EQ(focused(), "connectButton");
    EXPECT_EQ(tabCycle(), (QStringList{"connectButton", "setupButton", "exitButton",
                                       "deleteButton", "raceFileList", "mergeButton",
                                       "openButton", "exportButton", "statisticsButton",
                                       "checkButton", "settingsButton"}));

    // The port: Tab to Setup, Space presses it; the number typed, Tab to Save, Space.
    inside["portSetupDialog"] = [&](QDialog &shown) {
        EXPECT_EQ(focused(), "portEdit");
        EXPECT_EQ(tabCycle(), (QStringList{"portEdit", "saveButton", "cancelButton"}));
        type(QString::number(sim.portNumber()));
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), "saveButton");
        press(Qt::Key_Space);
        EXPECT_FALSE(shown.isVisible());
    };
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "setupButton");
    press(Qt::Key_Space);
    EXPECT_EQ(dialogs.modalsRun, QStringList{"portSetupDialog"});
    EXPECT_EQ(session->portNumber(), sim.portNumber());
    EXPECT_EQ(focused(), "setupButton") << "the focus comes back to the main window";

    // A button's letter leaves the focus where it is, unless the button that has it is
    // disabled: Setup, while the link is open; the focus goes on to Exit.
    alt('c');
    ASSERT_TRUE(session->isOpen()) << dialogs.texts().join("; ").toStdString();
    EXPECT_EQ(window->linkStatePanel->text(), "Connected");
    EXPECT_EQ(focused(), "exitButton");
    // Download and Diagnostics are there while the link is open.
    EXPECT_EQ(tabCycle(), (QStringList{"exitButton", "deleteButton", "downloadButton",
                                       "raceFileList", "mergeButton", "openButton",
                                       "exportButton", "statisticsButton", "checkButton",
                                       "diagnosticsButton", "settingsButton", "connectButton"}));

    // The settings, read again after the printer was switched off.
    EXPECT_EQ(window->settingLabel(link::Setting::Printer)->text(), "On");
    sim.update([](sim::Scenario &s) {
        std::string settings(sim::Scenario::kSettings);
        settings[1] = 'N';
        s.withSettings(settings);
    });
    alt('t');
    EXPECT_EQ(window->settingLabel(link::Setting::Printer)->text(), "Off");

    // The diagnostics, opened by its letter and closed by Escape, by Exit's letter and by
    // the platform's Close key.
    const std::pair<const char *, std::function<void()>> closings[] = {
        {"Escape", [] { press(Qt::Key_Escape); }},
        {"Alt+X", [] { alt('x'); }},
        {"Close", [] { press(QKeySequence::Close); }},
    };
    for (const auto &[name, close] : closings) {
        SCOPED_TRACE(name);
        bool shown = false;
        inside["diagnosticsWindow"] = [&, &close = close](QDialog &w) {
            EXPECT_TRUE(sim.waitForState(sim::State::Diagnostics, std::chrono::seconds(2)));
            EXPECT_EQ(focused(), "exitButton");
            EXPECT_EQ(QApplication::focusWidget()->window(), &w);
            close();
            EXPECT_FALSE(w.isVisible());
            shown = true;
        };
        alt('g');
        EXPECT_TRUE(shown);
        EXPECT_TRUE(sim.waitForState(sim::State::Connected, std::chrono::seconds(2)))
            << "closing the window ends the diagnostics";
        EXPECT_EQ(focused(), "exitButton") << "the focus comes back where it was";
        EXPECT_TRUE(session->isOpen());
    }

    alt('d');
    EXPECT_EQ(listed(), (QStringList{"PAIRS.txt", "SINGLE.txt"}));

    alt('c');
    EXPECT_FALSE(session->isOpen());
    EXPECT_EQ(window->linkStatePanel->text(), "Not Connected");
    EXPECT_EQ(window->connectButton->text(), "&Connect");
    EXPECT_TRUE(sim.waitForText("D", std::chrono::seconds(2)));

    alt('x');
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
}

// A race file from the list: Enter opens it, the arrows choose a run, Ctrl+P prints its
// slip (to a PDF here) and Ctrl+C copies it; Export writes it as CSV; Delete deletes it.
TEST_F(KeyboardTest, ARaceFileOpenedPrintedExportedAndDeleted)
{
    putFiles(store::files()); // notes.txt, pairs.txt, single.txt
    // Tab from Connect to the list, Download being disabled; the arrows choose a file.
    for (const char *next : {"setupButton", "exitButton", "deleteButton", "raceFileList"}) {
        press(Qt::Key_Tab);
        ASSERT_EQ(focused(), next);
    }
    // The list came into focus on its first file.
    press(Qt::Key_Down);
    ASSERT_EQ(store->selectedName(), "pairs.txt");

    inside["raceFileViewer"] = [&](QDialog &shown) {
        EXPECT_EQ(viewer->fileNameLabel->text(), "pairs.txt");
        EXPECT_EQ(focused(), "raceFileGrid");
        EXPECT_FALSE(viewer->printSlipButton->isEnabled()) << "no run selected yet";
        // Rows 3 and 4 are pair 2.
        while (viewer->raceFileGrid->currentIndex().row() < 3 && focused() == "raceFileGrid")
            press(Qt::Key_Down);
        ASSERT_EQ(viewer->raceFileGrid->currentIndex().row(), 3);
        press(QKeySequence::Print);
        press(QKeySequence::Copy);
        EXPECT_EQ(clipboardText(), tabSeparated({test::rows(*viewer->raceFileGrid)[3]}));
        EXPECT_EQ(tabCycle(), (QStringList{"raceFileGrid", "savePdfButton", "printSlipButton",
                                           "printAllButton", "closeButton"}));
        press(Qt::Key_Escape);
        EXPECT_FALSE(shown.isVisible());
    };
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs.modalsRun, QStringList{"raceFileViewer"});
    EXPECT_EQ(focused(), "raceFileList");

    // The preview prints to a PDF file: the slip of pair 2.
    ASSERT_EQ(dialogs.printRequests.size(), 1);
    const QString pdf = docs.filePath("slip.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printPages(window.get(), printer, dialogs.printRequests[0]);
    }
    const QString slip = pdfText(pdf);
    EXPECT_TRUE(slip.contains("Run Number 2")) << slip.toStdString();
    EXPECT_FALSE(slip.contains("Run Number 1")) << slip.toStdString();

    // The platform's Open key opens it too, and its Close key closes the viewer.
    inside["raceFileViewer"] = [&](QDialog &shown) {
        EXPECT_EQ(viewer->fileNameLabel->text(), "pairs.txt");
        press(QKeySequence::Close);
        EXPECT_FALSE(shown.isVisible());
    };
    press(QKeySequence::Open);
    EXPECT_EQ(dialogs.modalsRun.size(), 2);

    dialogs.savePaths = {docs.filePath("pairs.csv")};
    alt('e');
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_EQ(dialogs.saveRequests[0].filter, "*.csv");
    EXPECT_TRUE(docs.readFile("pairs.csv").startsWith("00006,")) << "the file's run count";

    // Delete asks about the file under the focus, and only Yes deletes it.
    ASSERT_EQ(focused(), "raceFileList");
    ASSERT_EQ(store->selectedName(), "pairs.txt");
    dialogs.answers = {MsgAnswer::No};
    press(Qt::Key_Delete);
    EXPECT_EQ(listed(), (QStringList{"notes.txt", "pairs.txt", "single.txt"}));
    dialogs.answers = {MsgAnswer::Yes};
    press(Qt::Key_Delete); // nothing selected after the refresh: nothing asked
    press(Qt::Key_Down);
    ASSERT_EQ(store->selectedName(), "notes.txt");
    press(Qt::Key_Delete);
    EXPECT_EQ(dialogs.texts(), (QStringList{"Do You Want to Delete Statistics File: pairs.txt?",
                                            "Do You Want to Delete Statistics File: notes.txt?"}));
    EXPECT_EQ(dialogs.messages.value(0).caption, "Varrow Connect");
    EXPECT_EQ(listed(), (QStringList{"pairs.txt", "single.txt"}));
}

} // namespace
