#include "tutorial/engine/MotionGraphic.h"

#include "tutorial/engine/SceneFormat.h"
#include "tutorial/engine/SceneTextLayout.h"
#include "tutorial/engine/SceneVectorDrawing.h"

#include <QEvent>
#include <QtDebug>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

QColor lerpColor(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(lerp(a.redF(), b.redF(), t), lerp(a.greenF(), b.greenF(), t),
                            lerp(a.blueF(), b.blueF(), t), lerp(a.alphaF(), b.alphaF(), t));
}

QRectF lerpRect(const QRectF& a, const QRectF& b, double t)
{
    return QRectF(lerp(a.x(), b.x(), t), lerp(a.y(), b.y(), t), lerp(a.width(), b.width(), t),
                  lerp(a.height(), b.height(), t));
}

// The painter's scale from user units to device pixels when it neither turns nor shears; 0 otherwise.
double axisAlignedScale(const QTransform& device)
{
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0 ||
        !qFuzzyCompare(device.m11(), device.m22())) {
        return 0.0;
    }
    return device.m11();
}

double deviceScale(const QTransform& device)
{
    const double axis = axisAlignedScale(device);
    return axis > 0 ? axis : std::sqrt(std::abs(device.determinant()));
}

} // namespace

MotionGraphic::MotionGraphic(const QJsonArray& sceneNodes, const QVector<int>& frameSources, QWidget* parent,
                             bool wrapText)
    : SceneGraphic(parent), m_sceneNodes(sceneNodes), m_frameSources(frameSources), m_wrapText(wrapText)
{
    updateMetrics();
    setFrame(0, 0, 0.0);
}

QChar MotionGraphic::iconForName(const QString& name)
{
    return SceneFormat::iconForName(name);
}

QChar MotionGraphic::iconForText(const QString& value)
{
    return SceneFormat::iconForText(value);
}

MotionSceneTree::Context MotionGraphic::context() const
{
    MotionSceneTree::Context result;
    result.font = [this](double pixelSize, int weight) { return sceneFont(pixelSize, weight); };
    result.color = [this](const QJsonObject& paint) { return color(paint); };
    result.wrapText = m_wrapText;
    return result;
}

void MotionGraphic::updateMetrics()
{
    const QVector<int>& oldRoots = m_tree.frameRoots();
    const int fromPosition = oldRoots.indexOf(m_from);
    const int toPosition = oldRoots.indexOf(m_to);
    m_tree.prepare(m_sceneNodes, m_frameSources, context());
    setCompositionMode(m_tree.hasMultiply() ? QPainter::CompositionMode_Multiply
                                            : QPainter::CompositionMode_SourceOver);
    const QVector<int>& roots = m_tree.frameRoots();
    auto select = [&roots](int position) {
        const int frame = std::max(position, 0);
        return frame < roots.size() ? roots.at(frame) : -1;
    };
    m_from = select(fromPosition);
    m_to = select(toPosition);
    invalidateGraphic();
    updateGeometry();
    emit sigSizeHintChanged();
}

void MotionGraphic::setFrame(int from, int to, double progress)
{
    const QVector<int>& roots = m_tree.frameRoots();
    const int fromNode = from >= 0 && from < roots.size() ? roots.at(from) : -1;
    const int toNode = to >= 0 && to < roots.size() ? roots.at(to) : -1;
    double t = std::isnan(progress) ? 0.0 : std::max(0.0, std::min(progress, 1.0));
    if (fromNode == toNode) {
        t = 0.0;
    }
    if (fromNode == m_from && toNode == m_to && t == m_progress) {
        return;
    }
    m_from = fromNode;
    m_to = toNode;
    m_progress = t;
    invalidateGraphic();
}

void MotionGraphic::setElapsed(double milliseconds)
{
    if (!m_tree.isRotating() || milliseconds == m_elapsed || std::isnan(milliseconds)) {
        return;
    }
    m_elapsed = milliseconds;
    invalidateGraphic();
}

QRectF MotionGraphic::nodeBounds(const QString& name, int frame) const
{
    const QVector<int>& roots = m_tree.frameRoots();
    if (frame < 0 || frame >= roots.size()) {
        return QRectF();
    }
    return m_tree.nodeBounds(roots.at(frame), name, true);
}

QSizeF MotionGraphic::logicalSize() const
{
    return m_tree.logicalSize();
}

QColor MotionGraphic::color(const QJsonObject& paint) const
{
    return SceneFormat::resolveColor(paint, ColorTheme());
}

void MotionGraphic::hideNodes(const QStringList& names)
{
    m_hidden = QSet<QString>(names.cbegin(), names.cend());
    invalidateGraphic();
}

bool MotionGraphic::paintCustomNode(QPainter& painter, const MotionGraphicNode& node, const QRectF& box)
{
    Q_UNUSED(painter);
    Q_UNUSED(node);
    Q_UNUSED(box);
    return false;
}

void MotionGraphic::paintGraphic(QPainter& painter)
{
    paintNode(painter, m_from, m_to, m_progress, true);
}

void MotionGraphic::onThemeChanged()
{
    m_tree.recolor(context());
    invalidateGraphic();
}

void MotionGraphic::changeEvent(QEvent* event)
{
    SceneGraphic::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
        updateMetrics();
    }
}

void MotionGraphic::paintNode(QPainter& painter, int a, int b, double t, bool root)
{
    if (a < 0 && b < 0) {
        return;
    }
    double fade = 1.0;
    if (a < 0) {
        a = b;
        fade = t;
    } else if (b < 0) {
        b = a;
        fade = 1.0 - t;
    }
    const QVector<MotionGraphicNode>& nodes = m_tree.nodes();
    const MotionGraphicNode& A = nodes.at(a);
    const MotionGraphicNode& B = nodes.at(b);
    if (m_hidden.contains(A.name)) {
        return;
    }
    const double opacity = lerp(A.opacity, B.opacity, t) * fade;
    if (opacity <= 0.0) {
        return;
    }
    // A side that is invisible lends no geometry, so a fading node stays where it shows.
    const MotionGraphicNode& G1 = A.opacity > 0 ? A : B;
    const MotionGraphicNode& G2 = B.opacity > 0 ? B : A;
    const QRectF box = lerpRect(G1.layoutRect, G2.layoutRect, t);
    const QRectF local(QPointF(0, 0), box.size());

    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    if (!root) {
        painter.translate(box.topLeft());
    }
    if (A.arcPath.isEmpty() && B.arcPath.isEmpty()) {
        const QTransform matrix(lerp(A.matrix.m11(), B.matrix.m11(), t), lerp(A.matrix.m12(), B.matrix.m12(), t),
                                lerp(A.matrix.m21(), B.matrix.m21(), t), lerp(A.matrix.m22(), B.matrix.m22(), t), 0,
                                0);
        painter.setTransform(matrix, true);
    }
    const MotionGraphicNode& S = t < 0.5 ? G1 : G2;
    const QColor stroke = lerpColor(A.stroke, B.stroke, t);
    const double strokeWidth = stroke.alpha() == 0 ? 0.0 : lerp(A.strokeWidth, B.strokeWidth, t);
    const double radius = lerp(A.radius, B.radius, t);
    const bool deferredStroke = strokeWidth > 0 && S.strokeAlign != MotionGraphicNode::StrokeAlign::None &&
                                !S.hasFillPaths && S.arcPath.isEmpty() && S.icon.isNull() && !S.isText;

    paintShape(painter, a, b, t, S, local, deferredStroke);

    const bool clipped = S.clip;
    if (clipped) {
        painter.save();
        QPainterPath clip;
        clip.addRoundedRect(local, radius, radius);
        painter.setClipPath(clip, Qt::IntersectClip);
    }
    // A shared copy: the children below add their own pairings to the cache while this runs.
    const QVector<QPair<int, int>> pairs = m_tree.childPairs(a, b);
    for (const QPair<int, int>& pair : pairs) {
        paintNode(painter, pair.first, pair.second, t, false);
    }
    if (clipped) {
        painter.restore();
    }
    if (deferredStroke) {
        double inset = strokeWidth / 2;
        if (S.strokeAlign == MotionGraphicNode::StrokeAlign::Outside) {
            inset = -strokeWidth / 2;
        } else if (S.strokeAlign == MotionGraphicNode::StrokeAlign::Center) {
            inset = 0.0;
        }
        painter.setPen(QPen(stroke, strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        const QRectF edge = local.adjusted(inset, inset, -inset, -inset);
        if (S.isEllipse) {
            painter.drawEllipse(edge);
        } else {
            const double edgeRadius = std::max(radius - inset, 0.0);
            painter.drawRoundedRect(edge, edgeRadius, edgeRadius, Qt::AbsoluteSize);
        }
    }
    painter.restore();
}

void MotionGraphic::paintShape(QPainter& painter, int a, int b, double t, const MotionGraphicNode& S,
                               const QRectF& local, bool deferredStroke)
{
    MotionGraphicNode& A = m_tree.nodes()[a];
    MotionGraphicNode& B = m_tree.nodes()[b];
    const QColor fill = lerpColor(A.fill, B.fill, t);
    const QColor stroke = lerpColor(A.stroke, B.stroke, t);
    const double strokeWidth = stroke.alpha() == 0 ? 0.0 : lerp(A.strokeWidth, B.strokeWidth, t);
    const double radius = lerp(A.radius, B.radius, t);
    painter.setPen(stroke.alpha() == 0 ? QPen(Qt::NoPen)
                                       : QPen(stroke, strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill));
    if (paintCustomNode(painter, S, local)) {
        return;
    }
    if (!S.arcPath.isEmpty()) {
        const double angle = S.rotationPeriod > 0 ? m_elapsed * 360.0 / S.rotationPeriod
                                                  : std::atan2(S.matrix.m12(), S.matrix.m11()) * 180.0 / kPi;
        painter.save();
        painter.translate(local.center());
        painter.rotate(std::fmod(angle, 360.0));
        painter.translate(-local.center());
        painter.setPen(Qt::NoPen);
        painter.drawPath(S.outline.unitPath(S.arcPath, local, deviceScale(painter.deviceTransform())));
        painter.restore();
    } else if (!S.icon.isNull()) {
        drawIcon(painter, local, S.icon, fill.alpha() > 0 ? fill : ColorTheme().textPrimary);
    } else if (S.isText) {
        painter.setFont(S.font);
        if (stroke.alpha() == 0 || strokeWidth <= 0) {
            painter.setPen(fill);
            if (!S.textLayout) {
                S.textLayout = std::make_shared<SceneTextLayout>();
            }
            S.textLayout->draw(painter, local, S.alignment | Qt::TextWordWrap, S.text);
        } else {
            painter.setPen(QPen(stroke, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(fill);
            painter.drawPath(S.textPath);
        }
    } else if (A.hasFillPaths || B.hasFillPaths) {
        if (a != b) {
            paintVector(painter, A, local.size(), 1.0 - t);
            paintVector(painter, B, local.size(), t);
        } else {
            paintVector(painter, A, local.size(), 1.0);
        }
    } else {
        const double inset = deferredStroke ? 0.0 : strokeWidth / 2;
        if (deferredStroke) {
            painter.setPen(Qt::NoPen);
        }
        const QRectF shape = local.adjusted(inset, inset, -inset, -inset);
        if (fill.alpha() == 0 && (stroke.alpha() == 0 || deferredStroke)) {
            return; // no brush and no pen: nothing to rasterise
        }
        // Filled without a pen: from the outline flattened on an earlier frame.
        const bool fillOnly = stroke.alpha() == 0 || deferredStroke;
        const double scale = deviceScale(painter.deviceTransform());
        if (!S.isEllipse) {
            if (fillOnly && radius > 0) {
                painter.drawPath(S.outline.roundedRect(shape, radius, scale));
            } else {
                painter.drawRoundedRect(shape, radius, radius, Qt::AbsoluteSize);
            }
        } else if (deferredStroke || (strokeWidth < local.width() && strokeWidth < local.height())) {
            if (fillOnly) {
                painter.drawPath(S.outline.ellipse(shape, scale));
            } else {
                painter.drawEllipse(shape);
            }
        } else {
            // The stroke would cover the whole box: a dot in the stroke colour.
            painter.setPen(Qt::NoPen);
            painter.setBrush(stroke);
            painter.drawPath(S.outline.ellipse(local, scale));
        }
    }
}

void MotionGraphic::paintVector(QPainter& painter, MotionGraphicNode& node, const QSizeF& size, double alpha)
{
    if (alpha <= 0) {
        return;
    }
    const QSizeF padded = node.rect.size() + QSizeF(2 * SceneVectorDrawing::kMargin, 2 * SceneVectorDrawing::kMargin);
    // Rendered at the painter's own device scale, so that an untransformed node is drawn 1:1.
    const QTransform device = painter.deviceTransform();
    const QSizeF pixels = padded * deviceScale(device);
    if (!SceneVectorDrawing::fits(pixels)) {
        if (!m_vectorTooLargeWarned) {
            qWarning() << "[MotionGraphic::paintVector] Vector drawing too large, skipped:" << pixels;
            m_vectorTooLargeWarned = true;
        }
        return;
    }
    const QSize pixelSize(qRound(pixels.width()), qRound(pixels.height()));
    if (node.vectorCache.size() != pixelSize) {
        node.vectorCache = SceneVectorDrawing::render(
            SceneVectorDrawing::document(node.json, node.fill, node.stroke, padded), pixelSize);
    }
    const double sx = node.rect.width() > 0 ? size.width() / node.rect.width() : 1.0;
    const double sy = node.rect.height() > 0 ? size.height() / node.rect.height() : 1.0;
    const double margin = SceneVectorDrawing::kMargin;
    const QRectF target(-margin * sx, -margin * sy, padded.width() * sx, padded.height() * sy);
    painter.save();
    painter.setOpacity(painter.opacity() * alpha);
    const double scale = axisAlignedScale(device);
    if (scale > 0 && qFuzzyCompare(sx, 1.0) && qFuzzyCompare(sy, 1.0) &&
        qFuzzyCompare(padded.width() * scale, double(pixelSize.width())) &&
        qFuzzyCompare(padded.height() * scale, double(pixelSize.height()))) {
        // A blit at whole device pixels: the raster engine's fast path instead of a scaled fill.
        const QPointF corner = device.map(target.topLeft());
        painter.resetTransform();
        const double hidpi = painter.deviceTransform().m11();
        painter.drawPixmap(QRectF(QPointF(std::round(corner.x()), std::round(corner.y())) / hidpi,
                                  QSizeF(pixelSize) / hidpi),
                           node.vectorCache, QRectF(node.vectorCache.rect()));
    } else {
        painter.drawPixmap(target, node.vectorCache, QRectF(node.vectorCache.rect()));
    }
    painter.restore();
}
