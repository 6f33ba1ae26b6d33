/*
 * Turns race files into published results and repeats that when they change. The watcher and the
 * poll timer both end in refresh, which lists the files, renews the watches, compares a signature
 * and only then reads and publishes. An empty m_folder means that the fixed list is shared.
 */
#include "server/ShareFeed.h"

#include "output/RaceResults.h"
#include "output/SharedResults.h"
#include "racefiles/RaceFileStore.h"
#include "server/ShareServer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace varrow::server {

ShareFeed::ShareFeed(ShareServer &server, QChar decimalSeparator, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_decimalSeparator(decimalSeparator)
{
    m_poll.setInterval(3000);
    connect(&m_poll, &QTimer::timeout, this, [this] { (void)refresh(); });
    m_settle.setSingleShot(true);
    m_settle.setInterval(200);
    connect(&m_settle, &QTimer::timeout, this, [this] { (void)refresh(); });
    // Each notice restarts the 200 ms timer, so a burst leads to one look after its last notice.
    // The poll timer runs on regardless.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle,
            qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
}

void ShareFeed::shareFolder(const QString &folder)
{
    m_folder = folder;
    m_fixed.clear();
    m_signature.clear();
    // An empty folder has an empty signature, equal to the cleared one; this flag still gets it
    // published the first time.
    m_publishedOnce = false;
    (void)refresh();
    m_poll.start();
}

void ShareFeed::shareFiles(const QStringList &files)
{
    m_folder.clear();
    m_fixed = files;
    m_signature.clear();
    m_publishedOnce = false;
    (void)refresh();
    m_poll.start();
}

void ShareFeed::setPollInterval(int milliseconds)
{
    m_poll.setInterval(milliseconds);
}

QByteArray ShareFeed::signatureOf(const QStringList &files) const
{
    QByteArray signature;
    for (const QString &path : files) {
        const QFileInfo info(path);
        // A file of 120 bytes adds its path, 120 and its time; once gone it adds -1 and 0, so a
        // removal in a fixed list shows too.
        signature +=
            path.toUtf8() + '\0' + QByteArray::number(info.exists() ? info.size() : -1) + '\0'
            + QByteArray::number(info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0)
            + '\n';
    }
    return signature;
}

void ShareFeed::watch(const QStringList &files)
{
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList wanted = files;
    if (!m_folder.isEmpty())
        wanted.append(m_folder);
    for (const QString &path : watched) {
        if (!wanted.contains(path))
            m_watcher.removePath(path);
    }
    // QFileSystemWatcher drops a file that is deleted or replaced, so each look adds it again once
    // it exists.
    for (const QString &path : wanted) {
        if (!watched.contains(path) && QFileInfo::exists(path))
            m_watcher.addPath(path);
    }
}

Result<QStringList> ShareFeed::refresh()
{
    QStringList files = m_fixed;
    if (!m_folder.isEmpty()) {
        const Result<QStringList> names = racefiles::listRaceFiles(m_folder);
        if (!names) {
            // The text is kept until a listing succeeds, so the same failure is told again only
            // after a recovery.
            if (names.error() != m_lastFailure) {
                m_lastFailure = names.error();
                emit failed(names.error());
            }
            return names.failure();
        }
        files.clear();
        const QDir folder(m_folder);
        for (const QString &name : names.value())
            files.append(folder.filePath(name));
    }
    m_lastFailure.clear();
    // This comes before the signature check because watches may need renewing even when nothing is
    // published.
    watch(files);
    const QByteArray signature = signatureOf(files);
    if (m_publishedOnce && signature == m_signature)
        return files;
    m_signature = signature;
    m_files = files;
    m_server.publish(racefiles::renderSharedResults(
        racefiles::readRaceResults(files, m_decimalSeparator), m_decimalSeparator));
    m_publishedOnce = true;
    emit published(files);
    return files;
}

} // namespace varrow::server
