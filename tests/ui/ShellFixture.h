#pragma once

#include "Application.h"
#include "DiagnosticsWindow.h"
#include "FileWork.h"
#include "LayoutPanel.h"
#include "MainWindow.h"
#include "PortSetupDialog.h"
#include "RaceFileViewer.h"
#include "ScriptedDialogs.h"
#include "ShareWindow.h"
#include "TempDir.h"
#include "Widgets.h"
#include "racefiles/RaceFileStore.h"
#include "session/TimingSystemSession.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace varrow::test {

// A control of `within`'s window, inside `within`, by its object name. The secondary
// windows are children of the main window: their controls are not the main window's.
template <typename T = QWidget> T *named(const QObject *within, const QString &name)
{
    const auto *owner = qobject_cast<const QWidget *>(within);
    for (T *found : within->findChildren<T *>(name)) {
        const auto *widget = qobject_cast<const QWidget *>(found);
        if (!owner || !widget || widget->window() == owner->window())
            return found;
    }
    ADD_FAILURE() << "no control named " << name.toStdString();
    return nullptr;
}

// What a control shows, read as the operator sees it: the colour drawn at a square's
// centre, the background a panel fills, the colour a caption's text is drawn in.
inline QColor fillOf(QWidget *square)
{
    if (!square)
        return {};
    return square->grab().toImage().pixelColor(square->width() / 2, square->height() / 2);
}

inline QColor backgroundOf(const QWidget *panel)
{
    return panel->palette().color(QPalette::Window);
}

inline QColor inkOf(const QWidget *caption)
{
    return caption ? caption->palette().color(QPalette::WindowText) : QColor();
}

// What a list or a table shows, item by item and cell by cell, as its model gives it.
inline QStringList texts(const QAbstractItemView &list)
{
    const QAbstractItemModel &m = *list.model();
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, 0).data().toString();
    return out;
}

// Makes the row showing exactly `name` current and selects it, as a click on it does;
// false when no row shows it.
inline bool selectFile(QAbstractItemView &list, const QString &name)
{
    const qsizetype row = texts(list).indexOf(name);
    if (row < 0)
        return false;
    const QModelIndex index = list.model()->index(static_cast<int>(row), 0);
    list.setCurrentIndex(index);
    list.selectionModel()->select(index, QItemSelectionModel::Select);
    return true;
}

// Adds `row` to the selection, as a Ctrl+click on it does in merge mode.
inline void addToSelection(QAbstractItemView &list, int row)
{
    list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::Select);
}

// The tick of each row of a list of files to tick, and setting one as a click does.
inline QList<Qt::CheckState> ticks(const QAbstractItemView &list)
{
    const QAbstractItemModel &m = *list.model();
    QList<Qt::CheckState> out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << static_cast<Qt::CheckState>(m.index(r, 0).data(Qt::CheckStateRole).toInt());
    return out;
}

inline void setTick(QAbstractItemView &list, int row, Qt::CheckState state)
{
    list.model()->setData(list.model()->index(row, 0), state, Qt::CheckStateRole);
}

inline QList<QStringList> rows(const QTableView &table)
{
    const QAbstractItemModel &m = *table.model();
    QList<QStringList> out;
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m.columnCount(); ++c)
            row << m.index(r, c).data().toString();
        out << row;
    }
    return out;
}

inline QStringList column(const QTableView &table, int c)
{
    QStringList out;
    for (const QStringList &row : rows(table))
        out << row[c];
    return out;
}

inline QStringList headings(const QTableView &table)
{
    QStringList out;
    for (int c = 0; c < table.model()->columnCount(); ++c)
        out << table.model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Clicks the heading of column `c`, as the operator sorts by it.
inline void clickHeading(QTableView &table, int c)
{
    QHeaderView *h = table.horizontalHeader();
    const QPoint at(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
}

// Starts `rerun` on `w` and cancels it at once, until a work ends cancelled: over a small
// store the work can end before the cancel reaches it. Fails when none ever does.
inline void cancelRerun(ui::FileWorkWindow &w, const std::function<void()> &rerun)
{
    for (int tries = 0; tries < 50; ++tries) {
        rerun();
        w.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
        if (w.status->text().startsWith("Cancelled"))
            return;
    }
    ADD_FAILURE() << "every work ended before its cancel";
}

// The program's windows over one session and one store, as start-up makes them, with a
// temporary documents folder, a port list the test sets, US English regional settings
// and a short inactivity time.
class ShellFixture : public ::testing::Test
{
  protected:
    void SetUp() override { create(); }

    void create(platform::Regional regional = platform::Regional(QLocale(QLocale::English,
                                                                         QLocale::UnitedStates)))
    {
        destroy();
        ui::Environment env;
        env.documents = docs.path();
        env.ports = [this] { return ports; };
        env.inactivity = inactivity;
        env.regional = std::move(regional);
        env.now = [this] { return now; };
        SessionEnvironment sessionEnv = env.session();
        sessionEnv.liveSecond = liveSecond;
        session = std::make_unique<TimingSystemSession>(sessionEnv);
        store = std::make_unique<racefiles::RaceFileStore>(env.documents);
        window = std::make_unique<ui::MainWindow>(*session, *store, env.regional);
        setup = std::make_unique<ui::PortSetupDialog>(*session, window.get());
        diagnostics = std::make_unique<ui::DiagnosticsWindow>(*session, window.get());
        viewer = std::make_unique<ui::RaceFileViewer>(*store, env.regional, window.get());
        window->setSecondaryWindows(setup.get(), diagnostics.get(), viewer.get());
        // The results are shared on this computer alone, on the port set in Setup.
        ui::ShareNetwork network;
        network.addresses = [] {
            return QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)};
        };
        network.defaultAddress = [] { return QHostAddress(QHostAddress::LocalHost); };
        network.today = [] { return QDate::currentDate(); };
        share = std::make_unique<ui::ShareWindow>(
            *store, env.regional.decimalSeparator(), [this] { return setup->sharePort(); }, network,
            window.get());
        window->setShareWindow(share.get());
    }

    void TearDown() override { destroy(); }

    // The dialogs are children of the main window: they go first.
    void destroy()
    {
        share.reset();
        viewer.reset();
        diagnostics.reset();
        setup.reset();
        window.reset();
        store.reset();
        session.reset();
    }

    // The race files the main window lists, in its order.
    QStringList listed() const { return texts(*window->raceFileList); }

    // A control of the main window by its object name.
    template <typename T = QWidget> T *control(const char *name) const
    {
        return named<T>(window.get(), name);
    }

    TempDir docs;
    ScriptedDialogs dialogs;
    QStringList ports;
    std::chrono::milliseconds inactivity{150};
    std::chrono::milliseconds liveSecond{1000}; // of the Live interval
    QDateTime now{QDate(2019, 6, 15), QTime(14, 7, 9)};
    std::unique_ptr<TimingSystemSession> session;
    std::unique_ptr<racefiles::RaceFileStore> store;
    std::unique_ptr<ui::MainWindow> window;
    std::unique_ptr<ui::PortSetupDialog> setup;
    std::unique_ptr<ui::DiagnosticsWindow> diagnostics;
    std::unique_ptr<ui::RaceFileViewer> viewer;
    std::unique_ptr<ui::ShareWindow> share;
};

} // namespace varrow::test
