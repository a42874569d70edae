#include "editor/items/magnifier/EditItemMagnifier.h"

#include "base/GlobalSettings.h"
#include "editor/EditItemMeta.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/magnifier/MagnifierActions.h"
#include "editor/items/magnifier/MagnifierImageItem.h"
#include "editor/items/magnifier/MagnifierLinkLineItem.h"
#include "editor/items/magnifier/MagnifierShapes.h"
#include "editor/items/magnifier/MagnifierSourceBorderItem.h"
#include "editor/items/magnifier/MarkMagnifierConfig.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>

#include <cmath>

const QString EditItemMagnifier::kKindName = QStringLiteral("Magnifier");

namespace EditItemMagnifierKeys {
const QString kRect = QStringLiteral("MagnifierRect");
const QString kMagnification = QStringLiteral("MagnificationValue");
const QString kZoomType = QStringLiteral("ZoomType");
const QString kLinkType = QStringLiteral("LinkType");
const QString kEraserMark = QStringLiteral("EraserMark");
const QString kShowShadow = QStringLiteral("ShowShadow");
const QString kIsCreated = QStringLiteral("IsCreated");
const QString kSelectionRect = QStringLiteral("SelectionRect");
// Pixmaps past this side are not pre-rendered or rendered: the display paints live instead.
constexpr int kMaxPixmapSide = 16384;
constexpr qint64 kMaxPixmapArea = qint64(8192) * 8192;
constexpr int kShapeFlags = 58;

bool pixmapSizeUsable(const QSizeF& size)
{
    return size.width() >= 1 && size.height() >= 1 && size.width() <= kMaxPixmapSide &&
           size.height() <= kMaxPixmapSide && qint64(size.width()) * qint64(size.height()) <= kMaxPixmapArea;
}

EditItemMagnifier::DoubleClickHandler& doubleClickHandler()
{
    static EditItemMagnifier::DoubleClickHandler handler = nullptr;
    return handler;
}
} // namespace EditItemMagnifierKeys

EditItemMagnifier::EditItemMagnifier(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(scenePos, kKindName, manage)
{
    mMagnification = 1.5;
    mZoomType = 1;
    mLinkType = LinkLine;
    mEraseMark = false;
    mShowShadow = true;
    init(true);
}

EditItemMagnifier::EditItemMagnifier(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(params, manage)
{
    // A rebuilt magnifier keeps its saved pen and shape: the tool settings are for new ones.
    init(false);
}

EditItemMagnifier::~EditItemMagnifier() = default;

void EditItemMagnifier::setDoubleClickHandler(DoubleClickHandler handler)
{
    EditItemMagnifierKeys::doubleClickHandler() = handler;
}

void EditItemMagnifier::init(bool applySettings)
{
    setShapeFlags(EditItemMagnifierKeys::kShapeFlags);
    setCacheMode(QGraphicsItem::NoCache);
    mDisplayOffset = QPointF();
    mCreated = false;
    if (hasParam(EditItemMagnifierKeys::kRect)) {
        QMap<QString, QVariant> keys;
        for (const QString& key :
             {EditItemMagnifierKeys::kRect, EditItemMagnifierKeys::kMagnification, EditItemMagnifierKeys::kZoomType,
              EditItemMagnifierKeys::kLinkType, EditItemMagnifierKeys::kEraserMark, EditItemMagnifierKeys::kShowShadow,
              EditItemMagnifierKeys::kIsCreated}) {
            if (hasParam(key)) {
                keys.insert(key, getParam(key));
            }
        }
        applyParams(false, keys);
    }
    if (applySettings) {
        initParams();
    }
    refreshBounds();
}

QPen EditItemMagnifier::itemPen() const
{
    return EditItemCustomShape::pen();
}

double EditItemMagnifier::radiusParam() const
{
    bool ok = false;
    const double r = getParam(QStringLiteral("RoundRadius"), 0.0).toDouble(&ok);
    return ok && std::isfinite(r) ? qMax(0.0, r) : 0.0;
}

// --- parameters ----------------------------------------------------------------------------

void EditItemMagnifier::applyParams(bool restoring, const QMap<QString, QVariant>& params)
{
    EditItemCustomShape::applyParams(restoring, params);
    if (!mImage || !mLink || !mBorder) {
        return;
    }
    const bool hasRect = params.contains(EditItemMagnifierKeys::kRect);
    const QRectF savedRect = params.value(EditItemMagnifierKeys::kRect).toRectF();
    if (params.contains(EditItemMagnifierKeys::kMagnification)) {
        bool ok = false;
        double m = params.value(EditItemMagnifierKeys::kMagnification).toDouble(&ok);
        if (!ok || !std::isfinite(m) || m < 0.001) {
            m = mMagnification > 0.001 ? mMagnification : 1.5;
        }
        mMagnification = qBound(MarkMagnifierConfig::kMinMagnification, m, MarkMagnifierConfig::kMaxMagnification);
        if (hasRect) {
            mDisplayOffset = savedRect.topLeft() - centredDisplayRect().topLeft();
            placeDisplay();
        }
    } else if (hasRect) {
        mDisplayRect = savedRect;
    }
    if (params.contains(EditItemMagnifierKeys::kZoomType)) {
        mZoomType = params.value(EditItemMagnifierKeys::kZoomType).toInt() == 0 ? 0 : 1;
    }
    if (params.contains(EditItemMagnifierKeys::kLinkType)) {
        mLinkType = qBound(0, params.value(EditItemMagnifierKeys::kLinkType).toInt(), 3);
    }
    if (params.contains(EditItemMagnifierKeys::kEraserMark)) {
        mEraseMark = params.value(EditItemMagnifierKeys::kEraserMark).toBool();
    }
    if (params.contains(EditItemMagnifierKeys::kShowShadow)) {
        mShowShadow = params.value(EditItemMagnifierKeys::kShowShadow).toBool();
    }
    if (params.contains(EditItemMagnifierKeys::kIsCreated)) {
        mCreated = params.value(EditItemMagnifierKeys::kIsCreated).toBool();
    }
    if (mCreated && graphicScene()) {
        takeSourceImage();
    }
    mPrerendered = QPixmap();
    if (mCreated && !hasFocus()) {
        // Unfocused, the display is one picture, also right after a reload or an undo.
        prerenderDisplay();
    }
    mImage->setShadowEnabled(mShowShadow);
    repaintImageUncached();
    mLink->update();
    mBorder->update();
    updateParts();
    updateShape();
    update();
}

void EditItemMagnifier::initParams()
{
    const MarkMagnifierConfig& config = MarkMagnifierConfig::instance();
    const int mode = config.pathMode;
    if (mode != PathRect && mode != PathEllipse) {
        SceneFocus::dropItem(this);
        return;
    }
    const double oldMagnification = mMagnification;
    const bool oldErase = mEraseMark;
    const int oldLink = mLinkType;
    const int oldMode = pathMode();
    const double oldRadius = radiusParam();

    setParam(QStringLiteral("Pen"), config.magnifierPen());
    refreshHandles();
    setParam(QStringLiteral("IsFilling"), false);
    setParam(QStringLiteral("PathMode"), mode);
    if (mode == PathRect) {
        setParam(QStringLiteral("RoundRadius"), config.rectRoundRadius);
    }
    mMagnification = config.usableMagnification();
    mZoomType = config.zoomType == 0 ? 0 : 1;
    mLinkType = qBound(0, config.linkType, 3);
    mEraseMark = config.eraserMark;
    mShowShadow = config.showShadow;
    if (mImage) {
        mImage->setShadowEnabled(mShowShadow);
    }
    const double newRadius = radiusParam();
    if (mCreated) {
        if (oldErase != mEraseMark) {
            takeSourceImage();
        }
        if (oldMagnification != mMagnification) {
            resizeDisplay();
        }
        const bool others = oldMagnification != mMagnification || oldErase != mEraseMark || oldRadius != newRadius;
        if (others || oldLink != mLinkType) {
            storeParams();
        }
        if (!others && oldLink != mLinkType && oldMode == mode) {
            updateParts();
            update();
            return;
        }
    }
    updateShape();
    if (mCreated && (oldMode != mode || oldRadius != newRadius || oldErase != mEraseMark)) {
        mPrerendered = QPixmap();
        repaintImageUncached();
        if (!hasFocus()) {
            prerenderDisplay();
        }
    }
    updateParts();
    update();
}

void EditItemMagnifier::saveParamsToConfig()
{
    MarkMagnifierConfig& config = MarkMagnifierConfig::instance();
    const QPen p = itemPen();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, p.widthF());
    config.setColor(p.brush().color());
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, pathMode());
    if (config.pathMode == PathRect) {
        MarkConfigBase::setIfDifferent(config.key("RectRoundRadius"), config.rectRoundRadius, radiusParam());
    }
    MarkConfigBase::setIfDifferent(config.key("MagnificationValue"), config.magnification, mMagnification);
    MarkConfigBase::setIfDifferent(config.key("ZoomType"), config.zoomType, mZoomType);
    MarkConfigBase::setIfDifferent(config.key("LinkType"), config.linkType, mLinkType);
    MarkConfigBase::setIfDifferent(config.key("EraserMark"), config.eraserMark, mEraseMark);
    MarkConfigBase::setIfDifferent(config.key("ShowShadow"), config.showShadow, mShowShadow);
}

void EditItemMagnifier::storeParams()
{
    const QMap<QString, QVariant> values{{EditItemMagnifierKeys::kRect, mDisplayRect},
                                         {EditItemMagnifierKeys::kMagnification, mMagnification},
                                         {EditItemMagnifierKeys::kZoomType, mZoomType},
                                         {EditItemMagnifierKeys::kLinkType, mLinkType},
                                         {EditItemMagnifierKeys::kEraserMark, mEraseMark},
                                         {EditItemMagnifierKeys::kShowShadow, mShowShadow},
                                         {EditItemMagnifierKeys::kIsCreated, mCreated}};
    const bool first = !hasParam(EditItemMagnifierKeys::kMagnification);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (first) {
            setParam(it.key(), it.value(), true);
        }
        setParam(it.key(), it.value());
    }
}

// --- display geometry ----------------------------------------------------------------------

QRectF EditItemMagnifier::centredDisplayRect() const
{
    const QRectF source = selectionRect();
    const QSizeF size(source.width() * mMagnification, source.height() * mMagnification);
    return QRectF(source.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void EditItemMagnifier::placeDisplay()
{
    mDisplayRect = centredDisplayRect().translated(mDisplayOffset);
    refreshBounds();
}

void EditItemMagnifier::resizeDisplay()
{
    const QRectF source = selectionRect();
    const QPointF centre = mDisplayRect.center();
    const QSizeF size(source.width() * mMagnification, source.height() * mMagnification);
    mDisplayRect = QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
    mDisplayOffset = mDisplayRect.topLeft() - centredDisplayRect().topLeft();
    refreshBounds();
}

// --- source picture ------------------------------------------------------------------------

void EditItemMagnifier::takeSourceImage()
{
    TrigerGraphicScene* s = graphicScene();
    if (!s || mEraseMark) {
        return;
    }
    const QRectF region = mapRectToScene(selectionRect()).intersected(s->sceneRect());
    mSourceImage = QPixmap();
    mSourceRegion = QRectF();
    if (region.isEmpty() || !EditItemMagnifierKeys::pixmapSizeUsable(region.size())) {
        return;
    }
    const bool visible[] = {mImage && mImage->isVisible(), mLink && mLink->isVisible(),
                            mBorder && mBorder->isVisible()};
    QGraphicsItem* parts[] = {mImage, mLink, mBorder};
    for (QGraphicsItem* part : parts) {
        if (part) {
            part->hide();
        }
    }
    const double z = zValue();
    mSourceImage = s->renderMagnifierSource(z - 0.01, region.size().toSize(), region);
    mSourceImage.setDevicePixelRatio(1.0);
    for (int i = 0; i < 3; ++i) {
        if (parts[i] && visible[i]) {
            parts[i]->show();
        }
    }
    mSourceRegion = region;
}

QPixmap EditItemMagnifier::sourcePixmap() const
{
    TrigerGraphicScene* s = graphicScene();
    if (!s) {
        return QPixmap();
    }
    return mEraseMark ? s->backgroundPixmap() : mSourceImage;
}

bool EditItemMagnifier::pictureMapping(QRectF* pictureRect, QRectF* targetRect) const
{
    TrigerGraphicScene* s = graphicScene();
    const QRectF source = selectionRect();
    if (!s || source.isEmpty() || mDisplayRect.isEmpty()) {
        return false;
    }
    const QRectF sourceScene = mapRectToScene(source);
    QRectF held;
    QPointF pictureOrigin;
    if (mEraseMark) {
        const QPixmap background = s->backgroundPixmap();
        QRectF canvas = s->property("SceneRect").toRectF();
        if (canvas.isEmpty()) {
            canvas = s->sceneRect();
        }
        pictureOrigin = canvas.topLeft();
        // Whole pixels of the background under the source.
        const QRectF wanted = QRectF(sourceScene.toRect()).translated(-pictureOrigin);
        held = wanted.intersected(QRectF(QPointF(0, 0), QSizeF(background.size()))).translated(pictureOrigin);
    } else {
        held = mSourceRegion.intersected(sourceScene);
        pictureOrigin = mSourceRegion.topLeft();
    }
    if (held.isEmpty()) {
        return false;
    }
    *pictureRect = held.translated(-pictureOrigin);
    // The source maps onto the display by one scale and shift.
    const double sx = mDisplayRect.width() / sourceScene.width();
    const double sy = mDisplayRect.height() / sourceScene.height();
    *targetRect = QRectF(mDisplayRect.left() + (held.left() - sourceScene.left()) * sx,
                         mDisplayRect.top() + (held.top() - sourceScene.top()) * sy, held.width() * sx,
                         held.height() * sy);
    return true;
}

void EditItemMagnifier::paintPicture(QPainter* painter, const QPixmap& picture, const QRectF& pictureRect,
                                     const QRectF& targetRect, const QRectF& displayRect, int pathMode, double radius,
                                     const QPen& pen, bool smooth)
{
    if (displayRect.isEmpty()) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    const QPainterPath outline = MagnifierShapes::shapePath(displayRect, pathMode == PathEllipse, radius);
    if (picture.isNull() || pictureRect.isEmpty()) {
        painter->fillPath(outline, QColor(255, 255, 255, 200));
    } else {
        painter->setClipPath(outline);
        painter->drawPixmap(targetRect, picture, pictureRect);
        painter->setClipping(false);
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(outline);
    painter->restore();
}

void EditItemMagnifier::paintDisplay(QPainter* painter)
{
    if (mDisplayRect.isEmpty() || selectionRect().isEmpty()) {
        return;
    }
    QRectF pictureRect;
    QRectF targetRect;
    const QPixmap picture = sourcePixmap();
    if (!pictureMapping(&pictureRect, &targetRect)) {
        pictureRect = QRectF();
    }
    paintPicture(painter, picture, pictureRect, targetRect, mDisplayRect, pathMode(), radiusParam(), itemPen(),
                 mZoomType == 1);
}

void EditItemMagnifier::prerenderDisplay()
{
    if (!mCreated || mDisplayRect.isEmpty() || mDisplayRect.toRect().isEmpty() ||
        !EditItemMagnifierKeys::pixmapSizeUsable(mDisplayRect.size())) {
        return;
    }
    // The outline lies half outside the display: the picture takes it whole, on whole pixels so
    // that it lands where the live painting would draw.
    const int margin = int(std::ceil(itemPen().widthF())) + 2;
    const QRect area = mDisplayRect.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QPixmap pixmap(area.size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.translate(-area.topLeft());
    paintDisplay(&painter);
    painter.end();
    mPrerendered = pixmap;
    mPrerenderedRect = area;
}

void EditItemMagnifier::repaintImageUncached()
{
    if (!mImage) {
        return;
    }
    mImage->repaintUncached();
}

void EditItemMagnifier::refreshMagnifiedImage()
{
    if (!mCreated || !graphicScene()) {
        return;
    }
    takeSourceImage();
    mPrerendered = QPixmap();
    if (!hasFocus()) {
        prerenderDisplay();
    }
    updateParts();
    update();
}

void EditItemMagnifier::raiseMagnifiedImage(bool up)
{
    if (mImage) {
        mImage->setZValue(up ? 1 : -1);
    }
}

// --- parts ---------------------------------------------------------------------------------

void EditItemMagnifier::createParts()
{
    if (mImage) {
        return;
    }
    mImage = new MagnifierImageItem(this);
    mLink = new MagnifierLinkLineItem(this);
    mBorder = new MagnifierSourceBorderItem(this);
    mImage->setShadowEnabled(mShowShadow);
}

void EditItemMagnifier::updateParts()
{
    refreshBounds();
    if (!mImage || !mLink || !mBorder) {
        return;
    }
    const QRectF source = selectionRect();
    const QPen p = itemPen();
    const double radius = radiusParam();
    const bool ellipse = isEllipse();

    MagnifierImageItem::State image;
    image.sourceRect = source;
    image.displayRect = mDisplayRect;
    image.pathMode = pathMode();
    image.roundRadius = radius;
    image.pen = p;
    image.live = hasFocus();
    image.smooth = mZoomType == 1;
    image.eraseMark = mEraseMark;
    image.prerendered = mPrerendered;
    image.prerenderedRect = mPrerenderedRect;
    mImage->setState(image);
    mImage->setShadowEnabled(mShowShadow);

    MagnifierLinkLineItem::State link;
    link.sourceRect = source;
    link.displayRect = mDisplayRect;
    link.pen = p;
    link.sourceRadius = radius;
    link.displayRadius = radius;
    link.ellipse = ellipse;
    const int styles[] = {MagnifierLinkLineItem::CentreLine, MagnifierLinkLineItem::CentreLineWithDot,
                          MagnifierLinkLineItem::BorderToBorder, MagnifierLinkLineItem::None};
    link.style = styles[qBound(0, mLinkType, 3)];
    bool covered = false;
    if (mDisplayRect.intersects(source)) {
        if (mLinkType == LinkShape || mLinkType == LinkHide) {
            covered = true;
        } else if (ellipse) {
            const QPointF d = source.center() - mDisplayRect.center();
            const double hw = mDisplayRect.width() / 2;
            const double hh = mDisplayRect.height() / 2;
            covered = hw > 0 && hh > 0 && (d.y() / hh) * (d.y() / hh) + (d.x() / hw) * (d.x() / hw) <= 1;
        } else {
            covered = mDisplayRect.contains(source.center());
        }
    }
    if (covered) {
        link.style = MagnifierLinkLineItem::None;
    }
    mLink->setState(link);
    mLink->setVisible(mLinkType != LinkHide && !mDisplayRect.contains(source) && !covered);

    MagnifierSourceBorderItem::State border;
    border.rect = source;
    border.pen = p;
    border.roundRadius = radius;
    border.created = mCreated;
    border.showHandles = hasFocus() && mCreated;
    border.ellipse = ellipse ? 1 : 0;
    border.style = qBound(0, mLinkType, 3) + 1;
    border.handleSize = 8.0;
    border.thinPen = p.widthF() <= 2;
    mBorder->setState(border);
    mBorder->setVisible(mCreated);
}

// --- events --------------------------------------------------------------------------------

void EditItemMagnifier::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    mDisplayPress = false;
    if (mCreated) {
        const QPointF p = mapFromScene(event->scenePos());
        const bool onBorder = mBorder && mBorder->isVisible() && mBorder->boundingRect().contains(p) &&
                              selectionRect().adjusted(-8, -8, 8, 8).contains(p);
        const Qt::CursorShape c = cursor().shape();
        const bool sizing = c == Qt::SizeVerCursor || c == Qt::SizeHorCursor || c == Qt::SizeBDiagCursor ||
                            c == Qt::SizeFDiagCursor;
        if (!onBorder && !sizing && mDisplayRect.contains(p)) {
            mPressPoint = p;
            mDisplayPress = true;
            mDisplayDrag = false;
            event->accept();
            return;
        }
    }
    EditItemCustomShape::mousePressEvent(event);
}

void EditItemMagnifier::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF p = mapFromScene(event->scenePos());
    if (mDisplayPress) {
        if (!mDisplayDrag && mDisplayRect.contains(mPressPoint) && (p - mPressPoint).manhattanLength() > 3) {
            mDisplayDrag = true;
        }
        if (mDisplayDrag) {
            mDisplayOffset += p - mPressPoint;
            mDisplayRect.translate(p - mPressPoint);
            mPressPoint = p;
            updateParts();
            update();
        }
        event->accept();
        return;
    }
    if (!mCreated) {
        EditItemCustomShape::mouseMoveEvent(event);
        return;
    }
    // The display follows the source: a moved source keeps the offset, a resized one rescales it.
    EditItemCustomShape::mouseMoveEvent(event);
    resizeDisplay();
    takeSourceImage();
    mPrerendered = QPixmap();
    repaintImageUncached();
    updateParts();
}

void EditItemMagnifier::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (mDisplayPress) {
        mDisplayPress = false;
        if (mDisplayDrag) {
            mDisplayDrag = false;
            storeParams();
            if (TrigerGraphicEditManage* owner = manage()) {
                owner->unredo()->commitEditChange(this);
            }
            event->accept();
            return;
        }
        event->ignore();
        return;
    }
    if (!mCreated) {
        mCreated = true;
        createParts();
        takeSourceImage();
        mMagnification = MarkMagnifierConfig::instance().usableMagnification();
        placeDisplay();
        storeParams();
        updateParts();
        EditItemCustomShape::mouseReleaseEvent(event);
        updateParts();
        return;
    }
    EditItemCustomShape::mouseReleaseEvent(event);
    resizeDisplay();
    takeSourceImage();
    mPrerendered = QPixmap();
    repaintImageUncached();
    updateParts();
}

void EditItemMagnifier::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (mCreated && mDisplayRect.contains(mapFromScene(event->scenePos()))) {
        EditItemMagnifier::DoubleClickHandler handler = EditItemMagnifierKeys::doubleClickHandler();
        if (handler && handler(scene())) {
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    QGraphicsItem::mouseDoubleClickEvent(event);
}

void EditItemMagnifier::shiftWheelEvent(QGraphicsSceneWheelEvent* event)
{
    EditItemCustomShape::shiftWheelEvent(event);
    if (event && event->isAccepted()) {
        resizeDisplay();
        updateParts();
    }
}

void EditItemMagnifier::altWheelEvent(QGraphicsSceneWheelEvent* event)
{
    EditItemCustomShape::altWheelEvent(event);
    updateParts();
}

void EditItemMagnifier::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier)) {
        event->ignore();
        return;
    }
    event->accept();
    if (!mCreated || event->delta() == 0) {
        return;
    }
    // Steps of 0.1 on the tenth grid, so that repeated steps meet the bounds exactly.
    const double stepped = std::round(mMagnification * 10 + (event->delta() > 0 ? 1 : -1)) / 10;
    mMagnification = qBound(MarkMagnifierConfig::kMinMagnification, stepped, MarkMagnifierConfig::kMaxMagnification);
    MarkMagnifierConfig& config = MarkMagnifierConfig::instance();
    TrigerGraphicEditManage* owner = manage();
    if (MarkConfigBase::setIfDifferent(config.key("MagnificationValue"), config.magnification, mMagnification) &&
        owner) {
        owner->refreshCurrentActions();
    }
    resizeDisplay();
    storeParams();
    if (owner) {
        owner->unredo()->commitEditChange(this);
    }
    mPrerendered = QPixmap();
    updateParts();
    update();
}

QVariant EditItemMagnifier::itemChange(GraphicsItemChange change, const QVariant& value)
{
    handleEditItemZValueChange(this, change);
    if (change == ItemZValueHasChanged && mCreated) {
        // What lies below changed with the place in the stacking order.
        refreshMagnifiedImage();
    }
    return EditItemCustomShape::itemChange(change, value);
}

// The editor edits the focused item: with the focus the display paints live, without it one
// pre-rendered picture.
void EditItemMagnifier::focusInEvent(QFocusEvent* event)
{
    EditItemCustomShape::focusInEvent(event);
    mPrerendered = QPixmap();
    updateParts();
}

void EditItemMagnifier::focusOutEvent(QFocusEvent* event)
{
    EditItemCustomShape::focusOutEvent(event);
    if (mCreated) {
        prerenderDisplay();
    }
    updateParts();
}

// --- geometry and painting -----------------------------------------------------------------

QRectF EditItemMagnifier::computeBounds() const
{
    const QRectF base = EditItemCustomShape::boundingRect();
    if (!mCreated) {
        return base;
    }
    const double grow = itemPen().widthF() + 30;
    return base.united(mDisplayRect).adjusted(-grow, -grow, grow, grow);
}

// The pen, the display and the created state change in many places, some of them (a tool
// setting, an undo) before anything is announced. The scene's index files an item under the
// rectangle it had when last announced and leaves it filed wherever that rectangle no longer
// reaches; a deleted magnifier filed there was painted after its end.
void EditItemMagnifier::refreshBounds()
{
    const QRectF bounds = computeBounds();
    if (bounds == mBounds) {
        return;
    }
    prepareGeometryChange();
    mBounds = bounds;
}

void EditItemMagnifier::updateShape()
{
    EditItemCustomShape::updateShape();
    refreshBounds();
}

QPainterPath EditItemMagnifier::shape() const
{
    if (!mCreated) {
        return EditItemCustomShape::shape();
    }
    QPainterPath path;
    const QRectF source = selectionRect();
    if (hasFocus()) {
        const double grow = qMax(2 * kSquareHandleSize * screenToSceneFactor(), itemPen().widthF());
        path.addRect(source.adjusted(-grow, -grow, grow, grow));
    } else {
        path = MagnifierShapes::shapePath(source, isEllipse(), radiusParam());
    }
    path.addPath(MagnifierShapes::shapePath(mDisplayRect, isEllipse(), radiusParam()));
    path.setFillRule(Qt::WindingFill);
    return path;
}

void EditItemMagnifier::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (!isWithinRenderZLimit()) {
        return;
    }
    if (!mCreated || mLinkType == LinkShape) {
        EditItemCustomShape::paint(painter, option, widget);
    }
}

// --- kind record ---------------------------------------------------------------------------

EditItem* EditItemMagnifier::create(const QPointF& scenePos, TrigerGraphicEditManage* manage)
{
    return new EditItemMagnifier(scenePos, manage);
}

EditItem* EditItemMagnifier::createInRect(const QRectF& sceneRect, TrigerGraphicEditManage* manage)
{
    auto* item = new EditItemMagnifier(sceneRect.topLeft(), manage);
    item->simulateDragTo(sceneRect.bottomRight());
    return item;
}

EditItem* EditItemMagnifier::createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    auto* item = new EditItemMagnifier(params, manage);
    item->createParts();
    const QMap<QString, QVariant> all = item->dumpSaveParams();
    item->applyParams(true, all);
    return item;
}

EditItemMeta* EditItemMagnifier::meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Magnifier");
        record.icon = QChar(0xE848);
        record.create = &EditItemMagnifier::create;
        record.createInRect = &EditItemMagnifier::createInRect;
        record.createByData = &EditItemMagnifier::createByData;
        record.createActions = &MagnifierActions::create;
        record.createMode = EditItemMeta::CreateOnFirstMove;
        record.shortcutId = 77;
        record.unavailableWhileRecording = true;
    }
    return &record;
}
