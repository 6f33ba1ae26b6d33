#pragma once

#include "QtPrinters.h"
#include "Simulator.h"
#include "link/Connect.h"
#include "link/Link.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <chrono>

namespace varrow::test {

// A simulated timing system on a pseudo-terminal and a link connected to it, with a
// short inactivity time so that a silent timing system costs milliseconds.
struct SimSession
{
    static constexpr std::chrono::milliseconds kInactivity{150};

    explicit SimSession(sim::Scenario scenario)
        : sim(std::move(scenario))
    {
        link.setPortNumber(sim.portNumber());
    }

    ::testing::AssertionResult connect()
    {
        const link::ConnectReport report = link::connectExchange(
            link, link::dateTimeStamp(QDateTime::currentDateTime()), QLatin1Char('.'));
        if (report.outcome != link::ConnectReport::Outcome::Connected)
            return ::testing::AssertionFailure()
                   << "connect failed: " << report.message.toStdString();
        if (!sim.waitForState(sim::State::Connected, std::chrono::seconds(2)))
            return ::testing::AssertionFailure() << "the timing system is not connected";
        return ::testing::AssertionSuccess();
    }

    sim::Simulator sim;
    link::Link link{kInactivity};
};

} // namespace varrow::test
