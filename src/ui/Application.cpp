#include "Application.h"

#include "Dialogs.h"
#include "platform/Environment.h"

#include <QAbstractButton>
#include <QDir>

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
    return {ports, inactivity, opener, regional.decimalSeparator(), now};
}

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(kAppTitle));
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
