/*
 * Turns a binary-safe walk over a race file into CSV lines. The header is read first and its mode
 * byte decides the record size and line layout for the whole file; then records are read one by
 * one into the caller's buffer and their lines gathered in memory until a block is worth writing.
 * The functions for a single header or record use the same line builders as the export, so both
 * give the same bytes. Exporting to a path goes through a save file, which replaces the target
 * only when everything was written.
 */
#include "racefiles/Csv.h"

#include "racefiles/Format.h"
#include "racefiles/Store.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <string>

namespace varrow::racefiles {

namespace {

constexpr std::size_t kFlushAt = 64 * 1024;

// Builds lines straight into one byte array: the separator's bytes in the system's
// encoding are worked out once, every digit is plain ASCII.
class LineWriter
{
  public:
    // Keeps references only, so the output string and the separator must outlive the writer.
    LineWriter(std::string &out, const std::string &separator)
        : m_out(out)
        , m_separator(separator)
    {
    }

    // Both ends count: 1 to 5 copies five bytes.
    void raw(const std::uint8_t *bytes, int first, int last)
    {
        m_out.append(reinterpret_cast<const char *>(bytes + first), last - first + 1);
    }
    void comma() { m_out.push_back(','); }
    void endLine() { m_out.append("\r\n", 2); }
    void text(const char *s) { m_out.append(s); }
    void number(const RenderedNumber &n)
    {
        // A negative separatorAt means the number has no decimal separator and is copied whole.
        if (n.separatorAt < 0) {
            m_out.append(n.chars.data(), n.size);
            return;
        }
        // The character at separatorAt is a placeholder that gives way to the separator's bytes.
        // With size 5 and separatorAt 1, one character is copied, then the separator, then the
        // three characters from index 2.
        m_out.append(n.chars.data(), n.separatorAt);
        m_out.append(m_separator);
        m_out.append(n.chars.data() + n.separatorAt + 1, n.size - n.separatorAt - 1);
    }
    void fixed(const std::uint8_t *rec, int first, int last, int fieldDecimals, int precision,
               int decimals)
    {
        number(renderFixedAscii(fieldValue(rec, first, last), fieldDecimals, precision, decimals));
    }
    void speed(const std::uint8_t *rec, int first, int last)
    {
        number(renderSpeedAscii(fieldValue(rec, first, last)));
    }

    // One lane of a two-lane record: lane letter, entry, dial, RT, speed, ET.
    void laneLine(const std::uint8_t *rec, int off)
    {
        raw(rec, off, off);
        comma();
        raw(rec, off + 1, off + 5);
        comma();
        fixed(rec, off + 6, off + 9, 2, 4, 2);
        comma();
        fixed(rec, off + 10, off + 14, 3, 4, 3);
        comma();
        speed(rec, off + 15, off + 19);
        comma();
        fixed(rec, off + 20, off + 24, 3, 5, 3);
        endLine();
    }

  private:
    std::string &m_out;
    const std::string &m_separator;
};

// The result is a string because one character can take several bytes in the local encoding.
std::string separatorBytes(QChar decimalSeparator)
{
    return QString(decimalSeparator).toLocal8Bit().toStdString();
}

// Reads eight bytes: the first five stay together and the other three become a column each, so
// 000123AF is written as 00012,3,A,F.
void appendHeaderLine(std::string &out, const std::uint8_t *h)
{
    out.append(reinterpret_cast<const char *>(h), 5);
    for (int i = 5; i < 8; ++i) {
        out.push_back(',');
        out.push_back(static_cast<char>(h[i]));
    }
    out.append("\r\n", 2);
}

// The columns cover bytes 0 to 34 of the record without gaps. Field widths differ, 11 to 14 being
// four bytes where its neighbours have five, so moving one boundary shifts all that follow.
void appendSingleLaneLine(std::string &out, const std::uint8_t *rec, const std::string &separator)
{
    LineWriter w(out, separator);
    w.raw(rec, 0, 0);
    w.comma();
    w.raw(rec, 1, 5);
    w.comma();
    w.fixed(rec, 6, 10, 3, 4, 3);
    w.comma();
    w.fixed(rec, 11, 14, 3, 4, 3);
    w.comma();
    w.fixed(rec, 15, 19, 3, 5, 3);
    w.comma();
    w.fixed(rec, 20, 24, 3, 5, 3);
    w.comma();
    w.speed(rec, 25, 29);
    w.comma();
    w.fixed(rec, 30, 34, 3, 5, 3);
    w.endLine();
}

// Writes three lines per record: one for each lane, whose blocks of 25 bytes start at 0 and 25,
// and a closing one from bytes 50 to 55.
void appendTwoLaneLines(std::string &out, const std::uint8_t *rec, const std::string &separator)
{
    LineWriter w(out, separator);
    w.laneLine(rec, 0);
    w.laneLine(rec, 25);
    // These are the RT fields of both lanes, at offset 10 within each block (25 + 10 = 35). One
    // value below zero is enough for a foul; zero is none.
    const bool foul = fieldValue(rec, 10, 14) < 0 || fieldValue(rec, 35, 39) < 0;
    w.raw(rec, 50, 50);
    w.comma();
    if (foul)
        w.text("FOUL");
    else
        w.fixed(rec, 51, 55, 3, 5, 3);
    w.endLine();
}

} // namespace

QByteArray csvHeaderLine(const std::uint8_t *header)
{
    std::string out;
    appendHeaderLine(out, header);
    return QByteArray::fromStdString(out);
}

QByteArray csvSingleLaneLine(const std::uint8_t *record, QChar decimalSeparator)
{
    std::string out;
    appendSingleLaneLine(out, record, separatorBytes(decimalSeparator));
    return QByteArray::fromStdString(out);
}

QByteArray csvTwoLaneLines(const std::uint8_t *record, QChar decimalSeparator)
{
    std::string out;
    appendTwoLaneLines(out, record, separatorBytes(decimalSeparator));
    return QByteArray::fromStdString(out);
}

bool exportCsv(QIODevice &raceFile, QIODevice &csv, std::span<std::uint8_t> buf,
               QChar decimalSeparator, QString &error)
{
    // The larger record size is demanded before the mode is known, so the same buffer serves
    // either kind of file.
    if (buf.size() < static_cast<std::size_t>(kDualRecordSize)) {
        error = QStringLiteral("The record buffer is too small");
        return false;
    }
    char *const into = reinterpret_cast<char *>(buf.data());
    auto readFailed = [&] {
        error = QStringLiteral("Unable to read the race file: %1").arg(raceFile.errorString());
        return false;
    };

    const std::string separator = separatorBytes(decimalSeparator);
    std::string pending;
    // The room beyond the limit takes the lines of the record that crosses it, without growing the
    // string again.
    pending.reserve(kFlushAt + 1024);
    // Lines are collected and written in blocks; a block only ever holds whole lines.
    auto flush = [&] {
        if (pending.empty())
            return true;
        const auto size = static_cast<qint64>(pending.size());
        // A short write counts as a failure too, and the block is cleared only after it was taken
        // whole.
        if (csv.write(pending.data(), size) != size) {
            error = QStringLiteral("Unable to write the CSV file: %1").arg(csv.errorString());
            return false;
        }
        pending.clear();
        return true;
    };

    if (raceFile.read(into, kHeaderSize) < 0)
        return readFailed();
    // Must be taken before the loop, because the first record overwrites the header in the same
    // buffer.
    const std::uint8_t mode = modeValue(buf[5]);
    appendHeaderLine(pending, buf.data());
    const bool single = isSingleLane(mode);
    const int size = single ? kSingleRecordSize : kDualRecordSize;

    while (!raceFile.atEnd()) {
        if (raceFile.read(into, size) < 0)
            return readFailed();
        if (single)
            appendSingleLaneLine(pending, buf.data(), separator);
        else
            appendTwoLaneLines(pending, buf.data(), separator);
        if (pending.size() >= kFlushAt && !flush())
            return false;
    }
    // Writes what stayed below the block limit; for a file with a header and no records, that is
    // the header line alone.
    return flush();
}

CsvExportResult exportCsvFile(const QString &racePath, const QString &csvPath,
                              std::span<std::uint8_t> buf, QChar decimalSeparator,
                              const CsvTargetOpener &opener)
{
    const auto failed = [](const QString &message) {
        return CsvExportResult{CsvExportStatus::Failed, message};
    };
    // Writing into the file being read would leave the race file as a few bytes of CSV.
    if (sameFile(racePath, csvPath))
        return {CsvExportStatus::OntoItself,
                QStringLiteral("Cannot export a race file onto itself: %1")
                    .arg(QDir::toNativeSeparators(csvPath))};

    QFile race(racePath);
    if (!race.open(QIODevice::ReadOnly))
        return failed(fileFailure(QStringLiteral("Unable to open"), racePath, race.errorString()));
    // The opener lets a caller supply its own save file; without one, a plain QSaveFile on the
    // target path is used.
    const std::unique_ptr<QSaveFile> csv =
        opener ? opener(csvPath) : std::make_unique<QSaveFile>(csvPath);
    if (!csv->open(QIODevice::WriteOnly))
        return failed(fileFailure(QStringLiteral("Unable to create"), csvPath, csv->errorString()));
    QString error;
    // Without a commit the temporary file is removed and the target stays as it was.
    if (!exportCsv(race, *csv, buf, decimalSeparator, error))
        return failed(error);
    // Only the commit puts the new content in the target's place, so its failure is reported like
    // a failed write.
    if (!csv->commit())
        return failed(fileFailure(QStringLiteral("Unable to write"), csvPath, csv->errorString()));
    return {};
}

} // namespace varrow::racefiles
