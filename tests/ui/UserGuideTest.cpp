// F1 opens the user guide in the system's browser from every window, the modal ones
// included; where the guide is looked for; and what the operator is told when it cannot be
// opened.
#include "UserGuide.h"
#include "ShellFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace varrow::test {
namespace {

ui::Application &application()
{
    return *static_cast<ui::Application *>(QCoreApplication::instance());
}

class UserGuideTest : public ShellFixture
{
  protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        application().setProgramFolder({});
        ShellFixture::TearDown();
    }

    // F1 where the keyboard is in `w`: its focused control, or the window itself.
    static void pressF1(QWidget &w)
    {
        QWidget *focus = w.focusWidget();
        QTest::keyClick(focus ? focus : &w, Qt::Key_F1);
    }
};

// The program in the build tree finds the guide the build made beside it. A secondary window
// is modal: F1 there has to reach the guide all the same.
TEST_F(UserGuideTest, F1InEveryWindowOpensTheGuide)
{
    application().setProgramFolder(QStringLiteral(VARROW_PROGRAM_FOLDER));
    struct Case
    {
        const char *button; // opens the secondary window; nullptr: the main window
        const char *window; // the object name of the window F1 is pressed in
    };
    const Case cases[] = {
        {nullptr, "mainWindow"},
        {"setupButton", "portSetupDialog"},
        {"statisticsButton", "statisticsWindow"},
        {"checkButton", "runCheckWindow"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        dialogs.urlsOpened.clear();
        dialogs.modalsRun.clear();
        QString pressedIn;
        if (c.button) {
            dialogs.onModal = [&](QDialog &modal) {
                pressedIn = modal.objectName();
                pressF1(modal);
            };
            control<QPushButton>(c.button)->click();
            dialogs.onModal = nullptr;
        } else {
            pressedIn = window->objectName();
            pressF1(*window);
        }
        EXPECT_EQ(pressedIn, QString::fromLatin1(c.window));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join('\n').toStdString();
        ASSERT_EQ(dialogs.urlsOpened.size(), 1);
        const QUrl &url = dialogs.urlsOpened.constFirst();
        ASSERT_TRUE(url.isLocalFile()) << url.toString().toStdString();
        const QFileInfo page(url.toLocalFile());
        EXPECT_TRUE(page.isFile()) << page.filePath().toStdString();
        EXPECT_EQ(page.suffix(), "html");
        EXPECT_TRUE(page.absoluteFilePath().startsWith(
            QDir(QStringLiteral(VARROW_PROGRAM_FOLDER)).absolutePath() + '/'));
    }
}

// Where the guide is looked for: beside the program first, then the installed doc folder
// beside the program's bin; when none is found, or no browser takes it, a box says so.
TEST_F(UserGuideTest, F1OpensTheFirstGuideFoundOrSaysWhyNot)
{
    const QString beside = QStringLiteral("bin/" VARROW_GUIDE_FOLDER "/" VARROW_GUIDE_PAGE);
    const QString installed = QStringLiteral(VARROW_GUIDE_DOC_FOLDER "/" VARROW_GUIDE_PAGE);
    struct Case
    {
        const char *name;
        QStringList pages; // the guide pages in the installation tree
        bool browserOpens; // what the system answers when handed the page
        QString opened;    // the page handed to the browser, or none
        QString boxStarts; // the failure box's text, or none
    };
    const Case cases[] = {
        {"installed", {installed}, true, installed, {}},
        {"beside and installed", {installed, beside}, true, beside, {}},
        {"nowhere", {}, true, {}, "Unable to find the user guide."},
        {"no browser", {installed}, false, installed, "Unable to open the user guide "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir tree;
        QDir().mkpath(tree.filePath("bin"));
        for (const QString &page : c.pages) {
            QDir().mkpath(QFileInfo(tree.filePath(page)).path());
            tree.writeFile(page, "<!DOCTYPE html><title>User guide</title>");
        }
        application().setProgramFolder(tree.filePath("bin"));
        dialogs.messages.clear();
        dialogs.urlsOpened.clear();
        dialogs.browserOpens = c.browserOpens;

        pressF1(*window);

        if (c.opened.isEmpty()) {
            EXPECT_TRUE(dialogs.urlsOpened.isEmpty());
        } else {
            ASSERT_EQ(dialogs.urlsOpened.size(), 1);
            EXPECT_EQ(dialogs.urlsOpened.constFirst(),
                      QUrl::fromLocalFile(QDir::cleanPath(tree.filePath(c.opened))));
        }
        if (c.boxStarts.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(dialogs.messages.size(), 1);
        const ui::Message &box = dialogs.messages.constFirst();
        EXPECT_EQ(box.icon, ui::MsgIcon::Stop);
        EXPECT_TRUE(box.text.startsWith(c.boxStarts)) << box.text.toStdString();
        // The box names the places, as the operator's system writes them.
        const QStringList named =
            c.opened.isEmpty() ? QStringList{beside, installed} : QStringList{c.opened};
        for (const QString &place : named)
            EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(tree.filePath(place))))
                << box.text.toStdString();
    }
}

} // namespace
} // namespace varrow::test
