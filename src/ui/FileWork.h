#pragma once

#include "platform/Result.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <utility>

class QListWidget;
class QPushButton;
class QWidget;

// What the windows that work over many race files share: the list of files to tick, the
// work itself off the window thread, and how they show a failed output.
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

// A list of race files, each with a tick box, all ticked.
QListWidget *tickedFileList(const QStringList &names);
// The full paths of the ticked files of `list`, in its order.
QStringList tickedPaths(const QListWidget &list, const QString &folder);

// A button of a secondary window, never pressed by Enter.
QPushButton *windowButton(const QString &name, const QString &caption);

// An output the rule refuses in an error box, any other failure in the default exception
// box, as the main window shows them.
void showOutputFailure(QWidget *window, const Failure &failure);

} // namespace varrow::ui
