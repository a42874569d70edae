#include "core/GlobalMouseCommands.h"

#include "actions/VelmoActionManage.h"
#include "base/GlobalSettings.h"
#include "base/seams/CaptureWindowsSeam.h"
#include "base/seams/OverlaySeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "configuration/ZuvConfManage.h"
#include "keymouse/JuxGloabalMouse.h"
#include "keymouse/KeyMouseHelpers.h"
#include "notification/JuxMsgBox.h"

#include <QDebug>
#include <QTimer>
#include <QWidget>

namespace {

GlobalMouseCommands*& currentCommands()
{
    static GlobalMouseCommands* commands = nullptr;
    return commands;
}

enum ShotAction
{
    Edit = 0,
    Copy = 1,
    Pin = 2,
    LongShot = 3,
    GifShot = 4,
    CopyOcrText = 5,
    Save = 6,
    QuickSave = 7,
    Translate = 8
};

GlobalMouseCommands::FailurePrompt& failurePrompt()
{
    static GlobalMouseCommands::FailurePrompt prompt = [](const QString& title, const QString& message) {
        JuxMsgBox box;
        box.setTitle(title);
        box.setMessage(message);
        box.setButton(JuxMsgBox::ButtonConfirm, QObject::tr("Open Settings"), JuxMsgBox::ButtonColorMain);
        box.setButton(JuxMsgBox::ButtonCancel, QObject::tr("Close"), JuxMsgBox::ButtonColorNone);
        return box.exec();
    };
    return prompt;
}

bool hotkeysEnabled()
{
    return VelmoActionManage::globalShortcutEnabled();
}

} // namespace

GlobalMouseSettings GlobalMouseSettings::current()
{
    const GlobalSettings::GlobalMouse& conf = GlobalSettings::instance().globalMouse;
    GlobalMouseSettings s;
    int* const codes[] = {&s.shotAndPin,       &s.shotAndCopy,     &s.shotAndCopyOcr,
                          &s.shotAndEdit,      &s.shotAndSave,     &s.shotAndQuickSave,
                          &s.shotAndTranslate, &s.shotAndLongShot, &s.shotAndGifShot};
    for (int i = 0; i < 9; ++i) {
        *codes[i] = conf.actions[i];
    }
    s.displayMaskOnShot = conf.displayMaskOnShot;
    s.ignoreProcessList = conf.ignoreProcessList;
    return s;
}

void GlobalMouseCommands::setFailurePrompt(FailurePrompt prompt)
{
    failurePrompt() = std::move(prompt);
}

GlobalMouseCommands::GlobalMouseCommands(QObject* parent) : QObject(parent), mMouse(new JuxGloabalMouse(this))
{
    currentCommands() = this;
    connect(mMouse, &JuxGloabalMouse::sigGlobalMouseDragStart, this,
            &GlobalMouseCommands::onGlobalMouseDragStart);
    connect(mMouse, &JuxGloabalMouse::sigGlobalMouseDragMove, this,
            &GlobalMouseCommands::onGlobalMouseDragMove);
    connect(mMouse, &JuxGloabalMouse::sigGlobalMouseDragRelease, this,
            &GlobalMouseCommands::onGlobalMouseDragRelease);
    // The prompt runs after the gesture object's emission has returned.
    connect(mMouse, &JuxGloabalMouse::sigMouseActionFailed, this, [this](QString reason) {
        QTimer::singleShot(0, this, [this, reason]() { onGlobalMouseActionFailed(reason); });
    });
    applyGlobalMouseConf();
}

GlobalMouseCommands::~GlobalMouseCommands()
{
    if (currentCommands() == this) {
        currentCommands() = nullptr;
    }
}

GlobalMouseCommands* GlobalMouseCommands::current()
{
    return currentCommands();
}

QVector<int> GlobalMouseCommands::gestureCodes(const GlobalMouseSettings& s, bool enabled)
{
    QVector<int> codes;
    if (!enabled) {
        return codes;
    }
    for (int code : {s.shotAndPin, s.shotAndCopy, s.shotAndCopyOcr, s.shotAndEdit, s.shotAndSave,
                     s.shotAndQuickSave, s.shotAndTranslate, s.shotAndLongShot, s.shotAndGifShot}) {
        if (JuxGloabalMouse::isVaildMouseAction(code, false)) {
            codes.append(code);
        }
    }
    return codes;
}

bool GlobalMouseCommands::actionForCode(const GlobalMouseSettings& s, int code, int* action, bool* showMask)
{
    const struct
    {
        int setting;
        int action;
    } table[] = {{s.shotAndPin, Pin},
                 {s.shotAndEdit, Edit},
                 {s.shotAndCopy, Copy},
                 {s.shotAndCopyOcr, CopyOcrText},
                 {s.shotAndQuickSave, QuickSave},
                 {s.shotAndSave, Save},
                 {s.shotAndTranslate, Translate},
                 {s.shotAndLongShot, LongShot},
                 {s.shotAndGifShot, GifShot}};
    for (const auto& row : table) {
        if (row.setting != 0 && row.setting == code) {
            *action = row.action;
            *showMask = row.action == Edit || s.displayMaskOnShot;
            return true;
        }
    }
    return false;
}

void GlobalMouseCommands::applyGlobalMouseConf()
{
    const GlobalMouseSettings settings = GlobalMouseSettings::current();
    mMouse->setIgnoreProcessList(settings.ignoreProcessList);
    mMouse->onSettingChanged(gestureCodes(settings, hotkeysEnabled()));
}

void GlobalMouseCommands::resetGlobalMouseState()
{
    mMouse->resetStateToWaitModifier();
}

bool GlobalMouseCommands::canGloablMouseUse()
{
    return hotkeysEnabled() && !OverlaySeam::current().isOverlayVisible() &&
           !CaptureWindowsSeam::current().isRecordingOpen();
}

void GlobalMouseCommands::onGlobalMouseDragStart(int mouseAction, QPoint pressPos)
{
    if (!hotkeysEnabled()) {
        mMouse->resetStateToWaitModifier();
        return;
    }
    CaptureWindowsSeam& capture = CaptureWindowsSeam::current();
    if (capture.isRecordingOpen() || capture.isLongShotOpen()) {
        return;
    }
    OverlaySeam& overlay = OverlaySeam::current();
    if (!overlay.isOverlayVisible()) {
        QuickShotParams params;
        params.active = true;
        params.button = GetQtMouseButton(mouseAction);
        params.pressPos = pressPos;
        int action = 0;
        if (!actionForCode(GlobalMouseSettings::current(), mouseAction, &action, &params.showMask)) {
            qWarning() << "[GlobalMouseCommands::onGlobalMouseDragStart] Unknown mouse action button"
                       << mouseAction;
            return;
        }
        overlay.startQuickShot(action, params);
    }
    if (QWidget* view = overlay.overlayView()) {
        JuxGloabalMouse::sendMouseEventTo(view, QEvent::MouseButtonPress, pressPos,
                                          GetQtMouseButton(mouseAction), Qt::NoModifier);
        emit sigFeatureUsed(7);
    }
}

void GlobalMouseCommands::onGlobalMouseDragMove(int mouseAction, QPoint movePos)
{
    Q_UNUSED(mouseAction);
    OverlaySeam& overlay = OverlaySeam::current();
    QWidget* view = hotkeysEnabled() ? overlay.overlayView() : nullptr;
    if (view) {
        JuxGloabalMouse::sendMouseEventTo(view, QEvent::MouseMove, movePos, overlay.quickShotButton(),
                                          Qt::NoModifier);
    }
}

void GlobalMouseCommands::onGlobalMouseDragRelease(int mouseAction, QPoint releasePos)
{
    OverlaySeam& overlay = OverlaySeam::current();
    QWidget* view = hotkeysEnabled() ? overlay.overlayView() : nullptr;
    if (view) {
        overlay.setQuickShotRelease(releasePos);
        JuxGloabalMouse::sendMouseEventTo(view, QEvent::MouseButtonRelease, releasePos,
                                          GetQtMouseButton(mouseAction), Qt::NoModifier);
    }
}

void GlobalMouseCommands::onGlobalMouseActionFailed(QString reason)
{
    const bool notConfigured = reason.contains(tr("Not configured"));
    UsageTrackSeam::current().trackFailure(QStringLiteral("global_mouse"),
                                           notConfigured ? QStringLiteral("not_configured")
                                                         : QStringLiteral("action_failed"),
                                           QStringLiteral("trigger"));
    const QString message =
        notConfigured
            ? tr("Detected that you tried to use global mouse, but no mouse actions are configured.\n\n"
                 "Please go to settings to configure global mouse shortcuts.")
            : tr("Reason: %1").arg(reason);
    const int answer = failurePrompt()(tr("Global Mouse Action Failed"), message);
    if (answer == 1) {
        ZuvConf::ZuvConfManage::instance()->ShowWindow(QStringLiteral("Global Mouse"));
    }
    UsageTrackSeam::current().trackEvent(
        QStringLiteral("GlobalMouseActionFailed"),
        {{"UserAction", answer == 1 ? QStringLiteral("OpenSettings") : QStringLiteral("CloseDialog")}});
}
