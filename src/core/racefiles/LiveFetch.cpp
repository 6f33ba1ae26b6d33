/*
 * Runs one download exchange and saves just the race files whose bytes the store does not hold
 * yet. Each received file is compared with the store, saved if new, and then matched with the
 * largest earlier version it extends, so that only the added runs are counted. The listing and the
 * bytes read are kept in one StoreFiles object for the whole fetch, and each saved file must be
 * added to it so that later files are compared with it too.
 */
#include "racefiles/LiveFetch.h"

#include "racefiles/Fields.h"
#include "racefiles/FilePaths.h"
#include "racefiles/RaceFileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace varrow::racefiles {

namespace {

// The store's race files as they stand during one fetch, each read at most once.
class StoreFiles
{
  public:
    explicit StoreFiles(QString folder)
        : m_folder(std::move(folder))
    {
    }

    // The bare names of the store's race files, the ones saved during this fetch
    // included.
    Result<QStringList> names()
    {
        if (!m_names) {
            Result<QStringList> listed = listRaceFiles(m_folder);
            if (!listed)
                return listed;
            m_names = *listed;
        }
        return *m_names;
    }

    void added(const QString &path, QByteArrayView bytes)
    {
        const QString name = QFileInfo(path).fileName();
        // Without a listing yet there is nothing to append to: the first names() call finds the
        // file on the disk.
        if (m_names)
            m_names->append(name);
        m_bytes.insert(name, bytes.toByteArray());
    }

    Result<QByteArray> bytes(const QString &name)
    {
        if (const auto known = m_bytes.constFind(name); known != m_bytes.cend())
            return *known;
        const QString path = QDir(m_folder).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return inOutFailure(fileFailure(FileAction::Open, path, file.errorString()));
        QByteArray read = file.readAll();
        // readAll returns what it got before an error, so only this check tells a cut-off read
        // from a whole file. Only whole reads are kept.
        if (file.error() != QFileDevice::NoError)
            return inOutFailure(fileFailure(FileAction::Read, path, file.errorString()));
        m_bytes.insert(name, read);
        return read;
    }

    // The size on the disk, without reading the file; -1 when it is gone.
    qint64 size(const QString &name) const
    {
        // Bytes already held decide the size, so it agrees with what bytes() returns even if the
        // file changes on the disk meanwhile.
        if (const auto known = m_bytes.constFind(name); known != m_bytes.cend())
            return known->size();
        const QFileInfo info(QDir(m_folder).filePath(name));
        return info.exists() ? info.size() : -1;
    }

  private:
    QString m_folder;
    std::optional<QStringList> m_names;
    QHash<QString, QByteArray> m_bytes;
};

// Whether some race file of the store holds exactly `bytes`.
Result<bool> storeHolds(StoreFiles &store, QByteArrayView bytes)
{
    const Result<QStringList> names = store.names();
    if (!names)
        return names.failure();
    for (const QString &name : *names) {
        // Comparing sizes first spares reading files that cannot match. A file that is gone has
        // size -1 and is passed over here.
        if (store.size(name) != bytes.size())
            continue;
        const Result<QByteArray> held = store.bytes(name);
        if (!held)
            return held.failure();
        if (QByteArrayView(*held) == bytes)
            return true;
    }
    return false;
}

// The largest race file of the store that is an earlier version of `bytes`, saved as
// `savedName`: the same name, or it with a "-N" suffix, as Download names copies.
Result<QString> extendedVersion(StoreFiles &store, const QString &savedName, QByteArrayView bytes)
{
    // The lazy group leaves a numeric suffix to the optional part: RACE.txt and RACE-2.txt both
    // give RACE.
    static const QRegularExpression kCopy(QStringLiteral("^(.*?)(?:-\\d+)?\\.txt$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString base = kCopy.match(savedName).captured(1);
    const Result<QStringList> names = store.names();
    if (!names)
        return names.failure();
    QString best;
    qint64 bestSize = -1;
    for (const QString &name : *names) {
        if (name == savedName || kCopy.match(name).captured(1) != base)
            continue;
        const qint64 size = store.size(name);
        // Starting at -1, bestSize also rules out files that are gone. With versions of 500 and
        // 800 bytes and a new file of 900, the 800 wins if it is extended, and smaller ones are
        // then skipped unread.
        if (size > bytes.size() || size <= bestSize)
            continue;
        const Result<QByteArray> held = store.bytes(name);
        if (!held)
            return held.failure();
        if (extendsRaceFile(bytes, *held)) {
            best = name;
            bestSize = size;
        }
    }
    return best;
}

} // namespace

int runsIn(QByteArrayView bytes)
{
    if (bytes.size() < kHeaderSize)
        return 0;
    const Header header = decodeHeader(reinterpret_cast<const std::uint8_t *>(bytes.data()));
    const std::int64_t records = recordsShown(header, bytes.size() - kHeaderSize);
    return static_cast<int>(isSingleLane(header.mode) ? records : 2 * records);
}

bool extendsRaceFile(QByteArrayView later, QByteArrayView earlier)
{
    // Checked first because the slices below need both files to reach that far. Equal sizes pass:
    // the earlier file then has to match in all but its run count.
    if (earlier.size() < kHeaderSize || later.size() < earlier.size())
        return false;
    // The run count (bytes 0 to 4) grows; the layout and the timing points stay.
    const qsizetype kinds = 5;
    return later.sliced(kinds, kHeaderSize - kinds) == earlier.sliced(kinds, kHeaderSize - kinds)
           && later.sliced(kHeaderSize, earlier.size() - kHeaderSize)
                  == earlier.sliced(kHeaderSize);
}

LiveReport fetchNewRaceFiles(link::Link &link, const QString &storeFolder)
{
    LiveReport live;
    StoreFiles store(storeFolder);
    live.download = receiveRaceFiles(
        link, [&](const QString &deviceName, QByteArrayView bytes, DownloadReport &report) {
            ++live.received;
            const Result<bool> held = storeHolds(store, bytes);
            if (!held)
                return Result<void>(held.failure());
            // Success without saving lets the exchange go on; the file still counts as received.
            if (*held)
                return Result<void>();
            if (Result<void> saved = saveRaceFile(storeFolder, deviceName, bytes, report); !saved)
                return saved;
            const QString path = report.saved.last();
            const QString name = QFileInfo(path).fileName();
            const Result<QString> earlier = extendedVersion(store, name, bytes);
            store.added(path, bytes);
            if (!earlier)
                return Result<void>(earlier.failure());
            int runs = runsIn(bytes);
            if (!earlier->isEmpty()) {
                // extendedVersion has already read this file, so its bytes come from memory and
                // the result can be used unchecked. A file of 26 runs extending one of 20 adds 6.
                runs -= runsIn(*store.bytes(*earlier));
                live.extends.append(QDir(storeFolder).filePath(*earlier));
            } else {
                // The empty entry keeps extends in step with the saved files.
                live.extends.append(QString());
            }
            live.newRuns += std::max(runs, 0);
            return Result<void>();
        });
    return live;
}

} // namespace varrow::racefiles
