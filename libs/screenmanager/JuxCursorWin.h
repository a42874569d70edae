#pragma once

#include "screenmanager/JuxCursorPixmap.h"

#include <QImage>

// The system's cursor, captured on construction (position, hotspot, shape); the pixmap is made
// from the shape when first asked for.
class JUXSCREENMANAGER_EXPORT JuxCursorWin : public JuxCursorPixmap
{
public:
    JuxCursorWin();
    ~JuxCursorWin() override;

    bool isInvertingCursor() const override;
    QString getCursorTypeString() const override;
    QString getCursorIdentifier() const override;
    QPixmap& getMousePixmap() override;

private:
    QImage mShape;
    quint64 mSerial = 0;
    bool mInverting = false;
};
