/*
 * Tests the two steps that find the timing system's port without asking the operator.
 * systemSerialPorts lists the real serial ports from a sysfs tree, and discoverPort turns that
 * list into a port number, or 0 when the choice is not clear. FakeSysfs builds small trees in a
 * temporary directory, so the results don't depend on the machine's own ports. The last test runs
 * both steps together.
 */
#include "platform/PortDiscovery.h"

#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace varrow::platform {
namespace {

TEST(DiscoverPort, OnlyASingleListedPortGivesANumber)
{
    // The number depends on the kind of device as well as its index: ttyUSB0 gives 100, ttyS2
    // gives 3 and ttyACM1 gives 201.
    const struct
    {
        QStringList ports;
        int number;
    } cases[] = {
        {{}, 0},
        {{QStringLiteral("/dev/ttyUSB0")}, 100},
        {{QStringLiteral("/dev/ttyS2")}, 3},
        {{QStringLiteral("/dev/ttyACM1")}, 201},
        // Two ports: the timing system may be either, so neither is taken.
        {{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyS1")}, 0},
        // One port, but no number reaches it.
        {{QStringLiteral("/dev/ttyAMA0")}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(discoverPort(c.ports).value(), c.number) << c.ports.join(u' ').toStdString();
}

// A /sys/class/tty as the kernel lays it out. Only what discovery reads is built.
class FakeSysfs
{
  public:
    // Every tree starts with these entries, so even the case without ports has names that
    // discovery must pass over.
    FakeSysfs()
    {
        // Virtual consoles and the pty multiplexer: software, no device behind them.
        addTty(QStringLiteral("tty0"), false);
        addTty(QStringLiteral("tty1"), false);
        addTty(QStringLiteral("ptmx"), false);
        setConsoles("tty0");
    }
    // Stands in for /sys/class/tty when handed to systemSerialPorts.
    QString root() const { return m_dir.filePath(QStringLiteral("class/tty")); }

    // Without a type no type file is written, as for the USB and ACM entries below. The ttyS
    // entries do give one, since it tells a real UART from a placeholder.
    void addTty(const QString &name, bool withDevice, const char *type = nullptr)
    {
        QDir().mkpath(root() + u'/' + name);
        if (withDevice) {
            // In sysfs `device` is a link into the device tree.
            const QString device = m_dir.filePath(QStringLiteral("devices/") + name);
            // The target is created so that the link resolves; the case of a link leading nowhere
            // makes its own.
            QDir().mkpath(device);
            QFile::link(device, root() + u'/' + name + QStringLiteral("/device"));
        }
        // Sysfs values end in a newline, so the reader has to cope with one here too.
        if (type)
            m_dir.writeFile(QStringLiteral("class/tty/") + name + QStringLiteral("/type"),
                            QByteArray(type) + '\n');
    }
    // Takes the names separated by spaces, the way the kernel lists several consoles.
    void setConsoles(const QByteArray &names)
    {
        m_dir.writeFile(QStringLiteral("class/tty/console/active"), names + '\n');
    }

  private:
    test::TempDir m_dir;
};

TEST(SystemSerialPorts, ReadsTheHardwarePortsFromSysfs)
{
    const struct
    {
        const char *name;
        std::function<void(FakeSysfs &)> build;
        QStringList ports;
    } cases[] = {
        {"none", [](FakeSysfs &) {}, {}},
        {"one USB adapter",
         [](FakeSysfs &t) { t.addTty(QStringLiteral("ttyUSB0"), true); },
         {QStringLiteral("/dev/ttyUSB0")}},
        {"two ports",
         [](FakeSysfs &t) {
             // Added first but expected second: the result follows the names, not the order of
             // creation.
             t.addTty(QStringLiteral("ttyS0"), true, "4");
             t.addTty(QStringLiteral("ttyACM0"), true);
         },
         {QStringLiteral("/dev/ttyACM0"), QStringLiteral("/dev/ttyS0")}},
        {"placeholder ttyS nodes without a UART",
         [](FakeSysfs &t) {
             // Both placeholders have a device link, so only type 0 rules them out.
             t.addTty(QStringLiteral("ttyS0"), true, "0");
             t.addTty(QStringLiteral("ttyS1"), true, "0");
             t.addTty(QStringLiteral("ttyS2"), true, "4");
         },
         {QStringLiteral("/dev/ttyS2")}},
        {"the kernel console on a serial line",
         [](FakeSysfs &t) {
             t.addTty(QStringLiteral("ttyS0"), true, "4");
             t.addTty(QStringLiteral("ttyUSB0"), true);
             // ttyS0 has a device and a UART, so its place in the console list is the only reason
             // to leave it out.
             t.setConsoles("tty0 ttyS0");
         },
         {QStringLiteral("/dev/ttyUSB0")}},
        {"pseudo-terminals, even with a device link",
         [](FakeSysfs &t) {
             // The device links are there on purpose: these must be refused by name.
             t.addTty(QStringLiteral("ptyp0"), true);
             t.addTty(QStringLiteral("ttyp0"), true);
             t.addTty(QStringLiteral("ptmx"), true);
         },
         {}},
        {"a device link that leads nowhere",
         [](FakeSysfs &t) {
             // Makes the directory without a link, so that a dangling one can be put in it. It
             // must count as no device.
             t.addTty(QStringLiteral("ttyUSB3"), false);
             QFile::link(t.root() + QStringLiteral("/gone"),
                         t.root() + QStringLiteral("/ttyUSB3/device"));
         },
         {}},
    };
    for (const auto &c : cases) {
        // A fresh tree for each case keeps entries from leaking into the next.
        FakeSysfs tree;
        c.build(tree);
        EXPECT_EQ(systemSerialPorts(tree.root()), c.ports) << c.name;
    }
}

TEST(SystemSerialPorts, AMachineWithoutSysfsHasNoPorts)
{
    test::TempDir dir;
    // The directory is never created; the answer is an empty list, not an error.
    EXPECT_TRUE(systemSerialPorts(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

TEST(SystemSerialPorts, TheOnlyAdapterPluggedInIsFound)
{
    FakeSysfs tree;
    // ttyS0 drops out as the console and ttyS1 as a placeholder, leaving ttyUSB1, which is 101. If
    // either stayed, there would be two ports and the answer would be 0.
    tree.addTty(QStringLiteral("ttyS0"), true, "4");
    tree.addTty(QStringLiteral("ttyS1"), true, "0");
    tree.addTty(QStringLiteral("ttyUSB1"), true);
    tree.setConsoles("ttyS0");
    EXPECT_EQ(discoverPort(systemSerialPorts(tree.root())).value(), 101);
}

} // namespace
} // namespace varrow::platform
