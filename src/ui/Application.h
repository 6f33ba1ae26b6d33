#pragma once

#include "link/Link.h"
#include "platform/PortDiscovery.h"
#include "platform/Regional.h"
#include "session/TimingSystemSession.h"

#include <QApplication>
#include <QDateTime>
#include <chrono>
#include <exception>
#include <functional>

class QAbstractButton;

namespace varrow::ui {

// What the program takes from its surroundings; the program uses the system's, tests
// give a temporary documents folder, a port list, a short inactivity time.
struct Environment
{
    QString documents;              // the user's documents folder
    platform::PortListSource ports; // the serial ports the system lists
    std::chrono::milliseconds inactivity = link::Link::kInactivity;
    link::Link::Opener opener; // empty: open real serial ports
    platform::Regional regional;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    static Environment system();
    // What the session needs of it.
    SessionEnvironment session() const;
};

// The application object. Handlers run under handle() below; what still escapes an
// event is shown the same way here, as a last resort. F1 (the system's key for help) in
// any of the program's windows opens the user guide (UserGuide.h).
class Application : public QApplication
{
  public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // The folder the user guide is looked for from: the program's own; tests set another
    // (an empty text puts the program's back).
    QString programFolder() const;
    void setProgramFolder(const QString &folder);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QString m_programFolder;
};

// The default exception box: the message in a stop-icon box with OK.
void showException(QWidget *parent, const std::exception &error);

// Runs one event handler under the default exception handler: an exception stops the
// handler where it was thrown, its message is shown, and the program goes on. The
// exception is caught here, before it could unwind through the toolkit's own frames.
template <typename Handler> void handle(QWidget *window, Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        showException(window, e);
    }
}

// A button's click runs `handler` under handle().
void onClick(QAbstractButton *button, QWidget *window, std::function<void()> handler);

} // namespace varrow::ui
