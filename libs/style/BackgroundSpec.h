#pragma once

#include "style/JuxStyleGlobal.h"

#include <QColor>
#include <QString>
#include <QVector>

// The parsed form of a background description: gradient layers (the first one on top) and the
// optional tile sizes of "background-size".
enum GradientKind
{
    GradientLinear = 0,
    GradientRadial = 1,
    GradientConic = 2
};
enum LinearCorner
{
    CornerNone = 0,
    CornerTopRight = 1,
    CornerBottomRight = 2,
    CornerBottomLeft = 3,
    CornerTopLeft = 4
};
enum LengthUnit
{
    UnitAuto = 0,
    UnitPx = 1,
    UnitPercent = 2,
    UnitDegrees = 3
};

struct JUXSTYLE_EXPORT CssLength
{
    double value = 0;
    int unit = UnitAuto;
    // Logical pixels added to a percentage (calc() only).
    double offset = 0;

    // auto gives the fallback; px the value; percent value / 100 x reference + offset; degrees the value.
    double resolve(double reference, double fallback) const;
};

struct JUXSTYLE_EXPORT ColorStop
{
    QColor color;
    CssLength position; // unit auto: no position written
};

struct JUXSTYLE_EXPORT BackgroundLayer
{
    int kind = GradientLinear;
    bool repeating = false;
    // Degrees, 0 up, growing clockwise; for conic layers the start angle.
    double angle = 180;
    int corner = CornerNone;
    CssLength centerX{50, UnitPercent, 0};
    CssLength centerY{50, UnitPercent, 0};
    CssLength radius; // auto: to the farthest corner
    QVector<ColorStop> stops;
};

struct JUXSTYLE_EXPORT BackgroundSize
{
    CssLength width;
    CssLength height;
};

struct JUXSTYLE_EXPORT BackgroundSpec
{
    QVector<BackgroundLayer> layers;
    QVector<BackgroundSize> sizes;
};
