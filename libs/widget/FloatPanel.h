#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QMainWindow>
#include <QPainterPath>
#include <QPointer>
#include <QRect>
#include <QTimer>

class JuxShadowCache;

// A borderless, shadowed pop-up that floats beside one attached widget: shown while the mouse is
// over the widget or over the panel, hidden 200 ms after it left both, placed below (or above)
// the widget inside the screen's work area with a small arrow pointing at it. Content goes into
// the central widget; background, arrow and shadow are one cached image. A panel never outlives
// its attached widget: it deletes itself when the widget is destroyed.
class JUXWIDGET_EXPORT FloatPanel : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor edgeColor READ edgeColor WRITE setEdgeColor)
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius)
    Q_PROPERTY(int shadowSize READ shadowSize WRITE setShadowSize)
    Q_PROPERTY(int padding READ padding WRITE setPadding)
    Q_PROPERTY(int arrowSize READ arrowSize WRITE setArrowSize)
public:
    enum QssMode
    {
        QssModeNormal = 0,
        QssModeInfoBar = 1,
    };
    enum PreferDirection
    {
        PreferDirectionAbove = 0,
        PreferDirectionBelow = 1,
        PreferDirectionSide = 2,
        // Below, else beside, above only where neither has room (a help panel under the line it
        // explains, the lines above it part of the explanation).
        PreferDirectionBelowOrBeside = 3,
    };

    explicit FloatPanel(QWidget* parent = nullptr, QssMode mode = QssModeNormal);
    ~FloatPanel() override;

    QColor backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const QColor& colour);
    // The line along the bubble and its arrow, inside it: the theme's "popup/edge" unless set.
    QColor edgeColor() const;
    void setEdgeColor(const QColor& colour);
    int borderRadius() const { return mBorderRadius; }
    void setBorderRadius(int radius);
    int shadowSize() const { return mShadowSize; }
    void setShadowSize(int size);
    int padding() const { return mPadding; }
    void setPadding(int padding);
    int arrowSize() const { return mArrowSize; }
    void setArrowSize(int size);
    bool displayEnable() const { return mDisplayEnable; }

    void setAttachParentWidget(QWidget* widget);
    void detachFromAttachedWidget();
    QWidget* attachedWidget() const { return mAttachedWidget; }
    void hideManual();
    // Hidden by Escape: it shows again only once the pointer has left its widget and come back
    // (a widget shown or hidden under a still pointer hands it another enter).
    void hideByEscape();
    void setDisplayEnable(bool enable);
    void setPreventHide(bool prevent);
    void setPreferDirection(PreferDirection direction);
    // What else the panel explains beside its widget (the lines above a help link): it stays in
    // sight, the arrow still pointing at the widget.
    void setKeepClear(const QList<QWidget*>& widgets);
    // For hosts that report the hover of their widget themselves.
    void onParentHoverEvent(bool hovered);
    void updateContentMargins();
    void updateShadowCache();
    // The bubble inside the shadow, with its arrow, in the panel's pixels.
    QPainterPath bodyPath() const;

    // The side and arrow tip chosen by the last placement; beside the widget, the arrow is on
    // the panel's left edge when it stands right of it.
    PreferDirection chosenSide() const { return arrowSide; }
    int chosenArrowOffset() const { return arrowOffset; }
    // The panel most recently shown by a visibility refresh, if any.
    static FloatPanel* currentPanel();

signals:
    void sigVisibleChanged(bool visible);

public slots:
    virtual void updateQSS();
    virtual void beforeVisible(bool visible);

protected slots:
    virtual void prepareRefreshVisible();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Visible to subclasses, which may read them and aim the arrow themselves.
    double qssPixelRatio = 0;
    QColor mBackgroundColor = Qt::white;
    QColor mEdgeColor;
    int mBorderRadius = 8;
    int mShadowSize = 10;
    int mPadding = 8;
    int mArrowSize = 10;
    PreferDirection arrowSide = PreferDirectionBelow;
    int arrowOffset = -1;
    bool hoverOnWidget = false;
    bool hoverOnPanel = false;
    bool mDisplayEnable = true;
    bool refreshPending = false;
    QPointer<QWidget> mAttachedWidget;
    QssMode qssMode;
    bool preventHide = false;
    PreferDirection preferDirection = PreferDirectionBelow;
    bool manualHide = false;
    QTimer refreshTimer;
    JuxShadowCache* shadowCache = nullptr;
    QRect shadowCacheRect;
    bool preferDirectionSet = false;
    bool hoverSuppressed = false;
    bool mArrowOnLeft = false;
    QList<QPointer<QWidget>> mKeepClear;

private:
    void refreshVisible();
    void onAttachedWidgetDestroyed(QObject* widget);
    void forwardKeyEvent(QKeyEvent* event);
    void resetShadowImage();
    // Without a compositing manager a panel of its own window shows black where its shadow and
    // the corners around its bubble are: it is then cut to the bubble.
    void cutToBody();
    // Places the panel beside `anchor` (FloatPanelPlacement) and aims its arrow.
    QRect placeFor(const QSize& size, const QRect& anchor, const QRect& workArea, PreferDirection preferred);
};
