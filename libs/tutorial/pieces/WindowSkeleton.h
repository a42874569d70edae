#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QPixmap>

// A stylised application window with a soft shadow, recoloured to the theme and drawn once into a
// cache that lives until a resize, a theme or pixel-ratio change, or a new device pixel ratio.
class VELMOTUTORIAL_EXPORT WindowSkeleton : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    explicit WindowSkeleton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    void rebuildCache();

    QPixmap m_cache;
};
