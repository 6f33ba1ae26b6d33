#include "racefiles/ViewerModel.h"

#include "platform/Numbers.h"
#include "racefiles/FilePaths.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <climits>
#include <cstring>

namespace varrow::racefiles {

namespace {

// The viewer shows the dial from its four characters as they stand, with a plain point:
// a leading "0" is dropped ("0950" is 9.50, "1234" is 12.34).
QString dialText(const std::uint8_t *rec, const RecordField &dial)
{
    const QString c = fieldCharacters(rec, dial);
    if (c[0] == u'0')
        return c.mid(1, 1) + u'.' + c.mid(2, 2);
    return c.left(2) + u'.' + c.mid(2, 2);
}

// The lane of a row.
QString laneText(bool left)
{
    //: The lane of a run in the viewer's Lane column and on a time slip
    return left ? QCoreApplication::translate("varrow::racefiles::ViewerModel", "Left")
                //: The lane of a run in the viewer's Lane column and on a time slip
                : QCoreApplication::translate("varrow::racefiles::ViewerModel", "Right");
}

QString speedHeading(const Header &header)
{
    return speedInKph(header) ? QStringLiteral("KPH") : QStringLiteral("MPH");
}

QString singleLaneHeading(SingleLaneColumn column, const Header &header)
{
    switch (column) {
    case SingleLaneColumn::RunNumber:
        //: Viewer column heading and time slip label: the run's (or pair's) number. The
        //: viewer's columns are 91 px wide (single-lane files) or 101 px (two-lane), the
        //: heading in Arial 15 px from 2 px in: "Run Number" takes 85 px.
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "Run Number");
    case SingleLaneColumn::Lane:
        //: Viewer column heading and time slip label; 91 px
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "Lane");
    case SingleLaneColumn::Entry:
        //: Viewer column heading and time slip label: the car's entry; 91 px
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "Entry");
    case SingleLaneColumn::Rt:
        //: Viewer column heading and time slip label: reaction time; 91 px
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "RT");
    case SingleLaneColumn::Vrt:
        //: Viewer column heading and time slip label: the reaction time taken at the
        //: tree (single-lane); 91 px
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "VRT");
    case SingleLaneColumn::SixtyFoot:
        //: Viewer column heading and time slip label: the sixty-foot time; 91 px
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "60ft");
    case SingleLaneColumn::MidEt:
        //: Viewer column heading and time slip label: the elapsed time at half track; 91 px
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "Mid ET");
    case SingleLaneColumn::Speed:
        return speedHeading(header);
    case SingleLaneColumn::Et:
        //: Viewer column heading and time slip label: elapsed time; 91 px
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "ET");
    }
    return {};
}

QString twoLaneHeading(TwoLaneColumn column, const Header &header)
{
    switch (column) {
    case TwoLaneColumn::RunNumber:
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "Run Number");
    case TwoLaneColumn::Lane:
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "Lane");
    case TwoLaneColumn::Entry:
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "Entry");
    case TwoLaneColumn::Dial:
        //: Viewer column heading and time slip label: the dial-in; 91 px
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "Dial");
    case TwoLaneColumn::Rt:
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "RT");
    case TwoLaneColumn::Speed:
        return speedHeading(header);
    case TwoLaneColumn::Et:
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "ET");
    case TwoLaneColumn::Margin:
        //: Viewer column heading and time slip label: the margin of victory; 101 px
        return QCoreApplication::translate("varrow::racefiles::ViewerModel", "MOV");
    }
    return {};
}

} // namespace

ViewerModel::ViewerModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int ViewerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ViewerModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

Qt::ItemFlags ViewerModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QVariant ViewerModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return cellText(row, index.column());
    case RowShadeRole:
        return static_cast<int>(rowShade(row));
    case WinnerRowRole:
        return isWinnerRow(row);
    default:
        return {};
    }
}

void ViewerModel::load(const QByteArray &bytes, QChar decimalSeparator)
{
    beginResetModel();
    m_bytes = bytes;
    m_separator = decimalSeparator;
    m_loaded = true;
    m_cleared = false;

    // The viewer's record buffer starts zero-filled and each read overwrites only what
    // the file delivers, so a short header leaves zero bytes in its place.
    std::array<std::uint8_t, kDualRecordSize> dataBuff{};
    const qsizetype size = m_bytes.size();
    std::memcpy(dataBuff.data(), m_bytes.constData(),
                static_cast<std::size_t>(std::min<qsizetype>(size, kHeaderSize)));
    m_header = decodeHeader(dataBuff.data());

    m_dual = !isSingleLane(m_header.mode);
    m_recordSize = recordSize(m_header.mode);
    m_columns = m_dual ? kTwoLaneColumns : kSingleLaneColumns;
    m_columnWidth = m_dual ? 101 : 91;

    const qsizetype body = std::max<qsizetype>(size - kHeaderSize, 0);
    const qsizetype inFile = (body + m_recordSize - 1) / m_recordSize;
    m_records =
        static_cast<int>(std::min<std::int64_t>(recordsShown(m_header, body), (INT_MAX - 1) / 2));

    m_shortRecord = -1;
    if (body % m_recordSize != 0 && inFile - 1 < m_records) {
        m_shortRecord = static_cast<int>(inFile - 1);
        if (m_shortRecord > 0)
            std::memcpy(dataBuff.data(), record(m_shortRecord - 1),
                        static_cast<std::size_t>(m_recordSize));
        const qsizetype start = kHeaderSize + qsizetype(m_shortRecord) * m_recordSize;
        std::memcpy(dataBuff.data(), m_bytes.constData() + start,
                    static_cast<std::size_t>(size - start));
        m_shortRecordBytes = dataBuff;
    }

    m_rows = m_dual ? 2 * m_records + 1 : m_records + 1;
    m_firstNumber = firstShownNumber(m_header, m_records);
    m_numberedPairs = m_dual ? numberedPairs(m_header, m_records) : 0;
    endResetModel();
}

Result<void> ViewerModel::loadFile(const QString &path, QChar decimalSeparator)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        clearRuns();
        return inOutFailure(fileFailure(FileAction::Open, path, file.errorString()));
    }
    // Reading into an array of the file's size keeps the model at the file's size
    // (readAll would grow its array in steps and keep the slack).
    QByteArray bytes(file.size(), Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), bytes.size());
    if (got >= 0)
        bytes.truncate(got);
    if (got < 0 || file.error() != QFileDevice::NoError) {
        clearRuns();
        return inOutFailure(fileFailure(FileAction::Read, path, file.errorString()));
    }
    load(bytes, decimalSeparator);
    return {};
}

void ViewerModel::clearRuns()
{
    if (m_rows <= 1 || m_cleared)
        return;
    m_cleared = true;
    emit dataChanged(index(1, 0), index(m_rows - 1, m_columns - 1));
}

RowShade ViewerModel::rowShade(int row)
{
    if (row == 0)
        return RowShade::Headings;
    return row % 2 == 1 ? RowShade::OddRun : RowShade::EvenRun;
}

bool ViewerModel::isWinnerRow(int row) const
{
    if (!m_dual || m_cleared || row < 1 || row >= m_rows)
        return false;
    const std::uint8_t winner = record((row - 1) / 2)[two_lane::kWinner.offset];
    return (row % 2 == 1) ? winner == 'L' : winner == 'R';
}

bool ViewerModel::leftEarly(int row) const
{
    if (!m_loaded || m_cleared || row < 1 || row >= m_rows)
        return false;
    if (!m_dual)
        return racefiles::leftEarly(fieldValue(record(row - 1), single_lane::kReaction));
    const int lane = row % 2 == 1 ? 0 : two_lane::kRightLane;
    return racefiles::leftEarly(fieldValue(record((row - 1) / 2), two_lane::kReaction.at(lane)));
}

QString ViewerModel::cellText(int row, int column) const
{
    if (!m_loaded || row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return {};
    if (row == 0)
        return m_dual ? twoLaneHeading(static_cast<TwoLaneColumn>(column), m_header)
                      : singleLaneHeading(static_cast<SingleLaneColumn>(column), m_header);
    if (m_cleared)
        return {};
    return runCell(row, column);
}

const std::uint8_t *ViewerModel::record(int index) const
{
    if (index == m_shortRecord)
        return m_shortRecordBytes.data();
    return reinterpret_cast<const std::uint8_t *>(m_bytes.constData()) + kHeaderSize
           + qsizetype(index) * m_recordSize;
}

QString ViewerModel::runCell(int row, int column) const
{
    if (m_dual)
        return dualCell(record((row - 1) / 2), row, column);
    return singleLaneCell(record(row - 1), row, column);
}

QString ViewerModel::render(const std::uint8_t *rec, const RecordField &field) const
{
    return renderField(rec, field, m_separator);
}

QString ViewerModel::singleLaneCell(const std::uint8_t *rec, int row, int column) const
{
    using namespace single_lane;
    switch (static_cast<SingleLaneColumn>(column)) {
    case SingleLaneColumn::RunNumber:
        return QString::number(m_firstNumber + row - 1);
    case SingleLaneColumn::Lane:
        return rec[kLane.offset] == 'L' ? laneText(true) : laneText(false);
    case SingleLaneColumn::Entry:
        return fieldCharacters(rec, kEntry);
    case SingleLaneColumn::Rt:
        return render(rec, kReaction);
    case SingleLaneColumn::Vrt:
        return vrtFilled(m_header) ? render(rec, kVrt) : QString();
    case SingleLaneColumn::SixtyFoot:
        return sixtyFootFilled(m_header) ? render(rec, kSixtyFoot) : QString();
    case SingleLaneColumn::MidEt:
        return midEtFilled(m_header) ? render(rec, kMidEt) : QString();
    case SingleLaneColumn::Speed:
        return speedFilled(m_header) ? render(rec, kSpeed) : QString();
    case SingleLaneColumn::Et:
        return etFilled(m_header) ? render(rec, kEt) : QString();
    }
    return {};
}

QString ViewerModel::dualCell(const std::uint8_t *rec, int row, int column) const
{
    using namespace two_lane;
    const bool left = row % 2 == 1;
    const int lane = left ? 0 : kRightLane;
    switch (static_cast<TwoLaneColumn>(column)) {
    case TwoLaneColumn::RunNumber: {
        const std::int64_t pair = (row - 1) / 2;
        if (!left || pair >= m_numberedPairs)
            return {};
        return QString::number(m_firstNumber + pair);
    }
    case TwoLaneColumn::Lane:
        return laneText(left);
    case TwoLaneColumn::Entry:
        return fieldCharacters(rec, kEntry.at(lane));
    case TwoLaneColumn::Dial:
        return dialText(rec, kDial.at(lane));
    case TwoLaneColumn::Rt:
        return render(rec, kReaction.at(lane));
    case TwoLaneColumn::Speed:
        return speedFilled(m_header) ? render(rec, kSpeed.at(lane)) : QString();
    case TwoLaneColumn::Et:
        return etFilled(m_header) ? render(rec, kEt.at(lane)) : QString();
    case TwoLaneColumn::Margin:
        if (!isWinnerRow(row))
            return {};
        //: In the winner's MOV cell of a pair whose other lane left early
        return isFoul(rec) ? QCoreApplication::translate("varrow::racefiles::ViewerModel", "FOUL")
                           : render(rec, kMargin);
    }
    return {};
}

} // namespace varrow::racefiles
