#include "pins/kinds/latex/PinGraphicsLatexItem.h"

#include "formularec/JuxFormulaRender.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QPainter>

PinGraphicsLatexItem::PinGraphicsLatexItem(JuxFormulaRender* render, QGraphicsItem* parent)
    : QGraphicsItem(parent), mRender(render)
{
    if (render) {
        connect(render, &JuxFormulaRender::sigLatexFormulaAboutToChange, this,
                [this]() { prepareGeometryChange(); });
        connect(render, &JuxFormulaRender::sigLatexFormulaChanged, this, [this]() { update(); });
    }
}

QRectF PinGraphicsLatexItem::boundingRect() const
{
    if (!mRender || !mRender->getTeXRender()) {
        return {};
    }
    const QSize size = mRender->renderSize();
    return QRectF(0, 0, size.width(), size.height());
}

void PinGraphicsLatexItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (!mRender || !mRender->getTeXRender()) {
        return;
    }
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->fillRect(boundingRect(), Qt::white);
    painter->setPen(Qt::black);
    mRender->render(painter);
    painter->restore();
}

void PinGraphicsLatexItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    event->ignore();
}
