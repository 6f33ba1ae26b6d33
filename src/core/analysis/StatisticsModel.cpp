/*
 * Holds one unit's entry figures as a flat, sortable table for Qt views, turning them into cell
 * text only when a view asks. The chosen column and order outlive the data: new entries arrive
 * already sorted by them. Between resets rows move only in a sort, which carries selections along
 * by entry key, so each key must occur once in the list.
 */
#include "analysis/StatisticsModel.h"

namespace varrow::racefiles {

void StatisticsModel::setEntries(std::vector<EntryFigures> entries, SpeedUnit unit, QChar separator)
{
    beginResetModel();
    m_entries = std::move(entries);
    m_unit = unit;
    m_separator = separator;
    sortEntries(m_entries, static_cast<StatisticsColumn>(m_sortColumn), m_order);
    endResetModel();
}

// Scans from the top and gives -1 when the entry is absent; the unit is not compared.
int StatisticsModel::rowOf(const EntryKey &entry) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].entry == entry)
            return static_cast<int>(i);
    }
    return -1;
}

int StatisticsModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent gets zero rows.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int StatisticsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kStatisticsColumns;
}

QVariant StatisticsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return statisticsCell(m_entries[std::size_t(index.row())],
                              static_cast<StatisticsColumn>(index.column()), m_separator);
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return {};
}

QVariant StatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kStatisticsColumns)
        return {};
    // A heading clicked for the first time sorts smallest first, whatever the style.
    if (role == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);
    if (role != Qt::DisplayRole)
        return {};
    return statisticsHeadings(m_unit)[section];
}

Qt::ItemFlags StatisticsModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

void StatisticsModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= kStatisticsColumns)
        return;
    m_sortColumn = column;
    m_order = order;
    // This signal must come before the persistent indexes are read, because selection models save
    // their selections as persistent indexes in answer to it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<EntryKey> keys;
    keys.reserve(std::size_t(before.size()));
    // Row numbers lose their meaning once the entries are sorted, so the keys are taken first. A
    // selected cell at row 4, column 2 whose entry moves to row 0 becomes row 0, column 2.
    for (const QModelIndex &i : before)
        keys.push_back(m_entries[std::size_t(i.row())].entry);
    sortEntries(m_entries, static_cast<StatisticsColumn>(column), order);
    QModelIndexList after;
    for (std::size_t k = 0; k < keys.size(); ++k)
        after << index(rowOf(keys[k]), before[qsizetype(k)].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace varrow::racefiles
