#include "ShellFixture.h"
#include "Widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace varrow;
using namespace varrow::ui;

namespace {

class WindowTest : public test::ShellFixture
{
};

TEST_F(WindowTest, MainWindowStartsInItsDesignState)
{
    MainWindow &f = *form1;
    EXPECT_EQ(f.windowTitle(), "Varrow Connect");
    EXPECT_EQ(f.size(), QSize(785, 540));
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "the window cannot be resized";
    EXPECT_EQ(panelColour(&f), QColor(255, 255, 0));
    EXPECT_EQ(f.comport, 0);
    EXPECT_FALSE(f.link().isOpen());

    EXPECT_EQ(f.GroupBox1->title(), "Connect");
    EXPECT_EQ(f.GroupBox1->geometry(), QRect(15, 16, 410, 233));
    EXPECT_EQ(f.GroupBox2->title(), "Race Data");
    EXPECT_EQ(f.GroupBox2->geometry(), QRect(440, 16, 319, 506));
    EXPECT_EQ(f.GroupBox3->title(), "Setup");
    EXPECT_EQ(f.GroupBox3->geometry(), QRect(15, 263, 410, 259));

    EXPECT_EQ(f.Panel2->text(), "Not Connected");
    EXPECT_EQ(panelColour(f.Panel2), QApplication::palette().color(QPalette::Button));
    for (QLabel *l : {static_cast<QLabel *>(f.Version), static_cast<QLabel *>(f.SerialNumber),
                      static_cast<QLabel *>(f.Date), static_cast<QLabel *>(f.Time),
                      static_cast<QLabel *>(f.printer), static_cast<QLabel *>(f.AutoRst)})
        EXPECT_EQ(l->text(), "N/C") << l->objectName().toStdString();

    struct ButtonState
    {
        QPushButton *button;
        const char *caption;
        QRect place;
        bool enabled;
        const char *hint;
    };
    const ButtonState buttons[] = {
        {f.Button9, "Connect", {32, 175, 85, 41}, true, "Connect to Halvex"},
        {f.Button10, "Setup", {129, 175, 85, 41}, true, "Change Communication Port"},
        {f.Button4, "Exit", {309, 175, 85, 41}, true, ""},
        {f.Button7, "Download", {15, 42, 78, 40}, false, "Download Race Files from Halvex"},
        {f.Button3, "Delete", {15, 88, 78, 40}, true, "Delete Selected Race File from Computer"},
        {f.Button11, "Merge", {15, 134, 78, 40}, true, "Merge Race Files to a Single File"},
        {f.Button12, "Open", {15, 180, 78, 40}, true, "View Race Statistic File"},
        {f.Button5,
         "Export",
         {15, 226, 78, 40},
         true,
         "Convert Race Statistic File to Excel Format"},
        {f.Button1, "Settings", {300, 203, 94, 42}, true, "Get Varrow Settings from Halvex"},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_EQ(b.button->geometry(), b.place);
        EXPECT_EQ(b.button->isEnabled(), b.enabled);
        EXPECT_EQ(b.button->toolTip(), b.hint);
    }
    EXPECT_TRUE(f.Button2->isHidden()) << "Diagnostics stays hidden until a firmware allows it";
    EXPECT_TRUE(f.Panel1->isHidden());
    EXPECT_TRUE(f.Panel3->isHidden());
    EXPECT_TRUE(f.Label36->isHidden());
    EXPECT_EQ(f.FileListBox2->geometry(), QRect(106, 42, 200, 431));
}

TEST_F(WindowTest, CaptionsAreNotCutOff)
{
    form1->show();
    for (auto *label : form1->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label == form1->Panel2)
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_GE(label->width(), needed) << label->objectName().toStdString();
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width())
            << label->objectName().toStdString() << " runs past its group";
    }
}

TEST_F(WindowTest, ExitClosesTheWindowOnce)
{
    form1->show();
    QTest::mouseClick(form1->Button4, Qt::LeftButton);
    EXPECT_FALSE(form1->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "closing with the link closed says nothing";
}

// ---- Port setup dialog ------------------------------------------------------------

class SetupDialogTest : public test::ShellFixture
{
  protected:
    // Opens the dialog from the Setup button, runs `inside` while it shows.
    void openSetup(const std::function<void(PortSetupDialog &)> &inside)
    {
        dialogs.onModal = [&](QDialog &d) { inside(static_cast<PortSetupDialog &>(d)); };
        QTest::mouseClick(form1->Button10, Qt::LeftButton);
    }
};

TEST_F(SetupDialogTest, LaysOutItsControls)
{
    EXPECT_EQ(form2->windowTitle(), "Setup");
    EXPECT_EQ(form2->size(), QSize(291, 136));
    EXPECT_EQ(form2->Edit1->geometry(), QRect(151, 31, 97, 25));
    EXPECT_EQ(form2->Edit1->maxLength(), 3);
    EXPECT_EQ(form2->Edit1->toolTip(), "Halvex COM Port");
    EXPECT_EQ(form2->Button1->text(), "Save");
    EXPECT_EQ(form2->Button2->text(), "Cancel");
    EXPECT_FALSE(form2->Button1->isDefault());
    EXPECT_FALSE(form2->Button1->autoDefault());
}

TEST_F(SetupDialogTest, SaveStoresOnlyANonZeroNumber)
{
    struct Case
    {
        int before;
        const char *typed;
        int after;
    };
    const Case cases[] = {
        {0, "", 0}, {5, "", 5}, {5, "0", 5}, {5, "000", 5}, {0, "007", 7}, {3, "999", 999},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        form1->comport = c.before;
        openSetup([&](PortSetupDialog &d) {
            d.Edit1->clear();
            QTest::keyClicks(d.Edit1, c.typed);
            QTest::mouseClick(d.Button1, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible()) << "Save closes the dialog";
        });
        EXPECT_EQ(form1->comport, c.after);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SetupDialogTest, CancelLeavesThePortNumber)
{
    form1->comport = 4;
    openSetup([&](PortSetupDialog &d) {
        d.Edit1->setText("12");
        QTest::mouseClick(d.Button2, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(form1->comport, 4);
}

TEST_F(SetupDialogTest, KeyFilterLetsOnlyDigitsBackspaceAndTabThrough)
{
    openSetup([&](PortSetupDialog &d) {
        d.Edit1->clear();
        QTest::keyClicks(d.Edit1, "1a -");
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        QTest::keyClick(d.Edit1, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()) << "Enter and Escape press neither button";
        QTest::keyClicks(d.Edit1, "234");
        EXPECT_EQ(d.Edit1->text(), "123") << "a fourth digit is refused";
        QTest::keyClick(d.Edit1, Qt::Key_Backspace);
        EXPECT_EQ(d.Edit1->text(), "12");
    });
    for (char c : {'a', ' ', '-', '\r', char(27)})
        EXPECT_FALSE(PortSetupDialog::Edit1KeyPress(QChar(c))) << int(c);
    for (char c : {'0', '9', '\b', '\t'})
        EXPECT_TRUE(PortSetupDialog::Edit1KeyPress(QChar(c))) << int(c);
    EXPECT_FALSE(PortSetupDialog::Edit1KeyPress(QChar(0x0131))) << "no character above 255";
}

TEST_F(SetupDialogTest, ShowsTheKnownNumberAndKeepsItsTextOtherwise)
{
    openSetup([&](PortSetupDialog &d) {
        d.Edit1->setText("12");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    openSetup([&](PortSetupDialog &d) { EXPECT_EQ(d.Edit1->text(), "12"); });

    form1->comport = 0;
    openSetup([&](PortSetupDialog &d) {
        EXPECT_EQ(d.Edit1->text(), "12") << "the field keeps its text";
    });
}

TEST_F(SetupDialogTest, PastedTextThatIsNoNumberIsReportedAndTheDialogStays)
{
    form1->comport = 6;
    openSetup([&](PortSetupDialog &d) {
        d.Edit1->setText("1a"); // pasted: the key filter never saw it
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "'1a' is not a valid integer value");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Stop);
    EXPECT_EQ(form1->comport, 6);
}

} // namespace
