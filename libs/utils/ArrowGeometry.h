#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QPainterPath>
#include <QPointF>
#include <QVector>

// Lines, broken lines and arrow heads as closed, fillable outlines. Widths are pen widths;
// every head scales with the pen width. Head kinds: 1 open arrow, 2 filled triangle, 3 hollow
// triangle, 4 filled circle, 5 ring, 6 filled diamond, 7 hollow diamond, 8 bar, 9 cross,
// 10 thin open arrow, 11 filled kite, 12 notched arrow; any other kind draws nothing.

// Pen style value that makes the points enclose a filled area.
constexpr int BrokenLineFillStyle = 0xFF01;

struct JUXUTILS_EXPORT ArrowHeadParams
{
    int type = 0;
    QPointF tip;
    double width = 0;
    double angle = 0; // degrees; 0 points towards +x, 90 towards +y
};

struct JUXUTILS_EXPORT ShaftParams
{
    QVector<QPointF> points;
    int penStyle = Qt::SolidLine;
    double width = 0;
    int straightCurveMode = 0; // 1: smooth curve through the points
};

struct JUXUTILS_EXPORT GenerateBrokenLinePathParams
{
    QVector<QPointF> points;
    int startArrowType = 0;
    int endArrowType = 0;
    int penStyle = Qt::SolidLine; // or BrokenLineFillStyle
    double width = 0;
    // 0 straight segments, 1 smooth curve; other values draw straight segments and, with more
    // than two points, do not shorten the line in front of its heads.
    int straightCurveMode = 0;
    // Adds line and heads under the winding rule instead of a (slower) path union.
    bool windingCombine = false;
    int capStyle = Qt::FlatCap;
    int joinStyle = Qt::MiterJoin;
};

JUXUTILS_EXPORT QPainterPath GenArrowHeadContour(const ArrowHeadParams& params);
JUXUTILS_EXPORT QPainterPath GenArrowShaftContour(const ShaftParams& params);
JUXUTILS_EXPORT QPainterPath GenerateBrokenLinePath(const GenerateBrokenLinePathParams& params);

// A smooth path through the points (a straight line for two, empty for fewer). With the
// pointers given, the directions leaving the line backwards at the start and forwards at the
// end, in degrees (y down).
JUXUTILS_EXPORT QPainterPath GenerateCurvePath(const QVector<QPointF>& points, double tension,
                                               double* startAngle = nullptr, double* endAngle = nullptr);

// How far a line is shortened in front of a head of the kind (0 for kinds that cover the end).
JUXUTILS_EXPORT double ArrowHeadSetback(int type, double width);

// A closed triangle from base to tip, halfWidth to each side of the base; empty when base and
// tip are at most 0.1 apart.
JUXUTILS_EXPORT QPainterPath GeneratePullOutTrianglePath(const QPointF& base, const QPointF& tip,
                                                         double halfWidth);
