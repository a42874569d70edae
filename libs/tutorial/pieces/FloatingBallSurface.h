#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// One part of the floating-ball feature in a lesson: the ball, the tool bar that unfolds beside it
// (with a hover highlight the lesson moves over its four tools) or the small close badge.
class VELMOTUTORIAL_EXPORT FloatingBallSurface : public SceneGraphic
{
    Q_OBJECT
public:
    enum Kind : qint32
    {
        Ball = 0,
        ToolBar = 1,
        CloseBadge = 2
    };
    Q_ENUM(Kind)

    explicit FloatingBallSurface(Kind kind, QWidget* parent = nullptr);

    Kind kind() const;
    double highlightOffset() const;
    double highlightOpacity() const;
    // Offset 40 x i covers tool i; redraws the artwork only on a change.
    void setToolHighlight(double offset, double opacity);

protected:
    QSizeF logicalSize() const override;
    void paintGraphic(QPainter& painter) override;

private:
    Kind m_kind;
    double m_highlightOffset = 0.0;
    double m_highlightOpacity = 0.0;
};
