#pragma once

#include "analysis/RunCheck.h"

#include <QAbstractTableModel>
#include <vector>

namespace varrow::racefiles {

// The run check's flagged runs as a table (File, Run, Lane, Entry, Check, Detail), the
// cells as checkRow gives them, sortable by any column. A broken beam can flag most runs
// of a season, so the rows are the flags themselves, put in order by index, and a cell's
// text is made only when it is shown.
class CheckModel final : public QAbstractTableModel
{
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every row; the rows keep the sort order last chosen.
    void setFlags(std::vector<RunFlag> flags);
    // The flag shown in `row`.
    const RunFlag &flagAt(int row) const;
    // The flags in the order shown.
    std::vector<RunFlag> shownFlags() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // By File the flags go in the order they were found (the files in the order given,
    // then run by run); by Run by number, a run without one last; by the other columns by
    // their text. Equal keys keep the order found.
    void sort(int column, Qt::SortOrder order) override;

  private:
    void putInOrder();

    std::vector<RunFlag> m_flags;
    std::vector<std::size_t> m_order; // row -> index into m_flags
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace varrow::racefiles
