#pragma once

#include "platform/Regional.h"
#include "platform/Result.h"
#include "racefiles/Format.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <array>
#include <cstdint>

namespace varrow::racefiles {

// The viewer's columns: a single-lane file's, and a two-lane file's, whose rows take
// turns between the left and the right lane of a pair.
enum class SingleLaneColumn { RunNumber, Lane, Entry, Rt, Vrt, SixtyFoot, MidEt, Speed, Et };
inline constexpr int kSingleLaneColumns = 9;
enum class TwoLaneColumn { RunNumber, Lane, Entry, Dial, Rt, Speed, Et, Margin };
inline constexpr int kTwoLaneColumns = 8;
// Column 0 of either table.
inline constexpr int kRunNumberColumn = 0;
static_assert(static_cast<int>(SingleLaneColumn::RunNumber) == kRunNumberColumn
              && static_cast<int>(TwoLaneColumn::RunNumber) == kRunNumberColumn);

// How the viewer shades a row: the headings' row, then the runs in two alternating
// shades (row 1 odd). The window picks the colours.
enum class RowShade { Headings, OddRun, EvenRun };

// The race file viewer's table: row 0 holds the column headings, the runs start at
// row 1. The file's bytes are kept as read and every cell is produced when asked for,
// so a merged file of many thousand runs opens at once.
//
// Every file is shown, whatever it holds: a last record shorter than the record size is
// completed with the bytes of the record before it (or of the header), because the
// viewer reads each record into one buffer that a short read only partly overwrites; a
// two-lane file stops at its run count; the run numbers of a single-lane file count
// back from the run count, below zero if the file holds more records than runs.
class ViewerModel : public QAbstractTableModel
{
    Q_OBJECT

  public:
    // The row's RowShade (as an int) and whether it is a winner's row (a bool), for
    // every cell; the view colours them.
    static constexpr int RowShadeRole = Qt::UserRole;
    static constexpr int WinnerRowRole = Qt::UserRole + 1;

    explicit ViewerModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Rebuilds the whole table from a race file's bytes (any length, none rejected).
    void load(const QByteArray &bytes,
              QChar decimalSeparator = platform::Regional().decimalSeparator());
    // Reads the file and loads it. When it cannot be opened or read, the runs are
    // emptied (the headings and the row count of the previous file stay) and the
    // Runtime failure says why.
    Result<void> loadFile(const QString &path,
                          QChar decimalSeparator = platform::Regional().decimalSeparator());
    // Empties rows 1 onwards; row 0 and the row count stay.
    void clearRuns();

    // True while the table shows a two-lane file.
    bool dual() const { return m_dual; }
    // 120 before the first file, then 91 for a single-lane and 101 for a two-lane file.
    int defaultColumnWidth() const { return m_columnWidth; }

    QString cellText(int row, int column) const;
    static RowShade rowShade(int row);
    // The winner's row of a two-lane pair: it carries the margin or "FOUL".
    bool isWinnerRow(int row) const;
    // The lane of this row left before the green: its reaction time shows a "-". In a
    // two-lane pair such a lane puts "FOUL" in place of the margin.
    bool leftEarly(int row) const;

  private:
    const std::uint8_t *record(int index) const;
    QString runCell(int row, int column) const;
    QString singleLaneCell(const std::uint8_t *rec, int row, int column) const;
    QString dualCell(const std::uint8_t *rec, int row, int column) const;
    QString render(const std::uint8_t *rec, const RecordField &field) const;

    QByteArray m_bytes;
    Header m_header;
    QChar m_separator = QChar(u'.');
    bool m_loaded = false;
    bool m_dual = false;
    bool m_cleared = false;
    int m_rows = 1;
    int m_columns = 7;
    int m_columnWidth = 120;
    int m_records = 0; // records shown
    int m_recordSize = kDualRecordSize;
    // Single-lane: the run number of row 1. Two-lane: the pair number of row 1 and how
    // many left rows carry a pair number.
    std::int64_t m_firstNumber = 0;
    std::int64_t m_numberedPairs = 0;
    // The file's last record when it is short, completed with the bytes of the record
    // before it (or of the header).
    int m_shortRecord = -1;
    std::array<std::uint8_t, kDualRecordSize> m_shortRecordBytes{};
};

} // namespace varrow::racefiles
