#pragma once

#include "analysis/Statistics.h"

#include <QAbstractTableModel>
#include <vector>

namespace varrow::racefiles {

// The statistics window's table: the figures of one speed unit's entries, a row per
// entry, in the order the operator sorted them by (entry first, smallest first, to
// begin with).
class StatisticsModel final : public QAbstractTableModel
{
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every row; the rows keep the sort order last chosen.
    void setEntries(std::vector<EntryFigures> entries, SpeedUnit unit, QChar separator);
    const std::vector<EntryFigures> &entries() const { return m_entries; }
    // The row of that entry, or -1.
    int rowOf(const EntryKey &entry) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The rows move with their entries, so a selected entry stays selected.
    void sort(int column, Qt::SortOrder order) override;

  private:
    std::vector<EntryFigures> m_entries;
    SpeedUnit m_unit = SpeedUnit::Mph;
    QChar m_separator = u'.';
    int m_sortColumn = 0;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};

} // namespace varrow::racefiles
