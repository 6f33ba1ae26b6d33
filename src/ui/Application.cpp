#include "Application.h"

#include "Dialogs.h"
#include "platform/Runtime.h"

#include <QAbstractButton>

namespace varrow::ui {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(kAppTitle));
}

void showException(QWidget *parent, const std::exception &error)
{
    if (const auto *runtime = dynamic_cast<const RuntimeError *>(&error))
        stopBox(parent, runtime->message());
    else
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
