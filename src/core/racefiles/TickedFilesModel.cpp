/*
 * Keeps a flat list of file names with a tick each and serves it to Qt views. The view reads names
 * and ticks through data and changes a tick through setData; tickedPaths then joins the names
 * still ticked to the one folder. A row number is the index into m_files, so files are only
 * appended.
 */
#include "racefiles/TickedFilesModel.h"

#include "racefiles/RaceFileStore.h"

#include <utility>

namespace varrow::racefiles {

void TickedFilesModel::addNames(const QStringList &names)
{
    // With no names the last row would be first - 1, a range beginInsertRows does not accept.
    if (names.isEmpty())
        return;
    const int first = static_cast<int>(m_files.size());
    // The range includes its last row: 3 files held and 2 added announce rows 3 to 4.
    beginInsertRows({}, first, first + static_cast<int>(names.size()) - 1);
    for (const QString &name : names)
        m_files.push_back(File{name, true});
    endInsertRows();
}

TickedFilesModel::TickedFilesModel(QString folder, const QStringList &names, QObject *parent)
    : QAbstractListModel(parent)
    , m_folder(std::move(folder))
{
    m_files.reserve(static_cast<std::size_t>(names.size()));
    for (const QString &name : names)
        m_files.push_back(File{name, true});
}

QStringList TickedFilesModel::tickedPaths() const
{
    QStringList paths;
    for (const File &f : m_files) {
        if (f.ticked)
            paths << selectedFilePath(m_folder, f.name);
    }
    return paths;
}

int TickedFilesModel::rowCount(const QModelIndex &parent) const
{
    // A file has no children, so a valid parent has 0 rows.
    return parent.isValid() ? 0 : static_cast<int>(m_files.size());
}

QVariant TickedFilesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const File &f = m_files[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return f.name;
    case Qt::CheckStateRole:
        return f.ticked ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool TickedFilesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // A partial tick is no state of a file: only a full one counts as ticked.
    const bool ticked = value.toInt() == Qt::Checked;
    File &f = m_files[static_cast<std::size_t>(index.row())];
    // Nothing changed, so views get no signal, but the request still counts as met.
    if (f.ticked == ticked)
        return true;
    f.ticked = ticked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TickedFilesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

} // namespace varrow::racefiles
