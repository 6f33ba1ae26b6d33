#pragma once

#include "MainWindow.h"
#include "PortSetupDialog.h"
#include "ScriptedDialogs.h"
#include "TempDir.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace varrow::test {

// The main window and the port setup dialog over a temporary documents folder, a
// port list the test sets, US English regional settings and a short inactivity time.
class ShellFixture : public ::testing::Test
{
  protected:
    void SetUp() override { create(); }

    void create()
    {
        // The dialog is a child of the main window: it goes first.
        form2.reset();
        form1.reset();
        ui::Environment env;
        env.documents = docs.path();
        env.ports = [this] { return ports; };
        env.inactivity = inactivity;
        env.regional = platform::Regional(QLocale(QLocale::English, QLocale::UnitedStates));
        env.now = [this] { return now; };
        form1 = std::make_unique<ui::MainWindow>(std::move(env));
        form2 = std::make_unique<ui::PortSetupDialog>(form1.get());
    }

    void TearDown() override
    {
        form2.reset();
        form1.reset();
    }

    TempDir docs;
    ScriptedDialogs dialogs;
    QStringList ports;
    std::chrono::milliseconds inactivity{150};
    QDateTime now{QDate(2019, 6, 15), QTime(14, 7, 9)};
    std::unique_ptr<ui::MainWindow> form1;
    std::unique_ptr<ui::PortSetupDialog> form2;
};

} // namespace varrow::test
