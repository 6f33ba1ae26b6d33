/*
 * Turns a RuntimeError or std::exception that escapes an event handler into a stop box over the
 * active window, then reports the event as handled so that the event loop goes on.
 */
#include "shell/Application.h"

#include "platform/Runtime.h"
#include "shell/Dialogs.h"

namespace varrow::shell {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(kAppTitle));
    setApplicationDisplayName(QString::fromLatin1(kAppTitle));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const RuntimeError &e) {
        stopBox(activeWindow(), e.message());
    } catch (const std::exception &e) {
        stopBox(activeWindow(), QString::fromUtf8(e.what()));
    }
    return true;
}

} // namespace varrow::shell
