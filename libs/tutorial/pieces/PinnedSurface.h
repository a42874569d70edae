#pragma once

#include "style/ShadowUtils.h"
#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

#include <QPixmap>

// A crop of a themed application window lifted onto the screen as a pin, with an accent glow
// (soft shadow and frame) whose strength the pin lessons animate. The crop is rendered once per
// theme, pixel ratio and size; a glow change only composites again.
class VELMOTUTORIAL_EXPORT PinnedSurface : public SceneGraphic
{
    Q_OBJECT
public:
    explicit PinnedSurface(QWidget* parent = nullptr);
    ~PinnedSurface() override;

    // 0 no glow, 1 full glow.
    void setGlow(double glow);
    double glow() const;
    // How often the window crop has been rendered from its artwork.
    int pictureRenders() const;

    QSizeF logicalSize() const override;

protected:
    void onPixelRatioChanged() override;
    void onThemeChanged() override;
    void paintGraphic(QPainter& painter) override;

private:
    void ensureWindowPicture();

    QPixmap m_windowPicture;
    RoundedRectShadowCache m_shadowCache;
    double m_glow = 0.0;
    int m_pictureRenders = 0;
};
