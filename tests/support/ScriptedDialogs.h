#pragma once

#include "Dialogs.h"
#include "QtPrinters.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace varrow::test {

// Stands in for the real dialogs while it lives: records every message box, answers
// questions and save dialogs from queues, and runs modal windows through a callback.
class ScriptedDialogs final : public ui::Dialogs
{
  public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    ui::MsgAnswer showMessage(QWidget *parent, const ui::Message &message) override;
    QString askSaveFile(QWidget *parent, const ui::SaveRequest &request) override;
    void runModal(QDialog &window) override;
    void printPreview(QWidget *parent, const ui::PrintRequest &request) override;
    bool openUrl(const QUrl &url) override;

    QList<ui::Message> messages; // every box shown, in order
    QList<ui::SaveRequest> saveRequests;
    QStringList modalsRun;                 // objectName of each modal window
    QList<ui::PrintRequest> printRequests; // each print preview asked for, in order
    QList<QUrl> urlsOpened;                // each URL handed to the system, in order
    bool browserOpens = true;              // what the system answers when handed one
    QList<ui::MsgAnswer> answers;          // answers to Yes/No questions, front first (default No)
    QStringList savePaths;                 // answers to save dialogs, front first (default cancel)
    // Runs while a modal window is shown; the window is closed afterwards if still open.
    std::function<void(QDialog &)> onModal;
    // Runs while a message box is "shown" (after it was recorded).
    std::function<void(const ui::Message &)> onMessage;

    QStringList texts() const;
};

} // namespace varrow::test
