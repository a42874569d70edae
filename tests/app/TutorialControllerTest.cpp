// The program's side of the tutorial: shortcut questions and changes, hotkeys held off while
// the tutorial captures keys, feature reports from windows, and the onboarding window's life.
#include "AppTestSupport.h"

#include "actions/BuiltInShortcutItem.h"
#include "actions/BuiltInShortcutManage.h"
#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "core/AppCoreSettings.h"
#include "tour/TutorialAnalytics.h"
#include "tour/TutorialController.h"
#include "core/Velmo.h"
#include "actions/VelmoAction.h"
#include "actions/VelmoActionManage.h"
#include "core/VelmoScript.h"
#include "base/seams/UsageTrackSeam.h"
#include "desktopbar/JuxDesktopBar.h"
#include "platform/desktop/QxtGlobalShortcut.h"
#include "support/ActionsApplied.h"
#include "support/LogCapture.h"
#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeHotkeyService.h"
#include "tutorial/FeatureUsageTracker.h"
#include "tutorial/OnboardingWindow.h"
#include "tutorial/TutorialHost.h"
#include "utils/JuxLocalStorage.h"
#include "widget2/ShortcutInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using JuxTutorial::FeatureUsageTracker;
using JuxTutorial::OnboardingWindow;
using velmo::test::FakeDesktopModel;
using velmo::test::FakeHotkeyService;
using velmo::test::LogCapture;

namespace {

// A window that answers to the class names given, as a window of those classes does.
class NamedWindow : public QWidget
{
public:
    explicit NamedWindow(QList<QByteArray> classNames) : m_names(std::move(classNames)) {}
    void* qt_metacast(const char* name) override
    {
        return m_names.contains(QByteArray(name)) ? this : QWidget::qt_metacast(name);
    }

private:
    QList<QByteArray> m_names;
};

// Usage events as the statistics library would receive them.
class RecordingUsageTrack : public UsageTrackSeam
{
public:
    RecordingUsageTrack() { UsageTrackSeam::install(this); }
    ~RecordingUsageTrack() override { UsageTrackSeam::install(nullptr); }
    void trackEvent(const QString& name, const QJsonObject& properties) override
    {
        events.append(qMakePair(name, properties));
    }

    QList<QPair<QString, QJsonObject>> events;
};

// The features the usage tracker announces, in order.
QList<int> reportedFeatures(const QSignalSpy& spy)
{
    QList<int> features;
    for (const QList<QVariant>& arguments : spy) {
        features << int(qvariant_cast<JuxTutorial::Feature>(arguments.at(0)));
    }
    return features;
}

int onboardingWindowCount()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return int(std::count_if(windows.begin(), windows.end(), [](QWidget* widget) {
        return qobject_cast<OnboardingWindow*>(widget) != nullptr;
    }));
}

// The lesson's shortcut field announcing that it captures keys or stops.
void fieldListens(OnboardingWindow* window, bool listening)
{
    auto* field = window->findChild<JuxWidget2::ShortcutInput*>();
    ASSERT_NE(field, nullptr);
    emit field->sigListeningChanged(listening);
}

quint64 keyId(const QKeySequence& sequence)
{
    const int combined = sequence[0];
    return FakeHotkeyService::id(combined & ~Qt::KeyboardModifierMask,
                                 Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
}

class Tutorial : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static bool once = [] {
            AppCoreSettings::initConfiguration();
            return true;
        }();
        Q_UNUSED(once);
    }

    void SetUp() override
    {
        hotkeys.install();
        desktop.install();
        VelmoActionManage::setGlobalShortcutEnabled(true);
        // A manager that an earlier program test left (made again while it shut down) works on
        // the process-wide store, not on this one.
        VelmoActionManage::release();
        VelmoActionManage::useStore(&store);
        manage = VelmoActionManage::instance();
        BuiltInShortcutManage::instance()->restoreAllDefault();
        FeatureUsageTracker::instance()->reload();
    }

    void TearDown() override
    {
        delete controller;
        VelmoActionManage::release();
        VelmoActionManage::useStore(nullptr);
        VelmoScript::release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startUp()
    {
        store.loadPresetDynamicConf();
        ASSERT_TRUE(velmo::test::waitForActionsApplied());
        controller = new TutorialController;
    }

    VelmoActionPtr action(const QString& title) const
    {
        for (VelmoActionPtr a : manage->getActions()) {
            if (a->title() == title) {
                return a;
            }
        }
        return nullptr;
    }

    bool screenshotHotkeyFires() { return hotkeys.press(Qt::Key_1, Qt::ControlModifier); }

    ScopedLocalStorage storage;
    FakeHotkeyService hotkeys;
    FakeDesktopModel desktop;
    ConfStorage store;
    RecordingScreenshotSeam screenshots;
    VelmoActionManage* manage = nullptr;
    TutorialController* controller = nullptr;
};

struct ShortcutOfFeature
{
    const char* name;
    int feature;
    const char* key;
};

class FeatureShortcut : public Tutorial, public ::testing::WithParamInterface<ShortcutOfFeature>
{
};

TEST_P(FeatureShortcut, IsTheActionsHotkeyOrTheBuiltInKey)
{
    startUp();
    const ShortcutOfFeature& c = GetParam();
    EXPECT_EQ(JuxTutorial::GetFeatureShortcut(JuxTutorial::Feature(c.feature)),
              QKeySequence(QString::fromLatin1(c.key)));
}

INSTANTIATE_TEST_SUITE_P(Cases, FeatureShortcut,
                         ::testing::Values(ShortcutOfFeature{"Screenshot", 0, "Ctrl+1"},
                                           ShortcutOfFeature{"Pin", 8, "Ctrl+2"},
                                           ShortcutOfFeature{"LongScreenshot", 1, "L"},
                                           ShortcutOfFeature{"TextRecognition", 3, "Shift+C"},
                                           ShortcutOfFeature{"MarkShape", 13, "Shift+1"},
                                           ShortcutOfFeature{"GlobalMouseHasNone", 7, ""},
                                           ShortcutOfFeature{"NoFeature", 28, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tutorial, AScreenshotKeyThatFailedAtStartUpReadsAsNone)
{
    hotkeys.takenByOthers.insert(keyId(QKeySequence("Ctrl+1")));
    startUp();
    EXPECT_EQ(action("Screenshot")->keySequence(), QKeySequence("Ctrl+1"));
    EXPECT_TRUE(JuxTutorial::GetFeatureShortcut(JuxTutorial::Screenshot).isEmpty());
}

struct SetCase
{
    const char* name;
    int feature;
    const char* key;
    const char* takenByOthers;
    bool accepted;
    const char* screenshotKey; // grabbed and stored afterwards
};

class SetFeatureShortcut : public Tutorial, public ::testing::WithParamInterface<SetCase>
{
};

TEST_P(SetFeatureShortcut, ChangesTheActionOnlyWhenTheKeyIsFree)
{
    startUp();
    const SetCase& c = GetParam();
    if (*c.takenByOthers) {
        hotkeys.takenByOthers.insert(keyId(QKeySequence(QString::fromLatin1(c.takenByOthers))));
    }
    EXPECT_EQ(JuxTutorial::SetFeatureShortcut(JuxTutorial::Feature(c.feature),
                                              QKeySequence(QString::fromLatin1(c.key))),
              c.accepted);
    ASSERT_TRUE(velmo::test::waitForActionsApplied()); // a changed record is applied again
    const QKeySequence expected(QString::fromLatin1(c.screenshotKey));
    EXPECT_EQ(action("Screenshot")->keySequence(), expected);
    EXPECT_TRUE(hotkeys.grabbed.contains(keyId(expected)));
    EXPECT_EQ(action("Screenshot")->shortcut()->shortcut(), expected);
    EXPECT_EQ(action("Pin")->keySequence(), QKeySequence("Ctrl+2"));
    EXPECT_TRUE(hotkeys.grabbed.contains(keyId(QKeySequence("Ctrl+2"))));
    if (expected != QKeySequence("Ctrl+1")) {
        EXPECT_FALSE(hotkeys.grabbed.contains(keyId(QKeySequence("Ctrl+1"))));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetFeatureShortcut,
    ::testing::Values(SetCase{"AFreeKey", 0, "Ctrl+5", "", true, "Ctrl+5"},
                      SetCase{"TheKeyOfThePinAction", 0, "Ctrl+2", "", false, "Ctrl+1"},
                      SetCase{"AKeyAnotherProgramHolds", 0, "Ctrl+6", "Ctrl+6", false, "Ctrl+1"},
                      SetCase{"TwoChords", 0, "Ctrl+A, Ctrl+B", "", false, "Ctrl+1"},
                      SetCase{"NoKey", 0, "", "", false, "Ctrl+1"},
                      SetCase{"AFeatureWithoutShortcut", 7, "Ctrl+7", "", false, "Ctrl+1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tutorial, ABuiltInKeyChangesOnlyWhenNoOtherItemOfItsScopesHasIt)
{
    startUp();
    BuiltInShortcutItem* item = BuiltInShortcutManage::instance()->findItem(59);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(JuxTutorial::SetFeatureShortcut(JuxTutorial::TextRecognition,
                                                 QKeySequence("Shift+1"))); // the mark-shape key
    EXPECT_EQ(item->shortcut, QKeySequence("Shift+C"));
    EXPECT_TRUE(JuxTutorial::SetFeatureShortcut(JuxTutorial::TextRecognition, QKeySequence("Ctrl+Shift+F9")));
    EXPECT_EQ(item->shortcut, QKeySequence("Ctrl+Shift+F9"));
    EXPECT_EQ(ConfStorage::instance()->get<QKeySequence>(item->configKey()), QKeySequence("Ctrl+Shift+F9"));
    EXPECT_TRUE(JuxTutorial::SetFeatureShortcut(JuxTutorial::TextRecognition,
                                                QKeySequence("Shift+C"))); // its own key again
}

TEST_F(Tutorial, HotkeysAreHeldOffWhileTheTutorialCapturesKeys)
{
    startUp();
    controller->show();
    OnboardingWindow* window = controller->window();
    ASSERT_NE(window, nullptr);
    fieldListens(window, true);
    EXPECT_FALSE(screenshotHotkeyFires());
    fieldListens(window, false);
    EXPECT_TRUE(screenshotHotkeyFires());

    // Ending the capture does not switch on hotkeys the global switch holds off.
    fieldListens(window, true);
    Velmo::instance()->disableShortcuts(true);
    fieldListens(window, false);
    EXPECT_FALSE(screenshotHotkeyFires());
    Velmo::instance()->disableShortcuts(false);
    EXPECT_TRUE(screenshotHotkeyFires());

    // Closing the window during a capture brings the hotkeys back.
    fieldListens(window, true);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controller->window(), nullptr);
    EXPECT_TRUE(screenshotHotkeyFires());
}

struct WindowCase
{
    const char* name;
    QList<QByteArray> classNames;
    QList<int> reported;
};

class ShownWindow : public Tutorial, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(ShownWindow, CountsAsUseOfItsFeature)
{
    controller = new TutorialController;
    QSignalSpy reports(FeatureUsageTracker::instance(), &FeatureUsageTracker::sigFeatureUsed);
    auto widget = std::make_unique<NamedWindow>(GetParam().classNames);
    widget->show();
    widget->hide();
    widget->show();
    EXPECT_TRUE(reports.isEmpty()); // delivered one event-loop turn later
    QCoreApplication::processEvents();
    EXPECT_EQ(reportedFeatures(reports), GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownWindow,
                         ::testing::Values(WindowCase{"Pin", {"PinWindow"}, {8, 8}},
                                           WindowCase{"PinSubclass", {"ImagePinWindow", "PinWindow"}, {8, 8}},
                                           WindowCase{"TextRecognition", {"OcrConfirmedDialog"}, {3, 3}},
                                           WindowCase{"Table", {"JuxTableRecDialog"}, {4, 4}},
                                           WindowCase{"Translation", {"JuxTranslateDialog"}, {5, 5}},
                                           WindowCase{"OtherWindow", {"JuxMsgBox"}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tutorial, ReportsOfTheCommandObjectReachTheTracker)
{
    controller = new TutorialController;
    QSignalSpy reports(FeatureUsageTracker::instance(), &FeatureUsageTracker::sigFeatureUsed);
    emit Velmo::instance()->sigFeatureUsed(0);
    EXPECT_TRUE(reports.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(reportedFeatures(reports), QList<int>{0});
    delete controller;
    controller = nullptr;
    emit Velmo::instance()->sigFeatureUsed(8);
    QCoreApplication::processEvents();
    EXPECT_EQ(reportedFeatures(reports), QList<int>{0});
}

TEST_F(Tutorial, OneWindowWithItsAnalyticsUntilItIsClosed)
{
    RecordingUsageTrack usage;
    startUp();
    controller->show();
    QPointer<OnboardingWindow> window = controller->window();
    ASSERT_NE(window, nullptr);
    // Another run of the program used the pin meanwhile: showing again reads the record anew.
    EXPECT_FALSE(JuxTutorial::HasFeatureBeenUsed(JuxTutorial::PinToScreen));
    LocalStorage.set(QStringLiteral("Tutorial/UsedFeatures"), QByteArray("\x00\x01\0\0", 4));
    window->showMinimized();
    controller->show();
    EXPECT_TRUE(JuxTutorial::HasFeatureBeenUsed(JuxTutorial::PinToScreen));
    EXPECT_EQ(controller->window(), window.data());
    EXPECT_EQ(onboardingWindowCount(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(window->findChildren<TutorialAnalytics*>().size(), 1);

    // Showing the window enters its first lesson.
    ASSERT_EQ(usage.events.size(), 2);
    EXPECT_EQ(usage.events[0].first, "onboarding_v2_started");
    const QJsonObject& base = usage.events[0].second;
    EXPECT_EQ(base.value("entry_point"), "first_run");
    EXPECT_EQ(base.value("language_setting"), GlobalSettings::instance().system.language);
    const QString language = qApp->property("AppLanguage").toString();
    EXPECT_EQ(base.value("locale"), language.isEmpty() ? QStringLiteral("unknown") : language);
    EXPECT_TRUE(base.value("region") == "cn" || base.value("region") == "global");
    EXPECT_EQ(usage.events[1].second.value("shortcut_available_at_entry"), true);
    const QString firstRun = usage.events[0].second.value("run_id").toString();

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "closing deletes the window";
    EXPECT_EQ(usage.events.last().first, "onboarding_v2_exited");
    EXPECT_EQ(usage.events.last().second.value("reason"), "dismissed");
    const int afterClose = usage.events.size();
    QCoreApplication::processEvents();
    EXPECT_EQ(usage.events.size(), afterClose) << "a deleted window's analytics sends nothing more";

    usage.events.clear();
    controller->show();
    ASSERT_NE(controller->window(), nullptr);
    EXPECT_EQ(onboardingWindowCount(), 1);
    EXPECT_EQ(controller->window()->findChildren<TutorialAnalytics*>().size(), 1);
    ASSERT_FALSE(usage.events.isEmpty());
    EXPECT_EQ(usage.events[0].first, "onboarding_v2_started");
    EXPECT_NE(usage.events[0].second.value("run_id").toString(), firstRun);
}

TEST_F(Tutorial, TheDefaultTutorialOpensTheLibrarysWindowOnItsFirstLesson)
{
    controller = new TutorialController;
    LogCapture log;
    controller->show();
    QPointer<OnboardingWindow> window = controller->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Welcome to Velmo"));
    EXPECT_EQ(window->currentLessonIndex(), 0);
    EXPECT_EQ(window->currentFeature(), JuxTutorial::Screenshot);
    EXPECT_FALSE(log.contains("not available"));
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    ASSERT_NE(screen, nullptr);
    const QPoint offset = window->frameGeometry().center() - screen->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << "centred on the screen under the pointer";
    EXPECT_TRUE(window->testAttribute(Qt::WA_Moved)) << "placed by the program, not by the window manager";

    window->close();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the closed window is deleted";
    EXPECT_EQ(controller->window(), nullptr);
}

TEST_F(Tutorial, TheControllerTakesBackEveryFunctionAndTheWindow)
{
    startUp();
    controller->show();
    QPointer<OnboardingWindow> window = controller->window();
    ASSERT_NE(window, nullptr);
    fieldListens(window, true);
    EXPECT_FALSE(screenshotHotkeyFires());
    ASSERT_EQ(JuxTutorial::GetFeatureShortcut(JuxTutorial::Screenshot), QKeySequence("Ctrl+1"));
    ASSERT_TRUE(JuxTutorial::CanSetFeatureShortcut() && JuxTutorial::CanSetFloatingBall() &&
                JuxTutorial::CanSetStartup());
    delete controller;
    controller = nullptr;
    EXPECT_TRUE(JuxTutorial::GetFeatureShortcut(JuxTutorial::Screenshot).isEmpty());
    EXPECT_FALSE(JuxTutorial::CanSetFeatureShortcut() || JuxTutorial::CanSetFloatingBall() ||
                 JuxTutorial::CanSetStartup());
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(screenshotHotkeyFires());
}

TEST_F(Tutorial, StartAfterLogOnAndTheFloatingBallFollowTheirSettings)
{
    controller = new TutorialController;
    const bool runAfterBoot = GlobalSettings::instance().system.runAfterBoot;
    const int bar = GlobalSettings::instance().system.desktopToolBar;

    EXPECT_TRUE(JuxTutorial::SetStartupEnabled(!runAfterBoot));
    EXPECT_EQ(GlobalSettings::instance().system.runAfterBoot, !runAfterBoot);
    EXPECT_TRUE(JuxTutorial::SetStartupEnabled(runAfterBoot));
    EXPECT_EQ(GlobalSettings::instance().system.runAfterBoot, runAfterBoot);

    // The switch builds and removes the desktop bar itself.
    EXPECT_TRUE(JuxTutorial::SetFloatingBallEnabled(false));
    EXPECT_EQ(GlobalSettings::instance().system.desktopToolBar, 2);
    EXPECT_EQ(JuxDesktopBar::instance(), nullptr);
    EXPECT_FALSE(JuxTutorial::IsFloatingBallEnabled());
    EXPECT_TRUE(JuxTutorial::SetFloatingBallEnabled(true));
    EXPECT_EQ(GlobalSettings::instance().system.desktopToolBar, 0);
    EXPECT_NE(JuxDesktopBar::instance(), nullptr);
    EXPECT_TRUE(JuxTutorial::IsFloatingBallEnabled());
    ConfStorage::instance()->set(QStringLiteral("System.DesktopToolBar"), bar);
    JuxDesktopBar::destroyInstance();
}

TEST_F(Tutorial, TheLibraryGetsTheControllersFunctionsAndKeepsItsReports)
{
    JuxTutorial::FeatureUsageTracker::instance()->reload();
    startUp();
    QSignalSpy reported(FeatureUsageTracker::instance(), &FeatureUsageTracker::sigFeatureUsed);

    EXPECT_EQ(JuxTutorial::GetFeatureShortcut(JuxTutorial::Screenshot), QKeySequence("Ctrl+1"));
    EXPECT_TRUE(JuxTutorial::CanSetFeatureShortcut());
    EXPECT_TRUE(JuxTutorial::CanSetFloatingBall());
    EXPECT_TRUE(JuxTutorial::CanSetStartup());

    emit Velmo::instance()->sigFeatureUsed(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(JuxTutorial::HasFeatureBeenUsed(JuxTutorial::Screenshot));
    EXPECT_EQ(reportedFeatures(reported), QList<int>{0});
    const QSettings file(storage.path(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("Tutorial/UsedFeatures")).toByteArray(), QByteArray("\x01\0\0\0", 4));

    delete controller;
    controller = nullptr;
    EXPECT_FALSE(JuxTutorial::CanSetFeatureShortcut());
    EXPECT_FALSE(JuxTutorial::CanSetFloatingBall());
    EXPECT_TRUE(JuxTutorial::GetFeatureShortcut(JuxTutorial::Screenshot).isEmpty());
}

} // namespace
