#pragma once

#include "platform/Result.h"
#include "racefiles/RaceFileListModel.h"

#include <QItemSelectionModel>

#include <QDate>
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

// For each of the race files `names` in `folder`, the name of another one that holds exactly
// the same bytes (the first of them in the order given), else an empty text. Only files of
// equal size are read, and a file that cannot be read is no one's copy.
QStringList sameBytesAs(const QString &folder, const QStringList &names);

// Those of the race files `names` in `folder` last written on `day` (downloaded that day,
// or grown by a later download), as full paths with native separators, in the order given.
QStringList filesWrittenOn(const QString &folder, const QStringList &names, QDate day);

// Deletes a race file of the store. A Runtime failure "Unable to delete PATH: REASON" when
// it stays.
Result<void> deleteRaceFile(const QString &path);

// The store as the program uses it: its folder, the race files it lists, and which of
// them is current and selected. The list model and its selection are the store's; a
// view shows them and the operator's clicks change them. Delete, Open, the viewer and
// Export act on the selected file, Merge on every selected one.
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
    // Reads the folder's race files.
    Result<QStringList> list() const;
    // Reads the list again; nothing is current or selected afterwards. When the folder
    // cannot be read the list shows nothing and the failure says why.
    Result<void> refresh();

    // The listed race files, as the list shows them, and what is current and selected.
    RaceFileListModel *model() { return &m_model; }
    QItemSelectionModel *selectionModel() { return &m_selection; }
    const QStringList &names() const { return m_model.names(); }

    // The current file's row, -1 when none is current.
    int currentRow() const;
    // Makes the listed file `name` current and the only one selected, as a click on it
    // would; an empty or unlisted name leaves none current or selected.
    void select(const QString &name);
    // The current file by its bare name when it is selected, else an empty text.
    QString selectedName() const;
    // The selected file's full path, or an empty text.
    QString selectedPath() const;
    // Every selected file, in the list's order.
    QStringList selectedNames() const;

  private:
    QString m_documents;
    QString m_listFolder;
    RaceFileListModel m_model;
    QItemSelectionModel m_selection{&m_model};
};

} // namespace varrow::racefiles
