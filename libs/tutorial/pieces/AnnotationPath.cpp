#include "tutorial/pieces/AnnotationPath.h"

#include "tutorial/pieces/AnnotationNodes.h"
#include "utils/SvgPathData.h"

#include <QJsonObject>
#include <QLineF>

#include <algorithm>
#include <cmath>

using namespace AnnotationNodes;

namespace annotation_path {

// The child's paths of that member, moved by the child's rect origin; unparsable pieces skipped.
QPainterPath memberPath(const QJsonObject& child, const char* member)
{
    const QJsonArray rect = child.value(QLatin1String("rect")).toArray();
    const QPointF origin(SceneFormat::number(rect.at(0)), SceneFormat::number(rect.at(1)));
    QPainterPath result;
    for (const QJsonValue& value : child.value(QLatin1String(member)).toArray()) {
        const QString data = value.toObject().value(QLatin1String("data")).toString();
        QPainterPath piece;
        if (ParsePathDataFast(QStringRef(&data), piece)) {
            result.addPath(piece.translated(origin));
        }
    }
    return result;
}

} // namespace annotation_path

using namespace annotation_path;

AnnotationPath::AnnotationPath(const QJsonArray& sceneNodes, const QVector<int>& frameSources,
                               QWidget* parent)
    : AnnotationMark(sceneNodes, frameSources, parent)
{
    QStringList hidden;
    int geometryNode = -1;
    for (int phase = 0; phase < frameSources.size(); ++phase) {
        const int root = frameSources.at(phase);
        if (root < 0) {
            continue;
        }
        bool visible = false;
        bool complete = true;
        for (int c : childrenOf(nodeAt(sceneNodes, root))) {
            const QJsonObject child = nodeAt(sceneNodes, c);
            const QString name = child.value(QLatin1String("name")).toString();
            if (!name.startsWith(QLatin1String("Path /"))) {
                continue;
            }
            if (!hidden.contains(name)) {
                hidden.append(name);
            }
            const bool shown = child.value(QLatin1String("opacity")).toDouble(1.0) > 0;
            visible = visible || shown;
            if (child.contains(QLatin1String("centerPaths")) && !shown) {
                complete = false;
            }
        }
        if (!visible) {
            continue;
        }
        if (m_startPhase < 0) {
            m_startPhase = phase;
        }
        if (complete && m_endPhase < 0) {
            m_endPhase = phase;
            geometryNode = root;
        }
    }
    hideNodes(hidden);
    if (geometryNode >= 0) {
        readGeometry(sceneNodes, geometryNode);
    }
    m_color = color(m_stroke);
    setDrawProgress(0, false);
}

void AnnotationPath::readGeometry(const QJsonArray& sceneNodes, int geometryNode)
{
    QPainterPath line;
    bool hasLine = false;
    for (int c : childrenOf(nodeAt(sceneNodes, geometryNode))) {
        const QJsonObject child = nodeAt(sceneNodes, c);
        if (child.contains(QLatin1String("centerPaths"))) {
            const QPainterPath piece = memberPath(child, "centerPaths");
            if (!piece.isEmpty()) {
                if (hasLine) {
                    line.connectPath(piece);
                } else {
                    line = piece;
                    hasLine = true;
                }
            }
            m_strokeWidth = SceneFormat::number(child.value(QLatin1String("strokeWidth")));
            m_stroke = child.value(QLatin1String("stroke")).toObject();
        } else if (child.value(QLatin1String("name")).toString() == QLatin1String("Path / Arrow Head")) {
            m_arrowHead = memberPath(child, "fillPaths");
        }
    }
    if (!m_arrowHead.isEmpty()) {
        const QPointF p = m_arrowHead.elementAt(0);
        if (hasLine) {
            line.lineTo(p);
        } else {
            line.moveTo(p);
        }
        m_arrowHead.translate(-p);
    }
    const double length = line.length();
    // A degenerate or absurd line keeps the minimum sampling instead of a runaway loop.
    const double wanted = std::isfinite(length) ? std::ceil(length * 4) : 0.0;
    const int n = static_cast<int>(std::max(32.0, std::min(wanted, 100000.0)));
    for (int i = 0; i <= n; ++i) {
        const QPointF point = line.pointAtPercent(double(i) / n);
        if (!m_points.isEmpty() && QLineF(m_points.last(), point).length() < 0.001) {
            continue;
        }
        m_lengths.append(m_points.isEmpty() ? 0.0
                                            : m_lengths.last() + QLineF(m_points.last(), point).length());
        m_points.append(point);
    }
    if (m_points.size() >= 2) {
        m_endAngle = QLineF(m_points.at(m_points.size() - 2), m_points.last()).angle();
    }
}

double AnnotationPath::totalLength() const
{
    return m_lengths.isEmpty() ? 0.0 : m_lengths.last();
}

int AnnotationPath::pointIndex(double length) const
{
    if (m_lengths.size() < 2) {
        return 1;
    }
    const int found =
        static_cast<int>(std::lower_bound(m_lengths.cbegin(), m_lengths.cend(), length) - m_lengths.cbegin());
    return std::max(1, std::min(found, m_lengths.size() - 1));
}

QPointF AnnotationPath::pathPoint(double progress) const
{
    if (m_points.size() < 2) {
        return QPointF(0, 0);
    }
    const double clamped = std::isnan(progress) ? 0.0 : std::max(0.0, std::min(progress, 1.0));
    const double d = clamped * totalLength();
    const int i = pointIndex(d);
    const double f = (d - m_lengths.at(i - 1)) / (m_lengths.at(i) - m_lengths.at(i - 1));
    return m_points.at(i - 1) + (m_points.at(i) - m_points.at(i - 1)) * f;
}

void AnnotationPath::setDrawProgress(double progress, bool started)
{
    const double clamped = std::isnan(progress) ? 0.0 : std::max(0.0, std::min(progress, 1.0));
    if (clamped == m_progress && started == m_started) {
        return;
    }
    m_progress = clamped;
    m_started = started;
    m_tip = pathPoint(clamped);
    m_drawnPath = QPainterPath();
    if (m_points.size() >= 2) {
        m_drawnPath.moveTo(m_points.first());
        const int i = pointIndex(clamped * totalLength());
        for (int k = 1; k < i; ++k) {
            m_drawnPath.lineTo(m_points.at(k));
        }
        m_drawnPath.lineTo(m_tip);
    }
    invalidateGraphic();
}

void AnnotationPath::onThemeChanged()
{
    m_color = color(m_stroke);
    AnnotationMark::onThemeChanged();
}

void AnnotationPath::paintGraphic(QPainter& painter)
{
    if (m_started && !m_points.isEmpty()) {
        painter.save();
        painter.setPen(QPen(m_color, m_strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        if (m_progress == 0.0) {
            painter.drawPoint(m_tip);
        } else {
            painter.drawPath(m_drawnPath);
        }
        // The head needs a segment to take its direction from; a line merged into one point has none.
        if (!m_arrowHead.isEmpty() && m_progress > 0 && m_points.size() >= 2) {
            const double d = m_progress * totalLength();
            const int i = pointIndex(d);
            const double a = QLineF(m_points.at(i - 1), m_points.at(i)).angle();
            const double s = std::min(1.0, d / 20.0);
            painter.translate(m_tip);
            painter.rotate(m_endAngle - a);
            painter.scale(s, s);
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_color);
            painter.drawPath(m_arrowHead);
        }
        painter.restore();
    }
    AnnotationMark::paintGraphic(painter);
}
