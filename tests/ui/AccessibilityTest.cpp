// What a screen reader finds in every window, read through Qt's accessibility tree: a
// name on every control it can reach, no mnemonic twice in a window, each square's beam
// and state in words, and the changes the windows announce, over the simulator.
#include "Accessibility.h"
#include "CheckStore.h"
#include "RunCheckWindow.h"
#include "ShellFixture.h"
#include "Simulator.h"
#include "StatisticsWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <map>

using namespace varrow;
using namespace varrow::ui;

namespace {

// The letter after a caption's single "&", lower case; none without one.
QChar mnemonicOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i; // "&&" is an ampersand shown, no mnemonic
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// What one window's accessibility tree holds.
struct Tree
{
    QStringList unnamed;                    // focusable controls a screen reader has no name for
    QStringList undescribed;                // controls whose tool tip a screen reader does not read
    std::map<QChar, QStringList> mnemonics; // letter -> captions of buttons and tabs
    QList<BeamSquare *> squares;            // the squares shown
};

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(),
                                         QString::fromLatin1(w->metaObject()->className()));
}

void walk(QAccessibleInterface *node, Tree &tree)
{
    if (auto *w = qobject_cast<QWidget *>(node->object())) {
        const QAccessible::State state = node->state();
        if (state.focusable && node->text(QAccessible::Name).trimmed().isEmpty())
            tree.unnamed << describe(w);
        if (!w->toolTip().isEmpty() && node->text(QAccessible::Description) != w->toolTip())
            tree.undescribed << describe(w);
        if (const auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (const QChar key = mnemonicOf(button->text()); !key.isNull())
                tree.mnemonics[key] << button->text();
        }
        if (const auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (const QChar key = mnemonicOf(tabs->tabText(i)); !key.isNull())
                    tree.mnemonics[key] << tabs->tabText(i);
            }
        }
        if (auto *square = qobject_cast<BeamSquare *>(w); square && !state.invisible)
            tree.squares << square;
    }
    // The rows of a list or a table are its data, not controls.
    if (node->tableInterface())
        return;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            walk(child, tree);
    }
}

Tree treeOf(QWidget *window)
{
    Tree tree;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    if (!root) {
        ADD_FAILURE() << "no accessible interface for " << describe(window).toStdString();
        return tree;
    }
    walk(root, tree);
    return tree;
}

// The sentence a square must be read as, worked out from what the operator sees: its
// control's name says its lane and beam, its lane caption the lane of a single lane, its
// colour its state.
QString expectedName(QWidget *square, bool diagnostics)
{
    static const QRegularExpression parts(
        QStringLiteral("^(left|right|singleLane|twoLane)([A-Za-z]+)Square$"));
    const QRegularExpressionMatch m = parts.match(square->objectName());
    if (!m.hasMatch())
        return QStringLiteral("(no square's name: %1)").arg(square->objectName());
    const std::map<QString, QString> beams{
        {"PreStage", "pre-stage"}, {"Stage", "stage"},
        {"Guard", "guard"},        {"Vrt", "VRT"},
        {"SixtyFoot", "60 ft"},    {"MidEt", "mid ET"},
        {"Speed", "speed trap"},   {"Et", "ET"},
        {"Start", "Start switch"}, {"Reset", "Reset switch"},
    };
    const auto beam = beams.find(m.captured(2));
    if (beam == beams.end())
        return QStringLiteral("(no beam: %1)").arg(m.captured(2));
    const bool isSwitch = m.captured(2) == "Start" || m.captured(2) == "Reset";

    QString lane;
    if (m.captured(1) == "left")
        lane = "Left";
    else if (m.captured(1) == "right")
        lane = "Right";
    else if (m.captured(1) == "singleLane" && !isSwitch) {
        // "Left Lane" or "Right Lane" over the panel.
        const auto *caption = test::named<QLabel>(square->parentWidget(), "laneCaption");
        lane = caption ? caption->text().section(' ', 0, 0) : QString("(no lane caption)");
    }

    const QColor colour = test::fillOf(square);
    QString state;
    if (colour == QColor(192, 192, 192))
        state = "not installed";
    else if (colour == QColor(255, 0, 0))
        state = isSwitch ? "on" : "blocked";
    else if (colour == QColor(0, 0, 0))
        state = isSwitch ? "off" : diagnostics ? "clear" : "installed";
    else
        return QStringLiteral("(a square of no state's colour: %1)").arg(colour.name());
    return lane.isEmpty() ? QStringLiteral("%1: %2").arg(beam->second, state)
                          : QStringLiteral("%1 %2: %3").arg(lane, beam->second, state);
}

std::string joined(const QStringList &list)
{
    return list.join("; ").toStdString();
}

// Everything a screen reader must find in `window`; `squares` shown in it.
void checkWindow(QWidget *window, bool diagnostics, qsizetype squares)
{
    SCOPED_TRACE(window->objectName().toStdString());
    const Tree tree = treeOf(window);
    EXPECT_TRUE(tree.unnamed.isEmpty()) << "focusable without a name: " << joined(tree.unnamed);
    EXPECT_TRUE(tree.undescribed.isEmpty())
        << "tool tip not read as the description: " << joined(tree.undescribed);
    for (const auto &[key, captions] : tree.mnemonics)
        EXPECT_EQ(captions.size(), 1) << "one mnemonic on several: " << joined(captions);
    EXPECT_EQ(tree.squares.size(), squares);
    for (BeamSquare *square : tree.squares) {
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(square);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->text(QAccessible::Name), expectedName(square, diagnostics))
            << square->objectName().toStdString();
    }
}

// One announcement as a screen reader gets it: what changed, and what it then reads.
struct Heard
{
    QString object;
    QAccessible::Event type;
    QString name;
    QString value; // of a value change

    friend bool operator==(const Heard &, const Heard &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Heard &h)
    {
        return out << h.object.toStdString() << ' ' << int(h.type) << " \"" << h.name.toStdString()
                   << "\" \"" << h.value.toStdString() << '"';
    }
};

class AccessibilityTest : public test::ShellFixture
{
  protected:
    void SetUp() override
    {
        QDir().mkpath(docs.filePath("Dunmarrow/Halvex/Varrow"));
        for (const auto &[name, bytes] : test::checkstore::files())
            docs.writeFile("Dunmarrow/Halvex/Varrow/" + name, bytes);
        test::ShellFixture::SetUp();
        setAnnouncementListener([this](QAccessibleEvent &event) {
            Heard h{event.object()->objectName(), event.type(), {}, {}};
            if (QAccessibleInterface *read = event.accessibleInterface())
                h.name = read->text(QAccessible::Name);
            if (event.type() == QAccessible::ValueChanged)
                h.value = static_cast<QAccessibleValueChangeEvent &>(event).value().toString();
            heard.push_back(h);
        });
        window->show();
    }
    void TearDown() override
    {
        setAnnouncementListener({});
        test::ShellFixture::TearDown();
    }

    void connectWith(const sim::Scenario &scenario)
    {
        sim.setScenario(scenario);
        session->setPortNumber(sim.portNumber());
        QTest::mouseClick(window->connectButton, Qt::LeftButton);
        ASSERT_TRUE(session->isOpen()) << dialogs.texts().join("; ").toStdString();
    }

    // What was announced about the control named `name`.
    std::vector<Heard> heardOf(const QString &name) const
    {
        std::vector<Heard> out;
        for (const Heard &h : heard) {
            if (h.object == name)
                out.push_back(h);
        }
        return out;
    }

    sim::Simulator sim;
    std::vector<Heard> heard;
};

TEST_F(AccessibilityTest, EveryWindowNamesItsControlsAndReadsEachSquaresBeamAndState)
{
    QStringList checked;
    // Each secondary window as its button opens it.
    const auto check = [&](QPushButton *button, bool diagnostics, qsizetype squares) {
        dialogs.onModal = [&](QDialog &d) {
            if (auto *work = dynamic_cast<FileWorkWindow *>(&d))
                QTRY_VERIFY_WITH_TIMEOUT(!work->busy(), 10000);
            checkWindow(&d, diagnostics, squares);
            checked << d.objectName();
        };
        QTest::mouseClick(button, Qt::LeftButton);
        dialogs.onModal = {};
    };

    check(window->setupButton, false, 0);
    // A single lane on the right, its VRT beam not installed; the poll reads the guard
    // and VRT bit, the stage beam and the start switch set.
    connectWith(sim::Scenario().singleLane("YK20YYNYYYYR").withDiag({{0x04, 0x01, 0x02}}));
    checkWindow(window.get(), false, 8);
    check(window->diagnosticsButton, true, 10);
    ASSERT_TRUE(test::selectFile(*window->raceFileList, "pairs.txt"));
    check(window->openButton, false, 0);
    check(window->statisticsButton, false, 0);
    check(window->checkButton, false, 0);
    // The Share results window is not modal: it shows beside the main window, its QR code
    // named by the address it holds.
    QTest::mouseClick(window->shareButton, Qt::LeftButton);
    ASSERT_TRUE(share->isVisible());
    checkWindow(share.get(), false, 0);
    checked << share->objectName();
    EXPECT_EQ(checked, (QStringList{"portSetupDialog", "diagnosticsWindow", "raceFileViewer",
                                    "statisticsWindow", "runCheckWindow", "shareWindow"}));
}

TEST_F(AccessibilityTest, ADiagnosticsSquareAnnouncesItsBeamsChangeAndNothingElseDoes)
{
    // Two lanes, guard beams not installed; at first nothing is blocked.
    connectWith(sim::Scenario().twoLane("NM66YYYY").withDiag({{0, 0, 0}}));
    bool ran = false;
    dialogs.onModal = [&](QDialog &d) {
        auto *rightEt = test::named<BeamSquare>(&d, "rightEtSquare");
        ASSERT_TRUE(rightEt);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(rightEt);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->text(QAccessible::Name), "Right ET: clear");
        checkWindow(&d, true, 12);

        heard.clear();
        // The right lane's ET beam (bit 7) is blocked and the start switch pressed.
        sim.update([](sim::Scenario &s) { s.withDiag({{0x80, 0x01, 0}}); });
        QTRY_COMPARE_WITH_TIMEOUT(read->text(QAccessible::Name), QString("Right ET: blocked"),
                                  5000);
        EXPECT_EQ(read->text(QAccessible::Value), "blocked");
        QTest::qWait(4 * DiagnosticsWindow::kPollInterval); // more polls of the same status
        const std::vector<Heard> expected{
            {"rightEtSquare", QAccessible::NameChanged, "Right ET: blocked", {}},
            {"rightEtSquare", QAccessible::ValueChanged, "Right ET: blocked", "blocked"},
            {"twoLaneStartSquare", QAccessible::NameChanged, "Start switch: on", {}},
            {"twoLaneStartSquare", QAccessible::ValueChanged, "Start switch: on", "on"},
        };
        EXPECT_EQ(heard, expected) << "each change once, and only the squares that changed";
        checkWindow(&d, true, 12);
        ran = true;
    };
    QTest::mouseClick(window->diagnosticsButton, Qt::LeftButton);
    EXPECT_TRUE(ran);
}

TEST_F(AccessibilityTest, TheLinkStateAndTheDownloadProgressAnnounceTheirChanges)
{
    const std::string file = test::checkstore::cleanFile().toStdString();
    connectWith(sim::Scenario().withFile("RUN1", file).withFile("RUN2", file));
    QTest::mouseClick(window->downloadButton, Qt::LeftButton);
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    QTest::mouseClick(window->connectButton, Qt::LeftButton); // disconnects
    ASSERT_FALSE(session->isOpen());

    const auto renamed = [](const char *object, const char *name) {
        return Heard{object, QAccessible::NameChanged, name, {}};
    };
    EXPECT_EQ(heardOf("linkStatePanel"),
              (std::vector<Heard>{
                  renamed("linkStatePanel", "Link to the timing system: Connected"),
                  renamed("linkStatePanel", "Link to the timing system: Not Connected")}));
    EXPECT_EQ(heardOf("downloadStatus"),
              (std::vector<Heard>{renamed("downloadStatus", "Download progress: File 1 of 2"),
                                  renamed("downloadStatus", "Download progress: File 2 of 2"),
                                  renamed("downloadStatus", "Download progress")}));
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(window->linkStatePanel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->role(), QAccessible::StatusBar) << "a screen reader's status key reads it";
}

} // namespace
