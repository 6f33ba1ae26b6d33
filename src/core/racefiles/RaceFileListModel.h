#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace varrow::racefiles {

// The race files of the store as a list: one row per bare file name, in the store's
// order. The store fills it; the main window's list shows it.
class RaceFileListModel final : public QAbstractListModel
{
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces every row: whatever was current or selected is gone.
    void setNames(QStringList names);
    const QStringList &names() const { return m_names; }
    // The name of `row`, or an empty text when there is no such row.
    QString nameAt(int row) const;
    // The row of exactly that name, or -1.
    int rowOf(const QString &name) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

  private:
    QStringList m_names;
};

} // namespace varrow::racefiles
