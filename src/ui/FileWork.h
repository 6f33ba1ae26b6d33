#pragma once

#include "platform/Result.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

class QLabel;
class QLayout;
class QListView;
class QListWidget;
class QAbstractItemModel;
class QProgressBar;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace varrow::racefiles {
struct SkippedFile;
class TickedFilesModel;
} // namespace varrow::racefiles

// What the windows that work over many race files share: the list of files to tick, the
// work itself off the window thread, the row of buttons, and how they show a failed output.
namespace varrow::ui {

// Called by the work after each file with the number done and the number given.
using WorkProgress = std::function<void(int done, int total)>;

// One piece of work at a time, on a worker thread, for a window that stays answering
// (and can be closed) meanwhile. What the work reports reaches the window on its own
// thread, and only while the work is the latest one started: starting again or stopping
// drops whatever an earlier work still reports.
class FileWork
{
  public:
    // `window` receives the reports; it outlives this object.
    explicit FileWork(QObject *window)
        : m_window(window)
    {
    }
    ~FileWork() { stop(); }

    FileWork(const FileWork &) = delete;
    FileWork &operator=(const FileWork &) = delete;

    // True from start() until the work's result has been handed over (or it was stopped).
    bool busy() const { return m_busy; }

    // Stops any earlier work, then runs `work` on the worker thread. `progress` and
    // `finished` are called on the window's thread.
    template <typename Output>
    void start(std::function<Output(const std::stop_token &, const WorkProgress &)> work,
               WorkProgress progress, std::function<void(Output)> finished)
    {
        stop();
        const int generation = ++m_generation;
        m_busy = true;
        m_stop = std::stop_source();
        m_worker =
            std::jthread([this, generation, work = std::move(work), progress = std::move(progress),
                          finished = std::move(finished), token = m_stop.get_token()] {
                const WorkProgress report = [this, generation, progress](int done, int total) {
                    post(generation, [progress, done, total] { progress(done, total); });
                };
                auto output = std::make_shared<Output>(work(token, report));
                post(generation, [this, finished, output] {
                    end();
                    finished(std::move(*output));
                });
            });
    }

    // Asks the work to stop soon; it still reports what it has (marked as cancelled by
    // the work itself).
    void cancel() { m_stop.request_stop(); }
    // Ends the work now and drops everything it would still report.
    void stop();

  private:
    // Hands `call` to the window's thread, for the work `generation` only.
    void post(int generation, std::function<void()> call);
    void end();

    QObject *m_window;
    int m_generation = 0; // read and written on the window's thread only
    bool m_busy = false;
    std::stop_source m_stop;
    std::jthread m_worker;
};

// A button of a secondary window, never pressed by Enter.
QPushButton *windowButton(const QString &name, const QString &caption);

// A secondary window that works over the race files ticked in its list: the list on the
// left, what the work found on the right, and below them the progress, Cancel, a status
// line, Export, any buttons of the window's own and Close. The work first runs when the
// window is shown, again on every tick, and is stopped when the window closes.
class FileWorkWindow : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(FileWorkWindow)

  public:
    ~FileWorkWindow() override;

    // True while the work runs.
    bool busy() const { return m_work.busy(); }
    // Race files that came into the folder while the window is open (Live download):
    // listed ticked after the others, and the work runs again.
    void addFiles(const QStringList &names);
    // Asks the work to stop soon; it ends showing that it was cancelled.
    void cancel();

    // The files to work over, each with its tick, and the list that shows them.
    racefiles::TickedFilesModel *files;
    QListView *fileList;
    QListWidget *skippedList; // the files the work could not use, hidden while there are none
    QProgressBar *progress;
    QPushButton *cancelButton;
    QLabel *status;
    // How many runs of the files were counted once as copies; hidden while there are none.
    QLabel *copiesNote;
    QPushButton *exportButton;
    QPushButton *closeButton;

  protected:
    // `names` are race files in `folder`, all ticked at first; what the window saves is
    // offered in `saveFolder`.
    FileWorkWindow(const QString &folder, const QStringList &names, QChar decimalSeparator,
                   const QString &saveFolder, QWidget *parent);

    // Starts the work over the ticked files (through startWork).
    virtual void workOverTickedFiles() = 0;

    // Puts the files' column beside `findings` and the row of buttons below, with
    // `ownButtons` between Export and Close. The window's own widgets go into
    // filesColumn before this is called.
    void layOut(QLayout *findings, std::initializer_list<QPushButton *> ownButtons = {});

    // Shows `doing` and a progress of `steps`, then runs `work` off the window thread;
    // `finished` gets its output on the window's thread, the progress hidden.
    template <typename Output>
    void startWork(const QString &doing, int steps,
                   std::function<Output(const std::stop_token &, const WorkProgress &)> work,
                   std::function<void(Output)> finished)
    {
        showWorking(doing, steps);
        m_work.start<Output>(
            std::move(work), [this](int done, int) { showProgress(done); },
            [this, finished = std::move(finished)](Output output) {
                showWorkEnded();
                finished(std::move(output));
            });
    }

    // Whether there are findings to save: the last work ended with findings shown (it was
    // not cancelled) and no work runs now.
    bool canSave() const { return !busy() && m_findingsShown; }
    // What the work ended with: findings shown, which Export saves, or none (cancelled).
    void showOutcome(bool findingsShown);

    // The full paths of the ticked files, in the list's order.
    QStringList tickedPaths() const;
    // Lists `files` in skippedList, each with the reason.
    void showSkipped(const std::vector<racefiles::SkippedFile> &files);
    // Says in copiesNote that `copies` runs several files hold were counted once.
    void showCopies(std::int64_t copies);

    // Asks where to save a file of `extension` and has `write` write it there; a failure
    // is shown as every window shows one.
    void saveAs(const QString &extension,
                const std::function<Result<void>(const QString &)> &write);

    void showEvent(QShowEvent *event) override;
    void done(int result) override;

    // The counts the status lines put into their sentences: "%n runs", "%n files".
    static QString runsText(qint64 runs);
    static QString filesText(qint64 files);

    QString m_folder;
    QString m_saveFolder;
    QChar m_separator;
    QVBoxLayout *filesColumn;

  private:
    void showWorking(const QString &doing, int steps);
    void showProgress(int done);
    void showWorkEnded();

    bool m_worked = false;        // a work has ended with findings shown at least once
    bool m_findingsShown = false; // the findings shown are those of the last work
    FileWork m_work{this};
};

// A caption over a part of a secondary window.
QLabel *sectionCaption(const QString &name, const QString &text);
// A read-only table of `model`, a whole row selected at a time, sorted by its first column
// until the operator clicks another heading.
QTableView *findingsTable(const QString &name, QAbstractItemModel *model);

} // namespace varrow::ui
