#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"

#include <QPoint>
#include <QtGlobal>

// A wheel message as a window receives it: the wheel delta (steps x 120, kept to 16 bits) in the
// high word of wParam, the key state (none) in its low word, and the screen point as two signed
// 16-bit words of lParam.
class JUXSYSTEMUTILS_EXPORT WheelMessage
{
public:
    static WheelMessage pack(const QPoint& screenPos, int steps);

    quint64 wParam() const { return m_wParam; }
    qint64 lParam() const { return m_lParam; }
    qint16 delta() const;
    QPoint point() const;

private:
    quint64 m_wParam = 0;
    qint64 m_lParam = 0;
};
