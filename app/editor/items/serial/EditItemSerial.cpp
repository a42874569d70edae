#include "editor/items/serial/EditItemSerial.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/EditItemCtrlRect.h"
#include "editor/EditItemMeta.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/serial/AntiAliasGraphicsPathItem.h"
#include "editor/items/serial/EmbeddedText.h"
#include "editor/items/serial/MarkSerialConfig.h"
#include "editor/items/serial/SerialActions.h"
#include "editor/items/serial/SerialMarkerDrawing.h"
#include "saving/PaintFlags.h"
#include "saving/PixmapUtils.h"
#include "utils/ColorHelpers.h"
#include "utils/JuxLocalStorage.h"

#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QPen>
#include <QPointer>
#include <QTimer>
#include <QLineF>
#include <QPainter>

#include <cmath>

const QString EditItemSerial::kKindName = QStringLiteral("Serial");

namespace EditItemSerialKeys {

const QString kGlobalIndexKey = QStringLiteral("Mark.Serial.GlobalSerialIndex");

} // namespace EditItemSerialKeys

EditItemSerial::EditItemSerial(const QPointF& scenePos, TrigerGraphicEditManage* manage)
    : EditItem(kKindName, manage), QGraphicsItem(manage)
{
    mCtrl = std::make_unique<EditItemCtrlRect>(this);
    storePos(scenePos);
    setPos(scenePos);
    setParam(QStringLiteral("ArrowPos"), QPointF(0, 0));
    SerialActions* actions = manage ? manage->findChild<SerialActions*>() : nullptr;
    if (actions) {
        const int n = actions->indexForNewMarker();
        setParam(QStringLiteral("SerialIndex"), n);
        actions->takeNextIndexFrom(n + 1);
    } else {
        setParam(QStringLiteral("SerialIndex"), MarkSerialConfig::minimumIndex());
    }
    initParams();
    if (alignWithViewRotation(QPointF(0, 0))) {
        setParam(QStringLiteral("ViewDirectionAligned"), true);
    }
    mCreated = false;
    setCursor(Qt::ArrowCursor);
    updateGeometry();
    setAcceptHoverEvents(false);
    initCtrlRect();
}

EditItemSerial::EditItemSerial(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItem(manage), QGraphicsItem(manage)
{
    mCtrl = std::make_unique<EditItemCtrlRect>(this);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    mCreated = true;
    loadSaveParams(params);
    readLegacyKeys(params);
    if (!hasParam(QStringLiteral("SytleType"))) {
        setParam(QStringLiteral("SytleType"), 0);
    }
    if (!hasParam(QStringLiteral("OutlineColorMode"))) {
        setParam(QStringLiteral("OutlineColorMode"), QStringLiteral("auto"));
    }
    if (!hasParam(QStringLiteral("OutlineColor"))) {
        setParam(QStringLiteral("OutlineColor"), QColor(Qt::white));
    }
    if (!hasParam(QStringLiteral("EmbeddedTextIndicate"))) {
        setParam(QStringLiteral("EmbeddedTextIndicate"), 1);
    }
    if (!hasParam(QStringLiteral("EmbeddedTextFont"))) {
        setParam(QStringLiteral("EmbeddedTextFont"), QFont(MarkSerialConfig::instance().embeddedTextFont.family()));
    }
    if (!hasParam(QStringLiteral("EmbeddedTextSizeFactor"))) {
        setParam(QStringLiteral("EmbeddedTextSizeFactor"), 0.6);
    }
    if (!hasParam(QStringLiteral("EmbeddedTextOutline"))) {
        setParam(QStringLiteral("EmbeddedTextOutline"), true);
    }
    setAcceptHoverEvents(true);
    if (manage) {
        manage->unredo()->commitAdd(this);
    }
    updateGeometry();
    initCtrlRect();
    refreshActions();
    if (hasParam(QStringLiteral("EmbeddedText"))) {
        ensureEmbeddedText(false);
    }
}

EditItemSerial::~EditItemSerial()
{
    for (const QMetaObject::Connection& connection : mTextConnections) {
        QObject::disconnect(connection);
    }
    mTextConnections.clear();
    renumberFollowers();
    refreshActions();
}

void EditItemSerial::dropParam(const QString& key)
{
    markParamChanged(key);
    takeChanges();
}

void EditItemSerial::readLegacyKeys(const QMap<QString, QVariant>& params)
{
    const QString transformKey = QString::fromLatin1(kTransformKey);
    if (params.contains(QStringLiteral("TextDirectionAngle"))) {
        if (!hasParam(transformKey)) {
            QTransform t;
            t.rotate(params.value(QStringLiteral("TextDirectionAngle")).toDouble());
            setTransform(t);
            setParam(transformKey, t);
            setParam(QStringLiteral("ViewDirectionAligned"), true);
        }
        dropParam(QStringLiteral("TextDirectionAngle"));
    }
    if (hasParam(QStringLiteral("SourcePos"))) {
        const QPointF source = getParam(QStringLiteral("SourcePos")).toPointF();
        storePos(source);
        setPos(source);
        if (hasParam(QStringLiteral("TargetPos"))) {
            setParam(QStringLiteral("ArrowPos"), getParam(QStringLiteral("TargetPos")).toPointF() - source);
            markParamChanged(QStringLiteral("TargetPos"));
        }
        dropParam(QStringLiteral("SourcePos"));
    }
    if (hasParam(transformKey) && !getParam(QStringLiteral("ViewDirectionAligned")).toBool()) {
        const QTransform t = getParam(transformKey).value<QTransform>();
        if (!t.isIdentity()) {
            if (hasParam(QStringLiteral("ArrowPos"))) {
                setParam(QStringLiteral("ArrowPos"), t.map(arrowPos()));
            }
            if (hasParam(QStringLiteral("EmbeddedTextOffset"))) {
                setParam(QStringLiteral("EmbeddedTextOffset"),
                         t.map(getParam(QStringLiteral("EmbeddedTextOffset")).toPointF()));
            }
            if (std::fabs(t.m11()) > 0.001) {
                setParam(QStringLiteral("Size"), size() / t.m11());
            }
            setTransform(QTransform());
            dropParam(transformKey);
        }
    }
}

// --- parameters ---------------------------------------------------------------------------------

QPointF EditItemSerial::arrowPos() const
{
    return getParam(QStringLiteral("ArrowPos")).toPointF();
}

int EditItemSerial::arrowType() const
{
    return getParam(QStringLiteral("ArrowType"), 12).toInt();
}

QColor EditItemSerial::color() const
{
    return getParam(QStringLiteral("Color")).value<QColor>();
}

int EditItemSerial::serialIndex() const
{
    return getParam(QStringLiteral("SerialIndex")).toInt();
}

int EditItemSerial::serialType() const
{
    return getParam(QStringLiteral("SerialType")).toInt();
}

double EditItemSerial::size() const
{
    // Stored sizes from foreign maps are kept to what a badge can sensibly be.
    const double s = getParam(QStringLiteral("Size")).toDouble();
    return std::isfinite(s) ? qBound(0.0, s, 1000.0) : 0.0;
}

int EditItemSerial::styleType() const
{
    return getParam(QStringLiteral("SytleType")).toInt();
}

QString EditItemSerial::text() const
{
    return SerialMarkerDrawing::formatSerialIndex(serialIndex(), serialType());
}

void EditItemSerial::setArrowPos(QPointF pos)
{
    setParam(QStringLiteral("ArrowPos"), pos);
}

void EditItemSerial::setColor(const QColor& c)
{
    setParam(QStringLiteral("Color"), c);
}

void EditItemSerial::initParams()
{
    const MarkSerialConfig& config = MarkSerialConfig::instance();
    const GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    setParam(QStringLiteral("EmbeddedTextIndicate"), config.embeddedTextIndicate);
    setParam(QStringLiteral("EmbeddedTextFont"), config.embeddedTextFont);
    setParam(QStringLiteral("EmbeddedTextSizeFactor"), config.embeddedTextSizeFactor);
    setParam(QStringLiteral("EmbeddedTextOutline"), config.embeddedTextOutline);
    setParam(QStringLiteral("Size"), config.penWidth);
    setParam(QStringLiteral("Color"), config.currentColor());
    setParam(QStringLiteral("OutlineColorMode"), mark.serialOutlineColorMode);
    setParam(QStringLiteral("OutlineColor"), mark.serialOutlineColor);
    setParam(QStringLiteral("ArrowType"), config.arrowType);
    if (mEmbeddedText) {
        mEmbeddedText->setTextColor(color());
        mEmbeddedText->setTextFont(labelFont());
        mEmbeddedText->setAnchorPos(QPointF(1.2 * size() * std::sqrt(2.0), 0));
        mEmbeddedText->setOutline(getParam(QStringLiteral("EmbeddedTextOutline")).toBool());
        updateLeaderLine();
    }
    setParam(QStringLiteral("SytleType"), config.styleType);
    setParam(QStringLiteral("SerialType"), config.serialType);
    updateGeometry();
}

void EditItemSerial::saveParamsToConfig()
{
    MarkSerialConfig& config = MarkSerialConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, size());
    config.setColor(color());
    MarkConfigBase::setIfDifferent(config.key("SytleType"), config.styleType, styleType());
    MarkConfigBase::setIfDifferent(config.key("SerialType"), config.serialType, serialType());
    MarkConfigBase::setIfDifferent(config.key("ArrowType"), config.arrowType, arrowType());
    MarkConfigBase::setIfDifferent(config.key("EmbeddedTextIndicate"), config.embeddedTextIndicate,
                                   getParam(QStringLiteral("EmbeddedTextIndicate")).toInt());
    const QFont font = getParam(QStringLiteral("EmbeddedTextFont")).value<QFont>();
    if (font != config.embeddedTextFont) {
        ConfStorage::instance()->set(config.key("EmbeddedTextFont"), font);
    }
    MarkConfigBase::setIfDifferent(config.key("EmbeddedTextSizeFactor"), config.embeddedTextSizeFactor,
                                   getParam(QStringLiteral("EmbeddedTextSizeFactor")).toDouble());
    MarkConfigBase::setIfDifferent(config.key("EmbeddedTextOutline"), config.embeddedTextOutline,
                                   getParam(QStringLiteral("EmbeddedTextOutline")).toBool());
    GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    mark.serialOutlineColorMode = getParam(QStringLiteral("OutlineColorMode")).toString();
    mark.serialOutlineColor = getParam(QStringLiteral("OutlineColor")).value<QColor>();
}

void EditItemSerial::applyParams(bool, const QMap<QString, QVariant>&)
{
    updateGeometry();
    const bool hasText = hasParam(QStringLiteral("EmbeddedText"));
    if (mEmbeddedText) {
        if (!hasText) {
            removeEmbeddedText();
            return;
        }
        const QString text = getParam(QStringLiteral("EmbeddedText")).toString();
        if (mEmbeddedText->text() != text) {
            mEmbeddedText->setText(text);
        }
        if (hasParam(QStringLiteral("EmbeddedTextOffset"))) {
            mEmbeddedText->setOffset(getParam(QStringLiteral("EmbeddedTextOffset")).toPointF());
        }
        updateLeaderLine();
    } else if (hasText) {
        ensureEmbeddedText(false);
    }
}

QFont EditItemSerial::labelFont() const
{
    QFont font = getParam(QStringLiteral("EmbeddedTextFont")).value<QFont>();
    const double factor = getParam(QStringLiteral("EmbeddedTextSizeFactor")).toDouble();
    const double pixels = factor * size() * 3;
    // Saved maps may hold anything: a label between 1 and 1000 pixels.
    font.setPixelSize(std::isfinite(pixels) ? qBound(1, int(pixels), 1000) : 1);
    return font;
}

void EditItemSerial::ensureEmbeddedText(bool focus)
{
    if (mEmbeddedText) {
        if (focus) {
            mEmbeddedText->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    auto* label = new EmbeddedText(this);
    mEmbeddedText = label;
    label->setTextColor(color());
    label->setTextFont(labelFont());
    label->setAnchorMode(EmbeddedText::AnchorLeftMiddle);
    if (focus) {
        label->setFocus(Qt::OtherFocusReason);
    }
    label->setOutline(getParam(QStringLiteral("EmbeddedTextOutline")).toBool());
    if (hasParam(QStringLiteral("EmbeddedText"))) {
        label->setText(getParam(QStringLiteral("EmbeddedText")).toString());
    }
    if (hasParam(QStringLiteral("EmbeddedTextOffset"))) {
        label->setOffset(getParam(QStringLiteral("EmbeddedTextOffset")).toPointF());
    }
    label->setAnchorPos(QPointF(1.2 * size() * std::sqrt(2.0), 0));
    updateEmbeddedTextArea();

    mTextConnections.append(QObject::connect(label, &EmbeddedText::sigTextChanged, label, [this]() {
        setParam(QStringLiteral("EmbeddedText"), mEmbeddedText->text());
        if (TrigerGraphicEditManage* owner = manage(); owner && !owner->unredo()->isApplying()) {
            owner->unredo()->commitEditChange(this);
        }
        updateLeaderLine();
    }));
    mTextConnections.append(QObject::connect(label, &EmbeddedText::sigOffsetPosChanged, label, [this]() {
        setParam(QStringLiteral("EmbeddedTextOffset"), mEmbeddedText->offset());
        if (TrigerGraphicEditManage* owner = manage()) {
            owner->unredo()->commitEditChange(this);
        }
        updateLeaderLine();
    }));
    mTextConnections.append(QObject::connect(label, &EmbeddedText::sigShouldRemove, label, [this, label]() {
        QPointer<EmbeddedText> guard(label);
        QTimer::singleShot(0, label, [this, guard]() {
            if (!guard || guard != mEmbeddedText) {
                return;
            }
            removeEmbeddedText();
            if (hasParam(QStringLiteral("EmbeddedText"))) {
                markParamChanged(QStringLiteral("EmbeddedText"));
                markParamChanged(QStringLiteral("EmbeddedTextOffset"));
                if (TrigerGraphicEditManage* owner = manage()) {
                    owner->unredo()->commitEditChange(this);
                }
            }
        });
    }));
    if (TrigerGraphicEditManage* owner = manage()) {
        mTextConnections.append(QObject::connect(owner, &TrigerGraphicEditManage::sigEditLimitRectChange, label,
                                                 [this]() { updateEmbeddedTextArea(); }));
    }
    updateLeaderLine();
}

void EditItemSerial::removeEmbeddedText()
{
    for (const QMetaObject::Connection& connection : mTextConnections) {
        QObject::disconnect(connection);
    }
    mTextConnections.clear();
    EmbeddedText* label = mEmbeddedText;
    mEmbeddedText = nullptr;
    if (label) {
        label->deleteLater();
        label->setParentItem(nullptr);
        if (label->scene()) {
            label->scene()->removeItem(label);
        }
    }
    delete mLeader;
    mLeader = nullptr;
}

void EditItemSerial::updateEmbeddedTextArea()
{
    if (!mEmbeddedText) {
        return;
    }
    mEmbeddedText->setWrapArea(GlobalSettings::instance().mark.textAutoLineWrap, limitRect());
    updateLeaderLine();
}

void EditItemSerial::updateLeaderLine()
{
    if (getParam(QStringLiteral("EmbeddedTextIndicate")).toInt() == 0 || !mEmbeddedText) {
        delete mLeader;
        mLeader = nullptr;
        return;
    }
    if (!mLeader) {
        mLeader = new AntiAliasGraphicsPathItem(this);
        mLeader->setBrush(Qt::NoBrush);
        mLeader->setFlag(QGraphicsItem::ItemStacksBehindParent, true);
    }
    mLeader->setPen(QPen(color(), size() * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF box = mEmbeddedText->textRect();
    const QPointF bottomLeft = mEmbeddedText->mapToParent(box.bottomLeft());
    const QPointF bottomRight = mEmbeddedText->mapToParent(box.bottomRight());
    const QPointF topLeft = mEmbeddedText->mapToParent(box.topLeft());
    const QPointF topRight = mEmbeddedText->mapToParent(box.topRight());
    const double alpha = QLineF(QPointF(0, 0), bottomLeft).angle();
    const double beta = QLineF(QPointF(0, 0), bottomRight).angle();
    auto foot = [](const QPointF& a, const QPointF& b) {
        const QLineF edge(a, b);
        const double length2 = edge.dx() * edge.dx() + edge.dy() * edge.dy();
        if (length2 <= 0) {
            return a;
        }
        const double t = -(a.x() * edge.dx() + a.y() * edge.dy()) / length2;
        return a + QPointF(edge.dx(), edge.dy()) * t;
    };
    QVector<QPointF> points;
    if (alpha < 90 || alpha > 270) {
        points = {bottomLeft, bottomRight};
    } else if (beta >= 90 && beta < 270) {
        points = {bottomRight, bottomLeft};
    } else if (beta < 90) {
        points = {foot(bottomLeft, bottomRight)};
    } else {
        points = {foot(topLeft, topRight)};
    }
    const double r = 1.2 * size() * std::sqrt(2.0);
    const QPointF first = points.first();
    const double length = QLineF(QPointF(0, 0), first).length();
    const QPointF start = length <= 1e-6 ? QPointF(r, 0) : first * (r / length);
    QPainterPath path(start);
    for (const QPointF& p : points) {
        path.lineTo(p);
    }
    mLeader->setPath(path);
}

void EditItemSerial::setEditEnabled(bool on)
{
    EditItem::setEditEnabled(on);
    if (mEmbeddedText) {
        mEmbeddedText->setEditable(on);
    }
}

void EditItemSerial::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_A) {
        event->accept();
        return;
    }
    QGraphicsItem::keyPressEvent(event);
}

void EditItemSerial::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_A) {
        ensureEmbeddedText(true);
        event->accept();
        return;
    }
    QGraphicsItem::keyReleaseEvent(event);
}

// --- geometry -----------------------------------------------------------------------------------

double EditItemSerial::handleSide() const
{
    return EditItemCtrlRect::kHandleSize;
}

void EditItemSerial::rebuildPath(double s, const QPointF& centre, const QPointF& tip)
{
    mFont = getParam(QStringLiteral("EmbeddedTextFont")).value<QFont>();
    const bool quick = !mCreated || mDragMode != 0;
    mMarkerPath = SerialMarkerDrawing::buildMarkerPath(s, text(), centre, tip, &mTextRect, &mFont, arrowType(), quick,
                                                       &mPointerPath, styleType());
    mHasPointer = QLineF(QPointF(0, 0), tip).length() > 0.1;
    mCtrl->setRect(mTextRect.adjusted(-s * 0.1, -s * 0.1, s * 0.1, s * 0.1));
}

void EditItemSerial::updateGeometry()
{
    prepareGeometryChange();
    const double s = size();
    const QPointF tip = arrowPos();
    rebuildPath(s, QPointF(0, 0), tip);
    const double side = handleSide() * viewScale() + 10;
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addRect(QRectF(tip.x() - side / 2, tip.y() - side / 2, side, side));
    shape.addRect(mCtrl->boundingRect());
    shape = shape.united(mMarkerPath);
    if (!mPointerPath.isEmpty()) {
        shape = shape.united(mPointerPath);
    }
    mShape = shape;
    const double grow = 3 * SerialMarkerDrawing::arrowSizeFactor() * s;
    mBounds = shape.boundingRect().adjusted(-grow, -grow, grow, grow);
    setPos(getParam(QString::fromLatin1(kPosKey)).toPointF());
    updateRingColour();
    updateEmbeddedTextArea();
    update();
}

void EditItemSerial::updateRingColour()
{
    auto* s = qobject_cast<TrigerGraphicScene*>(scene());
    if (getParam(QStringLiteral("OutlineColorMode")).toString() == QLatin1String("color") || styleType() != 1 || !s
        || mTextRect.isEmpty()) {
        return;
    }
    const QColor background = s->colorAt(mapToScene(mTextRect.center()));
    const QColor ring = background.isValid()
                            ? clacBackgroudColorAuto(color(), getParam(QStringLiteral("OutlineColor")).value<QColor>(),
                                                     background)
                            : QColor();
    if (ring != mRingColour || !ring.isValid()) {
        mRingColour = ring;
        update();
    }
}

void EditItemSerial::updateViewScale()
{
    EditItem::updateViewScale();
    updateGeometry();
}

void EditItemSerial::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!isWithinRenderZLimit()) {
        return;
    }
    QString mode = getParam(QStringLiteral("OutlineColorMode")).toString();
    QColor outline = getParam(QStringLiteral("OutlineColor")).value<QColor>();
    if (styleType() == 1 && mode != QLatin1String("color") && mRingColour.isValid()) {
        mode = QStringLiteral("color");
        outline = mRingColour;
    }
    SerialMarkerDrawing::paintMarker(size(), painter, mMarkerPath, color(), styleType(), text(), mTextRect, mFont, mode,
                                     outline, mPointerPath);
    if (QPainterFlag::GetPaintFlags(scene()) & QPainterFlag::NoItemBoard) {
        return;
    }
    if (mCreated && hasFocus() && mHasPointer) {
        const double v = viewScale();
        paintPointHandle(painter, arrowPos(), handleSide() * v, v);
    }
    mCtrl->paint(painter);
}

// --- numbering ----------------------------------------------------------------------------------

void EditItemSerial::refreshActions() const
{
    TrigerGraphicEditManage* owner = manage();
    if (!owner || !owner->graphicScene()) {
        return;
    }
    if (auto* actions = owner->findChild<SerialActions*>()) {
        actions->refresh();
    }
}

void EditItemSerial::adjustSerialIndex(int delta)
{
    setParam(QStringLiteral("SerialIndex"), serialIndex() + delta);
    refreshActions();
    updateGeometry();
    if (TrigerGraphicEditManage* owner = manage()) {
        owner->unredo()->commitEditChange(this);
    }
}

void EditItemSerial::shiftSerialIndexChain(int delta)
{
    const int old = serialIndex();
    setParam(QStringLiteral("SerialIndex"), old + delta);
    TrigerGraphicEditManage* owner = manage();
    if (owner) {
        // Recorded, so that undoing the delete that caused it gives the old numbers back.
        owner->unredo()->commitEditChange(this);
        for (EditItem* other : owner->editItems()) {
            auto* marker = dynamic_cast<EditItemSerial*>(other);
            if (marker && marker != this && !marker->isDeletePending() && marker->serialType() == serialType()
                && marker->serialIndex() == old - delta) {
                marker->shiftSerialIndexChain(delta);
                break;
            }
        }
    }
    updateGeometry();
}

void EditItemSerial::renumberFollowers()
{
    TrigerGraphicEditManage* owner = manage();
    if (!owner || !owner->graphicScene() || !GlobalSettings::instance().mark.serialAutoUpdate) {
        return;
    }
    TrigerEditItemUnredo* unredo = owner->unredo();
    if (unredo->isApplying() || !mCreated) {
        return;
    }
    for (EditItem* other : owner->editItems()) {
        auto* marker = dynamic_cast<EditItemSerial*>(other);
        if (marker && marker != this && !marker->isDeletePending() && marker->serialType() == serialType()
            && marker->serialIndex() == serialIndex() + 1) {
            const bool ownGroup = !unredo->isGroupOpen();
            unredo->beginGroupWith(itemId());
            marker->shiftSerialIndexChain(-1);
            if (ownGroup) {
                unredo->endGroup();
            }
            break;
        }
    }
}

void EditItemSerial::onDuplicated()
{
    int largest = 0;
    if (TrigerGraphicEditManage* owner = manage()) {
        for (EditItem* other : owner->editItems()) {
            auto* marker = dynamic_cast<EditItemSerial*>(other);
            if (marker && marker != this && marker->serialType() == serialType()) {
                largest = std::max(largest, marker->serialIndex());
            }
        }
    }
    setParam(QStringLiteral("SerialIndex"), largest + 1);
    updateGeometry();
    refreshActions();
}

int EditItemSerial::loadGlobalSerialIndex(int defaultValue)
{
    return LocalStorage.get(EditItemSerialKeys::kGlobalIndexKey, defaultValue).toInt();
}

void EditItemSerial::storeGlobalSerialIndex(int n)
{
    LocalStorage.set(EditItemSerialKeys::kGlobalIndexKey, n);
    LocalStorage.save();
}

void EditItemSerial::resetGlobalSerialIndex()
{
    LocalStorage.remove(EditItemSerialKeys::kGlobalIndexKey);
    LocalStorage.save();
}

// --- control box and pointer --------------------------------------------------------------------

void EditItemSerial::initCtrlRect()
{
    mCtrl->addHandle(-1, 0);
    auto click = [this](int x, int y, ushort glyph, std::function<void()> action) {
        EditItemCtrlHandle handle;
        handle.x = x;
        handle.y = y;
        handle.glyph = QChar(glyph);
        handle.onClicked = std::move(action);
        mCtrl->addHandle(handle);
    };
    click(0, -1, 0xE62A, [this]() { toggleArrow(); });
    click(0, 0, 0xE61F, [this]() { adjustSerialIndex(1); });
    click(0, 1, 0xE629, [this]() { adjustSerialIndex(-1); });
    click(-1, -1, 0xE657, [this]() { ensureEmbeddedText(true); });
    mCtrl->setMoveByFrame(false);
    mCtrl->setHandlesOnHoverOnly(true);
}

void EditItemSerial::toggleArrow()
{
    const QPointF tip = arrowPos();
    if (QLineF(QPointF(0, 0), tip).length() >= 0.1) {
        mRememberedTip = tip;
        setArrowPos(QPointF(0, 0));
    } else if (QLineF(QPointF(0, 0), mRememberedTip).length() > 0.1) {
        setArrowPos(mRememberedTip);
    } else {
        setArrowPos(QPointF(3 * size() * std::sqrt(2.0), 0));
    }
    updateGeometry();
    if (TrigerGraphicEditManage* owner = manage()) {
        owner->unredo()->commitEditChange(this);
    }
}

QRectF EditItemSerial::limitRect() const
{
    TrigerGraphicEditManage* owner = manage();
    if (!owner) {
        return QRectF();
    }
    if (owner->canvasType() == TrigerGraphicEditManage::ScreenShot
        && !GlobalSettings::instance().mark.limitContentToSelection) {
        return owner->editLimitRect();
    }
    return owner->contentLimitRect().isEmpty() ? owner->editLimitRect() : owner->contentLimitRect();
}

int EditItemSerial::hitTest(QPointF q) const
{
    if (mHasPointer && QLineF(q, arrowPos()).length() < handleSide() * viewScale()) {
        return 2;
    }
    return mShape.contains(q) ? 1 : 0;
}

void EditItemSerial::pullPointerTo(QPointF target, bool snap, bool remember)
{
    if (snap) {
        target = SnapPointToAngle(QPointF(0, 0), target, 45);
    }
    const QRectF limit = limitRect();
    QPointF scenePoint = mapToScene(target);
    if (!limit.isEmpty() && !limit.contains(scenePoint)) {
        const QPointF centre = mapToScene(QPointF(0, 0));
        const QLineF segment(centre, scenePoint);
        const QLineF edges[] = {QLineF(limit.topLeft(), limit.topRight()),
                                QLineF(limit.bottomLeft(), limit.bottomRight()),
                                QLineF(limit.topLeft(), limit.bottomLeft()),
                                QLineF(limit.topRight(), limit.bottomRight())};
        double best = -1;
        for (const QLineF& edge : edges) {
            QPointF crossing;
            if (segment.intersects(edge, &crossing) == QLineF::BoundedIntersection) {
                const double d = QLineF(centre, crossing).length();
                if (d > 0.01 && (best < 0 || d < best)) {
                    best = d;
                    scenePoint = crossing;
                }
            }
        }
        target = mapFromScene(scenePoint);
    }
    if (QLineF(QPointF(0, 0), target).length() < size() * std::sqrt(2.0)) {
        if (remember && mHasPointer) {
            mRememberedTip = arrowPos();
        }
        setArrowPos(QPointF(0, 0));
    } else {
        setArrowPos(target);
    }
    updateGeometry();
}

// --- input --------------------------------------------------------------------------------------

void EditItemSerial::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (mCtrl->mousePress(event)) {
        return;
    }
    mPressScenePos = event->scenePos();
    mPressPos = getParam(QString::fromLatin1(kPosKey)).toPointF();
    if (!mCreated) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        mDragMode = hitTest(mapFromScene(event->scenePos()));
        event->accept();
    } else {
        SceneFocus::dropItem(this);
    }
}

void EditItemSerial::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (mCtrl->mouseMove(event)) {
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (mCreated && mDragMode == 1) {
        QPointF scenePos = event->scenePos();
        if (shift) {
            scenePos = SnapPointToAngle(mPressScenePos, scenePos, 90);
        }
        const QPointF p = mPressPos + (scenePos - mPressScenePos);
        storePos(p);
        setPos(p);
        updateRingColour();
        return;
    }
    if (!mCreated || mDragMode == 2) {
        if (!mCreated) {
            setCursor(Qt::ArrowCursor);
        }
        pullPointerTo(mapFromScene(event->scenePos()), shift, mDragMode == 2);
    }
}

void EditItemSerial::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (mCtrl->mouseRelease(event)) {
        return;
    }
    TrigerGraphicEditManage* owner = manage();
    if (!mCreated) {
        mCreated = true;
        setAcceptHoverEvents(true);
        if (owner) {
            owner->unredo()->commitAdd(this);
        }
        updateGeometry();
    } else {
        const bool dragged = mDragMode != 0;
        mDragMode = 0;
        if (owner && hasPendingChanges()) {
            owner->unredo()->commitEditChange(this);
        }
        if (dragged) {
            updateGeometry();
        }
    }
    if (GlobalSettings::instance().mark.markSecondaryEditing == 2) {
        SceneFocus::dropItem(this);
    }
}

void EditItemSerial::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (mCtrl->part() == EditItemCtrlRect::PartCustom) {
        event->accept();
    }
}

void EditItemSerial::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (!mCreated) {
        // The editor hands the pointer moves of a marker being placed.
        setCursor(Qt::ArrowCursor);
        pullPointerTo(mapFromScene(event->scenePos()), event->modifiers() & Qt::ShiftModifier, false);
        return;
    }
    auto* s = qobject_cast<TrigerGraphicScene*>(scene());
    if (s && s->isAltPressed()) {
        setCursor(Qt::DragCopyCursor);
        return;
    }
    if (mCtrl->hoverMove(event)) {
        mDragMode = 0;
        return;
    }
    switch (hitTest(event->pos())) {
    case 1:
        setCursor(Qt::SizeAllCursor);
        break;
    case 2:
        setCursor(Qt::SizeVerCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void EditItemSerial::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    setHovered(false);
    unsetCursor();
    update();
}

void EditItemSerial::focusInEvent(QFocusEvent*)
{
    bringToFront();
    update();
}

void EditItemSerial::focusOutEvent(QFocusEvent*)
{
    unsetCursor();
    update();
}

bool EditItemSerial::offsetBy(QPoint offset, bool)
{
    if (!mCreated) {
        return false;
    }
    const QPointF p = getParam(QString::fromLatin1(kPosKey)).toPointF() + offset;
    storePos(p);
    setPos(p);
    updateRingColour();
    return true;
}

void EditItemSerial::ctrlWheelEvent(QGraphicsSceneWheelEvent* event)
{
    QColor c = color();
    if (!adjustOpacityByWheel(event, c, 10, 100, 5)) {
        event->ignore();
        return;
    }
    setColor(c);
    if (mEmbeddedText) {
        mEmbeddedText->setTextColor(c);
    }
    saveParamsToConfig();
    if (TrigerGraphicEditManage* owner = manage()) {
        owner->unredo()->commit(this);
        owner->refreshCurrentActions();
    }
    update();
    event->accept();
}

// --- kind ---------------------------------------------------------------------------------------

EditItem* EditItemSerial::create(const QPointF& scenePos, TrigerGraphicEditManage* manage)
{
    return new EditItemSerial(scenePos, manage);
}

EditItem* EditItemSerial::createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    return new EditItemSerial(params, manage);
}

EditItemMeta* EditItemSerial::meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Serial");
        record.create = &EditItemSerial::create;
        record.createByData = &EditItemSerial::createByData;
        record.createActions = &SerialActions::create;
        record.createMode = EditItemMeta::CreateOnPress;
        record.icon = QChar(0xE620);
        record.shortcutId = 56;
    }
    return &record;
}
