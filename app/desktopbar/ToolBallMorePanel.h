#pragma once

#include "desktopbar/BarWindowShape.h"
#include "desktopbar/DesktopBarKeyLists.h"

#include "style/ShadowUtils.h"

#include <QColor>
#include <QList>
#include <QWidget>

class JuxFlatButton;
class ToolBallMenu;
class ToolBallMenuItem;

// The "More Tools" panel of the desktop bar: the buttons of the more-panel key list in a grid of
// four columns and an "Adjust" button below them. Owned and placed by the ball menu.
class ToolBallMorePanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius)
    Q_PROPERTY(int shadowSize READ shadowSize WRITE setShadowSize)

public:
    ToolBallMorePanel(ToolBallMenu* owner, QWidget* parent);
    ~ToolBallMorePanel() override;

    void setActions(const QList<DesktopBarAction>& catalogue, const QString& morePanelKeys);
    void showAt(const QPoint& anchor, const QRect& avoid);
    void hidePanel();
    bool isShown() const { return m_shown; }
    bool isMouseInside() const { return m_mouseInside; }
    void refreshPixelRatio();
    void relayout();

    const QList<ToolBallMenuItem*>& items() const { return m_items; }
    JuxFlatButton* customizeButton() const { return m_customizeButton; }
    double pixelRatio() const { return m_pixelRatio; }

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& colour);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& colour);
    int borderRadius() const { return m_borderRadius; }
    void setBorderRadius(int radius);
    int shadowSize() const { return m_shadowSize; }
    void setShadowSize(int size);

signals:
    void sigActionTriggered(const QString& actionKey, const QString& actionScript);
    void sigCustomizeClicked();
    void sigPanelHidden();
    void sigMouseEnter();
    void sigMouseLeave();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyStyle();
    void refreshCustomizeButton();
    void onThemeChanged();
    void paintBody(QPainter& painter);

    ToolBallMenu* m_owner = nullptr;
    RoundedRectShadowCache m_shadowCache;
    QList<DesktopBarAction> m_actions;
    QList<ToolBallMenuItem*> m_items;
    JuxFlatButton* m_customizeButton = nullptr;
    bool m_shown = false;
    bool m_mouseInside = false;
    double m_pixelRatio = 1.0;
    QColor m_backgroundColor;
    QColor m_borderColor;
    int m_borderRadius = 8;
    int m_shadowSize = 6;
    BarWindowShape m_shape;
};
