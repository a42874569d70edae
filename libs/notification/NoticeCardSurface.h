#pragma once

#include "notification/JuxNotificationGlobal.h"

class QWidget;

// How a notice window shows its card: rounded on a see-through window where a compositing
// manager blends it with what lies below, square and opaque where none runs (there the
// see-through pixels would be black). Decided before the native window exists.
class JUXNOTIFICATION_EXPORT NoticeCardSurface
{
public:
    // Sets the window up and marks it for its style sheet (property "squareCard"); true when the
    // card may have see-through corners and a margin around it.
    static bool setUp(QWidget* window);
    static bool isSquare(const QWidget* window);
};
