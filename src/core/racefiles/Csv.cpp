#include "racefiles/Csv.h"

#include "platform/Runtime.h"
#include "racefiles/Format.h"
#include "racefiles/Store.h"

#include <QFile>
#include <QIODevice>
#include <string>

namespace varrow::racefiles {

namespace {

constexpr std::size_t kFlushAt = 64 * 1024;

// Builds lines straight into one byte array: the separator's bytes in the system's
// encoding are worked out once, every digit is plain ASCII.
class LineWriter
{
  public:
    LineWriter(std::string &out, const std::string &separator)
        : m_out(out)
        , m_separator(separator)
    {
    }

    void raw(const std::uint8_t *rec, const RecordField &field)
    {
        m_out.append(reinterpret_cast<const char *>(rec + field.offset),
                     static_cast<std::size_t>(field.length));
    }
    void comma() { m_out.push_back(','); }
    void endLine() { m_out.append("\r\n", 2); }
    void text(const char *s) { m_out.append(s); }
    void number(const RenderedNumber &n)
    {
        if (n.separatorAt < 0) {
            m_out.append(n.chars.data(), static_cast<std::size_t>(n.size));
            return;
        }
        m_out.append(n.chars.data(), static_cast<std::size_t>(n.separatorAt));
        m_out.append(m_separator);
        m_out.append(n.chars.data() + n.separatorAt + 1,
                     static_cast<std::size_t>(n.size - n.separatorAt - 1));
    }
    // Bytes fields as they are, numbers by their field's rendering.
    void field(const std::uint8_t *rec, const RecordField &field)
    {
        if (field.rendering == Rendering::Bytes)
            raw(rec, field);
        else
            number(renderFieldAscii(rec, field));
    }
    void fields(const std::uint8_t *rec, std::initializer_list<RecordField> list)
    {
        bool first = true;
        for (const RecordField &f : list) {
            if (!first)
                comma();
            first = false;
            field(rec, f);
        }
        endLine();
    }

    // One lane of a two-lane record: lane letter, entry, dial, RT, speed, ET.
    void laneLine(const std::uint8_t *rec, int laneOffset)
    {
        using namespace two_lane;
        fields(rec, {kLane.at(laneOffset), kEntry.at(laneOffset), kDial.at(laneOffset),
                     kReaction.at(laneOffset), kSpeed.at(laneOffset), kEt.at(laneOffset)});
    }

  private:
    std::string &m_out;
    const std::string &m_separator;
};

std::string separatorBytes(QChar decimalSeparator)
{
    return QString(decimalSeparator).toLocal8Bit().toStdString();
}

void appendHeaderLine(std::string &out, const std::uint8_t *h)
{
    out.append(reinterpret_cast<const char *>(h), 5);
    for (int i = 5; i < 8; ++i) {
        out.push_back(',');
        out.push_back(static_cast<char>(h[i]));
    }
    out.append("\r\n", 2);
}

void appendSingleLaneLine(std::string &out, const std::uint8_t *rec, const std::string &separator)
{
    using namespace single_lane;
    LineWriter(out, separator)
        .fields(rec, {kLane, kEntry, kReaction, kVrt, kSixtyFoot, kMidEt, kSpeed, kEt});
}

void appendTwoLaneLines(std::string &out, const std::uint8_t *rec, const std::string &separator)
{
    LineWriter w(out, separator);
    w.laneLine(rec, 0);
    w.laneLine(rec, two_lane::kRightLane);
    w.raw(rec, two_lane::kWinner);
    w.comma();
    if (isFoul(rec))
        w.text("FOUL");
    else
        w.field(rec, two_lane::kMargin);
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

Result<void> exportCsv(QIODevice &raceFile, QIODevice &csv, std::span<std::uint8_t> buf,
                       QChar decimalSeparator)
{
    if (buf.size() < static_cast<std::size_t>(kDualRecordSize))
        return inOutFailure(QStringLiteral("The record buffer is too small"));
    char *const into = reinterpret_cast<char *>(buf.data());
    auto readFailed = [&] {
        return inOutFailure(
            QStringLiteral("Unable to read the race file: %1").arg(raceFile.errorString()));
    };

    const std::string separator = separatorBytes(decimalSeparator);
    std::string pending;
    pending.reserve(kFlushAt + 1024);
    // Lines are collected and written in blocks; a block only ever holds whole lines.
    auto flush = [&]() -> Result<void> {
        if (pending.empty())
            return {};
        const auto size = static_cast<qint64>(pending.size());
        if (csv.write(pending.data(), size) != size)
            return inOutFailure(
                QStringLiteral("Unable to write the CSV file: %1").arg(csv.errorString()));
        pending.clear();
        return {};
    };

    if (raceFile.read(into, kHeaderSize) < 0)
        return readFailed();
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
        if (pending.size() >= kFlushAt) {
            if (Result<void> written = flush(); !written)
                return written;
        }
    }
    return flush();
}

Result<void> exportCsvFile(const QString &racePath, const QString &csvPath,
                           std::span<std::uint8_t> buf, QChar decimalSeparator)
{
    QFile race(racePath);
    if (!race.open(QIODevice::ReadOnly))
        return inOutFailure(
            fileFailure(QStringLiteral("Unable to open"), racePath, race.errorString()));
    QFile csv(csvPath);
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return inOutFailure(
            fileFailure(QStringLiteral("Unable to create"), csvPath, csv.errorString()));
    if (Result<void> exported = exportCsv(race, csv, buf, decimalSeparator); !exported)
        return exported;
    if (!csv.flush())
        return inOutFailure(
            fileFailure(QStringLiteral("Unable to write"), csvPath, csv.errorString()));
    csv.close();
    if (csv.error() != QFileDevice::NoError)
        return inOutFailure(
            fileFailure(QStringLiteral("Unable to write"), csvPath, csv.errorString()));
    return {};
}

} // namespace varrow::racefiles
