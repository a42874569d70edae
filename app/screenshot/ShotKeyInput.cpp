#include "screenshot/ShotKeyInput.h"

#include "actions/BuiltInShortcutManage.h"
#include "screenshot/ScreenShotModeSwitch.h"
#include "screenshot/ScreenShotView.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QPointer>

namespace ShotKeyInputDetail {

std::function<qint64()>& testClock()
{
    static std::function<qint64()> clock;
    return clock;
}

// Only the exact modifiers count; Qt reports Shift+Tab as Backtab.
bool keyMatches(const QKeyEvent* event, const QKeySequence& sequence)
{
    if (sequence.isEmpty()) {
        return false;
    }
    const int key = sequence[0] & ~int(Qt::KeyboardModifierMask);
    const int modifiers = sequence[0] & int(Qt::KeyboardModifierMask);
    const bool sameKey = key == event->key() || (key == Qt::Key_Tab && event->key() == Qt::Key_Backtab);
    return sameKey && modifiers == int(event->modifiers());
}

// The modifiers still held once the event's key is up: X11 reports a released modifier key
// among the modifiers of its own release.
Qt::KeyboardModifiers heldAfterRelease(const QKeyEvent* event)
{
    Qt::KeyboardModifiers held = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Control:
        held &= ~Qt::ControlModifier;
        break;
    case Qt::Key_Shift:
        held &= ~Qt::ShiftModifier;
        break;
    case Qt::Key_Alt:
        held &= ~Qt::AltModifier;
        break;
    case Qt::Key_Meta:
        held &= ~Qt::MetaModifier;
        break;
    default:
        break;
    }
    return held;
}

constexpr qint64 kAltAfterShownMs = 300;

} // namespace ShotKeyInputDetail

void ShotKeyInput::setClockForTest(std::function<qint64()> clock)
{
    ShotKeyInputDetail::testClock() = std::move(clock);
}

qint64 ShotKeyInput::now()
{
    const std::function<qint64()>& clock = ShotKeyInputDetail::testClock();
    return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

void ShotKeyInput::markShown()
{
    mShownTime = now();
}

bool ShotKeyInput::takeKeyPress(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Alt && now() - mShownTime < ShotKeyInputDetail::kAltAfterShownMs) ||
        mView->getScreenshotStatus() == ScreenShotView::StatusEnded) {
        event->accept();
        return true;
    }
    BuiltInShortcutManage* registry = BuiltInShortcutManage::instance();
    if (!registry) {
        return false;
    }
    const bool next = ShotKeyInputDetail::keyMatches(event, registry->getShortcut(96));
    const bool previous = !next && ShotKeyInputDetail::keyMatches(event, registry->getShortcut(97));
    if (next || previous) {
        event->setAccepted(mView->switchSelectModeBy(previous ? -1 : 1));
        return true;
    }
    // Holding a key whose action runs on press runs it once.
    if (registry->matchesKeyPress(BuiltInShortcutManage::kScopeScreenShot, event, true)) {
        event->accept();
        return true;
    }
    return false;
}

bool ShotKeyInput::takeKeyRelease(QKeyEvent* event)
{
    ScreenShotView* view = mView;
    if (view->getScreenshotStatus() == ScreenShotView::StatusEnded) {
        event->accept();
        return true;
    }
    // A switch made with a modifier held applies once it is let go.
    QPointer<ScreenShotView> self(view);
    view->modeSwitch()->onKeyRelease(ShotKeyInputDetail::heldAfterRelease(event));
    if (!self) {
        return true;
    }
    if (event->isAutoRepeat()) {
        event->accept();
        return true;
    }
    // "Start Refresh" is held: its press starts the live screen, its release ends it.
    if (BuiltInShortcutManage* registry = BuiltInShortcutManage::instance()) {
        const QKeySequence refresh = registry->getShortcut(81);
        if (!refresh.isEmpty() && (refresh[0] & ~int(Qt::KeyboardModifierMask)) == event->key() &&
            view->isLiveRefreshRunning()) {
            view->stopRefreshFromShortcut();
            event->accept();
            return true;
        }
    }
    return false;
}
