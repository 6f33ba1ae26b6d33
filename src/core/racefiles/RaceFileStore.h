#pragma once

#include "platform/Result.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace varrow::racefiles {

// The store as the program uses it: its folder, the race files it lists, and the one
// the operator has selected, on which Delete, Open, the viewer and Export act.
class RaceFileStore : public QObject
{
    Q_OBJECT

  public:
    explicit RaceFileStore(QString documents, QObject *parent = nullptr);

    // Creates the store's folders. Until it has succeeded the list stays empty.
    Result<void> prepare();
    // Where downloads go.
    QString folder() const;
    // The folder the list shows: the store once prepared, else empty.
    QString listFolder() const { return m_listFolder; }
    QStringList list() const;
    // Reads the list again; the selection is cleared.
    void refresh();

    // The selected file by its bare name; an empty name selects none.
    void select(const QString &name);
    QString selectedName() const { return m_selected; }
    // The selected file's full path, or an empty text.
    QString selectedPath() const;

  signals:
    void listChanged(const QStringList &names);

  private:
    QString m_documents;
    QString m_listFolder;
    QString m_selected;
};

} // namespace varrow::racefiles
