// The shortcut input against a real X server with a window manager: keys come from xdotool as a
// user types them, Print Screen included.
#include "widget2/ShortcutInput.h"

#include "support/ChildProcess.h"
#include "support/WindowManagerSession.h"

#include "InputTestSupport.h"
#include "ShortcutTestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using JuxWidget2::ShortcutInput;
using widget2test::MessageBoxAnswer;
using widget2test::ShortcutLog;
using widget2test::TemporaryRegistry;

namespace {

void xdotool(const QStringList& args)
{
    velmo::test::runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 10000);
}

// xdotool ends once the server has taken its keys: a round trip hands this process all it sent
// for them, so a key answered twice would show now.
void handled()
{
    QGuiApplication::sync();
}

// A window with a text field first and the shortcut input after it; Tab from the field begins
// listening.
class ShortcutWindow
{
public:
    ShortcutWindow()
    {
        window.setWindowTitle(QStringLiteral("shortcut input test"));
        auto* layout = new QVBoxLayout(&window);
        field = new QLineEdit;
        input = new ShortcutInput;
        layout->addWidget(field);
        layout->addWidget(input);
        window.resize(300, 120);
        window.show();
        window.activateWindow();
        activated = QTest::qWaitForWindowActive(&window, 5000);
        field->setFocus();
    }

    bool tabIntoInput()
    {
        xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
        return QTest::qWaitFor([this] { return input->isListening(); }, 5000);
    }

    QWidget window;
    QLineEdit* field = nullptr;
    ShortcutInput* input = nullptr;
    bool activated = false;
};

// Openbox's default configuration grabs Print Screen (and runs scrot): a grabbed key never
// reaches any window. The suite runs its own openbox without key bindings.
class ShortcutInputX11 : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (velmo::test::WindowManagerSession::windowManagerRuns()) {
            s_foreignWindowManager = true;
            return;
        }
        s_config = new QTemporaryDir;
        const QString rc = s_config->filePath(QStringLiteral("rc.xml"));
        QFile file(rc);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">"
                   "<keyboard></keyboard></openbox_config>\n");
        file.close();
        s_openbox = new QProcess;
        s_openbox->start(QStringLiteral("openbox"),
                         {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), rc});
        ASSERT_TRUE(s_openbox->waitForStarted(5000)) << "openbox is missing (scripts/deps/test/base.txt)";
        ASSERT_TRUE(QTest::qWaitFor([] { return velmo::test::WindowManagerSession::windowManagerRuns(); }, 10000));
        ASSERT_TRUE(velmo::test::WindowManagerSession::takesNewWindows());
    }

    static void TearDownTestSuite()
    {
        if (s_openbox) {
            s_openbox->terminate();
            if (!s_openbox->waitForFinished(5000)) {
                s_openbox->kill();
                s_openbox->waitForFinished(2000);
            }
            delete s_openbox;
            s_openbox = nullptr;
        }
        delete s_config;
        s_config = nullptr;
    }

    static QProcess* s_openbox;
    static QTemporaryDir* s_config;
    static bool s_foreignWindowManager;
};

QProcess* ShortcutInputX11::s_openbox = nullptr;
QTemporaryDir* ShortcutInputX11::s_config = nullptr;
bool ShortcutInputX11::s_foreignWindowManager = false;

} // namespace

TEST_F(ShortcutInputX11, TypedChordIsCommittedAndListeningGoesOn)
{
    ShortcutWindow w;
    ASSERT_TRUE(w.activated);
    ShortcutLog log(w.input);
    ASSERT_TRUE(w.tabIntoInput());
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.entries.size() >= 3; }, 5000));
    handled();
    EXPECT_EQ(log.entries, QStringList({"listening", "changed Ctrl+A", "edited Ctrl+A"}));
    EXPECT_EQ(w.input->displayedText(), QStringLiteral("Ctrl + A"));
    EXPECT_TRUE(w.input->isListening());

    w.field->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.input->isListening(); }, 5000));
    handled();
    EXPECT_EQ(log.entries.count(QStringLiteral("idle")), 1) << "focus leaving ends listening once";
}

TEST_F(ShortcutInputX11, SimpleKeyQuestionCancelKeepsTheOldValue)
{
    ShortcutWindow w;
    ASSERT_TRUE(w.activated);
    w.input->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_Q));
    w.input->setAllowSimpleKey(false);
    ASSERT_TRUE(w.tabIntoInput());
    MessageBoxAnswer answer(QMessageBox::Cancel);
    xdotool({QStringLiteral("key"), QStringLiteral("a")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.asked == 1; }, 5000));
    handled();
    EXPECT_EQ(answer.asked, 1);
    EXPECT_EQ(w.input->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_FALSE(w.input->isListening());
}

TEST_F(ShortcutInputX11, PrintScreenAsksOnceThenCommitsOncePerPress)
{
    if (s_foreignWindowManager) {
        GTEST_SKIP() << "a window manager of another session runs and may grab Print Screen";
    }
    TemporaryRegistry registry;
    ShortcutWindow w;
    ASSERT_TRUE(w.activated);
    QSignalSpy edited(w.input, &ShortcutInput::sigKeySequenceEdited);
    ASSERT_TRUE(w.tabIntoInput());
    {
        MessageBoxAnswer answer(QMessageBox::Yes);
        xdotool({QStringLiteral("key"), QStringLiteral("Print")});
        ASSERT_TRUE(QTest::qWaitFor([&] { return edited.count() == 1; }, 5000));
        handled();
        EXPECT_EQ(answer.asked, 1);
    }
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(w.input->keySequence(), QKeySequence(Qt::Key_Print));
    EXPECT_EQ(registry.printScreenValue().toInt(), 0);
    ASSERT_TRUE(registry.printScreenValue().isValid());

    // Held long enough for the server's auto-repeat: still one commit, and no second question.
    MessageBoxAnswer noQuestion(QMessageBox::No);
    const bool ready = QTest::qWaitFor([&] { return w.input->isListening() && w.input->hasFocus(); }, 5000);
    ASSERT_TRUE(ready) << "listening " << w.input->isListening() << ", focus " << w.input->hasFocus()
                       << ", active window " << (QApplication::activeWindow() == &w.window);
    xdotool({QStringLiteral("keydown"), QStringLiteral("Print"), QStringLiteral("sleep"), QStringLiteral("1"),
             QStringLiteral("keyup"), QStringLiteral("Print")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return edited.count() >= 2; }, 5000));
    handled();
    EXPECT_EQ(edited.count(), 2);
    EXPECT_EQ(noQuestion.asked, 0);
}
