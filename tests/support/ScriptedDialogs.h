#pragma once

#include "QtPrinters.h"
#include "shell/Dialogs.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace varrow::test {

// Stands in for the real dialogs while it lives: records every message box, answers
// questions and save dialogs from queues, and runs modal windows through a callback.
class ScriptedDialogs final : public shell::Dialogs
{
  public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    shell::MsgAnswer showMessage(QWidget *parent, const shell::Message &message) override;
    QString askSaveFile(QWidget *parent, const shell::SaveRequest &request) override;
    void runModal(QDialog &window) override;
    void printPreview(QWidget *parent, const shell::PrintRequest &request) override;

    QList<shell::Message> messages; // every box shown, in order
    QList<shell::SaveRequest> saveRequests;
    QStringList modalsRun;                    // objectName of each modal window
    QList<shell::PrintRequest> printRequests; // each print preview asked for, in order
    QList<shell::MsgAnswer> answers; // answers to Yes/No questions, front first (default No)
    QStringList savePaths;           // answers to save dialogs, front first (default cancel)
    // Runs while a modal window is shown; the window is closed afterwards if still open.
    std::function<void(QDialog &)> onModal;
    // Runs while a message box is "shown" (after it was recorded).
    std::function<void(const shell::Message &)> onMessage;

    QStringList texts() const;
};

} // namespace varrow::test
