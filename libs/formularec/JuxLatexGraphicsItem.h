#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QColor>
#include <QGraphicsItem>
#include <QMetaObject>

class JuxFormulaRender;

// One formula of a JuxFormulaRender in a graphics scene: the typeset formula with a padding, a
// highlight under the mouse or while its menu is open, and a menu to copy its LaTeX or a picture.
class JUXFORMULAREC_EXPORT JuxLatexGraphicsItem : public QGraphicsItem
{
public:
    JuxLatexGraphicsItem(JuxFormulaRender* render, double pixelRatio, QGraphicsItem* parent = nullptr);
    ~JuxLatexGraphicsItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return UserType + 1; }

    JuxFormulaRender* getmFormulaRender() const { return mFormulaRender; }
    QColor styleForegroundColor() const { return mStyleForegroundColor; }
    double styleFormulaDistance() const { return mStyleFormulaDistance; }
    float stylePaddingPercent() const { return mStylePaddingPercent; }
    bool isHighlighted() const { return mHovered || mMenuActive; }

    // Puts a black-on-white picture 2.5 times the item's size on the clipboard.
    void copyImage();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void copyImageToClipboard();
    void copyLatexToClipboard();
    void prepareRenderCacheChange();
    void invalidateRenderCache();
    void showMenu(const QPoint& screenPos);
    float padding() const;

    double mStyleFormulaDistance;
    double mStyleCornerRadius;
    QColor mStyleBackgroundColor = Qt::white;
    QColor mStyleForegroundColor = Qt::black;
    QColor mStyleHoverColor = Qt::gray;
    float mStylePaddingPercent;
    bool mHovered = false;
    bool mMenuActive = false;
    double mPixelRatio;
    JuxFormulaRender* mFormulaRender;
    QMetaObject::Connection mAboutToChangeConnection;
    QMetaObject::Connection mChangedConnection;
};
