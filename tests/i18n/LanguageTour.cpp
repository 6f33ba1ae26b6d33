#include "LanguageTour.h"

#include "Application.h"
#include "CheckStore.h"
#include "DiagnosticsWindow.h"
#include "Dialogs.h"
#include "FileWork.h"
#include "MainWindow.h"
#include "PortSetupDialog.h"
#include "ProgramWindows.h"
#include "RaceFileViewer.h"
#include "Simulator.h"
#include "StatisticsStore.h"
#include "StatisticsWindow.h"
#include "TempDir.h"
#include "racefiles/RaceFileStore.h"
#include "session/TimingSystemSession.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

namespace varrow::test {

namespace {

constexpr int kLongestWaitMs = 15000;

// With I18N_SCREENSHOTS naming a folder, the tour keeps the user guide's pictures of the
// languages: the windows an operator sees most, as drawn, the first time each is read in
// each language ("main-two-lane.de.png"). False when a picture could not be kept.
bool keepPicture(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("I18N_SCREENSHOTS");
    static const QHash<QString, QString> kPictures{
        {QStringLiteral("mainWindow (two-lane)"), QStringLiteral("main-two-lane")},
        {QStringLiteral("raceFileViewer"), QStringLiteral("viewer")},
        {QStringLiteral("runCheckWindow"), QStringLiteral("run-check")},
    };
    if (folder.isEmpty() || !kPictures.contains(name))
        return true;
    // The language installed, by the results page's own tag for it.
    const QString language = QCoreApplication::translate("varrow::output::ResultsPage", "en");
    const QString path =
        QDir(folder).filePath(QStringLiteral("%1.%2.png").arg(kPictures.value(name), language));
    static QSet<QString> kept;
    if (kept.contains(path))
        return true;
    kept.insert(path);
    return QDir().mkpath(folder) && window.grab().save(path);
}

// Stands in for the program's dialogs during the tour. The message boxes, the save dialog
// and the print preview are the real ones, read once they show and then closed unanswered
// (No, Cancel); the program's own windows are shown, read, handed to the step that opened
// them, and closed.
class TourDialogs final : public ui::Dialogs
{
  public:
    TourDialogs(TextInspector &inspector, TourReport &report)
        : m_inspector(inspector)
        , m_report(report)
    {
        ui::installDialogs(this);
    }
    ~TourDialogs() override { ui::installDialogs(nullptr); }
    TourDialogs(const TourDialogs &) = delete;
    TourDialogs &operator=(const TourDialogs &) = delete;

    ui::MsgAnswer showMessage(QWidget *parent, const ui::Message &message) override
    {
        // Named by their turn, which is the same in every language.
        readWhenShown<QMessageBox>(QStringLiteral("message box %1").arg(++m_boxes));
        ui::MsgAnswer answer = ui::MsgAnswer::No;
        real([&] { answer = ui::dialogs().showMessage(parent, message); });
        return answer;
    }

    QString askSaveFile(QWidget *parent, const ui::SaveRequest &request) override
    {
        // Named by the file kind it offers first ("*.csv"), which no language changes.
        readWhenShown<QFileDialog>(QStringLiteral("save dialog (%1)")
                                       .arg(request.filter.section(QStringLiteral(";;"), 0, 0)));
        real([&] { ui::dialogs().askSaveFile(parent, request); });
        return std::exchange(savePath, QString());
    }

    void runModal(QDialog &window) override
    {
        window.show();
        QCoreApplication::processEvents();
        if (onModal)
            onModal(window);
        m_inspector.inspect(window, window.objectName());
        if (!keepPicture(window, window.objectName()))
            m_report.failures << QStringLiteral("keeping the picture of ") + window.objectName();
        m_report.seen << window.objectName();
        if (window.isVisible())
            window.close();
        QCoreApplication::processEvents();
    }

    void printPreview(QWidget *parent, const ui::PrintRequest &request) override
    {
        readWhenShown<QPrintPreviewDialog>(QStringLiteral("print preview"));
        real([&] { ui::dialogs().printPreview(parent, request); });
    }

    // The guide is a page in the browser, not a window of the program: nothing to read here.
    bool openUrl(const QUrl &url) override
    {
        m_report.seen << url.fileName();
        return true;
    }

    // Runs on each of the program's windows before it is read.
    std::function<void(QDialog &)> onModal;
    // What the next save dialog answers once read (empty: cancelled).
    QString savePath;

  private:
    // The real dialogs for one call.
    void real(const std::function<void()> &call)
    {
        ui::installDialogs(nullptr);
        call();
        ui::installDialogs(this);
    }

    // Reads the dialog of kind `Kind` the next call shows, then closes it.
    template <typename Kind> void readWhenShown(const QString &name)
    {
        auto *timer = new QTimer(qApp);
        auto waited = std::make_shared<QElapsedTimer>();
        waited->start();
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, waited, name] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = qobject_cast<Kind *>(modal);
            if (!dialog || !dialog->isVisible()) {
                if (waited->elapsed() < kLongestWaitMs)
                    return;
                m_report.failures << name + QStringLiteral(" never showed");
                if (modal)
                    modal->close();
            } else {
                m_inspector.inspect(*dialog, name);
                m_report.seen << name;
                dialog->reject();
            }
            timer->stop();
            timer->deleteLater();
        });
        timer->start(20);
    }

    TextInspector &m_inspector;
    TourReport &m_report;
    int m_boxes = 0;
};

QString storeFile(const QString &name)
{
    return QStringLiteral("Dunmarrow/Halvex/Varrow/") + name;
}

bool selectFile(QAbstractItemView &list, const QString &name)
{
    const QAbstractItemModel &model = *list.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        if (index.data().toString() == name) {
            list.setCurrentIndex(index);
            list.selectionModel()->select(index, QItemSelectionModel::Select);
            return true;
        }
    }
    return false;
}

// Adds the row showing `name` to the selection, as a Ctrl+click does in merge mode.
bool addFile(QAbstractItemView &list, const QString &name)
{
    const QAbstractItemModel &model = *list.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        if (index.data().toString() == name) {
            list.selectionModel()->select(index, QItemSelectionModel::Select);
            return true;
        }
    }
    return false;
}

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The program over one session and one store, as start-up makes it, with a store of race
// files of both kinds (the statistics' and the run check's) and the simulated timing system.
class Tour
{
  public:
    Tour()
        : m_dialogs(m_inspector, m_report)
    {
        for (const auto &[name, bytes] : statstore::files())
            m_docs.writeFile(storeFile(name), bytes);
        for (const auto &[name, bytes] : checkstore::files()) {
            if (name != QStringLiteral("notes.txt"))
                m_docs.writeFile(storeFile(QStringLiteral("check-") + name), bytes);
        }
        m_docs.writeFile(storeFile(QStringLiteral("check-verdicts.txt")),
                         checkstore::verdictsFile());
        ui::Environment env;
        env.documents = m_docs.path();
        env.ports = [] { return QStringList(); };
        env.inactivity = std::chrono::milliseconds(300);
        env.regional = platform::Regional(QLocale(QLocale::English, QLocale::UnitedStates));
        env.now = [] { return QDateTime(QDate(2019, 6, 15), QTime(14, 7, 9)); };
        m_session = std::make_unique<TimingSystemSession>(env.session());
        m_store = std::make_unique<racefiles::RaceFileStore>(env.documents);
        m_windows = std::make_unique<ui::ProgramWindows>(*m_session, *m_store, env.regional);
        m_window = &m_windows->main;
        m_viewer = &m_windows->viewer;
        m_window->show();
        QCoreApplication::processEvents();
    }
    ~Tour()
    {
        m_windows.reset();
        m_store.reset();
        m_session.reset();
    }
    Tour(const Tour &) = delete;
    Tour &operator=(const Tour &) = delete;

    TourReport take()
    {
        mainWindow();
        connected(sim::Scenario().twoLane(), QStringLiteral("two-lane"));
        connected(sim::Scenario().singleLane(), QStringLiteral("single-lane"));
        raceFiles();
        analysis();
        m_report.texts = m_inspector.texts();
        m_report.cutOff = m_inspector.cutOff();
        m_report.sameLetter = m_inspector.sameLetter();
        return m_report;
    }

  private:
    void read(QWidget &window, const QString &name)
    {
        QCoreApplication::processEvents();
        m_inspector.inspect(window, name);
        if (!keepPicture(window, name))
            m_report.failures << QStringLiteral("keeping the picture of ") + name;
        m_report.seen << name;
    }

    void expect(bool happened, const QString &what)
    {
        if (!happened)
            m_report.failures << what;
    }

    // Not connected, the port setup, and connecting without a port.
    void mainWindow()
    {
        read(*m_window, QStringLiteral("mainWindow (not connected)"));
        click(m_window->setupButton);
        click(m_window->connectButton); // no port set, none to find: a message box
    }

    // Connected to a track of one kind: the main window with its layout and settings, the
    // diagnostics, the question before deleting the timing system's files.
    void connected(const sim::Scenario &scenario, const QString &kind)
    {
        m_sim.setScenario(scenario);
        m_session->setPortNumber(m_sim.portNumber());
        click(m_window->connectButton);
        expect(m_session->isOpen(), QStringLiteral("connecting to the %1 track").arg(kind));
        read(*m_window, QStringLiteral("mainWindow (%1)").arg(kind));
        m_dialogs.onModal = [](QDialog &) {
            QTest::qWait(2 * ui::DiagnosticsWindow::kPollInterval);
        };
        click(m_window->diagnosticsButton);
        m_dialogs.onModal = {};
        click(m_window->deleteButton); // the question, answered No
        click(m_window->connectButton);
        expect(!m_session->isOpen(), QStringLiteral("disconnecting from the %1 track").arg(kind));
    }

    // The viewer of each kind of race file with its slips, the export and delete of a
    // file, and a merge of files of two kinds.
    void raceFiles()
    {
        QAbstractItemView &list = *m_window->raceFileList;
        for (const QString &name : {QStringLiteral("A.txt"), QStringLiteral("B.txt")}) {
            expect(selectFile(list, name), QStringLiteral("selecting ") + name);
            m_dialogs.onModal = [this](QDialog &) {
                click(m_viewer->printAllButton); // the print preview
                click(m_viewer->savePdfButton);  // the save dialog
            };
            click(m_window->openButton);
            m_dialogs.onModal = {};
        }
        expect(selectFile(list, QStringLiteral("A.txt")), QStringLiteral("selecting A.txt"));
        click(m_window->exportButton);
        click(m_window->deleteButton); // the question, answered No

        click(m_window->mergeButton);
        expect(selectFile(list, QStringLiteral("A.txt")) && addFile(list, QStringLiteral("B.txt")),
               QStringLiteral("selecting two files to merge"));
        m_dialogs.savePath = m_docs.filePath(storeFile(QStringLiteral("merged.txt")));
        click(m_window->mergeButton); // one lane and two: refused in an error box

        // A file listed, then gone before it is opened: the failure in the exception box.
        m_docs.writeFile(storeFile(QStringLiteral("gone.txt")), statstore::twoLaneFile());
        expect(m_store->refresh().ok(), QStringLiteral("listing gone.txt"));
        QFile::remove(m_docs.filePath(storeFile(QStringLiteral("gone.txt"))));
        expect(selectFile(list, QStringLiteral("gone.txt")), QStringLiteral("selecting gone.txt"));
        click(m_window->openButton);
    }

    // The statistics with an entry's chart, and the run check, once their work is done.
    void analysis()
    {
        const auto whenDone = [this](QDialog &dialog) {
            auto *work = dynamic_cast<ui::FileWorkWindow *>(&dialog);
            expect(work != nullptr, dialog.objectName() + QStringLiteral(" is a file work window"));
            if (!work)
                return;
            QElapsedTimer waited;
            waited.start();
            while (work->busy() && waited.elapsed() < kLongestWaitMs)
                QTest::qWait(20);
            expect(!work->busy(), dialog.objectName() + QStringLiteral(" finished its work"));
            if (auto *statistics = dynamic_cast<ui::StatisticsWindow *>(&dialog))
                statistics->table->selectRow(0); // the chart of the first entry
        };
        m_dialogs.onModal = whenDone;
        click(m_window->statisticsButton);
        click(m_window->checkButton);
        m_dialogs.onModal = {};
    }

    TempDir m_docs;
    sim::Simulator m_sim;
    TextInspector m_inspector;
    TourReport m_report;
    TourDialogs m_dialogs;
    std::unique_ptr<TimingSystemSession> m_session;
    std::unique_ptr<racefiles::RaceFileStore> m_store;
    std::unique_ptr<ui::ProgramWindows> m_windows;
    ui::MainWindow *m_window = nullptr;
    ui::RaceFileViewer *m_viewer = nullptr;
};

} // namespace

TourReport tourTheProgram()
{
    Tour tour;
    return tour.take();
}

} // namespace varrow::test
