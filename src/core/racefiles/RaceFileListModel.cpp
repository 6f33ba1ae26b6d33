#include "racefiles/RaceFileListModel.h"

#include <QCoreApplication>
#include <utility>

namespace varrow::racefiles {

void RaceFileListModel::setNames(QStringList names, QStringList sameBytesAs)
{
    beginResetModel();
    m_names = std::move(names);
    m_sameBytesAs = std::move(sameBytesAs);
    m_sameBytesAs.resize(m_names.size());
    endResetModel();
}

QString RaceFileListModel::sameBytesAs(int row) const
{
    return row >= 0 && row < m_sameBytesAs.size() ? m_sameBytesAs.at(row) : QString();
}

QString RaceFileListModel::nameAt(int row) const
{
    return row >= 0 && row < m_names.size() ? m_names.at(row) : QString();
}

int RaceFileListModel::rowOf(const QString &name) const
{
    return static_cast<int>(m_names.indexOf(name));
}

int RaceFileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant RaceFileListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return m_names.at(index.row());
    // A copy keeps its name, so that it is found and picked as any file; it says which file
    // it copies, to the pointer and to a screen reader (the list sets it in italics).
    const QString &original = m_sameBytesAs.at(index.row());
    if (original.isEmpty())
        return {};
    switch (role) {
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        //: In the race file list: this file holds exactly the bytes of file %1 (a download
        //: saved again); its runs are counted once
        return QCoreApplication::translate("varrow::racefiles::RaceFileList", "Same bytes as %1")
            .arg(original);
    case kSameBytesAsRole:
        return original;
    default:
        return {};
    }
}

Qt::ItemFlags RaceFileListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace varrow::racefiles
