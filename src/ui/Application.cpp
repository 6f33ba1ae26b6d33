#include "Application.h"

#include "Dialogs.h"
#include "UserGuide.h"
#include "platform/Environment.h"

#include <QAbstractButton>
#include <QDir>
#include <QKeyEvent>
#include <QKeySequence>

namespace varrow::ui {

Environment Environment::system()
{
    Environment env;
    env.documents = platform::documentsFolder();
    // A fresh desktop account may not have its documents folder yet; the store lives in it.
    if (!env.documents.isEmpty())
        QDir().mkpath(env.documents);
    env.ports = [] { return platform::systemSerialPorts(); };
    return env;
}

SessionEnvironment Environment::session() const
{
    return {ports, inactivity, opener, now};
}

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(kAppTitle));
    // F1 is taken here, before any window sees it, rather than as a shortcut of each window:
    // one key for every window, the modal ones included, which shadow the shortcuts of the
    // windows beneath them.
    installEventFilter(this);
}

QString Application::programFolder() const
{
    return m_programFolder.isEmpty() ? applicationDirPath() : m_programFolder;
}

void Application::setProgramFolder(const QString &folder)
{
    m_programFolder = folder;
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
    // A key reaches the window system's window first and then the widget with the focus:
    // the widget's press is the one taken, so the guide opens over the window it is in.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QApplication::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!key->matches(QKeySequence::HelpContents))
        return QApplication::eventFilter(watched, event);
    // A key held down opens the guide once.
    if (!key->isAutoRepeat()) {
        QWidget *window = static_cast<QWidget *>(watched)->window();
        handle(window, [&] { openUserGuide(window, programFolder()); });
    }
    return true;
}

void showException(QWidget *parent, const std::exception &error)
{
    stopBox(parent, QString::fromUtf8(error.what()));
}

void onClick(QAbstractButton *button, QWidget *window, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, handler = std::move(handler)] { handle(window, handler); });
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showException(activeWindow(), e);
    }
    return true;
}

} // namespace varrow::ui
