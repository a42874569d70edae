#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

#include <QSvgRenderer>

// A computer mouse with up and down arrows whose wheel the long-screenshot lesson moves.
class VELMOTUTORIAL_EXPORT ScrollMouse : public SceneGraphic
{
    Q_OBJECT
public:
    explicit ScrollMouse(QWidget* parent = nullptr);

    // The wheel's top edge in design units.
    void setWheelPosition(double position);
    double wheelPosition() const;

    QSizeF logicalSize() const override;

protected:
    void onThemeChanged() override;
    void paintGraphic(QPainter& painter) override;

private:
    double m_wheelPosition = 17.0;
    QSvgRenderer m_bodyRenderer;
};
