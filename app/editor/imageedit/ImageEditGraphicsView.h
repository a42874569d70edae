#pragma once

#include "widget/JuxImageView.h"

#include <functional>

class TrigerGraphicScene;

// The image edit window's view: an image view over an annotation scene whose zoom toggle (left
// double-click, middle press) the window may refuse and handle itself.
class ImageEditGraphicsView : public JuxImageView
{
    Q_OBJECT
public:
    ImageEditGraphicsView(bool sceneFlag, QWidget* parent, QGraphicsScene* scene = nullptr);

    TrigerGraphicScene* annotationScene() const;

    std::function<void(const QPointF&)> toggleViewHandler;
    std::function<bool(Qt::MouseButton, const QPointF&)> toggleViewFilter;

    // Public for the window's filter, which asks it before letting a press through.
    bool shouldHandleToggleViewAction(Qt::MouseButton button, const QPointF& pos) const override;

protected:
    void handleToggleViewAction(const QPointF& pos) override;
};
