#include "racefiles/RaceFileStore.h"

#include "racefiles/Store.h"

#include <utility>

namespace varrow::racefiles {

RaceFileStore::RaceFileStore(QString documents, QObject *parent)
    : QObject(parent)
    , m_documents(std::move(documents))
{
}

Result<void> RaceFileStore::prepare()
{
    Result<void> prepared = prepareStore(m_documents);
    if (prepared)
        m_listFolder = folder();
    return prepared;
}

QString RaceFileStore::folder() const
{
    return storeFolder(m_documents);
}

QStringList RaceFileStore::list() const
{
    return m_listFolder.isEmpty() ? QStringList() : listRaceFiles(m_listFolder);
}

void RaceFileStore::refresh()
{
    select(QString());
    emit listChanged(list());
}

void RaceFileStore::select(const QString &name)
{
    m_selected = name;
}

QString RaceFileStore::selectedPath() const
{
    return selectedFilePath(m_listFolder, m_selected);
}

} // namespace varrow::racefiles
