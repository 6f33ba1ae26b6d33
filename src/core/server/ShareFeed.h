#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QChar>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// Keeps a share server fed: reads the race files (the race files of a folder, which may
// grow while it is served, or a fixed list of files), makes what is served of them and
// publishes it again whenever a file is added, changed or removed. A folder on another
// computer's share does not always tell a watcher of changes, so the feed also looks
// every few seconds; it makes the results again only when a file's name, size or time
// changed.
namespace varrow::server {

class ShareServer;

class ShareFeed : public QObject
{
    Q_OBJECT

  public:
    ShareFeed(ShareServer &server, QChar decimalSeparator, QObject *parent = nullptr);

    // What is shared: the race files of `folder` (as the store lists them), or `files`.
    void shareFolder(const QString &folder);
    void shareFiles(const QStringList &files);
    QStringList sharedFiles() const { return m_files; }

    // How often the feed looks without being told (default 3 s).
    void setPollInterval(int milliseconds);

    // Looks now; publishes when anything changed. What is shared, or the failure to list
    // the folder (the server then keeps what it had).
    Result<QStringList> refresh();

  signals:
    // A new snapshot was published, made of `files`.
    void published(const QStringList &files);
    // The folder could not be listed (once per failure, not once per look).
    void failed(const QString &text);

  private:
    QByteArray signatureOf(const QStringList &files) const;
    void watch(const QStringList &files);

    ShareServer &m_server;
    QChar m_decimalSeparator;
    QString m_folder;
    QStringList m_fixed;
    QStringList m_files;
    QByteArray m_signature;
    QString m_lastFailure;
    bool m_publishedOnce = false;
    QFileSystemWatcher m_watcher;
    QTimer m_poll;
    QTimer m_settle; // a file being written fires the watcher many times: read once after
};

} // namespace varrow::server
