#include "smarttools/objdet/JuxMosaicObjDetGraphicItem.h"

#include "smarttools/objdet/ObjDetHintBadge.h"
#include "smarttools/objdet/ObjDetSearch.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

enum Edge
{
    EdgeTop = 1,
    EdgeLeft = 2,
    EdgeRight = 4,
    EdgeBottom = 8
};
constexpr double kBoxDragDistance = 5.0;
constexpr double kEdgeDragDistance = 1.0;
constexpr double kMinEditedSize = 2.0;

double manhattan(const QPointF& d)
{
    return std::abs(d.x()) + std::abs(d.y());
}

QPen outlinePen(const QColor& color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    return QPen(QBrush(color), width, Qt::SolidLine, cap, join);
}

} // namespace

JuxMosaicObjDetGraphicItem::JuxMosaicObjDetGraphicItem(const Params& params)
    : m_rect(params.rect), m_scale(params.scale), m_message(params.message), m_selectSame(params.selectSame),
      m_params(params), m_timer(std::make_unique<QTimer>())
{
    // Kept for the callbacks, colours and sizes; what only construction reads is let go.
    m_params.source = nullptr;
    m_params.cachedObjects.clear();
    m_params.textDocument = QJsonDocument();
    m_params.codeDocument = QJsonDocument();

    m_timer->setSingleShot(true);
    m_timer->setInterval(params.scanIntervalMs);
    // Connected whatever the first state: a later startScan must end as well.
    QObject::connect(m_timer.get(), &QTimer::timeout, [this]() {
        m_state = Done;
        update();
        qInfo("[JuxMosaicObjDetGraphicItem::JuxMosaicObjDetGraphicItem] scan done, %d objects take clicks",
              int(m_objects.size()));
    });
    if (params.startDone) {
        m_state = Done;
    } else {
        m_state = Scanning;
        m_timer->start();
    }
    setAcceptHoverEvents(true);

    if (params.useCachedObjects) {
        m_textBlocks = parseTextDocument(params.textDocument);
        m_codes = parseCodeDocument(params.codeDocument);
        for (const CachedObject& object : params.cachedObjects) {
            if (!isKnownObjDetKind(object.kind)) {
                continue;
            }
            const QRectF r = object.rect.intersected(m_rect);
            if (!r.isEmpty()) {
                CachedObject copy = object;
                copy.rect = r;
                m_objects.append(copy);
            }
        }
        return;
    }
    ObjDetSearchResult found = searchObjDetObjects(params.source != nullptr ? params.source->toImage() : QImage(),
                                                   params.textDocument, params.codeDocument);
    m_objects = std::move(found.objects);
    m_textIds = std::move(found.textIds);
    m_textBlocks = std::move(found.blocks);
    m_codes = std::move(found.codes);
}

JuxMosaicObjDetGraphicItem::~JuxMosaicObjDetGraphicItem() = default;

QVector<JuxMosaicObjDetGraphicItem::CachedObject> JuxMosaicObjDetGraphicItem::cachedObjects() const
{
    return m_objects;
}

void JuxMosaicObjDetGraphicItem::startScan()
{
    m_state = Scanning;
    m_timer->start();
    update();
}

void JuxMosaicObjDetGraphicItem::finishScan()
{
    m_state = Done;
    m_timer->stop();
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    update();
}

QRectF JuxMosaicObjDetGraphicItem::boundingRect() const
{
    return m_rect;
}

double JuxMosaicObjDetGraphicItem::tolerance() const
{
    return 3.0 * std::max(1.0, m_scale);
}

QRectF JuxMosaicObjDetGraphicItem::clipped(const QRectF& r) const
{
    return r.intersected(m_rect);
}

bool JuxMosaicObjDetGraphicItem::askCovered(const QVector<QRectF>& rects) const
{
    return m_params.isCovered ? m_params.isCovered(rects) : false;
}

void JuxMosaicObjDetGraphicItem::updateCursor(const QPointF& p)
{
    const double t = tolerance();
    int mask = 0;
    for (const CachedObject& object : m_objects) {
        const QRectF& r = object.rect;
        if (p.x() >= r.left() - t && p.x() <= r.right() + t) {
            mask |= std::abs(p.y() - r.top()) <= t ? EdgeTop : 0;
            mask |= std::abs(p.y() - r.bottom()) <= t ? EdgeBottom : 0;
        }
        if (p.y() >= r.top() - t && p.y() <= r.bottom() + t) {
            mask |= std::abs(p.x() - r.left()) <= t ? EdgeLeft : 0;
            mask |= std::abs(p.x() - r.right()) <= t ? EdgeRight : 0;
        }
    }
    const bool horizontal = (mask & (EdgeTop | EdgeBottom)) != 0;
    const bool vertical = (mask & (EdgeLeft | EdgeRight)) != 0;
    if (horizontal && vertical) {
        const bool falling =
            ((mask & EdgeTop) && (mask & EdgeLeft)) || ((mask & EdgeBottom) && (mask & EdgeRight));
        setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (vertical) {
        setCursor(Qt::SizeHorCursor);
    } else if (horizontal) {
        setCursor(Qt::SizeVerCursor);
    } else {
        unsetCursor();
    }
}

int JuxMosaicObjDetGraphicItem::pickAt(const QPointF& p) const
{
    int pick = -1;
    double pickArea = DBL_MAX;
    int pickPriority = INT_MIN;
    for (int i = 0; i < m_objects.size(); ++i) {
        const CachedObject& object = m_objects.at(i);
        const QRectF r = clipped(object.rect);
        if (r.isEmpty() || !r.contains(p)) {
            continue;
        }
        if (object.polygon.size() >= 3 && !QPolygonF(object.polygon).containsPoint(p, Qt::OddEvenFill)) {
            continue;
        }
        CachedObject measured = object;
        measured.rect = r;
        const double area = shapeArea(measured);
        const int priority = objDetKindPriority(object.kind);
        const bool smaller = area < pickArea - 0.5;
        const bool tieWins = std::abs(area - pickArea) <= 0.5 && priority > pickPriority;
        if (pick < 0 || smaller || tieWins) {
            pick = i;
            pickArea = area;
            pickPriority = priority;
        }
    }
    return pick;
}

QVector<QRectF> JuxMosaicObjDetGraphicItem::groupOf(int pick) const
{
    const CachedObject& picked = m_objects.at(pick);
    if (!m_selectSame) {
        return {clipped(picked.rect)};
    }
    QVector<QRectF> group;
    for (const CachedObject& object : m_objects) {
        const bool sameKind = object.kind == picked.kind ||
                              (isSpecificObjDetKind(object.kind) && isSpecificObjDetKind(picked.kind));
        if (object.id != picked.id || !sameKind) {
            continue;
        }
        const QRectF r = clipped(object.rect);
        if (!r.isEmpty()) {
            group.append(r);
        }
    }
    return group;
}

void JuxMosaicObjDetGraphicItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const QPointF p = event->pos();
    updateCursor(p);
    const QVector<QRectF> old = m_highlight;
    m_highlight.clear();
    const int pick = pickAt(p);
    if (pick >= 0) {
        m_highlight = groupOf(pick);
    }
    if (m_highlight != old) {
        if (m_params.isCovered) {
            m_highlightCovered = m_params.isCovered(m_highlight);
        }
        update();
    }
}

void JuxMosaicObjDetGraphicItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    unsetCursor();
    if (m_highlight.isEmpty() && !m_boxDragging) {
        return;
    }
    m_highlight.clear();
    m_highlightCovered = false;
    if (!m_boxDragging) {
        update();
    }
}

bool JuxMosaicObjDetGraphicItem::pressOnEdge(const QPointF& p)
{
    const double t = tolerance();
    for (int i = 0; i < m_objects.size(); ++i) {
        const QRectF& r = m_objects.at(i).rect;
        int mask = 0;
        mask |= std::abs(p.x() - r.left()) <= t ? EdgeLeft : 0;
        mask |= std::abs(p.x() - r.right()) <= t ? EdgeRight : 0;
        mask |= std::abs(p.y() - r.top()) <= t ? EdgeTop : 0;
        mask |= std::abs(p.y() - r.bottom()) <= t ? EdgeBottom : 0;
        if (mask == 0 || !r.adjusted(-t, -t, t, t).contains(p)) {
            continue;
        }
        m_editIndex = i;
        m_editOrigRect = r;
        m_editEdges = mask;
        m_editPressPos = p;
        m_editChanged = false;
        m_pressOnHighlight = true;
        m_highlight = {r};
        m_highlightCovered = askCovered(m_highlight);
        return true;
    }
    return false;
}

void JuxMosaicObjDetGraphicItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_state != Done || event->button() != Qt::LeftButton) {
        QGraphicsItem::mousePressEvent(event);
        return;
    }
    event->accept();
    const QPointF p = event->pos();
    if (pressOnEdge(p)) {
        return;
    }
    m_pressPos = p;
    m_currentPos = p;
    m_boxDragging = false;
    m_boxRects.clear();
    m_pressOnHighlight = !m_highlight.isEmpty();
}

void JuxMosaicObjDetGraphicItem::dragEdge(const QPointF& p)
{
    const QPointF d = p - m_editPressPos;
    if (!m_editChanged) {
        if (manhattan(d) <= kEdgeDragDistance) {
            return;
        }
        if (m_params.editStarted) {
            m_params.editStarted(m_editIndex);
        }
    }
    QRectF r = m_editOrigRect;
    if (m_editEdges & EdgeLeft) {
        r.setLeft(r.left() + d.x());
    }
    if (m_editEdges & EdgeRight) {
        r.setRight(r.right() + d.x());
    }
    if (m_editEdges & EdgeTop) {
        r.setTop(r.top() + d.y());
    }
    if (m_editEdges & EdgeBottom) {
        r.setBottom(r.bottom() + d.y());
    }
    r = r.normalized().intersected(m_rect);
    if (r.width() < kMinEditedSize || r.height() < kMinEditedSize) {
        return;
    }
    CachedObject& object = m_objects[m_editIndex];
    object.rect = r;
    object.polygon.clear();
    m_editChanged = true;
    m_highlight = {r};
    update();
    if (scene() != nullptr) {
        scene()->update();
    }
    if (m_params.objectsChanged) {
        m_params.objectsChanged(cachedObjects());
    }
}

void JuxMosaicObjDetGraphicItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_state != Done) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    const QPointF p = event->pos();
    if (m_editIndex >= 0) {
        event->accept();
        dragEdge(p);
        return;
    }
    m_currentPos = p;
    if (!m_boxDragging) {
        if (manhattan(m_currentPos - m_pressPos) <= kBoxDragDistance) {
            return;
        }
        m_boxDragging = true;
    }
    updateBoxSelection();
    update();
}

void JuxMosaicObjDetGraphicItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_state != Done || event->button() != Qt::LeftButton) {
        QGraphicsItem::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (m_editIndex >= 0) {
        if (m_editChanged) {
            if (m_params.objectsChanged) {
                m_params.objectsChanged(cachedObjects());
            }
            if (m_params.editFinished) {
                m_params.editFinished();
            }
        } else if (m_params.setMosaic) {
            m_params.setMosaic(m_highlight, !m_highlightCovered);
        }
        m_editIndex = -1;
        m_editEdges = 0;
        return;
    }
    if (m_boxDragging) {
        applyBoxSelection();
        m_boxDragging = false;
        clearSelection();
        update();
        m_pressOnHighlight = false;
        return;
    }
    if (m_pressOnHighlight) {
        toggleHighlight();
    }
    m_pressOnHighlight = false;
}

void JuxMosaicObjDetGraphicItem::toggleHighlight()
{
    if (m_params.setMosaic) {
        m_params.setMosaic(m_highlight, !m_highlightCovered);
    }
    clearSelection();
    update();
}

void JuxMosaicObjDetGraphicItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QGraphicsItem::mouseDoubleClickEvent(event);
        return;
    }
    if (m_highlight.isEmpty() && m_params.blankDoubleClicked) {
        event->accept();
        m_params.blankDoubleClicked();
        return;
    }
    if (m_state == Done || m_params.blankDoubleClicked) {
        event->accept();
        return;
    }
    QGraphicsItem::mouseDoubleClickEvent(event);
}

void JuxMosaicObjDetGraphicItem::clearSelection()
{
    m_highlight.clear();
    m_highlightCovered = false;
    m_boxRects.clear();
    m_boxMode = 0;
}

QRectF JuxMosaicObjDetGraphicItem::currentBox() const
{
    return QRectF(m_pressPos, m_currentPos).normalized().intersected(m_rect);
}

void JuxMosaicObjDetGraphicItem::updateBoxSelection()
{
    m_boxRects.clear();
    const QRectF box = currentBox();
    if (!box.isEmpty()) {
        CachedObject boxShape;
        boxShape.rect = box;
        for (const CachedObject& object : m_objects) {
            const QRectF r = clipped(object.rect);
            if (r.isEmpty() || !r.intersects(box)) {
                continue;
            }
            CachedObject shape = object;
            shape.rect = r;
            if (shapeOverlap(boxShape, shape) > 0) {
                m_boxRects.append(r);
            }
        }
    }
    if (m_boxRects.isEmpty()) {
        m_boxMode = 0;
        return;
    }
    m_boxMode = 1;
    if (!m_params.isCovered) {
        return;
    }
    for (const QRectF& r : qAsConst(m_boxRects)) {
        if (!m_params.isCovered({r})) {
            m_boxMode = 2;
            return;
        }
    }
}

void JuxMosaicObjDetGraphicItem::applyBoxSelection()
{
    if (m_boxRects.isEmpty() || !m_params.setMosaic) {
        return;
    }
    if (m_boxMode == 1) {
        m_params.setMosaic(m_boxRects, false);
    } else if (m_boxMode == 2) {
        QVector<QRectF> uncovered;
        for (const QRectF& r : qAsConst(m_boxRects)) {
            if (!askCovered({r})) {
                uncovered.append(r);
            }
        }
        if (!uncovered.isEmpty()) {
            m_params.setMosaic(uncovered, true);
        }
    }
}

void JuxMosaicObjDetGraphicItem::drawObjectShape(QPainter* painter, const CachedObject& object) const
{
    if (object.polygon.size() >= 3) {
        painter->drawPolygon(QPolygonF(object.polygon));
    } else {
        painter->drawRect(object.rect);
    }
}

void JuxMosaicObjDetGraphicItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_state == Scanning) {
        paintScanning(painter);
    } else if (m_boxDragging) {
        paintBox(painter);
    } else if (!m_highlight.isEmpty()) {
        paintHighlight(painter);
    }
}

void JuxMosaicObjDetGraphicItem::paintScanning(QPainter* painter) const
{
    const double w = m_params.penWidth * m_scale;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipRect(m_rect);
    painter->setPen(outlinePen(m_params.colors[5], w, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(m_params.colors[4]);
    for (const CachedObject& object : m_objects) {
        drawObjectShape(painter, object);
    }
    painter->restore();
    if (m_message.isEmpty()) {
        return;
    }
    ObjDetHintBadge badge;
    badge.message = m_message;
    badge.itemRect = m_rect;
    badge.scale = m_scale;
    badge.fontPixelSize = m_params.badgeFontPixelSize;
    badge.maxWidth = m_params.badgeMaxWidth;
    badge.maxHeight = m_params.badgeMaxHeight;
    badge.cornerRatio = m_params.badgeCornerRatio;
    badge.background = m_params.colors[6];
    badge.foreground = m_params.colors[7];
    badge.paint(painter);
}

void JuxMosaicObjDetGraphicItem::paintBox(QPainter* painter) const
{
    const QRectF box = currentBox();
    if (box.isEmpty()) {
        return;
    }
    static const int outline[] = {5, 1, 3};
    static const int fill[] = {4, 0, 2};
    const int mode = std::clamp(m_boxMode, 0, 2);
    QColor brush = m_params.colors[fill[mode]];
    brush.setAlpha(30);
    painter->save();
    painter->setPen(outlinePen(m_params.colors[outline[mode]], m_params.penWidth * m_scale, Qt::SquareCap,
                               Qt::BevelJoin));
    painter->setBrush(brush);
    painter->drawRect(box);
    painter->restore();
}

void JuxMosaicObjDetGraphicItem::paintHighlight(QPainter* painter) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipRect(m_rect);
    const QColor pen = m_highlightCovered ? m_params.colors[1] : m_params.colors[3];
    const QColor brush = m_highlightCovered ? m_params.colors[0] : m_params.colors[2];
    painter->setPen(outlinePen(pen, m_params.penWidth * m_scale, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(brush);
    for (const QRectF& rect : m_highlight) {
        const QRectF r = clipped(rect);
        if (r.isEmpty()) {
            continue;
        }
        const auto same =
            std::find_if(m_objects.cbegin(), m_objects.cend(),
                         [&r](const CachedObject& object) { return nearlySame(object.rect, r); });
        if (same != m_objects.cend()) {
            drawObjectShape(painter, *same);
        } else {
            painter->drawRect(r);
        }
    }
    painter->restore();
}
