// The glue: when the bar exists (display mode, hidden for the day, closed for good), the
// tutorial's switch, and the settings the bar's dialogs change.
#include "DesktopBarTestSupport.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "desktopbar/DesktopBarHandle.h"
#include "desktopbar/EditToolBallActionsDialog.h"
#include "desktopbar/JuxDesktopBarCloseConfirmDialog.h"
#include "desktopbar/ToolBallActionItemWidget.h"
#include "desktopbar/DesktopBarLocalStore.h"
#include "desktopbar/JuxDesktopBar.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDateTime>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace DesktopBarHandleTest {

using namespace desktopbartest;

const QString kMode = QStringLiteral("System.DesktopToolBar");

class BarGlue : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ConfStorage* store = ConfStorage::instance();
        if (!store->contains(kMode)) {
            GlobalSettings::instance().system.desktopToolBar = 0;
            store->registerConf(kMode, &GlobalSettings::instance().system.desktopToolBar);
            store->setConfChangedCallback(kMode,
                                          [](const QString&, const ConfValue*) { DesktopBarHandle::onDisplayModeChanged(); });
            InitDesktopToolBallConf();
        }
    }
    void SetUp() override
    {
        // The prompt after an update is a dialog of its own; here it is out of the way.
        LocalStorage.set(DesktopBarLocalStore::kUpgradePromptShown, true);
        setMode(0);
    }
    void TearDown() override
    {
        // The mode is process-wide: later suites start from the default.
        setMode(0);
        JuxDesktopBar::destroyInstance();
        settle();
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void setMode(int mode) { ConfStorage::instance()->set(kMode, mode); }
    static int mode() { return GlobalSettings::instance().system.desktopToolBar; }

    ScopedLocalStore m_store;
};

struct CloseUntilCase
{
    const char* what;
    qint64 offsetMs; // from now
    bool wantBar;
    bool wantKeyKept;
};

class BarCloseUntil : public BarGlue, public ::testing::WithParamInterface<CloseUntilCase>
{
};

TEST_P(BarCloseUntil, DecidesWhetherApplyBuildsTheBar)
{
    const CloseUntilCase& c = GetParam();
    DesktopBarHandle::apply();
    ASSERT_NE(JuxDesktopBar::instance(), nullptr);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    LocalStorage.set(DesktopBarLocalStore::kCloseUntil, now + c.offsetMs);
    DesktopBarHandle::apply();
    settle();
    EXPECT_EQ(JuxDesktopBar::instance() != nullptr, c.wantBar) << c.what;
    EXPECT_EQ(LocalStorage.contains(DesktopBarLocalStore::kCloseUntil), c.wantKeyKept) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Moments, BarCloseUntil,
                         ::testing::Values(CloseUntilCase{"an hour ahead", 3600 * 1000, false, true},
                                           CloseUntilCase{"just passed", -1, true, false},
                                           CloseUntilCase{"further than a day can reach", 4LL * 24 * 3600 * 1000,
                                                          true, false}));

TEST_F(BarGlue, HidingForTodayLastsUntilMidnightAndAModeChosenInTheSettingsEndsIt)
{
    DesktopBarHandle::apply();
    JuxDesktopBar* bar = JuxDesktopBar::instance();
    ASSERT_NE(bar, nullptr);
    emit bar->sigCloseToday();
    settle();
    EXPECT_EQ(JuxDesktopBar::instance(), nullptr);
    EXPECT_EQ(LocalStorage.get(DesktopBarLocalStore::kCloseUntil, 0).toLongLong(),
              DesktopBarLocalStore::nextMidnight(QDateTime::currentDateTime()));
    DesktopBarHandle::apply(); // the five-minute tick before midnight
    EXPECT_EQ(JuxDesktopBar::instance(), nullptr);

    setMode(1);
    ASSERT_NE(JuxDesktopBar::instance(), nullptr);
    EXPECT_EQ(JuxDesktopBar::instance()->displayMode(), 1);
    EXPECT_TRUE(JuxDesktopBar::instance()->menu()->isToolbarMode());
    EXPECT_FALSE(LocalStorage.contains(DesktopBarLocalStore::kCloseUntil));
}

TEST_F(BarGlue, ClosingForGoodStoresTheModeOffAndDeletesTheBar)
{
    DesktopBarHandle::apply();
    ASSERT_NE(JuxDesktopBar::instance(), nullptr);
    emit JuxDesktopBar::instance()->sigClosePermanent();
    settle();
    EXPECT_EQ(mode(), 2);
    EXPECT_EQ(ConfStorage::instance()->get<int>(kMode), 2);
    EXPECT_EQ(JuxDesktopBar::instance(), nullptr);
    DesktopBarHandle::apply();
    EXPECT_EQ(JuxDesktopBar::instance(), nullptr);
}

struct SwitchCase
{
    int mode;
    bool enabled;
    int wantMode;
};

class BarTutorialSwitch : public BarGlue, public ::testing::WithParamInterface<SwitchCase>
{
};

TEST_P(BarTutorialSwitch, PicksTheModeAndEndsAHidingForToday)
{
    const SwitchCase& c = GetParam();
    setMode(c.mode);
    LocalStorage.set(DesktopBarLocalStore::kCloseUntil, QDateTime::currentMSecsSinceEpoch() + 3600 * 1000);
    DesktopBarHandle::setEnabled(c.enabled);
    settle();
    EXPECT_EQ(mode(), c.wantMode);
    EXPECT_FALSE(LocalStorage.contains(DesktopBarLocalStore::kCloseUntil));
    EXPECT_EQ(DesktopBarHandle::isRunning(), c.wantMode != 2);
    if (JuxDesktopBar* bar = JuxDesktopBar::instance()) {
        EXPECT_EQ(bar->displayMode(), c.wantMode);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, BarTutorialSwitch,
                         ::testing::Values(SwitchCase{2, true, 0}, SwitchCase{1, true, 1}, SwitchCase{0, true, 0},
                                           SwitchCase{0, false, 2}, SwitchCase{1, false, 2}));

TEST_F(BarGlue, CustomisedListsAreStoredAndRestoringDefaultsResetsSettingsAndBar)
{
    DesktopBarHandle::apply();
    JuxDesktopBar* bar = JuxDesktopBar::instance();
    ASSERT_NE(bar, nullptr);
    ConfStorage* store = ConfStorage::instance();
    emit bar->sigActionsChanged(QStringLiteral("ocr,screenshot"), QStringLiteral("pin"), QStringLiteral("gif"));
    EXPECT_EQ(store->get<QString>(QStringLiteral("DesktopToolBall.AlwaysShow")), QStringLiteral("ocr,screenshot"));
    EXPECT_EQ(store->get<QString>(QStringLiteral("DesktopToolBall.MorePanel")), QStringLiteral("pin"));
    EXPECT_EQ(store->get<QString>(QStringLiteral("DesktopToolBall.AlwaysHide")), QStringLiteral("gif"));

    emit bar->sigRestoreDefaultsRequested();
    const QString show = QStringLiteral("screenshot,pin,delayScreenshot");
    const QString more = QStringLiteral("ocr,longScreenshot,gif,translate,tableRecognition,formulaRecognition");
    EXPECT_EQ(store->get<QString>(QStringLiteral("DesktopToolBall.AlwaysShow")), show);
    EXPECT_EQ(store->get<QString>(QStringLiteral("DesktopToolBall.MorePanel")), more);
    EXPECT_EQ(store->get<QString>(QStringLiteral("DesktopToolBall.AlwaysHide")), QString());
    EXPECT_EQ(bar->config().alwaysShowKeys, show);
    EXPECT_EQ(bar->config().morePanelKeys, more);
    EXPECT_EQ(bar->config().alwaysHideKeys, QString());
}

TEST_F(BarGlue, HideSwitchesFromTheBallsMenuReachSettingAndBar)
{
    DesktopBarHandle::apply();
    JuxDesktopBar* bar = JuxDesktopBar::instance();
    ASSERT_NE(bar, nullptr);
    ConfStorage* store = ConfStorage::instance();
    for (const bool on : {false, true}) {
        emit bar->sigRequestHideOnFullscreen(on);
        emit bar->sigRequestHideOnScreenshot(on);
        EXPECT_EQ(store->get<bool>(QStringLiteral("DesktopToolBall.HideOnFullscreen")), on);
        EXPECT_EQ(store->get<bool>(QStringLiteral("DesktopToolBall.HideOnScreenshot")), on);
        EXPECT_EQ(bar->isHideOnFullscreen(), on);
        EXPECT_EQ(bar->isFullscreenProbeRunning(), on);
        EXPECT_EQ(bar->isHideOnScreenshot(), on);
    }
}

// A language that marks every text of the bar's catalogue.
class MarkedLanguage : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QByteArray(context) == "DesktopBarHandle" ? QStringLiteral("~") + QLatin1String(source) : QString();
    }
};

// The bar was made before the user's language was installed and kept its buttons' English names
// and tooltips; it reads them again when a language comes, and when it goes.
TEST_F(BarGlue, TheButtonsFollowALanguageInstalledAfterTheBar)
{
    DesktopBarHandle::apply();
    JuxDesktopBar* bar = JuxDesktopBar::instance();
    ASSERT_NE(bar, nullptr);
    const auto screenshot = [bar] {
        for (const DesktopBarAction& action : bar->config().actions) {
            if (action.key == QLatin1String("screenshot")) {
                return action;
            }
        }
        return DesktopBarAction();
    };
    ASSERT_EQ(screenshot().toolTip, QStringLiteral("Take a screenshot"));
    MarkedLanguage language;
    QCoreApplication::installTranslator(&language);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screenshot().toolTip == QLatin1String("~Take a screenshot"); }, 5000))
        << qPrintable(screenshot().toolTip);
    EXPECT_EQ(screenshot().name, QStringLiteral("~Screenshot"));
    QCoreApplication::removeTranslator(&language);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screenshot().toolTip == QLatin1String("Take a screenshot"); }, 5000))
        << qPrintable(screenshot().toolTip);
}

TEST_F(BarGlue, TheCatalogueNamesEveryButtonOnceWithAGlyphAndAScript)
{
    const QList<DesktopBarAction> actions = DesktopBarHandle::buildActions();
    EXPECT_EQ(keysOf(actions), (QStringList{"screenshot", "pin", "delayScreenshot", "ocr", "longScreenshot", "gif",
                                            "translate", "tableRecognition", "formulaRecognition"}));
    for (const DesktopBarAction& action : actions) {
        EXPECT_EQ(action.icon.size(), 1) << action.key.toStdString();
        EXPECT_TRUE(action.script.startsWith(QLatin1String("velmo."))) << action.key.toStdString();
        EXPECT_FALSE(action.name.isEmpty());
        EXPECT_FALSE(action.toolTip.isEmpty());
    }
}

TEST_F(BarGlue, AModeOutsideTheKnownOnesShowsNothing)
{
    for (const int unknown : {3, -1, 1000}) {
        setMode(unknown);
        DesktopBarHandle::apply();
        JuxDesktopBar* bar = JuxDesktopBar::instance();
        ASSERT_NE(bar, nullptr) << unknown;
        EXPECT_FALSE(bar->ball()->isVisible()) << unknown;
        EXPECT_FALSE(bar->menu()->isVisible()) << unknown;
        setMode(0);
        EXPECT_TRUE(bar->ball()->isVisible()) << unknown;
    }
}

// Runs `act` on the modal dialog of type D once it is open.
template <class D, class F> void whenOpen(F act)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}

TEST_F(BarGlue, TheBallsCustomiseEntryOpensTheDialogAndItsChoiceReachesTheSettings)
{
    DesktopBarHandle::apply();
    JuxDesktopBar* bar = JuxDesktopBar::instance();
    ASSERT_NE(bar, nullptr);
    whenOpen<EditToolBallActionsDialog>([](EditToolBallActionsDialog* dialog) {
        for (ToolBallActionItemWidget* row : dialog->rows()) {
            if (row->action().key == QLatin1String("ocr")) {
                row->setVisibilityMode(ToolBallActionItemWidget::AlwaysShow);
                dialog->onVisibilityModeChanged(row, ToolBallActionItemWidget::AlwaysShow);
            }
        }
        dialog->onApplyChanges();
    });
    bar->ball()->openCustomizeDialog();
    const QStringList shown = ConfStorage::instance()
                                  ->get<QString>(QStringLiteral("DesktopToolBall.AlwaysShow"))
                                  .split(QLatin1Char(','));
    EXPECT_TRUE(shown.contains(QStringLiteral("ocr"))) << shown.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(ConfStorage::instance()->get<QString>(QStringLiteral("DesktopToolBall.MorePanel")).contains("ocr"));
    EXPECT_TRUE(bar->config().alwaysShowKeys.split(QLatin1Char(',')).contains(QStringLiteral("ocr")));
    DesktopBarHandle::restoreDefaults();
}

TEST_F(BarGlue, ClosingForGoodFromTheBallAsksFirst)
{
    for (const bool confirm : {false, true}) {
        setMode(0);
        DesktopBarHandle::apply();
        JuxDesktopBar* bar = JuxDesktopBar::instance();
        ASSERT_NE(bar, nullptr);
        whenOpen<JuxDesktopBarCloseConfirmDialog>([confirm](JuxDesktopBarCloseConfirmDialog* dialog) {
            confirm ? dialog->accept() : dialog->reject();
        });
        QMenu* menu = bar->ball()->buildCloseMenu(false, nullptr);
        QAction* close = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("Close Permanently")) {
                close = action;
            }
        }
        ASSERT_NE(close, nullptr);
        close->trigger();
        delete menu;
        settle();
        EXPECT_EQ(mode(), confirm ? 2 : 0) << confirm;
        EXPECT_EQ(JuxDesktopBar::instance() != nullptr, !confirm) << confirm;
    }
}

} // namespace DesktopBarHandleTest
