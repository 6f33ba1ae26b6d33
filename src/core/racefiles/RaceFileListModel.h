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
    // Another file with the same bytes as a row's, for views that mark copies.
    static constexpr int kSameBytesAsRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    // Replaces every row: whatever was current or selected is gone. `sameBytesAs` holds, for
    // each row, the name of another row whose file holds the same bytes, else an empty text
    // (none given: no file is another's copy).
    void setNames(QStringList names, QStringList sameBytesAs = {});
    // Another file with the same bytes as `row`'s, or an empty text.
    QString sameBytesAs(int row) const;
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
    QStringList m_sameBytesAs;
};

} // namespace varrow::racefiles
