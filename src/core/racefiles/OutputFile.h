#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The one writer of every file the program makes: a race file from the timing system, a
// merged race file, and the outputs (the CSV export, the statistics table, the chart's
// picture and the time slips, from the windows and from the command line).
//
// What may stand at the target depends on the kind of file (OutputKind):
// - An export never goes onto a file it is made from: the same file however its path is
//   spelt (another spelling, letter case where the volume ignores it, a link). It never
//   goes over a race file (a file that starts with a race file's header): a race file is
//   the only record of its races.
// - A downloaded race file never goes over any existing file, not even one that appears
//   while it is written: the final name is given only where none stands.
// - A merged race file replaces whatever stands at the target its merge names, one of its
//   own sources included (the merge has read them all before it writes).
//
// How every kind is written:
// - To a hidden temporary file beside the target, ".NAME.part" (a link is followed to the
//   file it names), which the store's list of ".txt" files never shows. Every write, the
//   flush, the sync to the disk and the close are checked. The temporary file takes the
//   target's name only when all of them succeeded; after any failure it is removed, so
//   the name holds the whole file or whatever it held before.
// - A file it replaces keeps its permissions; a new file gets the system's default ones,
//   like any file the operator saves.
// - An existing target that is no regular file (a device such as /dev/null, a pipe) has no
//   name to give: an export or merge is written in place, each write checked.
//
// The failures, in the words the window's box and the command line show:
//   Refused  "Unable to create PATH: it is a file this output is made from, which is never
//            written over"
//   Refused  "Unable to create PATH: it is a race file, which is never written over"
//   Runtime  "Unable to create PATH: it is a folder"
//   Runtime  "Unable to create PATH: <the system's reason>": the temporary file cannot be
//            made, an existing file there cannot be read to tell what it is, or (a race
//            file from the timing system) a file of that name exists
//   Runtime  "Unable to write PATH: <the system's reason>": a write, the flush, the sync,
//            the close or the final rename failed
namespace varrow::racefiles {

// The kind of file being written, which says what it may replace.
enum class OutputKind {
    Export,   // never onto its sources, never over a race file
    RaceFile, // from the timing system: never over any existing file
    Merged,   // replaces what stands at its target, which may be one of its sources
};

// Whether a file of `kind` may be written at `target`, made from the files `sources`.
Result<void> checkOutputTarget(const QString &target, const QStringList &sources,
                               OutputKind kind = OutputKind::Export);

// An output being written: a device whose writes go to the temporary file. The first
// failure is kept; every later write fails at once, and commit() reports it.
class OutputFile final : public QIODevice
{
  public:
    // Checks the rule and creates the temporary file; the device is open for writing.
    static Result<std::unique_ptr<OutputFile>>
    create(const QString &target, const QStringList &sources, OutputKind kind = OutputKind::Export);
    // An output that was neither committed nor discarded is discarded.
    ~OutputFile() override;

    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // The path the operator gave.
    const QString &target() const { return m_target; }

    // Writes out what is held, syncs and closes the temporary file and gives it the
    // target's name. On any failure, an earlier failed write included, the temporary
    // file is removed and the failure returned.
    Result<void> commit();
    // Gives up on the output: the temporary file is removed. Returns the failure of this
    // device's own writes when there was one (it is why the writer stopped), else `why`.
    Failure discard(Failure why);

    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

  private:
    OutputFile(QString target, QString final, OutputKind kind, bool inPlace);
    Result<void> createFile(std::optional<QFileDevice::Permissions> permissions);
    Result<void> writeHeld();
    Failure writeFailed(const QString &reason);
    // Gives the temporary file the final name, as the kind of file allows.
    Result<void> rename();
    // Closes and removes the temporary file; a removal that fails is added to `failure`.
    Failure removeTemporary(Failure failure);

    QString m_target;  // as given
    QString m_written; // the file the bytes go to: the temporary file, or the target
    QString m_final;   // the name the temporary file takes: the target, links followed
    OutputKind m_kind;
    bool m_inPlace; // a device or a pipe: no temporary file, no rename
    QFile m_file;
    QByteArray m_held; // written, not yet handed to the system
    std::optional<Failure> m_failure;
    bool m_done = false;
};

// Writes one output: `write` fills the device, then the output is committed. A failure
// of `write` discards the output (see OutputFile::discard).
using OutputWriter = std::function<Result<void>(QIODevice &out)>;
Result<void> writeOutput(const QString &target, const QStringList &sources,
                         const OutputWriter &write, OutputKind kind = OutputKind::Export);

} // namespace varrow::racefiles
