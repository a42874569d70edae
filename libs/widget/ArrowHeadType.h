#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QMetaType>

// The arrow-head kind of one end of a line.
enum ArrowHeadType : int
{
    ArrowHeadNone = 0,
    ArrowHeadLine = 1,
    ArrowHeadSolid = 2,
    ArrowHeadUnfilled = 3,
    ArrowHeadSolidDot = 4,
    ArrowHeadOpenCircle = 5,
    ArrowHeadSolidDiamond = 6,
    ArrowHeadOpenDiamond = 7,
    ArrowHeadArchitecturalTick = 8,
    ArrowHeadCross = 9,
    ArrowHeadOpenArrow = 10,
    ArrowHeadClosedFilled = 11,
    ArrowHeadNotched = 12,
    ArrowHeadPullOut = 13
};
Q_DECLARE_METATYPE(ArrowHeadType)

// How a broken line runs between its points.
enum StraightCurveMode : int
{
    StraightCurveStraight = 0,
    StraightCurveCurve = 1,
    StraightCurveNone = 2
};
Q_DECLARE_METATYPE(StraightCurveMode)
