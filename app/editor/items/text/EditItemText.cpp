#include "editor/items/text/EditItemText.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/EditItemCtrlRect.h"
#include "editor/EditItemMeta.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/arrow/MarkArrowConfig.h"
#include "editor/items/text/MarkTextConfig.h"
#include "editor/items/text/TextArrowGeometry.h"
#include "editor/items/text/TextEditActions.h"
#include "editor/items/text/TextGeometry.h"
#include "editor/items/text/TextOutlineCache.h"
#include "saving/ClipboardUtils.h"
#include "saving/PaintFlags.h"
#include "utils/ColorHelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextOption>
#include <QTimer>

#include <cmath>

const QString EditItemText::kKindName = QStringLiteral("Text");

namespace EditItemTextValues {

double bounded(double value, double low, double high)
{
    return std::isfinite(value) ? qBound(low, value, high) : low;
}

// One step and one time stamp for every text box: quick repeats with Alt speed up.
struct AltMoveStep
{
    double step = 1;
    qint64 last = 0;
};

AltMoveStep& altMoveStep()
{
    static AltMoveStep s;
    return s;
}

} // namespace EditItemTextValues

EditItemText::EditItemText(const QPointF& scenePos, TrigerGraphicEditManage* manage)
    : QGraphicsTextItem(manage), EditItem(kKindName, manage)
{
    setUpCommon();
    const QRectF r = computeTextRect();
    setPos(scenePos - (mapToScene(r.center()) - pos()));
    storePos(pos());
    connect(document(), &QTextDocument::contentsChanged, this, &EditItemText::onContentsChanged);
    initParams();
    const int wrap = GlobalSettings::instance().mark.textAutoLineWrap;
    if (wrap != 0) {
        setAutoLineWrapMode(wrap);
    }
    mTextRect = computeTextRect();
    alignWithViewRotation(mTextRect.center());
    // The font changed the box after it was placed: centre it on the click again.
    setPos(pos() + scenePos - mapToScene(mTextRect.center()));
    storePos(pos());
    initCtrlRect();
    QTimer::singleShot(0, this, &EditItemText::updateInputMethod);
}

EditItemText::EditItemText(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : QGraphicsTextItem(manage), EditItem(manage)
{
    setUpCommon();
    connect(document(), &QTextDocument::contentsChanged, this, &EditItemText::onContentsChanged);
    mLoading = true;
    loadSaveParams(params);
    if (getParam(QStringLiteral("OutLine")).toBool() && !params.contains(QStringLiteral("OutLineSize"))) {
        setParam(QStringLiteral("OutLineSize"), 10.0);
    }
    const int wrap = autoLineWrapMode(0);
    if (wrap != 0) {
        setAutoLineWrapMode(wrap);
    }
    mLoading = false;
    initCtrlRect();
    QTimer::singleShot(0, this, &EditItemText::updateInputMethod);
    updateArrowPath();
}

EditItemText::~EditItemText() = default;

void EditItemText::setUpCommon()
{
    double ratio = 1.0;
    if (TrigerGraphicEditManage* owner = manage()) {
        if (QGraphicsView* view = owner->view()) {
            ratio = view->devicePixelRatioF();
        }
    }
    setMinimumSize(5 * ratio);
    mCache = std::make_unique<TextOutlineCache>(this);
    mCtrl = std::make_unique<EditItemCtrlRect>(this);
    setItemFlags(NoFocusAfterUnredo);
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    // The box and the outline band follow the laid-out text (a wrap moves the glyphs), known only
    // once the document has been laid out again.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
        mCache->setSize(QGraphicsTextItem::boundingRect().size());
        updateTextRect(false);
    });
}

// --- parameters ---------------------------------------------------------------------------------

QColor EditItemText::textColor() const
{
    return getParam(QStringLiteral("TextColor")).value<QColor>();
}

bool EditItemText::hasOutline() const
{
    return getParam(QStringLiteral("OutLine")).toBool();
}

QColor EditItemText::outlineColor() const
{
    return getParam(QStringLiteral("OutLineColor")).value<QColor>();
}

double EditItemText::outlineSize() const
{
    return EditItemTextValues::bounded(getParam(QStringLiteral("OutLineSize")).toDouble(), 0,
                                       kMaxOutlineSize);
}

bool EditItemText::hasBackground() const
{
    return getParam(QStringLiteral("Background")).toBool();
}

QColor EditItemText::backgroundColor() const
{
    return getParam(QStringLiteral("BackgroundColor")).value<QColor>();
}

double EditItemText::backgroundOpacity() const
{
    return EditItemTextValues::bounded(getParam(QStringLiteral("BackgroundOpacity")).toDouble(), 0, 100);
}

double EditItemText::backgroundRounded() const
{
    return EditItemTextValues::bounded(getParam(QStringLiteral("BackgroundRounded")).toDouble(), 0,
                                       kMaxBackgroundLength);
}

double EditItemText::backgroundPadding() const
{
    return EditItemTextValues::bounded(getParam(QStringLiteral("BackgroundPadding")).toDouble(), 0,
                                       kMaxBackgroundLength);
}

int EditItemText::arrowLineShape(int defaultValue) const
{
    return hasParam(QStringLiteral("ArrowLineShape")) ? getParam(QStringLiteral("ArrowLineShape")).toInt()
                                                      : defaultValue;
}

int EditItemText::autoLineWrapMode(int defaultValue) const
{
    return hasParam(QStringLiteral("AutoLineWrapMode")) ? getParam(QStringLiteral("AutoLineWrapMode")).toInt()
                                                        : defaultValue;
}

void EditItemText::setText(const QString& text)
{
    setParam(QStringLiteral("Text"), text);
}

void EditItemText::setTextColor(const QColor& color)
{
    setParam(QStringLiteral("TextColor"), color);
}

void EditItemText::setArrowPos(QPointF pos)
{
    setParam(QStringLiteral("ArrowPos"), pos);
}

double EditItemText::visualSize() const
{
    return getParam(QStringLiteral("Font")).value<QFont>().pointSizeF();
}

void EditItemText::initParams()
{
    const MarkTextConfig& config = MarkTextConfig::instance();
    {
        const QSignalBlocker block(this);
        QFont font(config.family);
        font.setPointSizeF(std::floor(
            EditItemTextValues::bounded(config.size, MarkTextConfig::kMinSize, MarkTextConfig::kMaxSize) +
            0.5));
        font.setWeight(config.bold ? 75 : 50);
        font.setItalic(config.italic);
        setParam(QStringLiteral("OutLine"), config.outline);
        setParam(QStringLiteral("TextColor"), config.currentColor());
        setParam(QStringLiteral("OutLineColor"), config.outlineColor);
        setParam(QStringLiteral("OutLineSize"), config.outlineSize);
        mCache->setOutlineWidth(outlineSize());
        mCache->setEnabled(config.outline);
        setParam(QStringLiteral("Font"), font);
        setItemFont(font);
        setParam(QStringLiteral("Background"), config.background);
        setParam(QStringLiteral("BackgroundColor"), config.backgroundColor);
        setParam(QStringLiteral("BackgroundOpacity"), config.backgroundOpacity);
        setParam(QStringLiteral("BackgroundRounded"), config.backgroundRounded);
        setParam(QStringLiteral("BackgroundPadding"), config.backgroundPadding);
    }
    onContentsChanged();
    updateTextRect(true);
    update();
}

void EditItemText::saveParamsToConfig()
{
    MarkTextConfig& config = MarkTextConfig::instance();
    ConfStorage* store = ConfStorage::instance();
    const QFont font = getParam(QStringLiteral("Font")).value<QFont>();
    if (config.family != font.family()) {
        store->set(config.key("Family"), font.family());
    }
    MarkConfigBase::setIfDifferent(config.key("Size"), config.size, font.pointSizeF());
    MarkConfigBase::setIfDifferent(config.key("Italics"), config.italic, font.style() != QFont::StyleNormal);
    MarkConfigBase::setIfDifferent(config.key("Blod"), config.bold, font.weight() > 57);
    MarkConfigBase::setIfDifferent(config.key("Outline"), config.outline, hasOutline());
    if (config.outline) {
        MarkConfigBase::setIfDifferent(config.key("OutlineColor"), config.outlineColor, outlineColor());
        MarkConfigBase::setIfDifferent(config.key("OutlineSize"), config.outlineSize, outlineSize());
    }
    config.setColor(textColor());
    MarkConfigBase::setIfDifferent(config.key("Background"), config.background, hasBackground());
    MarkConfigBase::setIfDifferent(config.key("BackgroundColor"), config.backgroundColor, backgroundColor());
    MarkConfigBase::setIfDifferent(config.key("BackgroundOpacity"), config.backgroundOpacity,
                                   backgroundOpacity());
    MarkConfigBase::setIfDifferent(config.key("BackgroundRounded"), config.backgroundRounded,
                                   backgroundRounded());
    MarkConfigBase::setIfDifferent(config.key("BackgroundPadding"), config.backgroundPadding,
                                   backgroundPadding());
}

void EditItemText::applyParams(bool, const QMap<QString, QVariant>& params)
{
    // The restored transform first, so that a restored font finds its size already reached.
    const QVariant transform = getParam(QString::fromLatin1(kTransformKey));
    if (params.contains(QString::fromLatin1(kTransformKey)) && transform.canConvert<QTransform>()) {
        setTransform(transform.value<QTransform>());
    }
    if (params.contains(QStringLiteral("Text"))) {
        const QString text = getParam(QStringLiteral("Text")).toString();
        if (toPlainText() != text) {
            setPlainText(text);
        }
        if (params.size() == 1) {
            return;
        }
    }
    if (params.contains(QStringLiteral("Font"))) {
        setItemFont(getParam(QStringLiteral("Font")).value<QFont>());
        if (params.size() == 1) {
            return;
        }
    }
    mCache->setOutlineWidth(outlineSize());
    mCache->setEnabled(hasOutline());
    mCache->markStale();
    onContentsChanged();
    updateArrowPath();
}

void EditItemText::setItemFont(QFont font)
{
    double size = font.pointSizeF();
    if (size < 0) {
        size = font.pixelSize();
    }
    if (!std::isfinite(size) || size <= 0) {
        size = MarkTextConfig::kDefaultSize;
    }
    size = std::min(size, kMaxVisualSize);
    setSizeChangedCallback([this](double s) { onVisualSizeChanged(s); });
    scaleToSize(size, mCtrl->rect().isNull() ? computeTextRect().center() : mCtrl->rect().center());
    font.setPointSizeF(20.0);
    mFontChanging = true;
    mCache->setFont(font);
    setFont(font);
    onContentsChanged();
    updateInputMethod();
    mFontChanging = false;
}

void EditItemText::onVisualSizeChanged(double size)
{
    QFont font = getParam(QStringLiteral("Font")).value<QFont>();
    font.setPointSizeF(size);
    setParam(QStringLiteral("Font"), font);
    TrigerGraphicEditManage* owner = manage();
    if (owner) {
        if (auto* actions = owner->findChild<TextEditActions*>()) {
            actions->showFontSize(size);
            MarkTextConfig& config = MarkTextConfig::instance();
            MarkConfigBase::setIfDifferent(config.key("Size"), config.size, size);
        }
    }
    updateTextRect(true);
}

void EditItemText::setAutoLineWrapMode(int mode)
{
    setParam(QStringLiteral("AutoLineWrapMode"), mode);
    QTextOption option = document()->defaultTextOption();
    if (option.wrapMode() != QTextOption::WrapMode(mode)) {
        option.setWrapMode(QTextOption::WrapMode(mode));
        document()->setDefaultTextOption(option);
    }
    applyWrapWidth();
}

void EditItemText::applyWrapWidth()
{
    if (autoLineWrapMode(0) == 0) {
        return;
    }
    const double width = wrapTextWidth(this, document(), canvasRect());
    if (width != textWidth()) {
        setTextWidth(width);
    }
}

QRectF EditItemText::canvasRect() const
{
    TrigerGraphicEditManage* owner = manage();
    if (!owner) {
        return QRectF();
    }
    const bool useFirst = owner->canvasType() != TrigerGraphicEditManage::ScreenShot ||
                          GlobalSettings::instance().mark.limitContentToSelection;
    const QRectF first = owner->contentLimitRect();
    return (useFirst && !first.isEmpty()) ? first : owner->editLimitRect();
}

void EditItemText::onContentsChanged()
{
    if (mUpdating) {
        return;
    }
    mUpdating = true;
    const QString text = toPlainText();
    setParam(QStringLiteral("Text"), text);
    setDefaultTextColor(textColor());
    mCache->setText(text);
    setPos(getParam(QString::fromLatin1(kPosKey)).toPointF());
    const QVariant transform = getParam(QString::fromLatin1(kTransformKey));
    if (transform.canConvert<QTransform>()) {
        setTransform(transform.value<QTransform>());
    }
    if (autoLineWrapMode(0) != 0) {
        applyWrapWidth();
    }
    prepareGeometryChange();
    mCache->setSize(QGraphicsTextItem::boundingRect().size());
    updateArrowPath();
    if (!mFontChanging) {
        keepInsideCanvas();
    }
    if (!text.isEmpty()) {
        commitChanges();
    }
    updateTextRect(false);
    mUpdating = false;
}

void EditItemText::commitChanges()
{
    TrigerGraphicEditManage* owner = manage();
    if (!owner || mLoading || owner->unredo()->isApplying()) {
        return;
    }
    owner->unredo()->commit(this);
}

void EditItemText::keepInsideCanvas()
{
    // A word wider than the room before the edge, or lines below it: the box moves back inside,
    // where it wraps again with the room it has there.
    const QRectF canvas = canvasRect();
    for (int pass = 0; pass < 2 && !canvas.isEmpty(); ++pass) {
        const QPointF move = moveInside(mapRectToScene(computeTextRect()), canvas);
        if (move.manhattanLength() < 0.01) {
            return;
        }
        setPos(pos() + move);
        storePos(pos());
        if (autoLineWrapMode(0) != 0) {
            applyWrapWidth();
        }
    }
}

// --- geometry -----------------------------------------------------------------------------------

QRectF EditItemText::computeTextRect() const
{
    QRectF r = QGraphicsTextItem::boundingRect();
    r.setWidth(document()->idealWidth() + 2 * document()->documentMargin());
    if (hasBackground()) {
        const double p = backgroundPadding();
        r.adjust(-p, -p, p, p);
    }
    return r;
}

void EditItemText::updateTextRect(bool force)
{
    const QRectF r = computeTextRect();
    const double outline = hasOutline() ? outlineSize() : 0;
    if ((r == mTextRect && outline == mOutlineReach && !force) || mChangingGeometry) {
        return;
    }
    mChangingGeometry = true;
    // Told before the box changes, so that the view paints the old place and the new one, and a
    // cached picture is made at the new size.
    prepareGeometryChange();
    mTextRect = r;
    mOutlineReach = outline;
    updateBounds();
    mChangingGeometry = false;
}

void EditItemText::updateBounds()
{
    mCtrl->setRect(mTextRect);
    QRectF bounds = mCtrl->boundingRect();
    if (mArrowShown) {
        const QPointF tip = getParam(QStringLiteral("ArrowPos")).toPointF();
        const double side = handleSide() + 10;
        bounds = bounds.united(mArrowPath.boundingRect())
                     .united(QRectF(tip.x() - side / 2, tip.y() - side / 2, side, side))
                     .adjusted(-24, -24, 24, 24);
    }
    if (mOutlineReach > 0) {
        // The outline band reaches its width beyond the glyphs, outside the box when the box is
        // tight: a picture cached at the box's size would cut it off.
        const double reach = mOutlineReach + 2;
        bounds = bounds.united(QGraphicsTextItem::boundingRect().adjusted(-reach, -reach, reach, reach));
    }
    mBounds = bounds;
}

QRectF EditItemText::boundingRect() const
{
    return mBounds;
}

QPainterPath EditItemText::shape() const
{
    QPainterPath path;
    path.addRect(mBounds);
    if (mArrowShown) {
        const QPointF tip = getParam(QStringLiteral("ArrowPos")).toPointF();
        const double side = handleSide() + 10;
        path.setFillRule(Qt::WindingFill);
        path.addRect(QRectF(tip.x() - side / 2, tip.y() - side / 2, side, side));
        path = path.united(mArrowPath);
    }
    return path;
}

double EditItemText::lineHeight() const
{
    return QFontMetricsF(font()).height();
}

double EditItemText::arrowWidth() const
{
    return std::max(std::min(0.2 * lineHeight(), 8.0), 2.5);
}

double EditItemText::handleSide() const
{
    return EditItemCtrlRect::kHandleSize * viewScale();
}

// --- painting -----------------------------------------------------------------------------------

void EditItemText::paintBackground(QPainter* painter)
{
    QColor color = backgroundColor();
    if (!color.isValid()) {
        color = clacBackgroudColorAuto(textColor());
    }
    color.setAlphaF(backgroundOpacity() / 100.0);
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    const double radius = backgroundRounded();
    painter->drawRoundedRect(mTextRect, radius, radius, Qt::AbsoluteSize);
    painter->restore();
}

void EditItemText::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (!isWithinRenderZLimit()) {
        return;
    }
    QStyleOptionGraphicsItem plain(*option);
    plain.state = QStyle::State_None;
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Laid out first: a pending relayout (a wrap) moves the glyphs the outline band is built on.
    document()->documentLayout()->documentSize();
    paintArrow(painter);
    if (hasBackground()) {
        paintBackground(painter);
    }
    if (hasOutline()) {
        QColor color = outlineColor();
        if (!color.isValid()) {
            color = clacBackgroudColorAuto(textColor());
        }
        color.setAlpha(textColor().alpha());
        mCache->paint(painter, color);
    }
    QGraphicsTextItem::paint(painter, &plain, widget);
    if (!(QPainterFlag::GetPaintFlags(scene()) & QPainterFlag::NoItemBoard)) {
        if (mArrowShown && hasFocus()) {
            paintArrowHandle(painter);
        }
        mCtrl->paint(painter);
    }
}

// --- control box --------------------------------------------------------------------------------

void EditItemText::initCtrlRect()
{
    mCtrl->addRotateHandle(0, 0);
    mCtrl->addResizeHandle(-1, -1);
    mCtrl->addHandle(-1, 0);
    mCtrl->setHandlesOnHoverOnly(true);
    EditItemCtrlHandle arrow;
    arrow.x = 0;
    arrow.y = -1;
    arrow.glyph = QChar(0xE62A);
    arrow.onClicked = [this]() { toggleArrow(); };
    mCtrl->addHandle(arrow);
    setSizeChangedCallback([this](double s) { onVisualSizeChanged(s); });
    updateTextRect(true);
}

// --- editing ------------------------------------------------------------------------------------

void EditItemText::onDuplicated()
{
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

void EditItemText::focusInEvent(QFocusEvent* event)
{
    auto* s = qobject_cast<TrigerGraphicScene*>(scene());
    if (s && s->isAltPressed() && supportsAltDragCopy() && event->reason() == Qt::MouseFocusReason) {
        // An Alt-click copies the box; it does not start editing.
        QGraphicsTextItem::focusInEvent(event);
        SceneFocus::dropItem(this);
        return;
    }
    updateTextRect(true);
    setCacheMode(QGraphicsItem::NoCache);
    emit sigItemFocus(this);
    QGraphicsTextItem::focusInEvent(event);
    updateInputMethod();
    bringToFront();
}

void EditItemText::focusOutEvent(QFocusEvent* event)
{
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    setParam(QStringLiteral("Text"), toPlainText());
    QGraphicsTextItem::focusOutEvent(event);
    if (document()->isEmpty()) {
        deleteSelf();
        return;
    }
    if (hasPendingChanges() && !toPlainText().isEmpty()) {
        commitChanges();
    }
}

void EditItemText::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        if (data && data->hasHtml()) {
            // Formatting from other programs never reaches the box.
            textCursor().insertText(data->text());
            event->accept();
            return;
        }
    } else if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        QTextCursor cursor = textCursor();
        if (cursor.hasSelection()) {
            ClipboardUtils::ClipSetText(cursor.selection().toPlainText());
            if (event->matches(QKeySequence::Cut)) {
                cursor.removeSelectedText();
                setTextCursor(cursor);
            }
        }
        event->accept();
        return;
    }
    if (event->modifiers() == Qt::AltModifier) {
        EditItemTextValues::AltMoveStep& move = EditItemTextValues::altMoveStep();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        move.step = (now - move.last < 100) ? std::min(move.step * 1.1, 30.0) : 1.0;
        move.last = now;
        QPointF offset;
        switch (event->key()) {
        case Qt::Key_Left:
            offset = QPointF(-move.step, 0);
            break;
        case Qt::Key_Up:
            offset = QPointF(0, -move.step);
            break;
        case Qt::Key_Right:
            offset = QPointF(move.step, 0);
            break;
        case Qt::Key_Down:
            offset = QPointF(0, move.step);
            break;
        default:
            break;
        }
        if (!offset.isNull()) {
            setPos(pos() + offset);
            storePos(pos());
            commitChanges();
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        SceneFocus::dropItem(this);
        return;
    }
    QGraphicsTextItem::keyPressEvent(event);
}

void EditItemText::inputMethodEvent(QInputMethodEvent* event)
{
    QGraphicsTextItem::inputMethodEvent(event);
    updateInputMethod();
}

void EditItemText::updateInputMethod()
{
    if (!hasFocus() || !scene() || scene()->views().isEmpty()) {
        return;
    }
    QGraphicsView* view = scene()->views().first();
    QInputMethod* method = QGuiApplication::inputMethod();
    method->setInputItemTransform(QTransform());
    method->setInputItemRectangle(view->viewport()->rect());
    method->update(Qt::ImEnabled | Qt::ImCursorRectangle | Qt::ImFont | Qt::ImCursorPosition |
                   Qt::ImSurroundingText | Qt::ImCurrentSelection | Qt::ImAnchorPosition |
                   Qt::ImAnchorRectangle | Qt::ImInputItemClipRectangle);
}

// --- mouse --------------------------------------------------------------------------------------

bool EditItemText::forwardAltDragToManager(QGraphicsSceneMouseEvent* event)
{
    TrigerGraphicEditManage* owner = manage();
    auto* s = qobject_cast<TrigerGraphicScene*>(scene());
    if (!owner || !s) {
        return false;
    }
    const QEvent::Type type = event->type();
    const bool release = type == QEvent::GraphicsSceneMouseRelease;
    if (type == QEvent::GraphicsSceneMousePress) {
        if (event->button() != Qt::LeftButton || !s->isAltPressed() || isCreating() ||
            !supportsAltDragCopy()) {
            return false;
        }
        setHovered(false);
        if (!mAltGroupOpen) {
            owner->unredo()->beginGroup();
            mAltGroupOpen = true;
        }
    } else if (!mAltForwarding) {
        return false;
    }
    auto closeGroup = [this, owner]() {
        if (mAltGroupOpen) {
            mAltGroupOpen = false;
            owner->unredo()->endGroup();
        }
    };
    QGraphicsSceneMouseEvent copy(type);
    copy.setScenePos(event->scenePos());
    copy.setLastScenePos(event->lastScenePos());
    copy.setScreenPos(event->screenPos());
    copy.setLastScreenPos(event->lastScreenPos());
    copy.setPos(owner->mapFromScene(event->scenePos()));
    copy.setLastPos(owner->mapFromScene(event->lastScenePos()));
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        copy.setButtonDownScenePos(b, event->buttonDownScenePos(b));
        copy.setButtonDownScreenPos(b, event->buttonDownScreenPos(b));
        copy.setButtonDownPos(b, owner->mapFromScene(event->buttonDownScenePos(b)));
    }
    copy.setButton(event->button());
    copy.setButtons(event->buttons());
    copy.setModifiers(event->modifiers());
    copy.setWidget(event->widget());
    // The manager accepts exactly the events that belong to the copy.
    copy.setAccepted(false);
    s->sendEvent(owner, &copy);
    if (copy.isAccepted()) {
        mAltForwarding = !release;
        if (release) {
            closeGroup();
        }
        event->accept();
        return true;
    }
    if (type == QEvent::GraphicsSceneMousePress || release) {
        closeGroup();
    }
    if (release) {
        mAltForwarding = false;
    }
    return false;
}

void EditItemText::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (forwardAltDragToManager(event)) {
        return;
    }
    if (QDateTime::currentMSecsSinceEpoch() - creationTime() <
        QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
        event->ignore();
        return;
    }
    if (mCtrl->mousePress(event)) {
        mMouseMode = 1;
        return;
    }
    if (mArrowShown && hasFocus() && (isOnArrowHandle(event->pos()) || mArrowPath.contains(event->pos()))) {
        mDraggingArrow = true;
        event->accept();
        return;
    }
    if (!hasFocus() || mTextRect.contains(event->pos())) {
        mMouseMode = 0;
        QGraphicsTextItem::mousePressEvent(event);
        return;
    }
    mMouseMode = 2;
}

void EditItemText::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (forwardAltDragToManager(event)) {
        return;
    }
    if ((event->buttons() & Qt::LeftButton) && scene()) {
        scene()->update(sceneBoundingRect());
    }
    if (mDraggingArrow) {
        if (mTextRect.contains(event->pos())) {
            const QPointF tip = getParam(QStringLiteral("ArrowPos")).toPointF();
            if (std::hypot(tip.x(), tip.y()) > 0.1) {
                mRememberedTip = tip;
            }
            setArrowPos(QPointF(0, 0));
        } else {
            setArrowPos(event->pos());
        }
        updateArrowPath();
        prepareGeometryChange();
        update();
        return;
    }
    if (mCtrl->mouseMove(event)) {
        return;
    }
    if (mMouseMode == 0) {
        QGraphicsTextItem::mouseMoveEvent(event);
    }
}

void EditItemText::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (forwardAltDragToManager(event)) {
        return;
    }
    mAltForwarding = false;
    if (mDraggingArrow) {
        mDraggingArrow = false;
        updateArrowPath();
        prepareGeometryChange();
        update();
        if (hasPendingChanges()) {
            commitChanges();
        }
        return;
    }
    const int part = mCtrl->part();
    if (mCtrl->mouseRelease(event)) {
        if ((part == EditItemCtrlRect::PartMove || part == EditItemCtrlRect::PartResize) &&
            autoLineWrapMode(0) != 0) {
            applyWrapWidth();
            mCache->setSize(QGraphicsTextItem::boundingRect().size());
        }
        if (part >= EditItemCtrlRect::PartMove && part <= EditItemCtrlRect::PartRotate) {
            updateTextRect(true);
        }
        updateArrowPath();
        return;
    }
    if (mMouseMode == 0) {
        QGraphicsTextItem::mouseReleaseEvent(event);
    }
}

void EditItemText::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!document()->isEmpty()) {
        QGraphicsTextItem::mouseDoubleClickEvent(event);
        return;
    }
    SceneFocus::dropItem(this);
    event->ignore();
}

void EditItemText::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (hasFocus()) {
        SceneFocus::dropItem(this);
        event->accept();
        return;
    }
    event->ignore();
}

void EditItemText::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    setHovered(true);
    update();
}

void EditItemText::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    setHovered(false);
    update();
    unsetCursor();
}

void EditItemText::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    auto* s = qobject_cast<TrigerGraphicScene*>(scene());
    if (s && s->isAltPressed() && supportsAltDragCopy()) {
        setCursor(Qt::DragCopyCursor);
        return;
    }
    if (mCtrl->hoverMove(event)) {
        return;
    }
    if (mArrowShown && hasFocus() && (isOnArrowHandle(event->pos()) || mArrowPath.contains(event->pos()))) {
        setCursor(Qt::SizeAllCursor);
        return;
    }
    if (!hasFocus() || mTextRect.contains(event->pos())) {
        mMouseMode = 0;
        setCursor(Qt::IBeamCursor);
    } else {
        mMouseMode = 2;
        setCursor(Qt::ArrowCursor);
    }
}

void EditItemText::ctrlWheelEvent(QGraphicsSceneWheelEvent* event)
{
    const int step = wheelStep(event);
    if (!hasBackground() || step == 0) {
        event->ignore();
        return;
    }
    const double opacity = qBound(0.0, backgroundOpacity() + 5 * step, 100.0);
    if (qFuzzyCompare(opacity, backgroundOpacity())) {
        event->ignore();
        return;
    }
    setParam(QStringLiteral("BackgroundOpacity"), opacity);
    saveParamsToConfig();
    commitChanges();
    if (TrigerGraphicEditManage* owner = manage()) {
        owner->refreshCurrentActions();
    }
    update();
    event->accept();
}

QVariant EditItemText::itemChange(GraphicsItemChange change, const QVariant& value)
{
    handleEditItemZValueChange(this, change);
    return QGraphicsTextItem::itemChange(change, value);
}

// --- kind ---------------------------------------------------------------------------------------

EditItem* EditItemText::create(const QPointF& scenePos, TrigerGraphicEditManage* manage)
{
    return new EditItemText(scenePos, manage);
}

EditItem* EditItemText::createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    return new EditItemText(params, manage);
}

EditItemMeta* EditItemText::meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Text");
        record.create = &EditItemText::create;
        record.createByData = &EditItemText::createByData;
        record.createActions = &TextEditActions::create;
        record.createMode = EditItemMeta::CreateOnPress;
        record.icon = QChar(0xF307);
        record.shortcutId = 54;
    }
    return &record;
}
