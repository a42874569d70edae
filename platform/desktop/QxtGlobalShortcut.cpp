#include "platform/desktop/QxtGlobalShortcut.h"

#include "platform/desktop/HotkeyService.h"
#include "platform/desktop/JuxWindowNotify.h"
#include "platform/desktop/ProgramList.h"

#include <QCoreApplication>
#include <QDebug>

using velmo::platform::HotkeyService;

namespace {

constexpr Qt::KeyboardModifiers kHotkeyModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

quint64 grabId(int key, Qt::KeyboardModifiers modifiers)
{
    return quint64(quint32(key)) << 32 | quint32(modifiers);
}

} // namespace

QxtGlobalShortcut::QxtGlobalShortcut(QObject* parent) : QxtGlobalShortcut(QKeySequence(), true, parent) {}

QxtGlobalShortcut::QxtGlobalShortcut(const QKeySequence& shortcut, bool enabled, QObject* parent)
    : QObject(parent)
{
    m_disabledBy = enabled ? 0u : 1u << GlobalSwitch;
    qRegisterMetaType<QxtGlobalShortcut::ShortcutState>();
    m_toldState = state();
    GlobalShortcutAppClass::instance()->add(this);
    if (!shortcut.isEmpty()) {
        setShortcut(shortcut);
    }
}

QxtGlobalShortcut::~QxtGlobalShortcut()
{
    release();
    GlobalShortcutAppClass::instance()->remove(this);
}

QKeySequence QxtGlobalShortcut::shortcut() const
{
    return m_shortcut;
}

bool QxtGlobalShortcut::setShortcut(const QKeySequence& shortcut)
{
    release();
    m_shortcut = shortcut;
    m_failed = false;
    if (shortcut.isEmpty()) {
        m_key = 0;
        m_modifiers = {};
    } else {
        const int combined = shortcut[0];
        m_key = combined & ~int(Qt::KeyboardModifierMask);
        m_modifiers = Qt::KeyboardModifiers(combined) & kHotkeyModifiers;
        if (wantsKey()) {
            updateRegistration();
        } else {
            // Not taken now, but the caller learns whether it could be.
            GlobalShortcutAppClass* app = GlobalShortcutAppClass::instance();
            m_failed = !app->acquire(m_key, m_modifiers);
            if (!m_failed) {
                app->releaseKey(m_key, m_modifiers);
            }
        }
        if (m_failed) {
            qWarning().noquote() << "[QxtGlobalShortcut::setShortcut] The key is held by another program:"
                                 << shortcut.toString(QKeySequence::PortableText);
        }
    }
    emit shortcutSeted(shortcut);
    notifyState();
    return !m_failed;
}

bool QxtGlobalShortcut::setShortcutAgain()
{
    return setShortcut(m_shortcut);
}

QxtGlobalShortcut::ShortcutState QxtGlobalShortcut::state() const
{
    if (m_shortcut.isEmpty()) {
        return StateNone;
    }
    if (!isEnabled()) {
        return StateDisabled;
    }
    return m_failed ? StateFailed : StateRegistered;
}

void QxtGlobalShortcut::notifyState()
{
    const ShortcutState now = state();
    if (now != m_toldState) {
        m_toldState = now;
        emit stateChanged(now);
    }
}

bool QxtGlobalShortcut::isValid() const
{
    return m_shortcut.isEmpty() || !m_failed;
}

bool QxtGlobalShortcut::isSetFailed() const
{
    return m_failed;
}

bool QxtGlobalShortcut::isEnabled() const
{
    return m_disabledBy == 0;
}

void QxtGlobalShortcut::setEnabled(DisableReason reason, bool enabled)
{
    const int bit = int(reason);
    if (bit < 0 || bit > 31) {
        return;
    }
    const bool before = isEnabled();
    if (enabled) {
        m_disabledBy &= ~(1u << bit);
    } else {
        m_disabledBy |= 1u << bit;
    }
    if (before != isEnabled()) {
        updateRegistration();
        emit enabledChanged();
        notifyState();
    }
}

void QxtGlobalShortcut::setIgnoreProgramList(const QString& list)
{
    m_ignoreList = list;
    updateRegistration();
    notifyState();
}

QString QxtGlobalShortcut::ignoreProgramList() const
{
    return m_ignoreList;
}

bool QxtGlobalShortcut::wantsKey() const
{
    return m_key != 0 && isEnabled() && !GlobalShortcutAppClass::instance()->isIgnoredNow(this);
}

void QxtGlobalShortcut::updateRegistration()
{
    if (wantsKey()) {
        if (!m_registered) {
            m_registered = GlobalShortcutAppClass::instance()->acquire(m_key, m_modifiers);
            m_failed = !m_registered;
        }
    } else {
        release();
    }
}

void QxtGlobalShortcut::release()
{
    if (m_registered) {
        GlobalShortcutAppClass::instance()->releaseKey(m_key, m_modifiers);
        m_registered = false;
    }
}

GlobalShortcutAppClass* GlobalShortcutAppClass::instance()
{
    static GlobalShortcutAppClass* s = new GlobalShortcutAppClass;
    return s;
}

GlobalShortcutAppClass::GlobalShortcutAppClass()
{
    if (QCoreApplication* app = QCoreApplication::instance(); app && thread() != app->thread()) {
        moveToThread(app->thread());
    }
    connect(JuxWindowNotify::instance(), &JuxWindowNotify::sigActiveProcessChanged, this,
            &GlobalShortcutAppClass::onCurrentProcessChanged);
}

void GlobalShortcutAppClass::setGlobalIgnoreProgramList(const QString& list)
{
    m_globalIgnoreList = list;
    onCurrentProcessChanged();
}

QString GlobalShortcutAppClass::globalIgnoreProgramList() const
{
    return m_globalIgnoreList;
}

void GlobalShortcutAppClass::onCurrentProcessChanged()
{
    for (QxtGlobalShortcut* s : std::as_const(m_shortcuts)) {
        s->updateRegistration();
        s->notifyState();
    }
}

bool GlobalShortcutAppClass::isIgnoredNow(const QxtGlobalShortcut* shortcut) const
{
    if (m_globalIgnoreList.isEmpty() && shortcut->m_ignoreList.isEmpty()) {
        return false;
    }
    const QString path = JuxWindowNotify::instance()->activeProcessPath();
    return velmo::platform::programListMatches(m_globalIgnoreList, path) ||
           velmo::platform::programListMatches(shortcut->m_ignoreList, path);
}

bool GlobalShortcutAppClass::acquire(int key, Qt::KeyboardModifiers modifiers)
{
    const quint64 id = grabId(key, modifiers);
    int& count = m_grabCounts[id];
    if (count == 0) {
        HotkeyService::instance().setSink(
            [this](int pressed, Qt::KeyboardModifiers held) { onKeyPressed(pressed, held); });
    }
    if (count == 0 && !HotkeyService::instance().grab(key, modifiers)) {
        m_grabCounts.remove(id);
        return false;
    }
    ++count;
    return true;
}

void GlobalShortcutAppClass::releaseKey(int key, Qt::KeyboardModifiers modifiers)
{
    const quint64 id = grabId(key, modifiers);
    auto it = m_grabCounts.find(id);
    if (it == m_grabCounts.end()) {
        return;
    }
    if (--it.value() == 0) {
        m_grabCounts.erase(it);
        HotkeyService::instance().ungrab(key, modifiers);
    }
}

void GlobalShortcutAppClass::add(QxtGlobalShortcut* shortcut)
{
    m_shortcuts << shortcut;
}

void GlobalShortcutAppClass::remove(QxtGlobalShortcut* shortcut)
{
    m_shortcuts.removeAll(shortcut);
}

void GlobalShortcutAppClass::onKeyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    // A copy: a receiver may delete hotkey objects.
    const QList<QxtGlobalShortcut*> shortcuts = m_shortcuts;
    for (QxtGlobalShortcut* s : shortcuts) {
        if (m_shortcuts.contains(s) && s->m_registered && s->m_key == key && s->m_modifiers == modifiers &&
            s->isEnabled()) {
            emit s->activated(s);
        }
    }
}
