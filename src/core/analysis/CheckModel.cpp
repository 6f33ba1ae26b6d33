/*
 * Shows the flagged runs as a sortable table without ever moving the flags themselves. m_flags
 * keeps the order they were found in, and m_order maps each shown row to an index into it. Both
 * setFlags and sort rebuild that map through putInOrder, so it has one entry for each flag
 * whenever a row is looked up.
 */
#include "analysis/CheckModel.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace varrow::racefiles {

void CheckModel::setFlags(std::vector<RunFlag> flags)
{
    beginResetModel();
    m_flags = std::move(flags);
    putInOrder();
    endResetModel();
}

// The row must lie in 0 to rowCount() - 1, as it is not checked here. The reference holds until
// the next setFlags.
const RunFlag &CheckModel::flagAt(int row) const
{
    return m_flags[m_order[static_cast<std::size_t>(row)]];
}

std::vector<RunFlag> CheckModel::shownFlags() const
{
    std::vector<RunFlag> shown;
    shown.reserve(m_order.size());
    for (const std::size_t i : m_order)
        shown.push_back(m_flags[i]);
    return shown;
}

int CheckModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_flags.size());
}

int CheckModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kCheckColumns;
}

QVariant CheckModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kCheckColumns)
        return {};
    if (role == Qt::DisplayRole)
        return checkRow(flagAt(index.row()))[index.column()];
    if (role == Qt::TextAlignmentRole && index.column() == int(CheckColumn::Run))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CheckModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= kCheckColumns)
        return {};
    return checkHeadings()[section];
}

void CheckModel::sort(int column, Qt::SortOrder order)
{
    // Kept so that the next setFlags sorts its new rows the same way.
    m_sortColumn = column;
    m_sortOrder = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    putInOrder();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CheckModel::putInOrder()
{
    m_order.resize(m_flags.size());
    // Starting from the found order each time keeps an earlier sort from deciding between equal
    // keys.
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    const auto inOrder = [&](const auto &key) {
        std::stable_sort(m_order.begin(), m_order.end(), [&](std::size_t a, std::size_t b) {
            // Descending swaps the operands rather than reversing the result, so equal keys stay
            // in the order found.
            return descending ? key(b) < key(a) : key(a) < key(b);
        });
    };
    switch (static_cast<CheckColumn>(m_sortColumn)) {
    case CheckColumn::File:
        inOrder([](std::size_t i) { return i; });
        break;
    case CheckColumn::Run:
        inOrder([&](std::size_t i) {
            // Runs 5, none, 3 give the order 2, 0, 1 ascending and 1, 0, 2 descending: a missing
            // number counts as the largest.
            return m_flags[i].runNumber.value_or(std::numeric_limits<std::int64_t>::max());
        });
        break;
    default: {
        // Each cell's text made once, not at every comparison.
        std::vector<QString> texts(m_flags.size());
        for (std::size_t i = 0; i < m_flags.size(); ++i)
            texts[i] = checkRow(m_flags[i])[m_sortColumn];
        // Compared as text, so entry "10" comes before "9".
        inOrder([&](std::size_t i) -> const QString & { return texts[i]; });
        break;
    }
    }
}

} // namespace varrow::racefiles
