#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <vector>

namespace varrow::racefiles {

// The race files a window works over, each with a tick the operator sets: a row per bare
// file name in `folder`, all ticked at first. The ticks are the model's check state.
class TickedFilesModel final : public QAbstractListModel
{
    Q_OBJECT

  public:
    TickedFilesModel(QString folder, const QStringList &names, QObject *parent = nullptr);

    // Adds the files `names` at the end, ticked.
    void addNames(const QStringList &names);

    // The full paths of the ticked files, in the list's order.
    QStringList tickedPaths() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Only the tick changes; setting the state it already has changes nothing.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

  private:
    struct File
    {
        QString name;
        bool ticked = true;
    };
    QString m_folder;
    std::vector<File> m_files;
};

} // namespace varrow::racefiles
