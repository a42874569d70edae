#include "tutorial/lessons/AnnotationAnimation.h"

#include "tutorial/engine/SceneFile.h"
#include "tutorial/engine/SceneFormat.h"
#include "tutorial/pieces/AnnotationDocument.h"
#include "tutorial/pieces/AnnotationMagnifier.h"
#include "tutorial/pieces/AnnotationMark.h"
#include "tutorial/pieces/AnnotationNodes.h"
#include "tutorial/pieces/AnnotationPath.h"
#include "tutorial/pieces/AnnotationToolbar.h"
#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/SelectionToolbar.h"
#include "tutorial/pieces/SvgArtwork.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>

namespace annotation_scene {

constexpr double kWidth = SceneAnimation::kSceneWidth;
const QRectF kDocumentBox(72, 58, 292, 220);

const char* const kDocumentNames[] = {"Reading Snippet",        "Action Card",       "Trend Card",
                                      "Approval Detail",        "Release Checklist", "Release Steps",
                                      "Sensitive Data Skeleton"};

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

QRectF lerpRect(const QRectF& a, const QRectF& b, double t)
{
    return QRectF(lerp(a.x(), b.x(), t), lerp(a.y(), b.y(), t), lerp(a.width(), b.width(), t),
                  lerp(a.height(), b.height(), t));
}

int easingOf(const QString& name)
{
    if (name == QLatin1String("LINEAR")) {
        return 0;
    }
    return name == QLatin1String("EASE_OUT") ? 1 : 2;
}

bool isDocumentName(const QString& name)
{
    for (const char* documentName : kDocumentNames) {
        if (name == QLatin1String(documentName)) {
            return true;
        }
    }
    return false;
}

} // namespace annotation_scene

using namespace annotation_scene;

AnnotationAnimation::AnnotationAnimation(const QString& scenePath, const QVector<int>& stepPhases,
                                         const QStringList& stepNames, QWidget* parent)
    : SceneAnimation(parent),
      m_windowArtwork(
          new SvgArtwork(QStringLiteral(":/VelmoTutorial/Animation/app_window.svg"), QSizeF(292, 220), this)),
      m_maskOverlay(new CaptureSelectionOverlay(this))
{
    m_windowArtwork->setObjectName(QStringLiteral("windowArtwork"));
    m_maskOverlay->setObjectName(QStringLiteral("maskOverlay"));
    QFile file(scenePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[AnnotationAnimation::AnnotationAnimation] Cannot read scene" << scenePath;
        return;
    }
    const QByteArray bytes = file.readAll();
    QJsonParseError error;
    QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "[AnnotationAnimation::AnnotationAnimation] Invalid scene data" << error.errorString();
        return;
    }
    const SceneFile scene = SceneFile::parse(bytes);
    m_sceneNodes = scene.nodes;
    m_nodeRects.reserve(m_sceneNodes.size());
    m_nodeOpacities.reserve(m_sceneNodes.size());
    for (const QJsonValue& value : m_sceneNodes) {
        const QJsonObject node = value.toObject();
        m_nodeRects.append(AnnotationNodes::rectOf(node));
        const QJsonValue opacity = node.value(QLatin1String("opacity"));
        m_nodeOpacities.append(opacity.isUndefined() ? 1.0 : SceneFormat::number(opacity));
    }
    QVector<MotionSequence::Phase> phases;
    QVector<QVector<int>> frameLayers;
    for (const SceneFrame& frame : scene.frames) {
        MotionSequence::Phase phase;
        phase.hold = frame.hold;
        phase.transition = frame.transition;
        phase.easing = easingOf(frame.easing);
        phases.append(phase);
        frameLayers.append(frame.layers);
    }
    m_motion = MotionSequence(phases);
    m_frameCount = phases.size();

    createLayers(frameLayers);
    createDrawings();
    createClicks();

    m_maskOverlay->setDimensionsVisible(false);
    m_borderOverlay = new CaptureSelectionOverlay(this);
    m_borderOverlay->setObjectName(QStringLiteral("borderOverlay"));
    m_borderOverlay->setDimensionsVisible(false);
    m_borderOverlay->setSelectionStyle(3.0, true);

    QVector<int> starts;
    for (int phase : stepPhases) {
        starts.append(m_motion.phaseStart(phase));
    }
    setTimeline(m_motion.duration(), starts, stepNames);
    refreshScene();
}

QString AnnotationAnimation::nodeName(int node) const
{
    if (node < 0 || node >= m_sceneNodes.size()) {
        return QString();
    }
    return m_sceneNodes.at(node).toObject().value(QLatin1String("name")).toString();
}

void AnnotationAnimation::createLayers(const QVector<QVector<int>>& frameLayers)
{
    QStringList names;
    for (const QVector<int>& roots : frameLayers) {
        for (int root : roots) {
            const QString name = nodeName(root);
            if (root >= 0 && !names.contains(name)) {
                names.append(name);
            }
        }
    }
    for (const QString& name : names) {
        if (name.startsWith(QLatin1String("Capture Region Border"))) {
            continue;
        }
        Layer layer;
        layer.name = name;
        for (const QVector<int>& roots : frameLayers) {
            int found = -1;
            for (int root : roots) {
                if (root >= 0 && nodeName(root) == name) {
                    found = root;
                    break;
                }
            }
            layer.frameNodes.append(found);
        }
        if (name == QLatin1String("Primary Toolbar")) {
            auto* toolbar = new SelectionToolbar(toolIcon(layer.frameNodes.value(0, -1)), this);
            toolbar->setCompact(true);
            layer.graphic = toolbar;
        } else if (name.startsWith(QLatin1String("Ripple /"))) {
            layer.graphic = new ClickRipple(this);
        } else if (name == QLatin1String("Pointer Cursor")) {
            auto* cursor = new DemoCursor(this);
            cursor->setType(DemoCursor::Pointer);
            layer.graphic = cursor;
        } else if (name == QLatin1String("Secondary Toolbar")) {
            layer.graphic = new AnnotationToolbar(m_sceneNodes, layer.frameNodes, this);
        } else if (name == QLatin1String("Pencil Stroke") || name == QLatin1String("Annotation Arrow")) {
            layer.graphic = new AnnotationPath(m_sceneNodes, layer.frameNodes, this);
        } else if (name == QLatin1String("Annotation Magnifier")) {
            layer.graphic = new AnnotationMagnifier(m_sceneNodes, layer.frameNodes, m_documentLayer, this);
        } else if (isDocumentName(name)) {
            m_documentLayer = new AnnotationDocument(m_sceneNodes, layer.frameNodes, this, true);
            m_sensitiveDocument = name == QLatin1String("Sensitive Data Skeleton");
            layer.graphic = m_documentLayer;
        } else {
            layer.graphic = new AnnotationMark(m_sceneNodes, layer.frameNodes, this);
        }
        if (name.startsWith(QLatin1String("Serial Marker /"))) {
            for (int k = 0; k < layer.frameNodes.size(); ++k) {
                if (layerOpacity(layer, k) > 0) {
                    layer.revealPhase = k;
                    break;
                }
            }
        }
        layer.graphic->setObjectName(name);
        if (auto* graphic = qobject_cast<SceneGraphic*>(layer.graphic)) {
            connect(graphic, &SceneGraphic::sigSizeHintChanged, this, &AnnotationAnimation::refreshScene);
        }
        m_layers.append(layer);
    }
    m_windowArtwork->setVisible(m_documentLayer == nullptr);
}

AnnotationPath* AnnotationAnimation::pathOf(const Drawing& drawing) const
{
    return qobject_cast<AnnotationPath*>(m_layers.at(drawing.pathLayer).graphic);
}

void AnnotationAnimation::createDrawings()
{
    for (int i = 0; i < m_layers.size(); ++i) {
        if (qobject_cast<AnnotationPath*>(m_layers.at(i).graphic) == nullptr) {
            continue;
        }
        const QString cursorName = m_layers.at(i).name == QLatin1String("Pencil Stroke")
                                       ? QStringLiteral("Pencil Cursor")
                                       : QStringLiteral("Demo Cursor");
        for (int j = 0; j < m_layers.size(); ++j) {
            if (m_layers.at(j).name == cursorName) {
                m_drawings.append({i, j});
                break;
            }
        }
    }
}

void AnnotationAnimation::createClicks()
{
    m_overflowHeight = std::max(0.0, captureBounds().height() - 222);
    for (int i = 0; i < m_layers.size(); ++i) {
        auto* ownRipple = qobject_cast<ClickRipple*>(m_layers.at(i).graphic);
        if (ownRipple == nullptr) {
            continue;
        }
        const Layer& layer = m_layers.at(i);
        bool first = true;
        for (int k = 1; k < layer.frameNodes.size(); ++k) {
            const double opacity = layerOpacity(layer, k);
            const bool rose = layerOpacity(layer, k - 1) < opacity;
            const bool moved =
                QLineF(layerBounds(layer, k).center(), layerBounds(layer, k - 1).center()).length() > 0.5;
            if (opacity <= 0 || !(rose || moved)) {
                continue;
            }
            Click click{i, k, -1, nullptr};
            const QPointF centre = clickCenter(click);
            double nearest = 0.0;
            for (int j = 0; j < m_layers.size(); ++j) {
                if (!m_layers.at(j).name.endsWith(QLatin1String("Cursor")) ||
                    layerOpacity(m_layers.at(j), k) <= 0) {
                    continue;
                }
                const QPointF hotSpot = frameBounds(j, k).topLeft() + cursorHotSpot(j, k);
                const double distance = QLineF(hotSpot, centre).length();
                if (click.cursorLayer < 0 || distance < nearest) {
                    click.cursorLayer = j;
                    nearest = distance;
                }
            }
            click.ripple = first ? ownRipple : new ClickRipple(this);
            click.ripple->setObjectName(layer.name);
            first = false;
            if (click.cursorLayer >= 0) {
                click.ripple->stackUnder(m_layers.at(click.cursorLayer).graphic);
            }
            m_clicks.append(click);
        }
    }
}

QRectF AnnotationAnimation::captureBounds() const
{
    const QSizeF document = m_documentLayer != nullptr ? m_documentLayer->logicalSize() : QSizeF(292, 220);
    double width = document.width() + (m_sensitiveDocument ? 0.0 : 76.0);
    double height = std::max(222.0, document.height());
    for (const Layer& layer : m_layers) {
        const auto* mark = qobject_cast<const AnnotationMark*>(layer.graphic);
        if (mark == nullptr) {
            continue;
        }
        const QRectF b = layerBounds(layer, 0);
        const QSizeF s = mark->logicalSize();
        if (b.width() + 0.1 < s.width() && b.top() >= 58 && b.bottom() <= 280) {
            width = std::max(width, 2 * (std::abs(b.center().x() - kWidth / 2) + s.width() / 2));
            height = std::max(height, b.top() + s.height() - 58);
        }
    }
    return QRectF((kWidth - width) / 2, 58, width, height);
}

QRectF AnnotationAnimation::layerBounds(const Layer& layer, int frame) const
{
    const int node = frame >= 0 && frame < layer.frameNodes.size() ? layer.frameNodes.at(frame) : -1;
    return node >= 0 && node < m_nodeRects.size() ? m_nodeRects.at(node) : QRectF();
}

double AnnotationAnimation::layerOpacity(const Layer& layer, int frame) const
{
    const int node = frame >= 0 && frame < layer.frameNodes.size() ? layer.frameNodes.at(frame) : -1;
    return node >= 0 && node < m_nodeOpacities.size() ? m_nodeOpacities.at(node) : 0.0;
}

QRectF AnnotationAnimation::frameBounds(int index, int frame) const
{
    const Layer& layer = m_layers.at(index);
    QRectF r = layerBounds(layer, frame);
    if (r.top() >= 280) {
        r.translate(0, m_overflowHeight);
    }
    if (const auto* graphic = qobject_cast<const SceneGraphic*>(layer.graphic)) {
        const QSizeF s = graphic->logicalSize();
        if (graphic == m_documentLayer || qobject_cast<const AnnotationToolbar*>(graphic) != nullptr ||
            qobject_cast<const SelectionToolbar*>(graphic) != nullptr) {
            r.moveLeft((kWidth - s.width()) / 2);
        } else {
            r.translate(-std::max(0.0, s.width() - layerBounds(layer, 0).width()) / 2, 0);
        }
        r.setSize(s);
    }
    if (layer.name.endsWith(QLatin1String("Cursor"))) {
        for (const Drawing& drawing : m_drawings) {
            const AnnotationPath* path = pathOf(drawing);
            if (drawing.cursorLayer != index || path->startPhase() < 0 || path->endPhase() < 0 ||
                frame < path->startPhase() || frame > path->endPhase() + 1) {
                continue;
            }
            const QPointF point = path->pathPoint(drawingProgress(path, m_motion.phaseStart(frame)));
            r.moveTopLeft(frameBounds(drawing.pathLayer, frame).topLeft() + point -
                          cursorHotSpot(index, frame));
        }
        for (const Click& click : m_clicks) {
            if (click.cursorLayer == index && click.phase == frame) {
                r.moveTopLeft(clickCenter(click) - cursorHotSpot(index, frame));
            }
        }
    }
    return r;
}

QPointF AnnotationAnimation::cursorHotSpot(int index, int frame) const
{
    const Layer& layer = m_layers.at(index);
    if (const auto* cursor = qobject_cast<const DemoCursor*>(layer.graphic)) {
        return cursor->hotSpot();
    }
    const int f = frame >= 0 && frame < layer.frameNodes.size() ? frame : 0;
    const int node = layer.frameNodes.value(f, -1);
    if (node >= 0 && node < m_sceneNodes.size()) {
        const int child = AnnotationNodes::childrenOf(m_sceneNodes.at(node).toObject()).value(0, -1);
        if (child >= 0 && child < m_nodeRects.size()) {
            const QPointF origin = m_nodeRects.at(child).topLeft();
            const QPointF pointer = DemoCursor::hotSpot(DemoCursor::Pointer);
            if (std::abs(origin.x() - pointer.x()) <= 0.1 && std::abs(origin.y() - pointer.y()) <= 0.1) {
                return pointer;
            }
        }
    }
    const QRectF bounds = layerBounds(layer, frame);
    return QPointF(bounds.width() / 2, bounds.height() / 2);
}

QPointF AnnotationAnimation::clickCenter(const Click& click) const
{
    const Layer& ripple = m_layers.at(click.layer);
    if (ripple.name == QLatin1String("Ripple / Draw Start")) {
        for (const Drawing& drawing : m_drawings) {
            if (pathOf(drawing)->startPhase() == click.phase) {
                return frameBounds(drawing.pathLayer, click.phase).topLeft() + pathOf(drawing)->pathPoint(0);
            }
        }
    }
    const QPointF c = layerBounds(ripple, click.phase).center();
    for (int j = 0; j < m_layers.size(); ++j) {
        const QWidget* graphic = m_layers.at(j).graphic;
        if (const auto* toolbar = qobject_cast<const SelectionToolbar*>(graphic)) {
            if (ripple.name.contains(QLatin1String("Tool")) &&
                !ripple.name.contains(QLatin1String("Circle"))) {
                return frameBounds(j, click.phase).topLeft() + toolbar->actionCenter();
            }
        } else if (const auto* toolbar = qobject_cast<const AnnotationToolbar*>(graphic)) {
            const QRectF circle =
                ripple.name == QLatin1String("Ripple / Circle Tool")
                    ? toolbar->nodeBounds(QStringLiteral("Secondary / Circle Button"), click.phase)
                    : QRectF();
            if (!circle.isEmpty()) {
                return frameBounds(j, click.phase).topLeft() + circle.center();
            }
            const QRectF b = layerBounds(m_layers.at(j), click.phase);
            if (b.contains(c)) {
                return frameBounds(j, click.phase).topLeft() + (c - b.topLeft());
            }
        }
    }
    return c;
}

QPointF AnnotationAnimation::clickPoint(int click) const
{
    return click >= 0 && click < m_clicks.size() ? clickCenter(m_clicks.at(click)) : QPointF();
}

double AnnotationAnimation::drawingProgress(const AnnotationPath* path, double ms) const
{
    // A path never shown or never complete has no span to draw over.
    if (path->startPhase() < 0 || path->endPhase() < 0) {
        return 0.0;
    }
    const double s = m_motion.transitionStart(path->startPhase());
    const double e = m_motion.phaseStart(path->endPhase());
    return std::clamp((ms - s) / std::max(1.0, e - s), 0.0, 1.0);
}

QChar AnnotationAnimation::toolIcon(int node) const
{
    // Depth first over "children", each node once: a node listing an ancestor must not loop.
    QSet<int> visited;
    std::function<QChar(int)> search = [&](int index) -> QChar {
        if (index < 0 || index >= m_sceneNodes.size() || visited.contains(index)) {
            return QChar();
        }
        visited.insert(index);
        const QJsonObject object = m_sceneNodes.at(index).toObject();
        const QChar glyph = MotionGraphic::iconForName(object.value(QLatin1String("icon")).toString());
        if (!glyph.isNull()) {
            return glyph;
        }
        for (int child : AnnotationNodes::childrenOf(object)) {
            const QChar found = search(child);
            if (!found.isNull()) {
                return found;
            }
        }
        return QChar();
    };
    return search(node);
}

void AnnotationAnimation::applySceneFrame(double ms)
{
    if (m_layers.isEmpty() || m_layers.first().frameNodes.isEmpty() || m_frameCount == 0) {
        return;
    }
    m_motion.sample(ms);
    const int phase = m_motion.phase();
    const int next = (phase + 1) % m_frameCount;
    const double progress = m_motion.progress();

    placeWidget(m_windowArtwork, kDocumentBox);
    const QRectF capture = captureBounds();
    m_overflowHeight = std::max(0.0, capture.height() - 222);
    const QRectF selection = capture.translated(sceneOffset(), 0);
    for (CaptureSelectionOverlay* overlay : {m_maskOverlay, m_borderOverlay}) {
        if (overlay->geometry() != rect()) {
            overlay->setGeometry(rect());
        }
    }
    m_maskOverlay->setFrame(selection, 1.0, 0.0);
    m_borderOverlay->setFrame(selection, 0.0, 1.0);

    // Every path grows with the timeline, also one that no cursor draws.
    for (const Layer& layer : qAsConst(m_layers)) {
        if (auto* path = qobject_cast<AnnotationPath*>(layer.graphic)) {
            const bool started = path->startPhase() >= 0 && ms >= m_motion.phaseStart(path->startPhase());
            path->setDrawProgress(drawingProgress(path, ms), started);
        }
    }

    for (int i = 0; i < m_layers.size(); ++i) {
        const Layer& layer = m_layers.at(i);
        if (qobject_cast<ClickRipple*>(layer.graphic) != nullptr) {
            continue;
        }
        QRectF r = annotation_scene::lerpRect(frameBounds(i, phase), frameBounds(i, next), progress);
        for (const Drawing& drawing : m_drawings) {
            const AnnotationPath* path = pathOf(drawing);
            if (drawing.cursorLayer == i && path->startPhase() >= 0 && path->startPhase() <= phase &&
                phase <= path->endPhase()) {
                r.moveTopLeft(frameBounds(drawing.pathLayer, phase).topLeft() + path->tip() -
                              cursorHotSpot(i, phase));
            }
        }
        const double opacity =
            annotation_scene::lerp(layerOpacity(layer, phase), layerOpacity(layer, next), progress);
        if (auto* cursor = qobject_cast<DemoCursor*>(layer.graphic)) {
            placeWidget(cursor, r);
            cursor->setOpacity(opacity);
        } else if (auto* toolbar = qobject_cast<SelectionToolbar*>(layer.graphic)) {
            placeWidget(toolbar, r);
            toolbar->setOpacity(opacity);
        } else if (auto* graphic = qobject_cast<MotionGraphic*>(layer.graphic)) {
            placeWidget(graphic, r);
            graphic->setFrame(phase, next, progress);
            graphic->setElapsed(ms);
            if (layer.revealPhase >= 0) {
                graphic->setOpacity(
                    std::clamp((ms - m_motion.phaseStart(layer.revealPhase)) / 160.0, 0.0, 1.0));
            }
        }
    }
    for (const Click& click : m_clicks) {
        placeRipple(click.ripple, clickCenter(click), ms - m_motion.phaseStart(click.phase));
    }
}

QSizeF AnnotationAnimation::sceneSize() const
{
    const QRectF capture = captureBounds();
    double width = std::max(kWidth, capture.width() + 68);
    double height = std::max(kSceneHeight, capture.bottom() + 116);
    const double documentOverflow =
        m_documentLayer != nullptr ? std::max(0.0, m_documentLayer->logicalSize().height() - 220) : 0.0;
    for (const Layer& layer : m_layers) {
        const auto* graphic = qobject_cast<const SceneGraphic*>(layer.graphic);
        if (graphic == nullptr) {
            continue;
        }
        const QRectF b = layerBounds(layer, 0);
        const QSizeF s = graphic->logicalSize();
        width = std::max(width, std::max(0.0, s.width() - b.width()) + kWidth);
        height = std::max(height, s.height() + b.top() + 12 + documentOverflow);
    }
    return QSizeF(width, height);
}
