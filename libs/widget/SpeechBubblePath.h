#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QPainterPath>
#include <QRectF>

// Outline of a rounded rectangle with a tail with a rounded tip on one of its edges.
enum class SpeechBubbleSide
{
    Top,
    Bottom,
    Left,
    Right,
    None
};

// position: 0 to 1 along the edge, kept clear of the rounded corners; tail: half its base and
// its length.
JUXWIDGET_EXPORT QPainterPath SpeechBubblePath(const QRectF& body, double radius, SpeechBubbleSide side,
                                               double position, double tail);
