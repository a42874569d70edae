#include "keymouse/JuxModifierPollWorker.h"

#include "platform/desktop/GlobalInput.h"

#include <QTimerEvent>

namespace {
constexpr int32_t kPollButtonPart = 0xFFFF;
}

JuxModifierPollWorker::JuxModifierPollWorker(QObject* parent) : QObject(parent) {}

void JuxModifierPollWorker::start(QVector<int32_t> modifiers)
{
    m_actions = std::move(modifiers);
    if (m_timerId < 0) {
        m_timerId = startTimer(kPollMs, Qt::CoarseTimer);
    }
}

void JuxModifierPollWorker::stop()
{
    if (m_timerId >= 0) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
}

void JuxModifierPollWorker::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        QObject::timerEvent(event);
        return;
    }
    const int32_t held = int32_t(velmo::platform::GlobalInput::instance().queryModifiers());
    if (held != 0 || !m_entered) {
        bool found = false;
        for (int32_t code : std::as_const(m_actions)) {
            if (code > kPollButtonPart && held == (code & ~kPollButtonPart)) {
                found = true;
                break;
            }
        }
        if (found) {
            if (!m_entered) {
                m_entered = true;
                emit sigModifierEnter();
            }
            return;
        }
        if (!m_entered) {
            return;
        }
    }
    m_entered = false;
    emit sigModifierLeave();
}
