#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QVector>

// The polygon of a polygon selection while its vertices are placed. The finished outline has
// its corners rounded by the configured radius, limited to half the shorter neighbouring edge.
class PolygonSelectPath
{
public:
    static constexpr double kMinVertexDistance = 2.0;

    void begin(QPointF p);
    bool addVertex(QPointF p);
    void clear();
    void setHover(QPointF p);
    void setCornerRadius(double radius);
    QPainterPath buildPath(bool withHover, bool rounded) const;
    QPainterPath finalPath() const;
    QPainterPath previewPath() const;

    const QVector<QPointF>& vertices() const { return mVertices; }
    bool isEmpty() const { return mVertices.isEmpty(); }
    double cornerRadius() const { return mCornerRadius; }

private:
    QVector<QPointF> mVertices;
    QPointF mHoverPoint;
    bool mHasHoverPoint = false;
    double mCornerRadius = 0;
};
