/*
 * Checks the main window's start state, captions, control names and failure boxes, then the port
 * setup dialog. The tests work on windows and a session that the shared fixture builds, and read
 * the results from the widgets, the session's port number and the fixture's `dialogs` recorder.
 * Message boxes land in `dialogs.messages`, and a dialog opened by a click is handed to
 * `dialogs.onModal` while it shows. What happens inside a dialog is therefore scripted before the
 * click that opens it. Positions and sizes are exact pixels, so a layout change has to be made
 * here too.
 */
#include "ShellFixture.h"
#include "StatisticsWindow.h"
#include "Widgets.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace varrow;
using namespace varrow::ui;

namespace {

class WindowTest : public test::ShellFixture
{
};

TEST_F(WindowTest, MainWindowStartsInItsDesignState)
{
    // The window is not shown in this test: everything below is set by construction alone.
    // geometry() counts from the corner of the parent widget, not from the screen.
    MainWindow &f = *window;
    EXPECT_EQ(f.windowTitle(), "Varrow Connect");
    EXPECT_EQ(f.size(), QSize(785, 540));
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "the window cannot be resized";
    EXPECT_EQ(test::backgroundOf(&f), QColor(255, 255, 0));
    EXPECT_EQ(session->portNumber(), 0);
    EXPECT_FALSE(session->isOpen());

    EXPECT_EQ(f.connectGroup->title(), "Connect");
    EXPECT_EQ(f.connectGroup->geometry(), QRect(15, 16, 410, 233));
    EXPECT_EQ(f.raceDataGroup->title(), "Race Data");
    EXPECT_EQ(f.raceDataGroup->geometry(), QRect(440, 16, 319, 506));
    EXPECT_EQ(f.setupGroup->title(), "Setup");
    EXPECT_EQ(f.setupGroup->geometry(), QRect(15, 263, 410, 259));

    EXPECT_EQ(f.linkStatePanel->text(), "Not Connected");
    // Compared with the running application's palette, not a fixed colour, because the button
    // colour differs from one system style to another.
    EXPECT_EQ(test::backgroundOf(f.linkStatePanel),
              QApplication::palette().color(QPalette::Button));
    // A braced list in a range-for needs a single element type, so each pointer is cast to QLabel
    // *.
    for (QLabel *l :
         {static_cast<QLabel *>(f.versionLabel), static_cast<QLabel *>(f.serialNumberLabel),
          static_cast<QLabel *>(f.connectDateLabel), static_cast<QLabel *>(f.connectTimeLabel),
          static_cast<QLabel *>(f.settingLabel(link::Setting::Printer)),
          static_cast<QLabel *>(f.settingLabel(link::Setting::AutoReset))})
        EXPECT_EQ(l->text(), "N/C") << l->objectName().toStdString();

    struct ButtonState
    {
        QPushButton *button;
        const char *caption;
        QRect place;
        bool enabled;
        const char *hint;
    };
    // text() returns the caption with its & mnemonic mark, so the mark is part of the expected
    // string. Download is the one button here that starts disabled.
    const ButtonState buttons[] = {
        {f.connectButton, "&Connect", {32, 175, 85, 41}, true, "Connect to Halvex"},
        {f.setupButton, "Set&up", {129, 175, 85, 41}, true, "Change Communication Port"},
        {f.exitButton, "E&xit", {309, 175, 85, 41}, true, ""},
        {f.downloadButton, "&Download", {15, 42, 78, 40}, false, "Download Race Files from Halvex"},
        {f.deleteButton,
         "De&lete",
         {15, 88, 78, 40},
         true,
         "Delete Selected Race File from Computer"},
        {f.mergeButton, "&Merge", {15, 134, 78, 40}, true, "Merge Race Files to a Single File"},
        {f.openButton, "&Open", {15, 180, 78, 40}, true, "View Race Statistic File"},
        {f.exportButton,
         "&Export",
         {15, 226, 78, 40},
         true,
         "Convert Race Statistic File to Excel Format"},
        {f.settingsButton,
         "Se&ttings",
         {300, 203, 94, 42},
         true,
         "Get Varrow Settings from Halvex"},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_EQ(b.button->geometry(), b.place);
        EXPECT_EQ(b.button->isEnabled(), b.enabled);
        EXPECT_EQ(b.button->toolTip(), b.hint);
    }
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for every
    // child of a window not yet shown, and would prove nothing.
    EXPECT_TRUE(f.diagnosticsButton->isHidden())
        << "Diagnostics stays hidden until a firmware allows it";
    EXPECT_TRUE(f.twoLanePanel->isHidden());
    EXPECT_TRUE(f.singleLanePanel->isHidden());
    EXPECT_TRUE(f.mergeHint->isHidden());
    EXPECT_EQ(f.raceFileList->geometry(), QRect(106, 42, 200, 431));
}

TEST_F(WindowTest, CaptionsAreNotCutOff)
{
    window->show();
    for (auto *label : window->findChildren<QLabel *>()) {
        // The secondary windows are children too; their own tests look at their captions.
        if (label->text().isEmpty() || label == window->linkStatePanel
            || label->window() != window.get())
            continue;
        // Measured with the label's own font, so the result depends on the fonts of the machine
        // that runs the test.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_GE(label->width(), needed) << label->objectName().toStdString();
        // QRect::right() is x + width - 1: a label at x 300 and 110 wide ends at 409 in a group
        // 410 wide.
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width())
            << label->objectName().toStdString() << " runs past its group";
    }
}

// Every control the windows make is found by a name that says what it is: a word in
// lower camel case (no number standing in for a name), and no two alike in one window.
TEST_F(WindowTest, EveryControlHasANameThatSaysWhatItIs)
{
    // Lives on the stack with the main window as parent. It is destroyed at the end of the test,
    // before the fixture's window, and takes itself off the parent's child list, so it is not
    // deleted twice.
    StatisticsWindow statistics(docs.path(), {}, u'.', docs.path(), window.get());
    // Picks the kinds of object that need a name; helpers such as scroll bars and viewports fall
    // through and may stay unnamed. qobject_cast works only for classes that carry Q_OBJECT, while
    // dynamic_cast asks just for a polymorphic type.
    const auto isControl = [](const QObject *o) {
        // A spin box's text field is part of the spin box, not a control of its own.
        if (qobject_cast<const QAbstractSpinBox *>(o->parent()))
            return false;
        return qobject_cast<const QPushButton *>(o) || qobject_cast<const QCheckBox *>(o)
               || qobject_cast<const QLabel *>(o) || qobject_cast<const QAbstractSpinBox *>(o)
               || qobject_cast<const QLineEdit *>(o) || qobject_cast<const QListView *>(o)
               || qobject_cast<const QTableView *>(o) || qobject_cast<const QGroupBox *>(o)
               || qobject_cast<const QTabBar *>(o) || qobject_cast<const QProgressBar *>(o)
               || qobject_cast<const QTimer *>(o) || dynamic_cast<const FilledBox *>(o)
               || dynamic_cast<const LayoutPanel *>(o);
    };
    // "sharePortEdit" matches as share, Port, Edit. "edit2", "Edit" and the empty name of an
    // object nobody named all fail.
    const QRegularExpression word(QStringLiteral("^[a-z]+([A-Z][a-z]*)*$"));
    const QWidget *windows[] = {window.get(), setup.get(), diagnostics.get(), viewer.get(),
                                &statistics};
    for (const QWidget *w : windows) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        // The window's own name goes in first, so it follows the same pattern and no control may
        // repeat it.
        QStringList names{w->objectName()};
        for (const QObject *o : w->findChildren<QObject *>()) {
            const auto *widget = qobject_cast<const QWidget *>(o);
            // findChildren() is recursive and also returns the contents of secondary windows
            // parented to this one, so a widget counts only where window() is `w`. A timer has no
            // window() and counts only as a direct child.
            const bool inThisWindow = widget ? widget->window() == w : o->parent() == w;
            if (inThisWindow && isControl(o))
                names << o->objectName();
        }
        // Guards against an empty pass: besides the window's own name, at least three controls
        // must have been found.
        EXPECT_GT(names.size(), 3);
        for (const QString &name : names)
            EXPECT_TRUE(word.match(name).hasMatch()) << '"' << name.toStdString() << '"';
        const qsizetype all = names.size();
        // Two equal names among ten leave nine, so any loss of length means a duplicate.
        names.removeDuplicates();
        EXPECT_EQ(names.size(), all) << "two controls of one window share a name";
    }
}

// Every window shows a failure of the core the same way, by its kind.
TEST_F(WindowTest, AFailureIsShownInTheBoxOfItsKind)
{
    struct Case
    {
        Failure failure;
        QString caption;
        MsgIcon icon;
    };
    // The kind decides caption and icon together: a missing response and a refusal give "Error"
    // with the Error icon, a runtime failure gives the program's title with the Stop icon.
    const Case cases[] = {
        {{FailureKind::NoResponse, "No Response from Halvex"}, "Error", MsgIcon::Error},
        {refusal("Error Merging Files! File Mismatch."), "Error", MsgIcon::Error},
        {runtimeFailure("Unable to delete /s/a.txt: Permission denied"), "Varrow Connect",
         MsgIcon::Stop},
    };
    for (const Case &c : cases) {
        // Emptied for each case, so that the single message expected below comes from this call.
        dialogs.messages.clear();
        showFailure(window.get(), c.failure);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].text, c.failure.text);
        EXPECT_EQ(dialogs.messages[0].caption, c.caption);
        EXPECT_EQ(dialogs.messages[0].icon, c.icon);
        EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::Ok);
    }
}

TEST_F(WindowTest, ExitClosesTheWindowOnce)
{
    window->show();
    QTest::mouseClick(window->exitButton, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "closing with the link closed says nothing";
}

// ---- Port setup dialog ------------------------------------------------------------

class SetupDialogTest : public test::ShellFixture
{
  protected:
    // Opens the dialog from the Setup button, runs `inside` while it shows.
    void openSetup(const std::function<void(PortSetupDialog &)> &inside)
    {
        // The click returns only after `inside` has run, so callers can check the session right
        // after openSetup(). The cast is unchecked and relies on the Setup button opening a
        // PortSetupDialog.
        dialogs.onModal = [&](QDialog &d) { inside(static_cast<PortSetupDialog &>(d)); };
        QTest::mouseClick(window->setupButton, Qt::LeftButton);
    }
};

TEST_F(SetupDialogTest, LaysOutItsControls)
{
    EXPECT_EQ(setup->windowTitle(), "Setup");
    // Rows for the share port and the Live interval between the port number and the buttons.
    EXPECT_EQ(setup->size(), QSize(291, 171 + 40));
    EXPECT_EQ(setup->portEdit->geometry(), QRect(151, 31, 97, 25));
    EXPECT_EQ(setup->sharePortEdit->geometry(), QRect(151, 66, 97, 25));
    EXPECT_EQ(setup->sharePortEdit->maxLength(), 5);
    EXPECT_EQ(setup->liveIntervalEdit->geometry(), QRect(151, 111, 97, 25));
    EXPECT_EQ(setup->saveButton->geometry(), QRect(55, 151, 75, 37));
    EXPECT_EQ(setup->portEdit->maxLength(), 3);
    EXPECT_EQ(setup->portEdit->toolTip(), "Halvex COM Port");
    EXPECT_EQ(setup->saveButton->text(), "&Save");
    EXPECT_EQ(setup->cancelButton->text(), "&Cancel");
    // QDialog makes its push buttons auto-default unless told otherwise, and Enter would then
    // press Save.
    EXPECT_FALSE(setup->saveButton->isDefault());
    EXPECT_FALSE(setup->saveButton->autoDefault());
}

TEST_F(SetupDialogTest, SaveStoresOnlyANonZeroNumber)
{
    struct Case
    {
        int before;
        const char *typed;
        int after;
    };
    // Zero stands for no number: empty text, "0" and "000" leave the earlier number alone. "007"
    // is stored as 7, and 999 is the largest number a field of three characters can take.
    const Case cases[] = {
        {0, "", 0}, {5, "", 5}, {5, "0", 5}, {5, "000", 5}, {0, "007", 7}, {3, "999", 999},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        session->setPortNumber(c.before);
        openSetup([&](PortSetupDialog &d) {
            // The dialog opens with the known number in its field. With at most three characters
            // allowed, leftover text would mix with the typed digits or block them.
            d.portEdit->clear();
            QTest::keyClicks(d.portEdit, c.typed);
            QTest::mouseClick(d.saveButton, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible()) << "Save closes the dialog";
        });
        EXPECT_EQ(session->portNumber(), c.after);
    }
    // Empty or zero input closes the dialog silently, unlike text that is no number.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SetupDialogTest, CancelLeavesThePortNumber)
{
    session->setPortNumber(4);
    openSetup([&](PortSetupDialog &d) {
        d.portEdit->setText("12");
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(session->portNumber(), 4);
}

TEST_F(SetupDialogTest, KeyFilterLetsOnlyDigitsBackspaceAndTabThrough)
{
    openSetup([&](PortSetupDialog &d) {
        d.portEdit->clear();
        // Only the 1 gets in. The later "234" adds 2 and 3, and the 4 meets the limit of three
        // characters, leaving "123".
        QTest::keyClicks(d.portEdit, "1a -");
        QTest::keyClick(d.portEdit, Qt::Key_Return);
        // Unfiltered, Escape would reject a QDialog and close it.
        QTest::keyClick(d.portEdit, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()) << "Enter and Escape press neither button";
        QTest::keyClicks(d.portEdit, "234");
        EXPECT_EQ(d.portEdit->text(), "123") << "a fourth digit is refused";
        QTest::keyClick(d.portEdit, Qt::Key_Backspace);
        EXPECT_EQ(d.portEdit->text(), "12");
    });
    // The filter function is also asked directly; '\r' and 27 are the characters of Enter and
    // Escape.
    for (char c : {'a', ' ', '-', '\r', char(27)})
        EXPECT_FALSE(PortSetupDialog::acceptsKey(QChar(c))) << int(c);
    for (char c : {'0', '9', '\b', '\t'})
        EXPECT_TRUE(PortSetupDialog::acceptsKey(QChar(c))) << int(c);
    // The low byte of 0x0131 is 0x31, the digit '1', so a filter that cut the character down to
    // eight bits would let it through.
    EXPECT_FALSE(PortSetupDialog::acceptsKey(QChar(0x0131))) << "no character above 255";
}

TEST_F(SetupDialogTest, ShowsTheKnownNumberAndKeepsItsTextOtherwise)
{
    openSetup([&](PortSetupDialog &d) {
        d.portEdit->setText("12");
        QTest::mouseClick(d.saveButton, Qt::LeftButton);
    });
    openSetup([&](PortSetupDialog &d) { EXPECT_EQ(d.portEdit->text(), "12"); });

    // With 0 in the session there is no number to show. The same dialog object is opened again, so
    // the 12 from the earlier opening is still in its field.
    session->setPortNumber(0);
    openSetup([&](PortSetupDialog &d) {
        EXPECT_EQ(d.portEdit->text(), "12") << "the field keeps its text";
    });
}

TEST_F(SetupDialogTest, PastedTextThatIsNoNumberIsReportedAndTheDialogStays)
{
    // Starting from 6 shows that a failed Save stores nothing, not even the leading 1 of "1a".
    session->setPortNumber(6);
    openSetup([&](PortSetupDialog &d) {
        d.portEdit->setText("1a"); // pasted: the key filter never saw it
        QTest::mouseClick(d.saveButton, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "'1a' is not a valid integer value");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Stop);
    EXPECT_EQ(session->portNumber(), 6);
}

} // namespace
