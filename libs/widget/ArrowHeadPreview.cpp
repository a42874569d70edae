#include "widget/ArrowHeadPreview.h"

#include "utils/ArrowGeometry.h"

#include <QPainter>
#include <cmath>

QPainterPath BuildArrowPreviewPath(int kind, bool reversed, const QPointF& start, const QPointF& end,
                                   double width)
{
    if (kind == ArrowHeadPullOut) {
        const QPointF from = reversed ? end : start;
        const QPointF to = reversed ? start : end;
        const double radius = width * 1.8;
        QPainterPath circle;
        circle.addEllipse(from, radius, radius);
        return circle.united(GeneratePullOutTrianglePath(from, to, radius / std::sqrt(2.0)));
    }
    GenerateBrokenLinePathParams params;
    params.points = {start, end};
    params.startArrowType = reversed ? kind : 0;
    params.endArrowType = reversed ? 0 : kind;
    params.penStyle = Qt::SolidLine;
    params.width = width;
    params.straightCurveMode = 0;
    params.windingCombine = false;
    params.capStyle = Qt::RoundCap;
    params.joinStyle = Qt::RoundJoin;
    return GenerateBrokenLinePath(params);
}

void FillArrowPreview(QPainter* painter, const QPainterPath& path, const QPointF& centre, double maxWidth,
                      const QColor& colour)
{
    painter->save();
    const double w = path.boundingRect().width();
    if (w > maxWidth) {
        painter->translate(centre);
        painter->scale(maxWidth / w, maxWidth / w);
        painter->translate(-centre);
    }
    painter->fillPath(path, QBrush(colour, Qt::SolidPattern));
    painter->restore();
}
