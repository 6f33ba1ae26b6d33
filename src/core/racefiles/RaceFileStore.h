#pragma once

#include "platform/Result.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The race file store: the folder under the operator's documents folder that holds the
// downloaded and merged race files, the program's only lasting data.
namespace varrow::racefiles {

// documents + "/Dunmarrow/Halvex/Varrow" with native separators. With no documents
// folder the store is rooted at the top of the file system.
QString storeFolder(const QString &documents);

// Creates whichever folders of the store's chain are missing, outermost first, and
// leaves existing ones alone. A Runtime failure when a folder cannot be made (for
// example a file named "Dunmarrow" in the way, or no right to create it).
Result<void> prepareStore(const QString &documents);

// The race files in `folder`: bare names ending in ".txt" in any letter case, without
// folders and hidden files, sorted by name (letter case ignored, then exact). A Runtime
// failure "Unable to list FOLDER: REASON" when the folder cannot be read, so that an
// empty list always means an empty store.
Result<QStringList> listRaceFiles(const QString &folder);

// The full path of `name` in `folder`, native separators; empty when no file is named.
QString selectedFilePath(const QString &folder, const QString &name);

// Deletes a race file of the store. A Runtime failure "Unable to delete PATH: REASON" when
// it stays.
Result<void> deleteRaceFile(const QString &path);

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
    Result<QStringList> list() const;
    // Reads the list again; the selection is cleared. When the folder cannot be read the
    // list shows nothing and the failure says why.
    Result<void> refresh();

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
