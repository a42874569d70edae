// The settings pages against a real X server: on the actions page a key another X client holds
// turns the row's icon red, a click after that client let go takes the key, and typing the key
// runs the action; a click on a variable's description in the save-variable reference puts the
// variable's name on the X clipboard.
#include "config/ConfWidgetActions.h"
#include "config/ManualSaveVarHelpDialog.h"
#include "config/ManualSaveVarRow.h"
#include "config/JuxActionsWidget.h"
#include "configuration/ConfStorage.h"
#include "configuration/KeySequenceEdit.h"
#include "actions/VelmoAction.h"
#include "actions/VelmoActionManage.h"
#include "platform/desktop/QxtGlobalShortcut.h"

#include "XTestInput.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr quint32 kControlL = 0xffe3;
constexpr quint32 kShiftL = 0xffe1;
constexpr quint32 kF11 = 0xffc8;
// Generous: on a loaded machine input takes a while to go round the X server.
constexpr int kDeadlineMs = 30000;

class UserActionHotkeyX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xtest.isOpen());
        store.setLocalSaveFile(dir.filePath(QStringLiteral("VelmoConfig.json")));
        VelmoActionManage::useStore(&store);
        manage = VelmoActionManage::instance();
    }
    void TearDown() override
    {
        page.reset();
        host.reset();
        VelmoActionManage::release();
        VelmoActionManage::useStore(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int state(JuxActionsWidget* row) const { return row->stateAction()->property("HotkeyState").toInt(); }

    XTestInput xtest;
    QTemporaryDir dir;
    ConfStorage store;
    VelmoActionManage* manage = nullptr;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<ZuvConf::ConfWidgetActions> page;
};

} // namespace

TEST_F(UserActionHotkeyX11, AHeldKeyTurnsRedAndAClickAfterItsReleaseTakesIt)
{
    store.createDynamicConf(QStringLiteral("Action.Mine"),
                            QJsonObject{{"title", "Mine"}, {"script", "1 + 1"}, {"index", 5000}}, nullptr);
    host = std::make_unique<QWidget>();
    page = std::make_unique<ZuvConf::ConfWidgetActions>(nullptr, host.get());
    QCoreApplication::processEvents();
    JuxActionsWidget* row = nullptr;
    for (JuxActionsWidget* r : page->rows()) {
        if (r->confKey() == QLatin1String("Action.Mine")) {
            row = r;
        }
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(state(row), int(QxtGlobalShortcut::StateNone));

    // Another X client takes Ctrl+Shift+F11 first.
    const quint8 keycode = xtest.keycode(kF11);
    ASSERT_NE(keycode, 0);
    const uint16_t mods = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT;
    xcb_generic_error_t* error = xcb_request_check(
        xtest.conn(), xcb_grab_key_checked(xtest.conn(), 0, xtest.root(), mods, keycode, XCB_GRAB_MODE_ASYNC,
                                           XCB_GRAB_MODE_ASYNC));
    ASSERT_EQ(error, nullptr);

    row->keyEdit()->setKeySequence(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state(row) == QxtGlobalShortcut::StateFailed; }, kDeadlineMs));
    EXPECT_TRUE(row->stateAction()->isEnabled());

    xcb_ungrab_key(xtest.conn(), keycode, xtest.root(), mods);
    xtest.sync();
    row->stateAction()->trigger();
    EXPECT_EQ(state(row), int(QxtGlobalShortcut::StateRegistered));

    VelmoAction* action = nullptr;
    for (VelmoAction* a : manage->getActions()) {
        if (a->confKey() == QLatin1String("Action.Mine")) {
            action = a;
        }
    }
    ASSERT_NE(action, nullptr);
    QSignalSpy ran(action->menuAction(), &QAction::triggered);
    xtest.key(kControlL, true);
    xtest.key(kShiftL, true);
    xtest.key(kF11, true);
    xtest.key(kF11, false);
    xtest.key(kShiftL, false);
    xtest.key(kControlL, false);
    xtest.sync();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() == 1; }, kDeadlineMs));
    EXPECT_EQ(store.get<QJsonObject>(QStringLiteral("Action.Mine")).value("shortCut").toString(),
              QStringLiteral("Ctrl+Shift+F11"));
}

TEST(SaveVariableHelpX11, ClickingADescriptionPutsTheNameOnTheClipboard)
{
    XTestInput xtest;
    ASSERT_TRUE(xtest.isOpen());
    ZuvConf::ManualSaveVarHelpDialog* dialog = ZuvConf::ManualSaveVarHelpDialog::showOrRaise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kDeadlineMs));
    // A second request raises the same dialog.
    EXPECT_EQ(ZuvConf::ManualSaveVarHelpDialog::showOrRaise(), dialog);
    const QList<ZuvConf::ManualSaveVarRow*> rows = dialog->findChildren<ZuvConf::ManualSaveVarRow*>();
    ASSERT_GE(rows.size(), 3);
    QLabel* description = rows.at(2)->findChild<QLabel*>(QStringLiteral("manualSaveVarDesc"));
    ASSERT_NE(description, nullptr);
    xtest.moveTo(description->mapToGlobal(description->rect().center()));
    xtest.button(1, true);
    xtest.button(1, false);
    xtest.sync();

    // xclip asks this process for the selection, so the event loop keeps running meanwhile.
    QString copied;
    const bool done = QTest::qWaitFor(
        [&] {
            QProcess xclip;
            xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                  QStringLiteral("clipboard")});
            if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 5000)) {
                xclip.kill();
                xclip.waitForFinished();
                return false;
            }
            copied = QString::fromUtf8(xclip.readAllStandardOutput());
            return copied == QLatin1String("%process%");
        },
        kDeadlineMs);
    EXPECT_TRUE(done) << copied.toStdString();
    delete dialog;
}
