#include "FileWork.h"

#include "Dialogs.h"
#include "racefiles/RaceFileStore.h"

#include <QListWidget>
#include <QPushButton>

namespace varrow::ui {

void FileWork::stop()
{
    if (m_worker.joinable()) {
        m_stop.request_stop();
        m_worker.join();
    }
    ++m_generation; // whatever the stopped work still reports is not wanted
    m_busy = false;
}

void FileWork::post(int generation, std::function<void()> call)
{
    QMetaObject::invokeMethod(
        m_window,
        [this, generation, call = std::move(call)] {
            if (generation == m_generation)
                call();
        },
        Qt::QueuedConnection);
}

void FileWork::end()
{
    if (m_worker.joinable())
        m_worker.join(); // it has nothing left to do but end
    m_busy = false;
}

QListWidget *tickedFileList(const QStringList &names)
{
    auto *list = new QListWidget;
    list->setObjectName(QStringLiteral("fileList"));
    list->setFixedWidth(180);
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren);
        item->setCheckState(Qt::Checked);
    }
    return list;
}

QStringList tickedPaths(const QListWidget &list, const QString &folder)
{
    QStringList paths;
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem *item = list.item(i);
        if (item->checkState() == Qt::Checked)
            paths << racefiles::selectedFilePath(folder, item->text());
    }
    return paths;
}

QPushButton *windowButton(const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

void showOutputFailure(QWidget *window, const Failure &failure)
{
    if (failure.kind == FailureKind::Refused)
        errorBox(window, failure.text);
    else
        stopBox(window, failure.text);
}

} // namespace varrow::ui
