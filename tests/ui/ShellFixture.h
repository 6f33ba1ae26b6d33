#pragma once

#include "Application.h"
#include "DiagnosticsWindow.h"
#include "MainWindow.h"
#include "PortSetupDialog.h"
#include "RaceFileViewer.h"
#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "Widgets.h"
#include "racefiles/RaceFileStore.h"
#include "session/TimingSystemSession.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace varrow::test {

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
        session = std::make_unique<TimingSystemSession>(env.session());
        store = std::make_unique<racefiles::RaceFileStore>(env.documents);
        window = std::make_unique<ui::MainWindow>(*session, *store, env.regional);
        setup = std::make_unique<ui::PortSetupDialog>(*session, window.get());
        diagnostics = std::make_unique<ui::DiagnosticsWindow>(*session, window.get());
        viewer = std::make_unique<ui::RaceFileViewer>(*store, env.regional, window.get());
        window->setSecondaryWindows(setup.get(), diagnostics.get(), viewer.get());
    }

    void TearDown() override { destroy(); }

    // The dialogs are children of the main window: they go first.
    void destroy()
    {
        viewer.reset();
        diagnostics.reset();
        setup.reset();
        window.reset();
        store.reset();
        session.reset();
    }

    // A control of the main window by its object name.
    template <typename T = QWidget> T *control(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TempDir docs;
    ScriptedDialogs dialogs;
    QStringList ports;
    std::chrono::milliseconds inactivity{150};
    QDateTime now{QDate(2019, 6, 15), QTime(14, 7, 9)};
    std::unique_ptr<TimingSystemSession> session;
    std::unique_ptr<racefiles::RaceFileStore> store;
    std::unique_ptr<ui::MainWindow> window;
    std::unique_ptr<ui::PortSetupDialog> setup;
    std::unique_ptr<ui::DiagnosticsWindow> diagnostics;
    std::unique_ptr<ui::RaceFileViewer> viewer;
};

} // namespace varrow::test
