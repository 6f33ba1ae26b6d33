/*
 * Shares race files over the network as a blocking command: it settles the address, hands the
 * files to the feed, starts the server and then sits in Qt's event loop until asked to stop. What
 * the feed reports arrives as signals and is printed. QuitOnSignal turns a console event or Unix
 * signal into an ordinary quit of the loop, so control comes back to serveCommand, which stops the
 * server before it returns the exit status.
 */
#include "ServeCommand.h"

#include "platform/Regional.h"
#include "server/ShareFeed.h"
#include "server/ShareServer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace varrow::app {

namespace {

void printLine(const QString &text)
{
    std::fputs((text + u'\n').toLocal8Bit().constData(), stdout);
    // Into a pipe or a file stdout is buffered in blocks, so without the flush the address could
    // stay unseen while the server runs.
    std::fflush(stdout);
}

#ifdef Q_OS_WIN
BOOL WINAPI consoleControl(DWORD)
{
    // Windows calls this on a thread of its own, so the quit is queued for the application's
    // thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
    // TRUE marks Ctrl+C as handled; otherwise the default handler would end the process at once.
    return TRUE;
}
#else
// Ctrl+C and SIGTERM end the event loop: the handler only writes a byte, the loop reads it.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // write() may be called in a signal handler, QCoreApplication::quit() may not.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}
#endif

// Quits the application's event loop on Ctrl+C or a request to end.
class QuitOnSignal
{
  public:
    QuitOnSignal()
    {
#ifdef Q_OS_WIN
        SetConsoleCtrlHandler(&consoleControl, TRUE);
#else
        // Without the socket pair no handler is installed, and Ctrl+C keeps its default action of
        // ending the process.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
            return;
        m_notifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [] {
            char byte = 0;
            [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
            QCoreApplication::quit();
        });
        struct sigaction action = {};
        action.sa_handler = &onSignal;
        sigemptyset(&action.sa_mask);
        // System calls that a signal interrupts are resumed where the system allows it, instead of
        // failing with EINTR.
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &action, nullptr);
        ::sigaction(SIGTERM, &action, nullptr);
#endif
    }
    ~QuitOnSignal()
    {
#ifdef Q_OS_WIN
        SetConsoleCtrlHandler(&consoleControl, FALSE);
#else
        // The handlers go first, so that no later signal writes to a closed descriptor; the
        // notifier goes before the socket it watches.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        m_notifier.reset();
        for (int &end : signalPipe) {
            if (end >= 0)
                ::close(end);
            end = -1;
        }
#endif
    }
    QuitOnSignal(const QuitOnSignal &) = delete;
    QuitOnSignal &operator=(const QuitOnSignal &) = delete;

  private:
#ifndef Q_OS_WIN
    std::unique_ptr<QSocketNotifier> m_notifier;
#endif
};

} // namespace

int serveCommand(const Request &r)
{
    QHostAddress address = server::defaultRouteAddress();
    // An empty address keeps the default route's; setAddress is tried only on one that was given.
    if (!r.address.isEmpty() && !address.setAddress(r.address)) {
        printError(QCoreApplication::translate("varrow::app::CommandLine",
                                               "'%1' is not an IP address (such as 192.168.1.20).")
                       .arg(r.address));
        printUsageHint();
        return kExitUsage;
    }
    // Only a single path that is a directory is shared as a folder; two paths go to shareFiles as
    // a list.
    const bool folder = r.raceFiles.size() == 1 && QFileInfo(r.raceFiles.constFirst()).isDir();

    server::ShareServer shareServer;
    server::ShareFeed feed(shareServer, platform::Regional().decimalSeparator());
    // Connected before sharing begins, so that signals sent during the first shareFolder or
    // shareFiles call are printed too.
    QObject::connect(&feed, &server::ShareFeed::failed,
                     [](const QString &text) { printError(text); });
    QObject::connect(&feed, &server::ShareFeed::published, [](const QStringList &files) {
        printLine(QCoreApplication::translate(
            "varrow::app::CommandLine", "Sharing %n race file(s).", nullptr, int(files.size())));
    });
    // Ready before the first request can arrive.
    if (folder)
        feed.shareFolder(r.raceFiles.constFirst());
    else
        feed.shareFiles(r.raceFiles);

    if (const Result<void> started = shareServer.start(address, r.port); !started) {
        printError(started.error());
        return kExitServerFailure;
    }
    // Installed only once the server runs: a failed start returns above with the default signal
    // actions untouched.
    const QuitOnSignal quitOnSignal;
    printLine(QCoreApplication::translate("varrow::app::CommandLine",
                                          "The results are at %1 for phones on this network. "
                                          "Press Ctrl+C to stop.")
                  .arg(shareServer.url().toString()));
    QCoreApplication::exec();
    shareServer.stop();
    printLine(QCoreApplication::translate("varrow::app::CommandLine", "Stopped sharing."));
    return kExitDone;
}

} // namespace varrow::app
