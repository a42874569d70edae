#include "platform/soundserver/PulseSession.h"

#include <QDebug>
#include <QElapsedTimer>

namespace velmo::platform {

PulseSession::PulseSession()
{
    m_loop = pa_mainloop_new();
    if (m_loop)
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Velmo");
}

PulseSession::~PulseSession()
{
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_loop)
        pa_mainloop_free(m_loop);
}

bool PulseSession::connect(int timeoutMs)
{
    if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        qWarning() << "[PulseSession::connect] No sound server";
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state) || !iterate(int(timeoutMs - clock.elapsed())))
            break;
    }
    qWarning() << "[PulseSession::connect] Sound server connection failed:" << pa_strerror(pa_context_errno(m_context));
    return false;
}

bool PulseSession::iterate(int timeoutMs)
{
    if (pa_mainloop_prepare(m_loop, qMax(0, timeoutMs) * 1000) < 0 || pa_mainloop_poll(m_loop) < 0)
        return false;
    return pa_mainloop_dispatch(m_loop) >= 0;
}

bool PulseSession::finish(pa_operation* op, int timeoutMs)
{
    if (!op)
        return false;
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    while (clock.elapsed() < timeoutMs) {
        if (pa_operation_get_state(op) != PA_OPERATION_RUNNING) {
            done = pa_operation_get_state(op) == PA_OPERATION_DONE;
            break;
        }
        if (!iterate(int(timeoutMs - clock.elapsed())))
            break;
    }
    if (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
        pa_operation_cancel(op);
    pa_operation_unref(op);
    return done;
}

} // namespace velmo::platform
