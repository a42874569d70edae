#include "editor/items/serial/EmbeddedText.h"

#include "editor/SceneFocus.h"
#include "editor/items/text/TextGeometry.h"
#include "editor/items/text/TextOutlineCache.h"
#include "utils/ColorHelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

EmbeddedText::EmbeddedText(QGraphicsItem* parent) : QGraphicsTextItem(parent)
{
    setFlag(QGraphicsItem::ItemIsFocusable, true);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setAcceptHoverEvents(true);
    setCursor(Qt::IBeamCursor);
    connect(document(), &QTextDocument::contentsChanged, this, &EmbeddedText::onContentsChanged);
}

EmbeddedText::~EmbeddedText() = default;

void EmbeddedText::setText(const QString& text)
{
    mDirty = true;
    setPlainText(text);
}

QString EmbeddedText::text() const
{
    return toPlainText();
}

void EmbeddedText::setTextColor(const QColor& color)
{
    if (defaultTextColor() != color) {
        setDefaultTextColor(color);
    }
}

void EmbeddedText::setTextFont(const QFont& font)
{
    if (font == this->font()) {
        return;
    }
    mMargin = font.pixelSize() * 0.1;
    mDirty = true;
    prepareGeometryChange();
    setFont(font);
    if (mOutline) {
        mOutline->setFont(font);
        mOutline->setOutlineWidth(fontOutlineWidth(font));
    }
    reposition();
}

void EmbeddedText::setOutline(bool on)
{
    if (on == hasOutline()) {
        return;
    }
    if (on) {
        mOutline = std::make_unique<TextOutlineCache>(this);
        mOutline->setFont(font());
        mOutline->setOutlineWidth(fontOutlineWidth(font()));
        mOutline->setText(toPlainText());
        mOutline->setSize(boundingRect().size());
        mOutline->setEnabled(true);
    } else {
        mOutline.reset();
    }
    update();
}

void EmbeddedText::setAnchorMode(int mode)
{
    mAnchorMode = mode;
    updatePos();
}

void EmbeddedText::setAnchorPos(QPointF anchor)
{
    if (qFuzzyCompare(anchor.x() + 1, mAnchor.x() + 1) && qFuzzyCompare(anchor.y() + 1, mAnchor.y() + 1)) {
        return;
    }
    mAnchor = anchor;
    reposition();
}

void EmbeddedText::setOffset(QPointF offset)
{
    mOffset = offset;
    reposition();
}

void EmbeddedText::reposition()
{
    updatePos();
    updateTextWidth();
    updatePos();
}

void EmbeddedText::setWrapArea(int wrapMode, const QRectF& sceneRect)
{
    mWrapMode = wrapMode;
    mWrapRect = sceneRect;
    QTextOption option = document()->defaultTextOption();
    if (option.wrapMode() != QTextOption::WrapMode(wrapMode)) {
        option.setWrapMode(QTextOption::WrapMode(wrapMode));
        document()->setDefaultTextOption(option);
    }
    updateTextWidth();
    updatePos();
}

void EmbeddedText::setEditable(bool on)
{
    if (on) {
        setAcceptHoverEvents(true);
        setFlag(QGraphicsItem::ItemIsFocusable, true);
        setTextInteractionFlags(Qt::TextEditorInteraction);
        setAcceptedMouseButtons(Qt::AllButtons);
    } else {
        setTextInteractionFlags(Qt::NoTextInteraction);
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        setFlag(QGraphicsItem::ItemIsFocusable, false);
        unsetCursor();
        SceneFocus::dropItem(this);
    }
    update();
}

QRectF EmbeddedText::textRect() const
{
    QRectF r = QGraphicsTextItem::boundingRect();
    r.setWidth(document()->idealWidth());
    return r.adjusted(-mMargin, -mMargin, mMargin, mMargin);
}

QRectF EmbeddedText::boundingRect() const
{
    mTextRect = QGraphicsTextItem::boundingRect();
    if (mDirty) {
        mBounds = mTextRect.adjusted(-mMargin, -mMargin, mMargin, mMargin);
        mDirty = false;
    }
    return mBounds;
}

QPainterPath EmbeddedText::shape() const
{
    QPainterPath path;
    path.addRect(textRect());
    return path;
}

double EmbeddedText::firstLineCentre() const
{
    const QTextBlock first = document()->begin();
    if (first.isValid() && first.layout() && first.layout()->lineCount() > 0) {
        const QTextLine line = first.layout()->lineAt(0);
        const double top = document()->documentLayout()->blockBoundingRect(first).top();
        return line.y() + top + line.height() / 2;
    }
    return boundingRect().center().y();
}

void EmbeddedText::updatePos()
{
    const QRectF r = boundingRect();
    const double x = mAnchor.x() + mOffset.x();
    const double y = mAnchor.y() + mOffset.y();
    switch (mAnchorMode) {
    case AnchorOrigin:
        setPos(x, y);
        break;
    case AnchorCentre:
        setPos(x - r.x() - r.width() / 2, y - r.y() - r.height() / 2);
        break;
    case AnchorLeftMiddle:
        setPos(x - r.x(), y - r.y() - r.height() / 2);
        break;
    case AnchorLeftFirstLine:
        setPos(x - r.x(), y - firstLineCentre());
        break;
    default:
        setPos(0, 0);
        break;
    }
    // A word wider than the room before the edge, or no wrapping: the label moves back inside.
    if (!mWrapRect.isEmpty()) {
        const QPointF move = moveInside(mapRectToScene(textRect()), mWrapRect);
        if (move.manhattanLength() >= 0.01) {
            const QPointF at = scenePos() + move;
            setPos(parentItem() ? parentItem()->mapFromScene(at) : at);
        }
    }
}

void EmbeddedText::updateTextWidth()
{
    const double width = mWrapMode == 0 ? -1 : wrapTextWidth(this, document(), mWrapRect);
    if (std::fabs(width - textWidth()) < 0.01) {
        return;
    }
    prepareGeometryChange();
    setTextWidth(width);
    mDirty = true;
    if (mOutline) {
        mOutline->setSize(boundingRect().size());
    }
}

void EmbeddedText::onContentsChanged()
{
    prepareGeometryChange();
    mDirty = true;
    updateTextWidth();
    updatePos();
    if (mOutline) {
        mOutline->setText(toPlainText());
        mOutline->setSize(boundingRect().size());
    }
    emit sigTextChanged();
}

void EmbeddedText::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (hasFocus()) {
        const QRectF r = textRect();
        const QRectF inner =
            r.adjusted(r.width() * 0.2, r.height() * 0.2, -r.width() * 0.2, -r.height() * 0.2);
        mPointerMode = inner.contains(event->pos()) ? 2 : 3;
    } else {
        mPointerMode = 1;
    }
    setCursor(mPointerMode == 2 ? Qt::IBeamCursor : Qt::SizeAllCursor);
    QGraphicsTextItem::hoverMoveEvent(event);
}

void EmbeddedText::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (mPointerMode == 2) {
        QGraphicsTextItem::mousePressEvent(event);
        return;
    }
    mPressPoint = event->scenePos();
    event->accept();
}

void EmbeddedText::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (mPointerMode == 2) {
        QGraphicsTextItem::mouseMoveEvent(event);
        return;
    }
    QPointF now = event->scenePos();
    QPointF before = mPressPoint;
    mPressPoint = now;
    if (QGraphicsItem* owner = parentItem()) {
        now = owner->mapFromScene(now);
        before = owner->mapFromScene(before);
    }
    mOffset += now - before;
    reposition();
    emit sigOffsetPosChanged();
}

void EmbeddedText::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (mPointerMode == 2) {
        QGraphicsTextItem::mouseReleaseEvent(event);
    }
}

void EmbeddedText::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        SceneFocus::dropItem(this);
        return;
    }
    QGraphicsTextItem::keyPressEvent(event);
}

void EmbeddedText::inputMethodEvent(QInputMethodEvent* event)
{
    mComposing = !event->preeditString().isEmpty();
    mPreedit = event->preeditString();
    QGraphicsTextItem::inputMethodEvent(event);
}

void EmbeddedText::focusInEvent(QFocusEvent* event)
{
    setCacheMode(QGraphicsItem::NoCache);
    QGraphicsTextItem::focusInEvent(event);
}

void EmbeddedText::focusOutEvent(QFocusEvent* event)
{
    bool endedComposition = false;
    if (mComposing && !mPreedit.isEmpty()) {
        QInputMethodEvent end;
        end.setCommitString(QString());
        QGraphicsTextItem::inputMethodEvent(&end);
        endedComposition = true;
    }
    mComposing = false;
    mPreedit.clear();
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    QGraphicsTextItem::focusOutEvent(event);
    if (toPlainText().isEmpty() && !endedComposition) {
        emit sigShouldRemove();
    }
}

void EmbeddedText::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (mOutline) {
        mOutline->paint(painter, clacBackgroudColorAuto(defaultTextColor()));
    }
    QStyleOptionGraphicsItem plain(*option);
    plain.state = QStyle::State_None;
    QGraphicsTextItem::paint(painter, &plain, widget);
}
