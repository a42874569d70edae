#include "tour/TutorialController.h"

#include "actions/BuiltInShortcutItem.h"
#include "actions/BuiltInShortcutManage.h"
#include "actions/VelmoAction.h"
#include "actions/VelmoActionManage.h"
#include "base/GlobalSettings.h"
#include "base/seams/AppEventsSeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "configuration/ConfStorage.h"
#include "desktopbar/DesktopBarHandle.h"
#include "platform/desktop/QxtGlobalShortcut.h"
#include "tour/TutorialAnalytics.h"
#include "tutorial/FeatureUsageTracker.h"
#include "tutorial/OnboardingWindow.h"
#include "tutorial/TutorialHost.h"
#include "utils/JuxMetaDataClass.h"
#include "widget2/ShortcutInput.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QJsonObject>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>

namespace {

constexpr int kDesktopBarOff = 2;

VelmoActionPtr systemActionOf(int feature)
{
    const char* title = TutorialController::actionTitleOf(feature);
    if (!title || !VelmoActionManage::exists()) {
        return nullptr;
    }
    for (const VelmoActionPtr& action : VelmoActionManage::instance()->getActions()) {
        if (action->isSystemAction() && action->title() == QLatin1String(title)) {
            return action;
        }
    }
    return nullptr;
}

BuiltInShortcutItem* builtInItemOf(int feature)
{
    const int id = TutorialController::builtInShortcutOf(feature);
    return id < 0 ? nullptr : BuiltInShortcutManage::instance()->findItem(id);
}

QJsonObject baseProperties()
{
    const QString locale = qApp->property("AppLanguage").toString();
    return {{"entry_point", "first_run"},
            {"locale", locale.isEmpty() ? QStringLiteral("unknown") : locale},
            {"language_setting", GlobalSettings::instance().system.language},
            {"system_locale", QLocale::system().name()},
            {"platform", QSysInfo::productType()},
            {"region", JuxMetaDataClass::instance()->region() == JuxMetaDataClass::MainlandChina
                           ? QStringLiteral("cn")
                           : QStringLiteral("global")}};
}

} // namespace

TutorialController::TutorialController(QObject* parent) : QObject(parent)
{
    JuxTutorial::FeatureUsageTracker* tracker = JuxTutorial::FeatureUsageTracker::instance();
    AppEventsSeam::current().watchFeatureUse(
        this, [tracker](int feature) { tracker->onFeatureUsed(JuxTutorial::Feature(feature)); },
        Qt::QueuedConnection);
    JuxTutorial::registerShortcutCheckfunc(
        [this](JuxTutorial::Feature feature) { return featureShortcut(int(feature)); });
    JuxTutorial::registerShortcutSetfunc([this](JuxTutorial::Feature feature, const QKeySequence& sequence) {
        return setFeatureShortcut(int(feature), sequence);
    });
    JuxTutorial::registerFloatingBallCallbacks(&TutorialController::isFloatingBallOn,
                                               &TutorialController::setFloatingBall);
    JuxTutorial::registerStartupCallbacks(&TutorialController::isStartupOn, &TutorialController::setStartup);
    qApp->installEventFilter(this);
}

TutorialController::~TutorialController()
{
    qApp->removeEventFilter(this);
    JuxTutorial::registerShortcutCheckfunc({});
    JuxTutorial::registerShortcutSetfunc({});
    JuxTutorial::registerFloatingBallCallbacks({}, {});
    JuxTutorial::registerStartupCallbacks({}, {});
    delete mWindow.data();
    setShortcutsSuspended(false);
}

const char* TutorialController::actionTitleOf(int feature)
{
    switch (feature) {
    case 0:
        return "Screenshot";
    case 8:
        return "Pin";
    default:
        return nullptr;
    }
}

int TutorialController::builtInShortcutOf(int feature)
{
    switch (feature) {
    case 1:
        return 23;
    case 2:
        return 24;
    case 3:
        return 59;
    case 4:
        return 70;
    case 5:
        return 67;
    case 13:
        return 49;
    default:
        return -1;
    }
}

int TutorialController::featureOfWindow(const QObject* object)
{
    static const struct
    {
        const char* className;
        int feature;
    } windows[] = {
        {"PinWindow", 8}, {"OcrConfirmedDialog", 3}, {"JuxTableRecDialog", 4}, {"JuxTranslateDialog", 5}};
    for (const auto& row : windows) {
        if (object->inherits(row.className)) {
            return row.feature;
        }
    }
    return -1;
}

JuxTutorial::OnboardingWindow* TutorialController::window() const
{
    return mWindow.data();
}

void TutorialController::show()
{
    JuxTutorial::FeatureUsageTracker::instance()->reload();
    if (!mWindow) {
        auto* window = new JuxTutorial::OnboardingWindow;
        mWindow = window;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // The lesson's shortcut field: the keys it records must not fire actions.
        if (auto* field = window->findChild<JuxWidget2::ShortcutInput*>()) {
            connect(field, &JuxWidget2::ShortcutInput::sigListeningChanged, this,
                    &TutorialController::setShortcutsSuspended);
        }
        // Hotkeys come back however the window goes away.
        connect(window, &QObject::destroyed, this, [this]() { setShortcutsSuspended(false); });
        new TutorialAnalytics(window, baseProperties(),
                              [](const QString& name, const QJsonObject& properties) {
                                  UsageTrackSeam::current().trackEvent(name, properties);
                              });
        if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
    }
    mWindow->showAndActivate();
}

bool TutorialController::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        const int feature = featureOfWindow(object);
        if (feature >= 0) {
            AppEventsSeam::current().reportFeatureUsed(feature);
        }
    }
    return QObject::eventFilter(object, event);
}

QKeySequence TutorialController::featureShortcut(int feature) const
{
    if (const VelmoActionPtr action = systemActionOf(feature)) {
        QxtGlobalShortcut* hotkey = action->shortcut();
        // A key that could not be registered reads as no shortcut.
        return !hotkey || hotkey->isSetFailed() ? QKeySequence() : hotkey->shortcut();
    }
    if (const BuiltInShortcutItem* item = builtInItemOf(feature)) {
        return item->shortcut;
    }
    return QKeySequence();
}

bool TutorialController::setFeatureShortcut(int feature, const QKeySequence& sequence)
{
    if (sequence.isEmpty() || sequence.count() > 1) {
        return false;
    }
    if (const VelmoActionPtr action = systemActionOf(feature)) {
        for (const VelmoActionPtr& other : VelmoActionManage::instance()->getActions()) {
            const QString text = other->json.value(QStringLiteral("shortCut")).toString();
            if (other != action && QKeySequence::fromString(text, QKeySequence::PortableText) == sequence) {
                qInfo() << "[TutorialController::setFeatureShortcut] Key already used by another action";
                return false;
            }
        }
        QxtGlobalShortcut* hotkey = action->shortcut();
        if (!hotkey) {
            return false;
        }
        const QKeySequence previous = hotkey->shortcut();
        if (!hotkey->setShortcut(sequence)) {
            qWarning() << "[TutorialController::setFeatureShortcut] Key refused by the system, previous key "
                          "restored";
            hotkey->setShortcut(previous);
            return false;
        }
        QJsonObject record = action->json;
        record.insert(QStringLiteral("shortCut"), sequence.toString(QKeySequence::PortableText));
        VelmoActionManage::instance()->store()->set(action->confKey(), record);
        return true;
    }
    if (BuiltInShortcutItem* item = builtInItemOf(feature)) {
        const auto conflicts =
            BuiltInShortcutManage::instance()->findConflicts(sequence, item->scripts.keys(), item->className);
        for (const auto& conflict : conflicts) {
            if (conflict.second != item) {
                return false;
            }
        }
        item->setShortcut(sequence);
        return item->shortcut == sequence;
    }
    return false;
}

void TutorialController::setShortcutsSuspended(bool suspend)
{
    if (!VelmoActionManage::exists()) {
        return;
    }
    for (const VelmoActionPtr& action : VelmoActionManage::instance()->getActions()) {
        if (QxtGlobalShortcut* hotkey = action->shortcut()) {
            hotkey->setEnabled(QxtGlobalShortcut::KeyCapture, !suspend);
        }
    }
}

bool TutorialController::isFloatingBallOn()
{
    return GlobalSettings::instance().system.desktopToolBar != kDesktopBarOff;
}

bool TutorialController::setFloatingBall(bool on)
{
    DesktopBarHandle::setEnabled(on);
    return DesktopBarHandle::isRunning() == on;
}

bool TutorialController::isStartupOn()
{
    return GlobalSettings::instance().system.runAfterBoot;
}

bool TutorialController::setStartup(bool on)
{
    ConfStorage::instance()->set(QStringLiteral("System.Run After Boot"), on);
    return isStartupOn() == on;
}
