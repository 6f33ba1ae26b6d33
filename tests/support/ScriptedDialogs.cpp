/*
 * Installs itself as the program's dialogs when constructed and puts a null pointer there when
 * destroyed, so instances must not overlap: the end of one would uninstall the other. In between,
 * calls are noted in public lists and return without waiting for a user.
 */
#include "ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDialog>

namespace varrow::test {

ScriptedDialogs::ScriptedDialogs()
{
    ui::installDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    ui::installDialogs(nullptr);
}

ui::MsgAnswer ScriptedDialogs::showMessage(QWidget *, const ui::Message &message)
{
    messages.append(message);
    if (onMessage)
        onMessage(message);
    // A box with only an Ok button takes nothing from the queue, so answers needs entries for real
    // questions alone.
    if (message.buttons == ui::MsgButtons::Ok)
        return ui::MsgAnswer::Ok;
    return answers.isEmpty() ? ui::MsgAnswer::No : answers.takeFirst();
}

QString ScriptedDialogs::askSaveFile(QWidget *, const ui::SaveRequest &request)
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
    // The callback may already have closed the window.
    if (window.isVisible())
        window.close();
    QCoreApplication::processEvents();
}

void ScriptedDialogs::printPreview(QWidget *, const ui::PrintRequest &request)
{
    printRequests.append(request);
}

bool ScriptedDialogs::openUrl(const QUrl &url)
{
    urlsOpened.append(url);
    return browserOpens;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const auto &m : messages)
        out << m.text;
    return out;
}

} // namespace varrow::test
