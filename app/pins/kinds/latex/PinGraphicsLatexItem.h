#pragma once

#include <QGraphicsItem>
#include <QObject>
#include <QPointer>

class JuxFormulaRender;

// The typeset formula of a formula pin, black on white at the renderer's size. It follows the
// renderer's changes and leaves context-menu events to the pin.
class PinGraphicsLatexItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit PinGraphicsLatexItem(JuxFormulaRender* render, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    // The pin's renderer, not owned; it may go first.
    QPointer<JuxFormulaRender> mRender;
};
