#include "systemutils/WheelMessage.h"

WheelMessage WheelMessage::pack(const QPoint& screenPos, int steps)
{
    WheelMessage m;
    const auto delta = static_cast<quint16>(static_cast<quint32>(steps) * 120u);
    m.m_wParam = quint64(delta) << 16;
    const auto x = static_cast<quint16>(screenPos.x());
    const auto y = static_cast<quint16>(screenPos.y());
    m.m_lParam = qint64((quint32(y) << 16) | x);
    return m;
}

qint16 WheelMessage::delta() const
{
    return static_cast<qint16>((m_wParam >> 16) & 0xffff);
}

QPoint WheelMessage::point() const
{
    return QPoint(static_cast<qint16>(m_lParam & 0xffff), static_cast<qint16>((m_lParam >> 16) & 0xffff));
}
