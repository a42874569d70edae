#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// The stylised desktop behind every scene lesson: an accent-tinted background, a task bar with its
// buttons centred and its tray at the right, and desktop icons at the top right. It stretches with
// the lesson area: the extra width and height move the right-hand and bottom parts.
class VELMOTUTORIAL_EXPORT DesktopSkeleton : public SceneGraphic
{
    Q_OBJECT
public:
    explicit DesktopSkeleton(QWidget* parent = nullptr);

protected:
    QSizeF logicalSize() const override;
    void paintGraphic(QPainter& painter) override;
};
