#include "ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDialog>

namespace varrow::test {

ScriptedDialogs::ScriptedDialogs()
{
    shell::installDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    shell::installDialogs(nullptr);
}

shell::MsgAnswer ScriptedDialogs::showMessage(QWidget *, const shell::Message &message)
{
    messages.append(message);
    if (onMessage)
        onMessage(message);
    if (message.buttons == shell::MsgButtons::Ok)
        return shell::MsgAnswer::Ok;
    return answers.isEmpty() ? shell::MsgAnswer::No : answers.takeFirst();
}

QString ScriptedDialogs::askSaveFile(QWidget *, const shell::SaveRequest &request)
{
    saveRequests.append(request);
    return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
}

void ScriptedDialogs::runModal(QDialog &window)
{
    modalsRun.append(window.objectName());
    window.show();
    QCoreApplication::processEvents();
    if (onModal)
        onModal(window);
    if (window.isVisible())
        window.close();
    QCoreApplication::processEvents();
}

void ScriptedDialogs::printPreview(QWidget *, const shell::PrintRequest &request)
{
    printRequests.append(request);
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const auto &m : messages)
        out << m.text;
    return out;
}

} // namespace varrow::test
