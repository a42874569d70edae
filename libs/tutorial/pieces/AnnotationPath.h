#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/pieces/AnnotationMark.h"

#include <QJsonObject>
#include <QPainterPath>
#include <QPolygonF>

// A progressively drawn pencil stroke or arrow. The scene switches its "Path /" pieces on frame
// by frame; this layer reads the complete line once, samples it (4 samples per unit, at least
// 32), hides those pieces from the renderer and draws the line itself up to a progress the
// lesson sets each frame. An arrow head rides on the tip, growing over the first 20 units.
class VELMOTUTORIAL_EXPORT AnnotationPath : public AnnotationMark
{
    Q_OBJECT
public:
    AnnotationPath(const QJsonArray& sceneNodes, const QVector<int>& frameSources, QWidget* parent = nullptr);

    // progress 0 shows the start dot, 1 the whole line; started false hides the line.
    void setDrawProgress(double progress, bool started);
    QPointF pathPoint(double progress) const;
    QPointF tip() const { return m_tip; }
    int startPhase() const { return m_startPhase; }
    int endPhase() const { return m_endPhase; }
    const QPolygonF& points() const { return m_points; }

protected:
    void onThemeChanged() override;
    void paintGraphic(QPainter& painter) override;

private:
    int pointIndex(double length) const;
    double totalLength() const;
    void readGeometry(const QJsonArray& sceneNodes, int geometryNode);

    QPolygonF m_points;
    QVector<double> m_lengths;
    QPainterPath m_drawnPath;
    QPainterPath m_arrowHead;
    QJsonObject m_stroke;
    QColor m_color;
    QPointF m_tip;
    double m_strokeWidth = 1.0;
    double m_progress = -1.0;
    double m_endAngle = 0.0;
    int m_startPhase = -1;
    int m_endPhase = -1;
    bool m_started = false;
};
