#pragma once

#include "actionsbar/ActionsBar.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QRect>
#include <memory>

class ActionsRowLayout;
class AdvancedLabel;
class JuxShadowCache;
class QVBoxLayout;

// One row of an actions bar: a rounded, shadowed background ("MainWidget") holding the row of
// items (wrapped into more rows where the screen is too narrow for them), an overflow of items
// that can be folded away behind a chevron, and widgets stacked above or below the row.
class JUXACTIONSBAR_EXPORT ActionsBarLayer : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int minHeight READ minHeight WRITE setMinHeight)
    Q_PROPERTY(int shadowSize READ shadowSize WRITE setShadowSize)
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius)
public:
    explicit ActionsBarLayer(ActionsBar* bar);
    ~ActionsBarLayer() override;

    // The least height its style gives the layer: the bar fixes the layer's size at its rows,
    // which may be more, and a layer with fewer rows again shrinks back to this.
    int minHeight() const { return mMinHeight; }
    void setMinHeight(int height);
    int shadowSize() const { return mShadowSize; }
    void setShadowSize(int size);
    int borderRadius() const { return mBorderRadius; }
    void setBorderRadius(int radius);

    // Inside the shadow: the row and the widgets stacked with it, in the layer's pixels.
    QRect body() const;
    // The body with the one-pixel edge around it that the layer draws where nothing shows
    // through it (its bar is cut to its bodies without a compositing manager).
    QRect edgedBody() const;
    QWidget* mainWidget() const { return mMainWidget; }
    ActionsRowLayout* rowLayout() const { return mRow; }
    QVBoxLayout* outerLayout() const { return mOuter; }
    const QList<QWidget*>& items() const { return mItems; }
    bool isHovered() const { return mHovered; }
    ActionsBarAdvancedDisplayType displayType() const { return mDisplayType; }
    AdvancedLabel* advancedButton() const { return mAdvancedButton; }

    void insertItem(QWidget* widget, QWidget* before);
    // Takes the widget out of the row and the item list (and forgets it as the overflow button);
    // false when it is not an item of this layer.
    bool takeItem(QWidget* widget);
    void setAdvancedButton(AdvancedLabel* button);
    void applyDisplayType(ActionsBarAdvancedDisplayType type);
    // The widest the layer may be, its shadow included; its items wrap into rows to keep within
    // it. 0 or less: one row.
    void setWrapWidth(int width);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshShadow();

    ActionsBar* mBar;
    QVBoxLayout* mOuter;
    QWidget* mMainWidget;
    ActionsRowLayout* mRow;
    QList<QWidget*> mItems;
    bool mHovered = false;
    ActionsBarAdvancedDisplayType mDisplayType = ActionsBarAdvancedFolded;
    // Guarded: clearing the layer destroys the button later, and nothing may touch it then.
    QPointer<AdvancedLabel> mAdvancedButton;
    std::unique_ptr<JuxShadowCache> mShadowCache;
    QRect mShadowRect;
    int mMinHeight = 0;
    int mShadowSize = 0;
    int mBorderRadius = 0;
    int mWrapWidth = 0;
};
