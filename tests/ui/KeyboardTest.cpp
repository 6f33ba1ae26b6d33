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
#include "racefiles/ViewerModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTcpServer>
#include <QTest>
#include <QWindow>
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

// Counts the mouse's presses, releases, double clicks and moves anywhere in the program.
class MouseWatch : public QObject
{
  public:
    int events = 0;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            ++events;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

class KeyboardTest : public test::ShellFixture
{
  protected:
    void SetUp() override
    {
        qApp->installEventFilter(&mouse);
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

    void TearDown() override
    {
        qApp->removeEventFilter(&mouse);
        EXPECT_EQ(mouse.events, 0) << "the journey used the mouse";
        test::ShellFixture::TearDown();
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
    static void alt(char letter) { press(Qt::AltModifier | Qt::Key(Qt::Key_A + (letter - 'a'))); }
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

    MouseWatch mouse;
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
    EXPECT_EQ(tabCycle(),
              (QStringList{"connectButton", "setupButton", "exitButton", "deleteButton",
                           "raceFileList", "mergeButton", "openButton", "exportButton",
                           "statisticsButton", "checkButton", "shareButton", "settingsButton"}));

    // The port setup: Tab to Setup, Space presses it. Escape is no way out of it; the
    // platform's Close key is, and saves nothing.
    inside["portSetupDialog"] = [&](QDialog &shown) {
        EXPECT_EQ(focused(), "portEdit");
        EXPECT_EQ(tabCycle(),
                  (QStringList{"portEdit", "sharePortEdit", "liveIntervalEdit", "saveButton",
                               "cancelButton"}));
        type("5");
        press(Qt::Key_Escape);
        EXPECT_TRUE(shown.isVisible());
        press(QKeySequence::Close);
        EXPECT_FALSE(shown.isVisible());
    };
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "setupButton");
    press(Qt::Key_Space);
    EXPECT_EQ(session->portNumber(), 0);
    EXPECT_EQ(focused(), "setupButton") << "the focus comes back to the main window";
    // Again: the number typed over the 5 left in the field, Tab past the Live interval to
    // Save, Space.
    inside["portSetupDialog"] = [&](QDialog &shown) {
        press(Qt::Key_Backspace);
        type(QString::number(sim.portNumber()));
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), "sharePortEdit");
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), "liveIntervalEdit");
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), "saveButton");
        press(Qt::Key_Space);
        EXPECT_FALSE(shown.isVisible());
    };
    press(Qt::Key_Space);
    EXPECT_EQ(dialogs.modalsRun, (QStringList{"portSetupDialog", "portSetupDialog"}));
    EXPECT_EQ(session->portNumber(), sim.portNumber());

    // A button's letter leaves the focus where it is, unless the button that has it is
    // disabled: Setup, while the link is open; the focus goes on to Exit.
    alt('c');
    ASSERT_TRUE(session->isOpen()) << dialogs.texts().join("; ").toStdString();
    EXPECT_EQ(window->linkStatePanel->text(), "Connected");
    EXPECT_EQ(focused(), "exitButton");
    // Download, Live and Diagnostics are there while the link is open.
    EXPECT_EQ(tabCycle(), (QStringList{"exitButton", "deleteButton", "downloadButton",
                                       "raceFileList", "mergeButton", "openButton", "exportButton",
                                       "statisticsButton", "checkButton", "liveSwitch", "shareButton",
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
        // Shift and an arrow select the next row too: both are copied, in order.
        press(Qt::ShiftModifier | Qt::Key_Down);
        press(QKeySequence::Copy);
        EXPECT_EQ(clipboardText(), tabSeparated(test::rows(*viewer->raceFileGrid).mid(3, 2)));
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
    EXPECT_TRUE(dialogs.saveRequests[0].filter.startsWith("*.csv"))
        << "CSV is what Export offers first";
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

// Two race files merged. Ctrl+A in the list selects every file for a merge, starting merge
// mode when it is off; in merge mode the arrows with Shift select a range. Merge's letter
// merges them into the file the save dialog names.
TEST_F(KeyboardTest, TwoFilesMerged)
{
    const std::pair<const char *, std::function<void()>> selections[] = {
        {"Ctrl+A", [] { press(QKeySequence::SelectAll); }},
        {"Alt+M, Down, Shift+Down",
         [] {
             alt('m');
             press(Qt::Key_Down);
             press(Qt::ShiftModifier | Qt::Key_Down);
         }},
    };
    for (const auto &[name, select] : selections) {
        SCOPED_TRACE(name);
        QDir(storeFolder()).removeRecursively();
        QDir().mkpath(storeFolder());
        putFiles({{"a.txt", store::pairsFile()}, {"b.txt", store::cleanFile()}});
        window->connectButton->setFocus();
        for (const char *next : {"setupButton", "exitButton", "deleteButton", "raceFileList"}) {
            press(Qt::Key_Tab);
            ASSERT_EQ(focused(), next);
        }
        select();
        EXPECT_EQ(focused(), "raceFileList");
        EXPECT_FALSE(window->mergeHint->isHidden()) << "merge mode";
        EXPECT_EQ(store->selectedNames(), (QStringList{"a.txt", "b.txt"}));
        // Open is off in merge mode, so is Enter; Delete deletes none of the files to merge.
        press(Qt::Key_Return);
        press(Qt::Key_Delete);
        EXPECT_TRUE(dialogs.modalsRun.isEmpty());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();

        dialogs.savePaths = {storeFolder() + "/merged.txt"};
        alt('m');
        EXPECT_TRUE(window->mergeHint->isHidden());
        EXPECT_EQ(listed(), QStringList{"merged.txt"});
        // Three pairs and one: eight runs.
        const QByteArray merged = docs.readFile("Dunmarrow/Halvex/Varrow/merged.txt");
        EXPECT_EQ(merged.left(8), "000080C0");
        EXPECT_EQ(merged.size(), 8 + 4 * 56);
        EXPECT_EQ(focused(), "raceFileList");
    }
}

// The statistics: the arrows choose an entry, Ctrl+C copies it, the letters switch the
// unit's tab, leave the flagged runs out and save the chart; Escape closes the window.
TEST_F(KeyboardTest, StatisticsOpenedAndItsChartSaved)
{
    const auto pairFile = [](char mode, const char *speed) {
        return QByteArray::fromStdString(
            store::rf::fileHeader(2, mode, 'C', '0')
            + store::rf::twoLaneRecord({'L', "  101", "0950", "00500", speed, "09900"},
                                       {'R', "  214", "1010", "00400", "12000", "10100"}, 'L',
                                       "00100"));
    };
    putFiles({{"kph.txt", pairFile('4', "21000")}, {"mph.txt", pairFile('0', "13000")}});
    bool shown = false;
    inside["statisticsWindow"] = [&](QDialog &d) {
        awaitWork(d);
        auto &w = dynamic_cast<StatisticsWindow &>(d);
        EXPECT_EQ(focused(), "statisticsTable");
        EXPECT_EQ(tabCycle(),
                  (QStringList{"statisticsTable", "exportButton", "saveChartButton", "closeButton",
                               "fileList", "leaveOutFlaggedBox", "unitTabs"}));
        ASSERT_EQ(w.table->selectionModel()->selectedRows().value(0).row(), 0);
        press(Qt::Key_Down);
        ASSERT_EQ(w.table->selectionModel()->selectedRows().value(0).row(), 1);
        press(QKeySequence::Copy);
        EXPECT_EQ(clipboardText(), tabSeparated({test::rows(*w.table)[1]}));

        alt('k');
        EXPECT_EQ(test::headings(*w.table).value(10), "Best KPH");
        alt('m');
        EXPECT_EQ(test::headings(*w.table).value(10), "Best MPH");

        dialogs.savePaths = {docs.filePath("chart.png")};
        alt('c');
        ASSERT_EQ(dialogs.saveRequests.size(), 1);
        EXPECT_EQ(dialogs.saveRequests[0].filter, "*.png");
        EXPECT_TRUE(docs.readFile("chart.png").startsWith("\x89PNG\r\n\x1a\n"));

        // A box's letter ticks it and gives it the focus, where Space unticks it.
        alt('l');
        EXPECT_TRUE(w.leaveOutFlaggedBox->isChecked());
        EXPECT_EQ(focused(), "leaveOutFlaggedBox");
        awaitWork(d);
        EXPECT_TRUE(w.status->text().endsWith(", flagged runs left out"))
            << w.status->text().toStdString();
        press(Qt::Key_Space);
        EXPECT_FALSE(w.leaveOutFlaggedBox->isChecked());
        awaitWork(d);
        EXPECT_FALSE(w.status->text().endsWith(", flagged runs left out"));

        press(Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        shown = true;
    };
    alt('s');
    EXPECT_TRUE(shown);
    EXPECT_EQ(focused(), "connectButton");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
}

// The run check: the arrows go to a flagged run, Ctrl+C copies it, Enter shows it in the
// viewer; the platform's Close key closes the window.
TEST_F(KeyboardTest, RunCheckOpensTheViewerAtAFlaggedRun)
{
    putFiles(store::files());
    QStringList viewerShows; // the file, and the selected rows' lane and entry
    inside["runCheckWindow"] = [&](QDialog &d) {
        awaitWork(d);
        auto &w = dynamic_cast<RunCheckWindow &>(d);
        EXPECT_EQ(focused(), "checkTable");
        EXPECT_EQ(tabCycle(), (QStringList{"checkTable", "skippedList", "exportButton",
                                           "closeButton", "fileList"}));
        ASSERT_EQ(test::rows(*w.table), store::kExpectedRows);
        // The flag of pairs.txt's pair 3, the right lane.
        for (int i = 0; i < 4 && w.table->currentIndex().row() < 1; ++i)
            press(Qt::Key_Down);
        ASSERT_EQ(w.table->currentIndex().row(), 1);
        press(QKeySequence::Copy);
        EXPECT_EQ(clipboardText(), tabSeparated({store::kExpectedRows[1]}));

        press(Qt::Key_Return);
        EXPECT_EQ(focused(), "checkTable") << "back from the viewer";

        // Shift+Tab to the files, where Space unticks the first: no file is skipped now.
        press(Qt::ShiftModifier | Qt::Key_Backtab);
        ASSERT_EQ(focused(), "fileList");
        ASSERT_EQ(w.fileList->currentIndex().data().toString(), "notes.txt");
        press(Qt::Key_Space);
        EXPECT_EQ(test::ticks(*w.fileList),
                  (QList<Qt::CheckState>{Qt::Unchecked, Qt::Checked, Qt::Checked}));
        awaitWork(d);
        EXPECT_FALSE(w.skippedList->isVisible());
        EXPECT_EQ(test::rows(*w.table), store::kExpectedRows);
        press(QKeySequence::Close);
        EXPECT_FALSE(w.isVisible());
    };
    inside["raceFileViewer"] = [&](QDialog &shown) {
        EXPECT_EQ(focused(), "raceFileGrid");
        viewerShows << viewer->fileNameLabel->text();
        for (const QModelIndex &i : viewer->raceFileGrid->selectionModel()->selectedRows())
            viewerShows << viewer->model().cellText(i.row(), 1) + "|"
                               + viewer->model().cellText(i.row(), 2);
        press(QKeySequence::Copy);
        EXPECT_EQ(clipboardText(), tabSeparated({test::rows(*viewer->raceFileGrid)[6]}));
        press(Qt::Key_Escape);
        EXPECT_FALSE(shown.isVisible());
    };
    alt('h');
    EXPECT_EQ(dialogs.modalsRun, (QStringList{"runCheckWindow", "raceFileViewer"}));
    // Pairs 1 and 2 take rows 1 to 4: pair 3's right lane is row 6.
    EXPECT_EQ(viewerShows, (QStringList{"pairs.txt", "Right|  214"}));
    EXPECT_EQ(focused(), "connectButton");
}

} // namespace

// The results shared from the keyboard: Alt+A opens the window and shares, Tab goes round
// its controls, the letters choose what is shared and stop and start, Escape and the
// platform's Close key close it, and the results stay shared.
TEST_F(KeyboardTest, ResultsSharedAndStoppedFromTheKeyboard)
{
    putFiles({{"pairs.txt", store::pairsFile()}});
    {
        QTcpServer probe; // a port free now for the share port
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        setup->sharePortEdit->setText(QString::number(probe.serverPort()));
    }
    setup->onSaveClicked();
    alt('a');
    ASSERT_TRUE(share->isVisible());
    // The window system gives the keyboard to the window just shown; the offscreen
    // platform leaves that to the test.
    share->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == share.get(); }));
    ASSERT_TRUE(share->isSharing()) << dialogs.texts().join("; ").toStdString();
    share->addressBox->setFocus();
    // The radio buttons are one stop (the chosen one); the disabled list and Start none.
    EXPECT_EQ(tabCycle(), (QStringList{"addressBox", "todayChoice", "stopButton", "closeButton"}));
    alt('f');
    EXPECT_TRUE(share->tickedChoice->isChecked());
    EXPECT_TRUE(share->fileList->isEnabled());
    alt('o');
    EXPECT_FALSE(share->isSharing());
    alt('s');
    EXPECT_TRUE(share->isSharing());
    press(Qt::Key_Escape);
    EXPECT_FALSE(share->isVisible());
    EXPECT_TRUE(share->isSharing()) << "closing the window stops nothing";
    window->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    alt('a');
    ASSERT_TRUE(share->isVisible());
    share->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == share.get(); }));
    press(QKeySequence::Close);
    EXPECT_FALSE(share->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
}
